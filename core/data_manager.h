#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/match_data.h"
#include "core/product_info.h"
#include "core/property_type.h"
#include "core/skill_info.h"
#include "core/skill_type.h"

namespace fletchwold {

struct CharacterProperty;
struct PropertyInfo;

/// The game's book of rules and numbers: base values, difficulty, missions, prices, store products,
/// the daily reset, item generation, and the operations that earn and spend the currencies of the
/// saved game (`Preference::Instance().DataGame`, changed in memory only). It also holds the current
/// battle's statistics and the new-item badge flag. One instance, created on first use and kept for
/// the run; nothing of it is saved. Main thread only.
class DataManager {
  public:
    /// Base hit points of the equipment summary, before the worn items' bonuses.
    static constexpr int BaseHP = 8;
    /// Base damage of the equipment summary, before the worn items' bonuses.
    static constexpr int BaseDamage = 2;
    /// The archer's mana before equipment bonuses.
    static constexpr int BaseMana = 90;
    /// Cap of the energy regeneration clock (earning may go above it).
    static constexpr int MaxEnergy = 30;
    /// Number of stages: the length of the saved `ListStages`.
    static constexpr int MaxStage = 100;
    /// Highest star grade of an item.
    static constexpr int MaxStar = 5;

    /// The instance, created on first access.
    static DataManager& Instance();

    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    /// Lights the main menu's new-item badge; false at every start of the game.
    bool ArcherWarning = false;
    /// Picture indices an item can get, by star grade.
    const std::array<std::vector<int>, MaxStar + 1> OutFitSort;
    /// Statistics of the current or last battle.
    fletchwold::MatchData MatchData;
    /// The store products in the shop's order; empty until `InitPurchase`.
    std::vector<fletchwold::ProductInfo> ProductInfo;

    // Currencies. Earning has no cap and no check; a balance stops at the limits of int rather
    // than wrapping around.
    void EarnGold(int amount);
    void EarnGem(int amount);
    void EarnEnergy(int amount);
    void EarnMana(int amount);
    /// Pays `amount` gold if the player has it; otherwise toasts "Not enought gold" and pays nothing.
    bool SpentGold(int amount);
    /// Pays `amount` gems if the player has them; otherwise toasts "Not enought gem" and pays nothing.
    bool SpentGem(int amount);
    /// Pays `amount` energy if the player has it; refuses silently otherwise.
    bool SpentEnergy(int amount);

    // Progress and difficulty.
    /// `Id` of the furthest open stage; 0 if none is open.
    int GetLastStage() const;
    /// Difficulty 0 to 5 of a stage number; the table repeats every 13 stages.
    int GetHardLevel(int stage) const;
    /// The three mission requirements of a stage number: 0 (the win), head shots, seconds.
    std::array<int, 3> GetMissionRequire(int level) const;
    /// A gold reward raised by a tenth of its base for every 10 stages reached.
    int GetGoldLv(int gold) const;
    /// Hit points of the tower at its saved level.
    int GetTowerHP() const;

    // Prices, cut towards zero.
    /// Gold to raise an item of `star` stars from `level` to `level` + 1.
    int GetPriceUpgrade(int level, int star) const;
    /// Gold to raise the tower from `level` to `level` + 1.
    int GetPriceUpgradeTower(int level) const;
    /// Gems to evolve an item of `star` stars.
    int GetPriceCraft(int star) const;

    // Store products.
    /// Builds the eight rows of the product table, replacing any previous table.
    void InitPurchase();
    /// The row whose `ProductId` equals `productId` exactly; none if there is no such row.
    std::optional<fletchwold::ProductInfo> GetProductInfo(const std::string& productId) const;

    // Daily reset.
    /// True if the daily check never ran, or last ran on another day of the month (months and
    /// years are not compared).
    bool NextDay() const;
    /// Records now as the last daily check and, on a new day, refills the free rewards and lights
    /// the shop badge. Run once per start of the game.
    void InitDaily();

    // Random choices, all from the game's one seeded generator.
    /// `size` distinct integers of [0, max) in draw order; empty when `size` <= 0. Never more than
    /// `max` numbers.
    std::vector<int> RandomNumbers(int size, int max) const;
    /// An index chosen by percentage weights; 0 when the draw falls beyond their sum.
    int RandomId(const std::vector<int>& value) const;

    // Items.
    /// A picture index for an item of `star` stars (a grade outside 0 to 5 counts as the nearest).
    int RandomOutFit(int star) const;
    /// The skill types an item of this kind and star may get, in table order; empty for an
    /// unknown kind.
    std::vector<SkillType> GetListSkillTypes(PropertyType propertyType, int star) const;
    /// A new item definition taking the saved `LastId` as its id; `LastId` advances by one.
    /// A grade outside 0 to 5 is brought to the nearest.
    CharacterProperty CreateProperty(PropertyType propertyType, int star);
    /// Raises the item one star (at most 5), draws its picture anew and adds the one skill the new
    /// grade may call for. Level, rank, bonuses and id stay.
    void EvolutionProperty(PropertyInfo& propertyInfo);

  private:
    DataManager();

    /// The number of skills an item of `star` stars carries.
    static int SkillCount(int star);
    /// A new skill of `type` at level 0 with the type's base value and increase.
    SkillInfo CreateSkill(SkillType type) const;

    std::array<float, kSkillTypeCount> _baseSkillValue;
    std::array<float, kSkillTypeCount> _skillIncreaseValue;
    std::array<int, 13> _hardLevel;
};

}  // namespace fletchwold
