#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_config.h"
#include "core/player_info.h"
#include "core/setting_config.h"
#include "core/stage_info.h"

namespace fletchwold {

/// The whole saved game. A default-constructed tree is a new game. Owned by Preference.
class DataGame {
  public:
    /// A new game: DataManager's MaxStage stages, only stage 0 open.
    DataGame();

    bool ShopWarning = false;
    /// Tagged UTC moments (see Moment) when the free chests' waits started; -1 = not started.
    int64_t TimeOpenNormalBox = -1;
    int64_t TimeOpenRareBox = -1;
    int64_t TimeOpenLegendBox = -1;
    bool NoAds = false;
    bool IsMakePurchase = false;
    bool IsPurchaseOffer = false;
    fletchwold::GameConfig GameConfig;
    fletchwold::PlayerInfo PlayerInfo;
    fletchwold::SettingConfig SettingConfig;
    /// One entry per stage; index = stage number.
    std::vector<StageInfo> ListStages;
    bool IsTutorial = true;
    /// Store transactions whose purchase is granted in this tree, newest last. A store replays a
    /// transaction until it hears that it was processed; a replay of one listed here is not granted
    /// again. Only the latest kMaxGrantedTransactions are kept: a store asks about a transaction again
    /// only while it is open, and it is closed right after the save that lists it.
    std::vector<std::string> GrantedTransactions;
    static constexpr size_t kMaxGrantedTransactions = 32;

    bool IsGranted(const std::string& transaction) const;
    void RecordGranted(const std::string& transaction);

    /// Local tick count (see Moment) of the last daily check; 0 = never.
    int64_t DailyRewardLastTime() const { return _dailyRewardLastTime; }
    void DailyRewardLastTime(int64_t value) { _dailyRewardLastTime = value; }

    bool operator==(const DataGame&) const = default;

  private:
    int64_t _dailyRewardLastTime = 0;
};

}  // namespace fletchwold
