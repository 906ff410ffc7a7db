/*
 * Checks the player's mana and shooting, and the health, fall and revival of player and tower.
 * Actors are built bare on top of ActorFixture, given items or a saved tower level, and then set
 * up, since the set-up call works out their maximum values from that data. Shots are judged by
 * counting the arrows in flight and comparing that with the ArrowFired statistic. Cases that
 * unfold over time step the engine frame by frame.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "battle/arrow.h"
#include "battle/player.h"
#include "battle/tower.h"
#include "core/data_manager.h"
#include "core/preference.h"
#include "engine/object/templates.h"
#include "engine/object/world.h"
#include "tests/battle/actor_fixture.h"

namespace fletchwold::testing {
namespace {

class PlayerTowerTest : public ActorFixture {
  protected:
    void SetUp() override {
        // The base set-up runs first, and the arrow template that MakePlayer instantiates is added
        // on top of it.
        ActorFixture::SetUp();
        fw::Templates::Register("Test/Arrow", [](fw::Transform* parent) {
            fw::GameObject* o = fw::GameObject::Create("Arrow", parent);
            auto* arrow = o->AddComponent<Arrow>();
            arrow->Body = o->AddComponent<fw::Rigidbody2D>();
            return o;
        });
    }

    /// The player's archer with a hidden template arrow and three arrow slots.
    Player* MakePlayer() {
        Player* player = MakeArcher<Player>(InGameType::PLAYER, 8.0f);
        fw::GameObject* temp = fw::Instantiate("Test/Arrow", player->transform());
        temp->SetActive(false);
        player->ArrowTemp = temp->GetComponent<Arrow>();
        // Three slots, the same number of arrows the MORE_ARROW case expects in the air.
        for (int i = 0; i < 3; ++i) {
            player->Arrows.emplace_back(fw::GameObject::Create("slot", player->transform())->transform());
        }
        return player;
    }

    static std::shared_ptr<PropertyInfo> Item(float bonusMana) {
        auto item = std::make_shared<PropertyInfo>();
        item->CharacterProperty.BonusMana = bonusMana;
        return item;
    }

    static size_t FlyingArrows() {
        size_t n = 0;
        // Looks at IsFly and not at mere existence, so an arrow that has not been loosed adds
        // nothing.
        for (Arrow* a : fw::World::Current().FindObjectsOfType<Arrow>()) n += a->IsFly ? 1 : 0;
        return n;
    }
};

TEST_F(PlayerTowerTest, ManaIsTheBaseAndTheItemsBonusesEachCutTowardsZero) {
    Player* player = MakePlayer();
    player->SetUpCharacter(0);
    EXPECT_EQ(player->MaxMana, DataManager::BaseMana);
    EXPECT_EQ(player->OutFitId(), 0) << "no armor: the plain outfit";
    // Each bonus of 10.9 is cut to 10 before adding, which gives 20. Adding first would give 21.8
    // and so 21.
    player->Bow = Item(10.9f);
    player->Ring = Item(10.9f);
    player->SetUpCharacter(0);
    EXPECT_EQ(player->GetManaBonus(), 20);
    EXPECT_EQ(player->CurrentMana, DataManager::BaseMana + 20);
}

TEST_F(PlayerTowerTest, HostileManaBonusesSaturateInsteadOfWrappingAround) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const struct {
        float bonus;
        int mana;
    } cases[] = {
        {3.4e38f, kMax},
        {2.0e9f, kMax},
        {-3.4e38f, kMin + DataManager::BaseMana},  // each item's bonus stops at the limit, then the base
        {std::numeric_limits<float>::infinity(), kMax},
        {std::numeric_limits<float>::quiet_NaN(), DataManager::BaseMana},
    };
    // All three items carry the same bonus. 2.0e9 fits an int on its own, but three of them do
    // not, so the sum has to stop at the limit as well. NaN counts as no bonus and leaves the base
    // mana.
    for (const auto& c : cases) {
        Player* player = MakePlayer();
        player->Bow = Item(c.bonus);
        player->Ring = Item(c.bonus);
        player->Armor = Item(c.bonus);
        player->SetUpCharacter(0);
        EXPECT_EQ(player->MaxMana, c.mana) << "bonus " << c.bonus;
        EXPECT_EQ(player->CurrentMana, player->MaxMana);
    }
}

TEST_F(PlayerTowerTest, AShotCountsOnceHoweverManyArrowsItLooses) {
    Player* player = MakePlayer();
    player->Armor = Item(0.0f);
    // The skill sits on the armor, so SetUpCharacter must come after it.
    player->Armor->CharacterProperty.SkillInfo = {Skill(SkillType::MORE_ARROW, 1.0f)};
    player->SetUpCharacter(0);
    player->OnShoot(200.0f);
    EXPECT_EQ(FlyingArrows(), 3u);
    EXPECT_EQ(DataManager::Instance().MatchData.ArrowFired, 1);
}

TEST_F(PlayerTowerTest, ArrowRainLoosesEightyArrowsInVolleysOfTen) {
    Player* player = MakePlayer();
    player->SetUpCharacter(0);
    player->Fire100Arrows();
    EXPECT_EQ(FlyingArrows(), 10u) << "the first volley at once";
    // Volleys follow about 12 frames apart, and the thirteenth frame makes sure the second one is
    // out.
    engine_.StepFrames(13);
    EXPECT_EQ(FlyingArrows(), 20u);
    // Six more volleys need 72 frames. These 84 leave time for a seventh, so a count of 80 also
    // shows that the rain stops.
    engine_.StepFrames(12 * 7);
    EXPECT_EQ(FlyingArrows(), 80u);
    EXPECT_EQ(DataManager::Instance().MatchData.ArrowFired, 0) << "the rain is not a shot";
}

TEST_F(PlayerTowerTest, TowerHealthFollowsTheSavedLevel) {
    for (int level : {0, 5}) {
        Preference::Instance().DataGame.PlayerInfo.TowerLevel = level;
        auto* tower = fw::GameObject::Create("Tower")->AddComponent<Tower>();
        tower->SetUpTower(0);
        // Level 5 gives 40 + 4 * 5 = 60. The hit leaves 45, and adding 100 stops at 60 again.
        EXPECT_FLOAT_EQ(tower->MaxHearth, 40.0f + 4.0f * level);
        tower->OnHit(15.0f, nullptr);
        EXPECT_FLOAT_EQ(tower->CurrentHearth, tower->MaxHearth - 15.0f);
        tower->AddHP(100.0f);
        EXPECT_FLOAT_EQ(tower->CurrentHearth, tower->MaxHearth);
    }
}

TEST_F(PlayerTowerTest, AFallenTowerBlowsUpAndIsRemoved) {
    auto* tower = fw::GameObject::Create("Tower")->AddComponent<Tower>();
    tower->SetUpTower(0);
    fw::Ref<Tower> ref = tower;
    // A hit of 100 on 40 health leaves 0, not -60, and the further hit on the fallen tower changes
    // nothing.
    tower->OnHit(100.0f, nullptr);
    EXPECT_TRUE(tower->IsDead);
    tower->OnHit(1.0f, nullptr);
    EXPECT_FLOAT_EQ(tower->CurrentHearth, 0.0f);
    // The tower still exists after half a second and must be gone after two and a half.
    engine_.StepFrames(30);
    EXPECT_TRUE(ref) << "the blasts take a moment";
    engine_.StepFrames(120);
    EXPECT_FALSE(ref);
}

TEST_F(PlayerTowerTest, FullHealthRevivesBoth) {
    Player* player = MakePlayer();
    player->SetUpCharacter(0);
    player->IsDead = true;
    player->CurrentHearth = 0.0f;
    player->SetFullHP();
    EXPECT_FALSE(player->IsDead);
    EXPECT_FLOAT_EQ(player->CurrentHearth, player->MaxHearth);
    auto* tower = fw::GameObject::Create("Tower")->AddComponent<Tower>();
    tower->SetUpTower(0);
    tower->IsDead = true;
    // Some health is left while IsDead is set, so SetFullHP has to clear the flag itself and not
    // only raise the health.
    tower->CurrentHearth = 1.0f;
    tower->SetFullHP();
    EXPECT_FALSE(tower->IsDead);
    EXPECT_FLOAT_EQ(tower->CurrentHearth, 40.0f);
}

}  // namespace
}  // namespace fletchwold::testing
