#include "core/data_game.h"

#include "core/data_manager.h"

namespace fletchwold {

DataGame::DataGame() {
    ListStages.reserve(DataManager::MaxStage);
    for (int i = 0; i < DataManager::MaxStage; ++i) {
        ListStages.emplace_back(i);
    }
    ListStages.front().IsOpen = true;
}

}  // namespace fletchwold
