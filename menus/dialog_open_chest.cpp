#include "menus/dialog_open_chest.h"

#include "menus/dialog_manager.h"

namespace fletchwold {

fletchwold::DialogOpenChest* DialogManager::DialogOpenChest() {
    return Dialog(_dialogOpenChest, OpenChestPrefab);
}

void DialogOpenChest::Show(int) { Popup::Show(); }

}  // namespace fletchwold
