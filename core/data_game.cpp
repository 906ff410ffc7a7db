/*
 * Builds a new game's stage list and keeps the short, duplicate-free list of granted store
 * transactions.
 */
#include "core/data_game.h"

#include <algorithm>

#include "core/data_manager.h"

namespace fletchwold {

DataGame::DataGame() {
    ListStages.reserve(DataManager::MaxStage);
    for (int i = 0; i < DataManager::MaxStage; ++i) {
        ListStages.emplace_back(i);
    }
    // Needs a non-empty list, so MaxStage must be at least 1.
    ListStages.front().IsOpen = true;
}

bool DataGame::IsGranted(const std::string& transaction) const {
    return std::find(GrantedTransactions.begin(), GrantedTransactions.end(), transaction) !=
           GrantedTransactions.end();
}

void DataGame::RecordGranted(const std::string& transaction) {
    if (IsGranted(transaction)) return;
    GrantedTransactions.push_back(transaction);
    // A call adds at most one entry, so a list within the limit needs only its oldest one dropped.
    if (GrantedTransactions.size() > kMaxGrantedTransactions)
        GrantedTransactions.erase(GrantedTransactions.begin());
}

}  // namespace fletchwold
