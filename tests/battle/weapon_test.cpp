/*
 * Checks the figures a weapon derives from its level and items, and the timers that trigger its
 * shots. A ShotLog archer stands in for a real one and writes down when a timer announces and
 * fires, so the tests can compare the times with DelayShooting and AttackSpeed. Both timer classes
 * share this rhythm, but the gun timer also creates bullets while the bow timer leaves them out.
 * Engine frames are taken as 1/60 s, and time tolerances allow one frame.
 */
#include "battle/weapon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/arrow_shooting.h"
#include "battle/bullet.h"
#include "battle/character_shooting.h"
#include "engine/app/time.h"
#include "engine/object/templates.h"
#include "engine/object/world.h"
#include "tests/battle/actor_fixture.h"

namespace fletchwold::testing {
namespace {

/// Notes when the weapon's timer announces and triggers its shots.
class ShotLog : public Character {
  public:
    // Only the time is noted, so no arrow or animation comes into play.
    void OnPrepareShoot() override { prepared.push_back(fw::Time::time()); }
    void OnStartShoot() override { shot.push_back(fw::Time::time()); }
    std::vector<double> prepared;
    std::vector<double> shot;
};

class WeaponTest : public ActorFixture {
  protected:
    /// A standing archer whose weapon carries one timer of class T.
    template <class T>
    T* Timer(ShotLog*& archer, float delayShooting, const WeaponInfo& info) {
        // The archer goes back through the reference parameter, because the return value is the
        // timer.
        archer = MakeArcher<ShotLog>(InGameType::ENEMY, 10.0f);
        Weapon* weapon = archer->Weapons[0].Get();
        weapon->WeaponInfo = info;
        auto* timer = weapon->gameObject()->AddComponent<T>();
        timer->DelayShooting = delayShooting;
        weapon->CharacterShooting.emplace_back(timer);
        // Called once the weapon has its info and its timer, and before any frame runs.
        weapon->SetupWeapon(0);
        return timer;
    }
};

TEST_F(WeaponTest, NumbersOfAShotFollowTheLevel) {
    Weapon* weapon = MakeArcher(InGameType::PLAYER, 10.0f)->Weapons[0].Get();
    weapon->WeaponInfo.AttackSpeed = 3.0f;
    weapon->WeaponInfo.InscreaseAttackSpeed = 0.2f;
    weapon->WeaponInfo.MaxAttackSpeed = 1.0f;
    weapon->WeaponInfo.BulletAmount = 1;
    weapon->WeaponInfo.InscreaseBulletAmount = 0.3f;
    struct Case {
        int level;
        float interval;
        int bullets;
    };
    // AttackSpeed is an interval that shrinks by 0.2 s a level: 3.0 - 0.2 * 3 = 2.4.
    // MaxAttackSpeed is its lower bound, so level 20 stays at 1.0. Bullets are cut to whole
    // numbers: 1 + 0.3 * 3 = 1.9 gives 1, and level 4 with 2.2 gives 2.
    const Case cases[] = {{0, 3.0f, 1}, {3, 2.4f, 1},  {4, 2.2f, 2}, {5, 2.0f, 2},
                          {6, 1.8f, 2}, {10, 1.0f, 4}, {20, 1.0f, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        weapon->SetupWeapon(c.level);
        EXPECT_NEAR(weapon->GetFireRate(), c.interval, 1e-5f);
        EXPECT_EQ(weapon->GetBulletAmount(), c.bullets);
    }
}

TEST_F(WeaponTest, DamageGrowsWithLevelAndTheOwnersItemsWithoutTruncation) {
    Character* archer = MakeArcher(InGameType::PLAYER, 10.0f);
    Weapon* weapon = archer->Weapons[0].Get();
    weapon->WeaponInfo.Damage = 2.0f;
    weapon->WeaponInfo.InscreaseDamage = 0.5f;
    weapon->SetupWeapon(4);
    // 2.0 + 0.5 * 4 levels.
    EXPECT_FLOAT_EQ(weapon->GetDamage(), 4.0f);
    archer->Bow = std::make_shared<PropertyInfo>();
    archer->Bow->Level = 10;
    archer->Bow->CharacterProperty.BonusDamage = 1.0f;
    archer->Bow->CharacterProperty.InscreaseBonusDamage = 0.1f;
    archer->Ring = std::make_shared<PropertyInfo>();
    archer->Ring->CharacterProperty.BonusDamage = 0.25f;
    // The bow adds 1.0 + 0.1 * 10 = 2.0 and the ring 0.25 to the weapon's 4.0. The quarter shows
    // that nothing is cut to whole numbers.
    EXPECT_FLOAT_EQ(weapon->GetDamage(), 6.25f);
}

TEST_F(WeaponTest, TimerAnnouncesHalfASecondAheadAndShootsOnItsCadence) {
    WeaponInfo info;
    info.AttackSpeed = 2.0f;
    ShotLog* archer = nullptr;
    Timer<ArrowShooting>(archer, 1.0f, info);
    // Five seconds and one frame take in the shots at 1, 3 and 5 s. The next announcement is not
    // due until 6.5 s, so three of each are expected.
    engine_.StepFrames(60 * 5 + 1);
    ASSERT_EQ(archer->shot.size(), 3u);
    EXPECT_NEAR(archer->shot[0], 1.0, 1.0 / 60 + 1e-6) << "the first shot after DelayShooting";
    EXPECT_NEAR(archer->shot[1] - archer->shot[0], 2.0, 1.0 / 60 + 1e-6);
    ASSERT_EQ(archer->prepared.size(), 3u) << "one announcement per shot";
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(archer->shot[i] - archer->prepared[i], 0.5, 1.0 / 60 + 1e-6);
}

TEST_F(WeaponTest, AShortFirstDelayIsAnnouncedAtOnce) {
    ShotLog* archer = nullptr;
    // The delay is shorter than the half second of warning, so the announcement comes in the first
    // frame and the shot still comes at 0.2 s.
    Timer<ArrowShooting>(archer, 0.2f, WeaponInfo{});
    engine_.StepFrames(1);
    EXPECT_EQ(archer->prepared.size(), 1u);
    EXPECT_TRUE(archer->shot.empty());
    engine_.StepFrames(12);
    ASSERT_EQ(archer->shot.size(), 1u);
    EXPECT_NEAR(archer->shot[0], 0.2, 1.0 / 60 + 1e-6);
}

TEST_F(WeaponTest, TimerRestsWhileTheArcherMayNotShoot) {
    ShotLog* archer = nullptr;
    Timer<ArrowShooting>(archer, 0.2f, WeaponInfo{});
    // Switched off before the first frame. In the two seconds that follow, neither a shot nor an
    // announcement may come.
    archer->IsShoot = false;
    engine_.StepFrames(120);
    EXPECT_TRUE(archer->prepared.empty());
    EXPECT_TRUE(archer->shot.empty());
}

TEST_F(WeaponTest, GunsFireTheirBulletsStaggeredByIndex) {
    fw::Templates::Register("Test/GunBullet", [](fw::Transform* parent) {
        fw::GameObject* o = fw::GameObject::Create("GunBullet", parent);
        o->AddComponent<Bullet>();
        return o;
    });
    WeaponInfo info;
    // A long interval keeps the second shot out of the 44 frames this test runs.
    info.AttackSpeed = 10.0f;
    info.BulletAmount = 2;
    ShotLog* archer = nullptr;
    auto* guns = Timer<CharacterShooting>(archer, 0.5f, info);
    guns->BulletPrefab = "Test/GunBullet";
    // Without the random part, each gun waits its index times DelayGun: the guns fire at 0.5, 0.6
    // and 0.7 s.
    guns->IsRandomDelay = false;
    guns->DelayGun = 0.1f;
    for (int i = 0; i < 3; ++i)
        guns->Guns.emplace_back(fw::GameObject::Create("Gun", archer->transform())->transform());
    auto bullets = [] { return fw::World::Current().FindObjectsOfType<Bullet>().size(); };
    engine_.StepFrames(32);  // the shot, at 0.5 s
    ASSERT_EQ(archer->shot.size(), 1u);
    EXPECT_EQ(bullets(), 2u) << "gun 0 fires both its bullets at once";
    // Frame 38 is at about 0.63 s, after gun 1 and before gun 2. Six frames later gun 2 has fired
    // as well, and each gun adds two bullets.
    engine_.StepFrames(6);
    EXPECT_EQ(bullets(), 4u);
    engine_.StepFrames(6);
    EXPECT_EQ(bullets(), 6u);
}

TEST_F(WeaponTest, TheBowTimerFiresNoBullets) {
    WeaponInfo info;
    info.AttackSpeed = 0.5f;
    ShotLog* archer = nullptr;
    auto* bow = Timer<ArrowShooting>(archer, 0.1f, info);
    // The prefab name and the gun are the same fields the gun timer fires from.
    bow->BulletPrefab = "Test/GunBullet";
    bow->Guns.emplace_back(archer->transform());
    engine_.StepFrames(120);
    // Shots are due at 0.1, 0.6, 1.1 and 1.6 s, so asking for three leaves some slack. They show
    // that the timer did run while no bullet appeared.
    EXPECT_GE(archer->shot.size(), 3u);
    EXPECT_TRUE(fw::World::Current().FindObjectsOfType<Bullet>().empty());
}

}  // namespace
}  // namespace fletchwold::testing
