#pragma once
#include <vector>

namespace fletchwold {

/// Status of one stage of the world map. Plain record.
struct StageInfo {
    /// Stage number from 0; equal to the index in DataGame::ListStages.
    int Id = 0;
    /// The three missions achieved (win, head shots, time): one star each.
    std::vector<bool> MissionsStatus = {false, false, false};
    bool IsOpen = false;

    StageInfo() = default;
    explicit StageInfo(int id) : Id(id) {}

    bool operator==(const StageInfo&) const = default;
};

}  // namespace fletchwold
