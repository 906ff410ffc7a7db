/*
 * Checks how arrows strike, stick, fly and disappear, and how bullets move and expire. The strike
 * tests call OnTriggerEnter2D by hand and read the damage, the parent and the flying state, while
 * the flight tests push the body and let the engine step, 60 frames to the second. The fixture
 * resets the global state for each test but not between the cases of a loop, so counts such as the
 * head shots add up unless a test clears them. Objects that may be destroyed on the way are held
 * through fw::Ref, which then tests false.
 */
#include "battle/arrow.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "battle/bullet.h"
#include "battle/kelvo_pool.h"
#include "battle/play_controller.h"
#include "battle/tower.h"
#include "core/data_manager.h"
#include "core/match_locator.h"
#include "engine/object/installed.h"
#include "engine/object/templates.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "tests/battle/actor_fixture.h"

namespace fletchwold::testing {
namespace {

/// Notes the damage of every hit instead of applying the rules.
class HitLog : public InGameObject {
  public:
    void OnHit(float damage, IDamageable*) override { hits.push_back(damage); }
    std::vector<float> hits;
};

using ArrowTest = ActorFixture;

// A weapon of 2.5 gives 25 for the head, ten times its damage, and an unchanged 2.5 for the other
// tagged parts. An untagged part takes no damage at all, although it belongs to the same kind of
// actor.
TEST_F(ArrowTest, StruckPartMultipliesTheWeaponDamage) {
    struct Case {
        const char* tag;
        float damage;  // handed to OnHit; -1 for no hit
    };
    const Case cases[] = {{"Head", 25.0f}, {"Body", 2.5f},  {"Leg", 2.5f},
                          {"Hand", 2.5f},  {"Tower", 2.5f}, {"Untagged", -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Character* shooter = MakeArcher(InGameType::ENEMY, 10.0f, {}, 2.5f);
        auto* actor = fw::GameObject::Create("Target")->AddComponent<HitLog>();
        fw::BoxCollider2D* part = Limb(actor->transform(), c.tag);
        Arrow* arrow = MakeArrow(shooter->Weapons[0].Get());
        arrow->OnTriggerEnter2D(part);
        if (c.damage < 0) {
            EXPECT_TRUE(actor->hits.empty());
        } else {
            ASSERT_EQ(actor->hits.size(), 1u);
            EXPECT_FLOAT_EQ(actor->hits[0], c.damage);
        }
        EXPECT_FALSE(arrow->GetComponent<fw::Collider2D>()->enabled()) << "the arrow stops at any actor";
        // For the untagged part the second condition is false, so this check leaves open whether
        // the arrow still counts as flying. For the other tags the arrow must have stopped.
        EXPECT_FALSE(arrow->IsFly && c.damage >= 0);
    }
}

// Both targets are struck in the head by a player's arrow, and the count is read once after the
// loop. A total of 1 means that the player's own side added nothing.
TEST_F(ArrowTest, OnlyHeadShotsOnEnemiesAreCounted) {
    for (InGameType side : {InGameType::ENEMY, InGameType::PLAYER}) {
        Character* shooter = MakeArcher(InGameType::PLAYER, 10.0f);
        Character* target = MakeArcher(side, 100.0f);
        Arrow* arrow = MakeArrow(shooter->Weapons[0].Get());
        arrow->OnTriggerEnter2D(Limb(target->transform(), "Head"));
    }
    EXPECT_EQ(DataManager::Instance().MatchData.HeadShots, 1);
}

TEST_F(ArrowTest, AHeadShotAfterTheBattleEndedCountsNothing) {
    // An arrow of the rain still falling when the result has paid the battle's head shots.
    auto* match = fw::GameObject::Create("PlayController")->AddComponent<PlayController>();
    // This locator names the controller built above as the current match, so the arrow's code sees
    // the status that the loop sets.
    struct OneMatch : MatchLocator {
        PlayController* match;
        explicit OneMatch(PlayController* m) : match(m) {}
        PlayController* CurrentMatch() const override { return match; }
    } locator{match};
    // Declared after the locator, so it is destroyed before it and does not outlive the object it
    // points to.
    const fw::Installed<MatchLocator>::Scope installed(&locator);
    // Each round shoots a new enemy in the head, and the total is checked at the end. PLAY comes
    // last, so the earlier statuses cannot be passing merely because a first hit was already
    // counted.
    for (const GameStatus status : {GameStatus::GAMEOVER, GameStatus::WAIT, GameStatus::PLAY}) {
        match->GameStatus = status;
        Character* shooter = MakeArcher(InGameType::PLAYER, 10.0f);
        Character* target = MakeArcher(InGameType::ENEMY, 100.0f);
        MakeArrow(shooter->Weapons[0].Get())->OnTriggerEnter2D(Limb(target->transform(), "Head"));
    }
    EXPECT_EQ(DataManager::Instance().MatchData.HeadShots, 1) << "only the one in play";
}

TEST_F(ArrowTest, AProjectileHurtsOnceAndSticksInTheLimbOrTheTower) {
    Character* shooter = MakeArcher(InGameType::PLAYER, 10.0f);
    auto* actor = fw::GameObject::Create("Target")->AddComponent<HitLog>();
    fw::BoxCollider2D* body = Limb(actor->transform(), "Body");
    Arrow* arrow = MakeArrow(shooter->Weapons[0].Get());
    arrow->OnTriggerEnter2D(body);
    // The call goes straight to the arrow, past the collider that the first strike switched off.
    // The arrow's own state has to refuse the second hit.
    arrow->OnTriggerEnter2D(Limb(actor->transform(), "Head"));
    EXPECT_EQ(actor->hits.size(), 1u);
    EXPECT_EQ(arrow->transform()->parent(), actor->transform()) << "not an archer: held by the actor itself";

    Character* archer = MakeArcher(InGameType::ENEMY, 100.0f);
    fw::BoxCollider2D* leg = Limb(archer->transform(), "Leg");
    Arrow* second = MakeArrow(shooter->Weapons[0].Get());
    second->OnTriggerEnter2D(leg);
    // An archer's limb becomes the parent itself, unlike the plain actor above, where the arrow
    // hangs on the actor's root.
    EXPECT_EQ(second->transform()->parent(), leg->transform()) << "moves and falls with the limb";
    EXPECT_FALSE(second->Body->simulated()) << "a stuck arrow costs the physics nothing";
}

TEST_F(ArrowTest, TheActorIsSearchedUpToFiveAncestorsAbove) {
    for (int depth : {5, 6}) {
        SCOPED_TRACE(depth);
        Character* shooter = MakeArcher(InGameType::PLAYER, 10.0f);
        auto* actor = fw::GameObject::Create("Target")->AddComponent<HitLog>();
        fw::Transform* parent = actor->transform();
        // The loop adds depth - 1 bones. With depth 5 the limb hangs under four bones and the
        // actor is its fifth ancestor, which is still found. With depth 6 it is the sixth, so
        // there is no hit and the arrow flies on.
        for (int i = 1; i < depth; ++i) parent = fw::GameObject::Create("bone", parent)->transform();
        Arrow* arrow = MakeArrow(shooter->Weapons[0].Get());
        arrow->OnTriggerEnter2D(Limb(parent, "Body"));
        EXPECT_EQ(actor->hits.size(), depth <= 5 ? 1u : 0u);
        EXPECT_EQ(arrow->IsFly, depth > 5);
    }
}

TEST_F(ArrowTest, GroundAndShieldRemoveTheArrowAfterASecondAndTheObstacleCarriesIt) {
    Character* shooter = MakeArcher(InGameType::PLAYER, 10.0f);
    std::vector<fw::Ref<Arrow>> arrows;
    std::vector<fw::BoxCollider2D*> surfaces;
    for (const char* tag : {"Ground", "Shield", "Obs"}) {
        fw::GameObject* surface = fw::GameObject::Create(tag);
        surface->SetTag(tag);
        surfaces.push_back(surface->AddComponent<fw::BoxCollider2D>());
        Arrow* arrow = MakeArrow(shooter->Weapons[0].Get());
        arrow->OnTriggerEnter2D(surfaces.back());
        EXPECT_FALSE(arrow->IsFly);
        arrows.emplace_back(arrow);
    }
    EXPECT_EQ(arrows[2]->transform()->parent(), surfaces[2]->transform());
    // The removal is due after a second, or 60 frames. The arrows are checked at 58 frames and
    // again at 62, which leaves two frames of room on either side.
    engine_.StepFrames(58);
    EXPECT_TRUE(arrows[0] && arrows[1]);
    engine_.StepFrames(4);
    EXPECT_FALSE(arrows[0]);
    EXPECT_FALSE(arrows[1]);
    EXPECT_TRUE(arrows[2]);
}

/// Whether the arrow's shaft at this pose meets an upright square, as the physics tests it.
bool ShaftOverlaps(const glm::vec3& at, float angle, const glm::vec2& centre, float half) {
    b2PolygonShape shaft, box;
    // These are half sizes, so 0.4 by 0.04 stands for the 0.8 by 0.08 shaft that MakeArrow builds.
    // The two have to change together, or the test would compare the strike with the wrong shape.
    shaft.SetAsBox(0.4f, 0.04f);
    box.SetAsBox(half, half);
    return b2TestOverlap(&shaft, 0, &box, 0, b2Transform(b2Vec2(at.x, at.y), b2Rot(angle)),
                         b2Transform(b2Vec2(centre.x, centre.y), b2Rot(0.0f)));
}

TEST_F(ArrowTest, AFlownArrowStrikesOnTheFirstStepItsTurnedShaftMeetsWhatItHits) {
    // Shot at 0.6 rad with 400 N; the struck thing stands where the arrow's middle is 0.35 s in.
    const glm::vec2 force = glm::vec2(std::cos(0.6f), std::sin(0.6f)) * 400.0f;
    // The force acts for one step of 1/60 s, so the launch speed is F / m / 60: 400 / 0.28 / 60,
    // about 23.8 units a second.
    const glm::vec2 v0 = force / 0.28f / 60.0f;
    const float t = 0.35f;
    // The point on the flight curve at t, about 6.9 units to the right of the start. The struck
    // box is centred here, so the arrow is sure to come through it.
    const glm::vec2 on = v0 * t + 0.5f * fw::Physics2D::gravity() * t * t;
    struct Case {
        const char* tag;
        float damage;  // taken by the struck archer; 0 for a surface
        int headShots;
    };
    const Case cases[] = {{"Head", 25.0f, 1}, {"Body", 2.5f, 0}, {"Ground", 0.0f, 0}, {"Obs", 0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The fixture's reset does not run between cases, and each case expects its own count.
        DataManager::Instance().MatchData.HeadShots = 0;
        Character* shooter = MakeArcher(InGameType::PLAYER, 10.0f, {}, 2.5f);
        // The damage also chooses the kind of target: above zero a limb on an archer, otherwise a
        // bare collider carrying the tag.
        const bool limb = c.damage > 0.0f;
        Character* target = limb ? MakeArcher(InGameType::ENEMY, 100.0f) : nullptr;
        fw::GameObject* surface = limb ? nullptr : fw::GameObject::Create(c.tag);
        fw::BoxCollider2D* part = nullptr;
        if (limb) {
            part = Limb(target->transform(), c.tag);
        } else {
            surface->SetTag(c.tag);
            part = surface->AddComponent<fw::BoxCollider2D>();
        }
        part->transform()->SetPosition({on.x, on.y, 0.0f});
        // The side of 0.4 matches the half size of 0.2 handed to ShaftOverlaps in the loop.
        part->SetSize({0.4f, 0.4f});
        fw::Ref<Arrow> arrow = MakeArrow(shooter->Weapons[0].Get(), 0.28f, {0.0f, 0.0f, 0.0f});
        arrow->Body->AddForce(force);

        std::optional<int> struck;
        bool overlappedBefore = false;
        // The arrow's middle would reach the box at about frame 21 (0.35 * 60), so 60 frames are
        // ample. The loop ends at the first strike.
        for (int frame = 0; frame < 60 && !struck; ++frame) {
            // The pose the next step tests: before the launch moment the launch rotation, then the
            // direction of flight.
            const glm::vec3 at = arrow->transform()->position();
            const float angle = glm::radians(arrow->transform()->eulerAngles().z);
            const glm::vec2 v = arrow->Body->velocity();
            // The shaft keeps its launch rotation of 0 through frame 6 and follows the velocity
            // from frame 7 on. A change to the launch moment in the arrow's code would move this
            // number.
            const bool turned = frame >= 7;
            const float expected = turned ? std::atan2(v.y, v.x) : 0.0f;
            if (frame > 0) {
                // The remainder by a full turn brings the difference between -pi and pi, so 350
                // degrees and -10 degrees count as the same direction.
                EXPECT_NEAR(std::remainder(angle - expected, 6.2831853f), 0.0f, 1e-4f) << frame;
            }
            // The overlap is taken before the step, from the pose that the step will test. Taken
            // afterwards, it would belong to the following frame.
            const bool overlaps = ShaftOverlaps(at, angle, on, 0.2f);
            engine_.StepFrames(1);
            if (!arrow->GetComponent<fw::Collider2D>()->enabled()) {
                struck = frame;
                EXPECT_TRUE(overlaps) << "struck at frame " << frame << " before its shaft met the box";
            } else {
                // Remembers an overlap that was not followed by a strike in the same step.
                // Together with the check at the strike, this pins the hit to the first frame in
                // which the shapes meet, neither earlier nor later.
                overlappedBefore = overlappedBefore || overlaps;
            }
        }
        // Ends the test if the arrow missed, since the checks below only make sense after a
        // strike.
        ASSERT_TRUE(struck.has_value());
        EXPECT_FALSE(overlappedBefore) << "its shaft met the box a step before the strike";
        EXPECT_FALSE(arrow->IsFly);
        EXPECT_EQ(DataManager::Instance().MatchData.HeadShots, c.headShots);
        if (limb) {
            EXPECT_FLOAT_EQ(target->CurrentHearth, 100.0f - c.damage);
            EXPECT_EQ(arrow->transform()->parent(), part->transform()) << "stuck in the limb";
        } else if (std::string(c.tag) == "Obs") {
            EXPECT_EQ(arrow->transform()->parent(), surface->transform()) << "carried by the obstacle";
        } else {
            // Two frames more than the second after which a landed arrow is removed.
            engine_.StepFrames(62);
            EXPECT_FALSE(arrow) << "gone a second after landing";
        }
        // The next case flies through the same spot.
        if (arrow) fw::Destroy(arrow->gameObject());
        fw::Destroy(limb ? target->gameObject() : surface);
        fw::Destroy(shooter->gameObject());
        // A frame runs after the objects are destroyed, before the next case puts its box at the
        // same point.
        engine_.StepFrames(1);
    }
}

TEST_F(ArrowTest, FlightMatchesTheAimPreviewAtEveryDot) {
    // The aim preview: v0 = F / m / 60, then start + v0 t + g t^2 / 2 at t = 0, 0.05, ... 0.45.
    Character* shooter = MakeArcher(InGameType::PLAYER, 10.0f);
    const glm::vec2 force = glm::vec2(std::cos(0.6f), std::sin(0.6f)) * 400.0f;
    const float mass = 0.28f;
    Arrow* arrow = MakeArrow(shooter->Weapons[0].Get(), mass, {0.0f, 0.0f, 0.0f});
    arrow->Body->AddForce(force);
    const glm::vec2 v0 = force / mass / 60.0f;
    const glm::vec2 g = fw::Physics2D::gravity();
    // Three frames of 1/60 s make the 0.05 s between two dots. The position is compared before
    // stepping, so dot 0 is the start itself. The tolerance of 0.05 leaves room for the difference
    // between a flight computed in steps and the exact curve.
    for (int dot = 0; dot < 10; ++dot) {
        const float t = 0.05f * static_cast<float>(dot);
        const glm::vec2 preview = v0 * t + 0.5f * g * t * t;
        const glm::vec3 p = arrow->transform()->position();
        EXPECT_NEAR(glm::distance(glm::vec2(p.x, p.y), preview), 0.0f, 0.05f) << "dot " << dot;
        engine_.StepFrames(3);
    }
}

TEST_F(ArrowTest, AnArrowThatMissedEverythingIsRemovedOnceItFallsOutOfTheView) {
    fw::GameObject* view = fw::GameObject::Create("Camera");
    view->SetTag("MainCamera");
    view->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    // The orthographic size is half the height of the view, so with the camera at height 0 the
    // bottom edge is at -5 and the removal line, one unit lower, at -6.
    view->AddComponent<fw::Camera>()->SetOrthographicSize(5.0f);
    Character* shooter = MakeArcher(InGameType::PLAYER, 10.0f);
    fw::Ref<Arrow> falling = MakeArrow(shooter->Weapons[0].Get(), 0.28f, {0.0f, 0.0f, 0.0f});
    // Thrown up, it passes the bottom edge on its way down and goes once it is a unit below it.
    fw::Ref<Arrow> rising = MakeArrow(shooter->Weapons[0].Get(), 0.28f, {3.0f, -5.5f, 0.0f});
    // It starts at -5.5, between the bottom edge and the removal line, so an arrow removed merely
    // for being out of view would be lost at once. After a second it is near -4.4 (-5.5 + 6 -
    // 4.9).
    rising->Body->SetVelocity({0.0f, 6.0f});
    engine_.StepFrames(60);  // 0 to -4.9: still in view
    EXPECT_TRUE(falling);
    EXPECT_TRUE(rising) << "below the view but rising";
    // At 72 frames, or 1.2 s, the first arrow has fallen about 7 units and is past the line.
    engine_.StepFrames(12);  // past -6
    EXPECT_FALSE(falling);
    engine_.StepFrames(60);
    EXPECT_FALSE(rising);
}

TEST_F(ArrowTest, AnArrowPastASideOfTheViewGoesOnlyWhenFlyingAway) {
    fw::GameObject* view = fw::GameObject::Create("Camera");
    view->SetTag("MainCamera");
    view->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    view->AddComponent<fw::Camera>()->SetOrthographicSize(5.0f);
    // Half the width of the view, asked of the camera because it depends on the shape of the
    // screen as well as on the size set above.
    const float edge = view->GetComponent<fw::Camera>()->viewSize().x * 0.5f;
    Character* shooter = MakeArcher(InGameType::PLAYER, 10.0f);
    struct Case {
        const char* name;
        float x;
        float vx;
        bool removed;
    };
    // Removal needs two things at once: a place farther out than kRemoveBesideView and a velocity
    // pointing away from the view. The third case has the place without the direction, the fourth
    // the direction without the place.
    const Case cases[] = {
        {"past the right side, flying on", edge + Arrow::kRemoveBesideView + 0.5f, 8.0f, true},
        {"past the left side, flying on", -edge - Arrow::kRemoveBesideView - 0.5f, -8.0f, true},
        {"a rain's arrow coming in from the left", -edge - Arrow::kRemoveBesideView - 0.5f, 8.0f, false},
        {"just past the edge, where a walker still enters", edge + 1.0f, 0.5f, false},
    };
    std::vector<fw::Ref<Arrow>> arrows;
    for (const Case& c : cases) {
        arrows.emplace_back(MakeArrow(shooter->Weapons[0].Get(), 0.28f, {c.x, 2.0f, 0.0f}));
        // A start at height 2 with an upward speed keeps the arrows well above the bottom edge for
        // the ten frames, so the rule for falling out of the view cannot remove them.
        arrows.back()->Body->SetVelocity({c.vx, 4.0f});
    }
    engine_.StepFrames(10);
    for (size_t i = 0; i < arrows.size(); ++i) EXPECT_EQ(!arrows[i], cases[i].removed) << cases[i].name;
}

TEST_F(ArrowTest, AFlyingArrowTurnsWithItsVelocityAfterItsLaunchMoment) {
    Character* shooter = MakeArcher(InGameType::PLAYER, 10.0f);
    Arrow* arrow = MakeArrow(shooter->Weapons[0].Get(), 0.28f, {0.0f, 0.0f, 0.0f});
    // The speed gained is 200 / 0.28 / 60 on each axis, about 11.9. The last check, below 10
    // upwards, therefore shows that gravity has acted.
    arrow->Body->AddForce({200.0f, 200.0f});
    engine_.StepFrames(3);
    EXPECT_NEAR(arrow->transform()->eulerAngles().z, 0.0f, 1e-3f) << "keeps its launch rotation at first";
    engine_.StepFrames(40);
    const glm::vec2 v = arrow->Body->velocity();
    const float expected = std::atan2(v.y, v.x);
    const float z = glm::radians(arrow->transform()->eulerAngles().z);
    EXPECT_NEAR(std::remainder(z - expected, 6.2831853f), 0.0f, 0.05f);
    EXPECT_LT(v.y, 10.0f) << "gravity bends it down";
}

TEST_F(ArrowTest, BulletsFlyAlongTheirUpAxisWithinTheirSpeedLimitsAndExpire) {
    // The template builds a bullet without a trail, which is what sends it back to the pool at the
    // end of its life.
    fw::Templates::Register("Test/PooledBullet", [](fw::Transform* parent) {
        fw::GameObject* o = fw::GameObject::Create("PooledBullet", parent);
        o->AddComponent<Bullet>();
        return o;
    });
    fw::GameObject* o = KelvoPool::Spawn("Test/PooledBullet", nullptr);
    auto* bullet = o->GetComponent<Bullet>();
    bullet->SetBulletSpeed(3.0f, 50.0f, 3.0f, 3.0f);
    // A quarter turn takes up, (0, 1), to (-1, 0). At a steady speed of 3 the bullet is at x = -3
    // after 60 frames.
    bullet->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});  // up points to -x
    engine_.StepFrames(60);
    EXPECT_NEAR(bullet->transform()->position().x, -3.0f, 0.01f) << "equal limits: exactly that speed";
    // This makes 185 frames in all, a little over three seconds, the same time the second bullet
    // gets in one go.
    engine_.StepFrames(125);
    EXPECT_TRUE(bullet) << "a bullet without a trail goes back to its pool";
    // The pooled object is switched off and not destroyed, so the plain pointers can still be read
    // here.
    EXPECT_FALSE(o->activeSelf());

    fw::GameObject* trailed = fw::GameObject::Create("Trailed");
    auto* withTrail = trailed->AddComponent<Bullet>();
    withTrail->Trail =
        fw::GameObject::Create("Trail", trailed->transform())->AddComponent<fw::SpriteRenderer>();
    // This bullet is going to be destroyed, so it is watched through a Ref. A plain pointer would
    // be left dangling.
    fw::Ref<Bullet> ref = withTrail;
    engine_.StepFrames(185);
    EXPECT_FALSE(ref) << "a bullet with a trail is destroyed instead";
}

}  // namespace
}  // namespace fletchwold::testing
