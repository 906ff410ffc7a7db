/*
 * Checks an archer's health, status effects, skills, equipment and death by calling its methods
 * directly and stepping a headless engine for whatever runs over time. A hit passes from the
 * attacker's weapon through an arrow to the target, where the skills of both sides decide the
 * loss, the stun and the poison. Skills of 0 or 100 percent make the rolls certain, so most
 * outcomes are exact numbers. Timed effects are read on both sides of the moment they should end,
 * and removed archers are watched through references that turn false.
 */
#include "battle/character.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/weapon.h"
#include "engine/object/templates.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "tests/battle/actor_fixture.h"

namespace fletchwold::testing {
namespace {

using CharacterTest = ActorFixture;

// One hit and its outcome on a fresh target. The poison and death outcomes are checked as flags:
// poisoned when poisonDps is above zero, dead when the loss reaches the target's 100 health.
struct HitCase {
    const char* name;
    std::vector<SkillInfo> attacker;
    std::vector<SkillInfo> defender;
    // When false, the hit is passed without an arrow, so the attacker's skills have no way to
    // reach the target.
    bool byProjectile;
    float expectedLoss;
    bool stunned;
    float poisonDps;  // 0: not poisoned
};

// An arrow of damage 2 from an archer with `attacker` skills strikes one of 100 health with `defender`
// skills. Skill values of 100 % always succeed.
TEST_F(CharacterTest, DamageChainAppliesEachSkillInOrder) {
    // The rows fix the order of the chain. A dodge comes before every attack roll. A critical
    // doubles 2 to 4 before poison takes its 50 percent, giving 2 per second. Reduction comes
    // last: at 100 percent it cancels even a knock-out, and at 150 percent the result stops at
    // zero instead of turning negative.
    const std::vector<HitCase> cases = {
        {"plain hit", {}, {}, true, 2.0f, false, 0.0f},
        {"dodge", {}, {Skill(SkillType::DODGE)}, true, 0.0f, false, 0.0f},
        {"dodge also stops the attack rolls",
         {Skill(SkillType::STUN)},
         {Skill(SkillType::DODGE)},
         true,
         0.0f,
         false,
         0.0f},
        {"critical doubles", {Skill(SkillType::CRIT_RATE)}, {}, true, 4.0f, false, 0.0f},
        {"stun", {Skill(SkillType::STUN)}, {}, true, 2.0f, true, 0.0f},
        {"stun resisted",
         {Skill(SkillType::STUN)},
         {Skill(SkillType::CANT_BE_STUN)},
         true,
         2.0f,
         false,
         0.0f},
        {"poison at half the damage", {Skill(SkillType::POISON, 50.0f)}, {}, true, 2.0f, false, 1.0f},
        {"poison from the critical damage",
         {Skill(SkillType::POISON, 50.0f), Skill(SkillType::CRIT_RATE)},
         {},
         true,
         4.0f,
         false,
         2.0f},
        {"poison resisted",
         {Skill(SkillType::POISON, 50.0f)},
         {Skill(SkillType::CANT_BE_POISON)},
         true,
         2.0f,
         false,
         0.0f},
        {"knock-out kills", {Skill(SkillType::KNOCK_OUT)}, {}, true, 100.0f, false, 0.0f},
        {"knock-out resisted",
         {Skill(SkillType::KNOCK_OUT)},
         {Skill(SkillType::IMMUNUE_TO_LETHAL)},
         true,
         2.0f,
         false,
         0.0f},
        {"reduction", {}, {Skill(SkillType::DAMAGE_REDUCE, 25.0f)}, true, 1.5f, false, 0.0f},
        {"full reduction beats a knock-out",
         {Skill(SkillType::KNOCK_OUT)},
         {Skill(SkillType::DAMAGE_REDUCE)},
         true,
         0.0f,
         false,
         0.0f},
        {"reduction above 100 % never heals",
         {},
         {Skill(SkillType::DAMAGE_REDUCE, 150.0f)},
         true,
         0.0f,
         false,
         0.0f},
        {"a blade carries no attack skills",
         {Skill(SkillType::CRIT_RATE), Skill(SkillType::STUN)},
         {},
         false,
         2.0f,
         false,
         0.0f},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // New archers for every row, because health, stun and poison would otherwise carry over.
        Character* attacker = MakeArcher(InGameType::PLAYER, 10.0f, c.attacker, 2.0f);
        Character* target = MakeArcher(InGameType::ENEMY, 100.0f, c.defender);
        // Made from the attacker's weapon, which is how the attacker's skills travel with the
        // arrow.
        Arrow* arrow = MakeArrow(attacker->Weapons[0].Get());
        target->OnHit(2.0f, c.byProjectile ? arrow : nullptr);
        EXPECT_FLOAT_EQ(target->MaxHearth - target->CurrentHearth, c.expectedLoss);
        EXPECT_EQ(target->IsStun(), c.stunned);
        EXPECT_EQ(target->IsPoison(), c.poisonDps > 0.0f);
        EXPECT_EQ(target->IsDead, c.expectedLoss >= 100.0f);
    }
}

TEST_F(CharacterTest, PoisonTicksEveryHalfSecondForItsDuration) {
    Character* target = MakeArcher(InGameType::ENEMY, 100.0f);
    // Lasts 3 s at 2 per second. Each half second takes 1, so six ticks take 6.
    target->OnPoison(3.0f, 2.0f, 1.0f);
    // Four seconds outlast the poison, so a seventh tick would show up in the health.
    engine_.StepFrames(60 * 4);
    EXPECT_FLOAT_EQ(target->CurrentHearth, 100.0f - 6.0f) << "six ticks of half the rate";
    EXPECT_FALSE(target->IsPoison());
}

TEST_F(CharacterTest, PoisonTicksCanBeDodgedReducedAndKill) {
    Character* dodger = MakeArcher(InGameType::PLAYER, 100.0f, {Skill(SkillType::DODGE)});
    Character* armoured = MakeArcher(InGameType::PLAYER, 100.0f, {Skill(SkillType::DAMAGE_REDUCE, 50.0f)});
    Character* weak = MakeArcher(InGameType::ENEMY, 1.5f);
    // The same poison on three archers: one dodges each tick, one takes half of the 6 and keeps
    // 97, and one falls from 1.5 to 0.5 and then below zero on the second tick.
    for (Character* c : {dodger, armoured, weak}) c->OnPoison(3.0f, 2.0f, 1.0f);
    fw::Ref<Character> weakRef = weak;
    engine_.StepFrames(60 * 4);
    EXPECT_FLOAT_EQ(dodger->CurrentHearth, 100.0f);
    EXPECT_FLOAT_EQ(armoured->CurrentHearth, 97.0f);
    EXPECT_FALSE(weakRef) << "two ticks kill it; it is removed after its death sequence";
}

TEST_F(CharacterTest, StunFreezesForItsDurationAndARestartReplacesIt) {
    Character* target = MakeArcher(InGameType::ENEMY, 10.0f);
    target->OnStun(1.0f);
    engine_.StepFrames(30);
    // Restarted at frame 30, the stun runs to about frame 90. At frame 80 the first one alone
    // would have been over for 20 frames, and at frame 100 the second is over too.
    target->OnStun(1.0f);
    engine_.StepFrames(50);
    EXPECT_TRUE(target->IsStun()) << "the second stun restarted the countdown";
    engine_.StepFrames(20);
    EXPECT_FALSE(target->IsStun());
}

TEST_F(CharacterTest, RegenerationEverySecondIgnoresDeathAndKeepsManaBounds) {
    Character* archer = MakeArcher(InGameType::PLAYER, 100.0f);
    archer->CurrentHearth = 50.0f;
    archer->HPRegen = 10.0f;
    archer->ManaRegen = 50.0f;
    // One frame more than a second, so exactly one regeneration tick falls within it.
    engine_.StepFrames(61);
    EXPECT_FLOAT_EQ(archer->CurrentHearth, 60.0f);
    EXPECT_EQ(archer->CurrentMana, 0) << "an archer without mana keeps none";
    // A tick of 10 would bring 95 to 105, which must be cut to the maximum.
    archer->CurrentHearth = 95.0f;
    engine_.StepFrames(61);
    EXPECT_FLOAT_EQ(archer->CurrentHearth, 100.0f) << "never past full health";
}

TEST_F(CharacterTest, AddManaCutsTowardsZeroAndStopsAtFull) {
    Character* archer = MakeArcher(InGameType::PLAYER, 10.0f);
    archer->MaxMana = 10;
    // The fraction is dropped, not rounded, so 2.9 adds 2. The next call would reach 52 and stops
    // at 10.
    archer->AddMana(2.9f);
    EXPECT_EQ(archer->CurrentMana, 2);
    archer->AddMana(50.0f);
    EXPECT_EQ(archer->CurrentMana, 10);
}

TEST_F(CharacterTest, SkillQueriesSumAndRollPerEntry) {
    Character* archer = MakeArcher(InGameType::PLAYER, 10.0f,
                                   {Skill(SkillType::DODGE, 30.0f), Skill(SkillType::DODGE, 20.0f)});
    // Entries of the same type add up, 30 + 20, and a type the archer lacks counts as zero.
    EXPECT_FLOAT_EQ(archer->GetTotalEffect(SkillType::DODGE), 50.0f);
    EXPECT_FLOAT_EQ(archer->GetTotalEffect(SkillType::STUN), 0.0f);
    archer->Skills = {Skill(SkillType::STUN, 0.0f)};
    // The roll is random, so a single failure would prove little; it is repeated 200 times.
    for (int i = 0; i < 200; ++i)
        ASSERT_FALSE(archer->GetSkillActive(SkillType::STUN)) << "0 % never succeeds";
}

TEST_F(CharacterTest, SetUpAddsItemHealthAndSkillsAtTheItemsLevel) {
    Character* archer = MakeArcher(InGameType::PLAYER, 10.0f);
    archer->CharacterInfo.IncreaseHp = 2.0f;
    archer->Bow = std::make_shared<PropertyInfo>();
    // The bow's level differs from the character level of 4 passed below, so a mix-up of the two
    // would change the sums.
    archer->Bow->Level = 3;
    archer->Bow->CharacterProperty.BonusHp = 1.0f;
    archer->Bow->CharacterProperty.InscreaseBonusHp = 0.5f;
    SkillInfo regen = Skill(SkillType::HP_REGENERATE, 0.0f);
    // With a base value of 0, level 3 gives 3 * 0.01 = 0.03, which comes out as an HPRegen of 3.
    regen.InCreaseValue = 0.01f;  // 1 % per level
    archer->Bow->CharacterProperty.SkillInfo = {regen};
    archer->SetUpCharacter(4);
    // 10 + 8 from the character's level, then 1 + 1.5 from the bow's, makes 20.5. The current
    // health is filled to the same value.
    EXPECT_FLOAT_EQ(archer->MaxHearth, 10.0f + 2.0f * 4 + 1.0f + 0.5f * 3);
    EXPECT_FLOAT_EQ(archer->CurrentHearth, archer->MaxHearth);
    ASSERT_EQ(archer->Skills.size(), 1u);
    EXPECT_EQ(archer->Skills[0].Level, 3);
    EXPECT_NEAR(archer->HPRegen, 3.0f, 1e-4f);
}

TEST_F(CharacterTest, AnyPositiveMoreArrowActivatesBothExtraSlots) {
    // The value acts as a switch, not as a number of arrows: 1 and 5 both open the second and
    // third slot, and 0 leaves only the first.
    for (float count : {0.0f, 1.0f, 5.0f}) {
        SCOPED_TRACE(count);
        Character* archer = MakeArcher(InGameType::PLAYER, 10.0f);
        for (int i = 0; i < 3; ++i)
            archer->Arrows.emplace_back(fw::GameObject::Create("slot", archer->transform())->transform());
        archer->Armor = std::make_shared<PropertyInfo>();
        archer->Armor->CharacterProperty.SkillInfo = {Skill(SkillType::MORE_ARROW, count)};
        archer->SetUpCharacter(0);
        EXPECT_TRUE(archer->Arrows[0]->gameObject()->activeSelf());
        EXPECT_EQ(archer->Arrows[1]->gameObject()->activeSelf(), count > 0.0f);
        EXPECT_EQ(archer->Arrows[2]->gameObject()->activeSelf(), count > 0.0f);
    }
}

TEST_F(CharacterTest, DressingShowsTheFirstShoulderOnTheFarSideForEveryOutfit) {
    fw::GameObject* hub = fw::GameObject::Create("PrefabController");
    auto* sets = hub->AddComponent<PrefabController>();
    auto sprite = [](const std::string& name) {
        auto s = std::make_shared<fw::Sprite>();
        // The sprites differ only by name, which is how the checks below tell them apart.
        s->name = name;
        return fw::SpritePtr(s);
    };
    for (int i = 0; i < 3; ++i) {
        sets->SpShoulders.push_back(sprite("shoulder" + std::to_string(i)));
        sets->SpHeads.push_back(sprite("head" + std::to_string(i)));
        sets->SpBows.push_back(sprite("bow" + std::to_string(i)));
    }
    // Dressing takes its sprites from this shared static, so it must be set before SetUpOutFit is
    // called.
    GameController::PrefabController = sets;
    Character* archer = MakeArcher(InGameType::PLAYER, 10.0f);
    auto renderer = [&](const char* name) {
        return fw::GameObject::Create(name, archer->transform())->AddComponent<fw::SpriteRenderer>();
    };
    archer->SRShoulderL = renderer("ShoulderL");
    archer->SRShoulderR = renderer("ShoulderR");
    archer->SRHead = renderer("Head");
    archer->SRBow = renderer("Bow");
    // The first index picks the head and the near shoulder, the second picks the bow. The far
    // shoulder stays at entry 0.
    archer->SetUpOutFit(2, 1);
    EXPECT_EQ(archer->SRShoulderL->sprite()->name, "shoulder0");
    EXPECT_EQ(archer->SRShoulderR->sprite()->name, "shoulder2");
    EXPECT_EQ(archer->SRHead->sprite()->name, "head2");
    EXPECT_EQ(archer->SRBow->sprite()->name, "bow1");
    // Each set holds three sprites, so 7 and 9 lie past the end and must not be read.
    archer->SetUpOutFit(7, 9);
    EXPECT_EQ(archer->SRHead->sprite(), nullptr) << "an index beyond the set shows nothing";
}

TEST_F(CharacterTest, DeathCollapsesTheLimbsAndRemovesTheArcherSoonerNearTheGround) {
    struct Case {
        float height;
        int framesAlive;
    };
    // An archer at height -3 is gone between frames 29 and 32, about half a second. One at height
    // 1 stays until between frames 71 and 74, about 1.2 s.
    for (const Case& c : {Case{-3.0f, 29}, Case{1.0f, 71}}) {
        SCOPED_TRACE(c.height);
        Character* archer = MakeArcher(InGameType::ENEMY, 1.0f, {}, 2.0f, {0.0f, c.height, 0.0f});
        auto* limb = fw::GameObject::Create("BoneBody", archer->transform())->AddComponent<fw::Rigidbody2D>();
        // A living archer's limbs are moved by animation, not by physics. Death must switch this
        // off for the body to fall.
        limb->SetIsKinematic(true);
        archer->BodyPart.emplace_back(limb);
        fw::Ref<Character> ref = archer;
        archer->OnHit(5.0f, nullptr);
        ASSERT_TRUE(archer->IsDead);
        EXPECT_FALSE(limb->isKinematic()) << "a ragdoll";
        engine_.StepFrames(c.framesAlive);
        EXPECT_TRUE(ref);
        engine_.StepFrames(3);
        EXPECT_FALSE(ref);
    }
}

TEST_F(CharacterTest, ADeadArcherIgnoresHits) {
    Character* archer = MakeArcher(InGameType::ENEMY, 1.0f);
    archer->OnHit(5.0f, nullptr);
    // Raised above zero by hand, so that a second hit getting through would visibly lower it.
    archer->CurrentHearth = 0.5f;
    archer->OnHit(5.0f, nullptr);
    EXPECT_FLOAT_EQ(archer->CurrentHearth, 0.5f);
}

}  // namespace
}  // namespace fletchwold::testing
