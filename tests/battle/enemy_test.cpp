/*
 * Exercises Enemy through direct calls: MakeEnemy assembles the object tree and sets the level,
 * Appear(difficulty) starts the entrance, and OnPrepareShoot and OnStartShoot bracket one shot.
 * Results are read from public fields, transforms and the animator. Time moves only through Step
 * or engine.StepFrames, so a value read right after a call shows what the call did by itself. The
 * level and the boss flag must be set before Appear, because whether an enemy bobs depends on
 * both.
 */
#include "battle/enemy.h"

#include <gtest/gtest.h>

#include "battle/hp_bar.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "tests/battle/match_fixture.h"

namespace fletchwold {
namespace {

/// Enemies outside a battle scene: what they do on their own (entrance, drawing, reaching the tower).
class EnemyTest : public MatchFixture {
  protected:
    /// A standing enemy with a drawn body, a ground patch, a health bar and a "fire" state, at (3, 1).
    Enemy* MakeEnemy(int enemyLevel, bool boss = false) {
        fw::GameObject* root = fw::GameObject::Create("Enemy");
        root->transform()->SetPosition({3.0f, 1.0f, 0.0f});
        // The negative x mirrors the enemy to face left. Starting at 0.8 instead of 1 lets the
        // boss test see Appear change the size while the sign of x stays.
        root->transform()->SetLocalScale({-0.8f, 0.8f, 1.0f});
        auto* enemy = root->AddComponent<Enemy>();
        enemy->InGameType = InGameType::ENEMY;
        enemy->CharacterInfo = {4.0f, 0.5f, 0.0f, 0.0f};
        enemy->TBody = fw::GameObject::Create("TBody", root->transform())->transform();
        enemy->HpBar = fw::GameObject::Create("HpBar", root->transform())->AddComponent<HPBar>();
        enemy->SPBase =
            fw::GameObject::Create("SPBase", root->transform())->AddComponent<fw::SpriteRenderer>();
        auto fire = std::make_shared<fw::AnimationClip>(1.0f, false);
        auto* animator = root->AddComponent<fw::Animator>();
        // With speed 0 the state does not advance by itself, so a normalizedTime read after
        // OnPrepareShoot is the one the enemy set.
        animator->AddState({.name = "fire", .clip = fire, .speed = 0.0f});
        enemy->Animator = animator;
        enemy->IsBoss = boss;
        // A boss is set up at twice the level passed in: MakeEnemy(3, true) gives CharacterLevel
        // 6.
        enemy->SetUpCharacter(boss ? enemyLevel * 2 : enemyLevel);
        return enemy;
    }

    static bool BarShown(const Enemy& enemy) { return enemy.HpBar->gameObject()->activeSelf(); }
};

TEST_F(EnemyTest, TheEntranceDropsTheBodyInWithTheBarHidden) {
    Enemy* enemy = MakeEnemy(1);
    enemy->Appear(0);
    EXPECT_FALSE(BarShown(*enemy));
    // The start is a world height, whatever the root's own y of 1; the landing below is checked in
    // local space, where 0 means back on the root.
    EXPECT_FLOAT_EQ(enemy->TBody->position().y, Enemy::kDropHeight);
    EXPECT_FLOAT_EQ(enemy->SPBase->color().a, 0.0f);
    Step(0.2f);
    EXPECT_FALSE(BarShown(*enemy));
    Step(0.15f);
    EXPECT_TRUE(BarShown(*enemy));
    EXPECT_NEAR(enemy->TBody->localPosition().y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(enemy->SPBase->color().a, 1.0f);
}

TEST_F(EnemyTest, OnlyHarderStagesMakeStrongEnemiesBob) {
    struct Case {
        int hardLevel, level;
        bool boss;
        bool mayBob;
    };
    // The cases sit on both sides of each limit: level 9 is not enough at difficulty 1, and at
    // difficulty 2 level 4 stays still while level 5 may bob. The boss passes 10, which MakeEnemy
    // doubles to 20, so it differs from the case before it only in being a boss.
    for (const Case& c : {Case{1, 9, false, false}, Case{2, 4, false, false}, Case{2, 5, false, true},
                          Case{5, 20, false, true}, Case{5, 10, true, false}}) {
        int bobbing = 0;
        for (int i = 0; i < 40; ++i) {
            Enemy* enemy = MakeEnemy(c.level, c.boss);
            enemy->Appear(c.hardLevel);
            if (enemy->IsYoyoMove) {
                ++bobbing;
                EXPECT_FLOAT_EQ(enemy->transform()->position().y, Enemy::kYoyoLow);
            }
            fw::Destroy(enemy->gameObject());
        }
        if (c.mayBob) {
            // Bobbing is left to chance, so 9 to 31 out of 40 pass; an entrance that bobs every
            // time or not at all fails.
            EXPECT_GT(bobbing, 8) << "difficulty " << c.hardLevel << ", level " << c.level;
            EXPECT_LT(bobbing, 32) << "difficulty " << c.hardLevel << ", level " << c.level;
        } else {
            EXPECT_EQ(bobbing, 0) << "difficulty " << c.hardLevel << ", level " << c.level;
        }
    }
}

TEST_F(EnemyTest, ABobbingEnemyTravelsBetweenItsHeights) {
    Enemy* enemy = nullptr;
    // Redraws until an enemy bobs, destroying each one that does not. Fifty misses end the loop,
    // and the assertion after it stops the test.
    for (int i = 0; i < 50 && !(enemy && enemy->IsYoyoMove); ++i) {
        if (enemy) fw::Destroy(enemy->gameObject());
        enemy = MakeEnemy(8);
        enemy->Appear(3);
    }
    ASSERT_TRUE(enemy->IsYoyoMove);
    float low = 10.0f, high = -10.0f;
    for (int frame = 0; frame < 7 * 60; ++frame) {
        engine.StepFrames(1);
        low = std::min(low, enemy->transform()->position().y);
        high = std::max(high, enemy->transform()->position().y);
    }
    // Heights are sampled once a frame, so the turning point may fall between two samples; the
    // tolerance covers that.
    EXPECT_NEAR(low, Enemy::kYoyoLow, 0.05f);
    EXPECT_NEAR(high, Enemy::kYoyoHigh, 0.05f);
}

TEST_F(EnemyTest, ABossIsLargerAndAlwaysAimsByDistance) {
    Enemy* boss = MakeEnemy(3, true);
    EXPECT_EQ(boss->CharacterLevel, 6);
    boss->Appear(0);
    EXPECT_EQ(boss->SmartLevel, 1);
    EXPECT_FALSE(boss->IsYoyoMove);
    EXPECT_FLOAT_EQ(boss->transform()->localScale().x, -1.0f) << "still facing left";
    EXPECT_FLOAT_EQ(boss->transform()->localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(boss->transform()->localScale().z, 1.0f);
    EXPECT_EQ(boss->OutFitId(), 6);
    EXPECT_EQ(boss->BowId(), 6);
}

TEST_F(EnemyTest, DrawingStopsTheEnemyAndRaisesTheBow) {
    Enemy* enemy = MakeEnemy(2);
    for (int shot = 0; shot < 30; ++shot) {
        enemy->OnPrepareShoot();
        EXPECT_EQ(enemy->SmartLevel, 1);
        EXPECT_FLOAT_EQ(enemy->ScaleSpeed(), 0.0f);
        // Between 23.2 and 45 degrees up.
        EXPECT_GE(enemy->TargetT(), 0.628f);
        EXPECT_LE(enemy->TargetT(), 0.7501f);
        EXPECT_NEAR(enemy->Animator->GetCurrentStateInfo(0).normalizedTime, enemy->TargetT(), 1e-5f);
        enemy->OnStartShoot();
        EXPECT_FLOAT_EQ(enemy->ScaleSpeed(), 1.0f) << "walks on after the shot";
    }
}

TEST_F(EnemyTest, AStunnedEnemyOrOneAtTheTowerDoesNotDraw) {
    Enemy* stunned = MakeEnemy(2);
    stunned->OnStun(4.0f);
    stunned->OnPrepareShoot();
    // A draw would have set the speed to 0, so 1 shows that the call was ignored.
    EXPECT_FLOAT_EQ(stunned->ScaleSpeed(), 1.0f);

    Enemy* walker = MakeEnemy(2);
    fw::GameObject* wall = fw::GameObject::Create("TowerBody");
    wall->SetTag("Tower");
    wall->AddComponent<fw::BoxCollider2D>();
    walker->gameObject()->AddComponent<fw::Rigidbody2D>()->SetGravityScale(0.0f);
    auto* reach = walker->gameObject()->AddComponent<fw::BoxCollider2D>();
    // A trigger reports the overlap without being pushed out of the wall, and zero gravity keeps
    // the walker from falling away before the physics step sees the contact.
    reach->SetIsTrigger(true);
    wall->transform()->SetPosition(walker->transform()->position());
    engine.StepFrames(2);
    EXPECT_TRUE(walker->IsStop);
    walker->OnPrepareShoot();
    EXPECT_FLOAT_EQ(walker->ScaleSpeed(), 1.0f) << "an enemy at the tower only fights";
}

}  // namespace
}  // namespace fletchwold
