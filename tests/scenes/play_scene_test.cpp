/*
 * Drives the tutorial battle through the engine and checks it from outside: object names and tags,
 * winning, limb physics, held fire, pausing, camera shake and a walking enemy. Each test acts on
 * the battle by calling its objects or queueing input, steps the engine so the action can play
 * out, then reads the state back through the world, the match or the data singletons. Time here is
 * simulated: 60 stepped frames count as one second, so waits are frame counts and not real delays.
 * Object pointers are held across steps, so they may be used only while the object is still
 * expected to exist.
 */
#include "scenes/play_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/bullet.h"
#include "battle/enemy.h"
#include "battle/level_controller.h"
#include "battle/play_controller.h"
#include "battle/player.h"
#include "battle/tower.h"
#include "battle/tut_group.h"
#include "battle/tut_group_tip.h"
#include "core/data_manager.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "engine/app/log.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_pause.h"
#include "tests/scenes/first_battle_fixture.h"

namespace fletchwold {
namespace {

/// The first start of a new game, which goes from "Load" straight into the tutorial battle.
class PlaySceneTest : public FirstBattleTest {
  protected:
    // Runs before each test, so each one begins with the battle entered anew, whatever the
    // previous test did to it.
    void SetUp() override { EnterFirstBattle(60); }

    // Passing true is what lets inactive objects be found: Shield and Obs are looked up this way
    // and then expected to be inactive.
    static fw::GameObject* Find(const std::string& name) { return fw::World::Current().Find(name, true); }
    // Searches the world at each call. Enemies already killed stay in the result until their
    // bodies are removed, so callers that want living ones must check IsDead.
    std::vector<Enemy*> Enemies() const { return fw::World::Current().FindObjectsOfType<Enemy>(); }
};

TEST_F(PlaySceneTest, TheBattlefieldCarriesItsNamesAndTags) {
    for (const char* name : {"PlayController",
                             "LevelController",
                             "CharacterController",
                             "UIPlay",
                             "Player",
                             "Tower",
                             "TopT",
                             "BotT",
                             "ButtonPause",
                             "ButtonManaBotle",
                             "SliderPlayerHp",
                             "SliderTowerHp",
                             "SliderMana",
                             "SliderGameProgress",
                             "TextHP",
                             "TextTowerHP",
                             "TextMana",
                             "TextManaBotle",
                             "ImageAvatar",
                             "SkillItems[0]",
                             "SkillItems[3]",
                             "Dots[0]",
                             "Dots[9]",
                             "TutGroup"}) {
        EXPECT_NE(Find(name), nullptr) << name;
    }
    struct Tagged {
        const char* name;
        const char* tag;
        bool active;
    };
    for (const Tagged& t : {Tagged{"Ground", "Ground", true}, Tagged{"Shield", "Shield", false},
                            Tagged{"Obs", "Obs", false}, Tagged{"Main Camera", "MainCamera", true}}) {
        fw::GameObject* object = Find(t.name);
        // Stops the test on a missing object, since the next lines dereference it.
        ASSERT_NE(object, nullptr) << t.name;
        EXPECT_EQ(object->tag(), t.tag);
        EXPECT_EQ(object->activeSelf(), t.active) << t.name;
    }
    fw::Camera* camera = fw::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
    EXPECT_EQ(camera->transform()->position(), glm::vec3(0.0f, 0.0f, -10.0f));
    EXPECT_EQ(Find("TextMap")->GetComponent<fw::Text>()->text(), "MAP 1 - 1");
    EXPECT_EQ(match->GameStatus, GameStatus::PLAY);
    EXPECT_TRUE(match->TutGroup) << "the first battle is the tutorial";
}

TEST_F(PlaySceneTest, KillingTheTutorialsTwoEnemiesWinsIt) {
    // The tutorial opens with one enemy; the second follows a second later or, on the spawner's coin,
    // only once the field is clear, so each one is killed as it arrives.
    EXPECT_EQ(DataManager::Instance().MatchData.TotalEnemy, 2);
    ASSERT_EQ(Enemies().size(), 1u);
    for (int kill = 1; kill <= 2; ++kill) {
        // Waits up to 600 frames, ten seconds, and stops as soon as an enemy counts as present.
        // For the first kill one is already there, so no frame is stepped.
        for (int frame = 0; frame < 10 * 60 && match->EnemyInMap() == 0; ++frame) engine_.StepFrames(1);
        ASSERT_EQ(match->EnemyInMap(), 1) << "enemy " << kill;
        EXPECT_EQ(match->GameStatus, GameStatus::PLAY) << "enemy " << kill;
        // The list is taken before anyone is hit, so the loop does not depend on what a death
        // changes in the world.
        const std::vector<Enemy*> living = Enemies();
        for (Enemy* enemy : living) {
            // The first enemy's body may still be lying there when the second arrives; skipping
            // the dead keeps one kill from being dealt twice.
            if (!enemy->IsDead) enemy->OnHit(1000.0f, nullptr);
        }
    }
    // No frame is stepped after the second kill, so the win, the kill count and the end of the
    // tutorial must all be settled within the OnHit call itself.
    EXPECT_EQ(match->GameStatus, GameStatus::GAMEOVER);
    EXPECT_TRUE(DataManager::Instance().MatchData.IsWin);
    EXPECT_EQ(DataManager::Instance().MatchData.EnemyDestroy, 2);
    EXPECT_FALSE(Preference::Instance().DataGame.IsTutorial);
    engine_.StepFrames(3 * 60);
    EXPECT_TRUE(Enemies().empty()) << "the bodies are gone after their fall";
}

TEST_F(PlaySceneTest, TheArchersLimbsSleepWhileTheyAnimate) {
    // The limbs follow the animation by being placed, not pushed, so the physics lets them sleep: a
    // full field of archers then costs the step almost nothing.
    engine_.StepFrames(2 * 60);
    std::vector<Character*> archers = {match->Player.Get()};
    for (Enemy* enemy : Enemies()) archers.push_back(enemy);
    // Requires at least one enemy beside the player, or the enemies' limbs would go unchecked.
    ASSERT_GE(archers.size(), 2u);
    for (Character* archer : archers) {
        // An empty limb list would let the loop below pass without checking anything.
        ASSERT_FALSE(archer->BodyPart.empty());
        for (const fw::Ref<fw::Rigidbody2D>& limb : archer->BodyPart) {
            ASSERT_TRUE(limb);
            EXPECT_TRUE(limb->IsSleeping())
                << archer->gameObject()->name() << " " << limb->gameObject()->name();
        }
    }
}

TEST_F(PlaySceneTest, TheTutorialsEnemiesHoldTheirFireUntilTheFirstArrow) {
    // Counts the bullets present at the moment of the call, not those fired so far.
    const auto enemyShots = [] { return fw::World::Current().FindObjectsOfType<Bullet>().size(); };
    const float archer = match->Player->CurrentHearth, tower = match->Tower->CurrentHearth;
    for (int second = 0; second < 60; ++second) {
        engine_.StepFrames(60);
        ASSERT_EQ(enemyShots(), 0u) << "an idle newcomer is shot at after " << second << " s";
    }
    // Unchanged health also covers a shot that came and went between the once-a-second counts
    // above.
    EXPECT_FLOAT_EQ(match->Player->CurrentHearth, archer);
    EXPECT_FLOAT_EQ(match->Tower->CurrentHearth, tower);
    EXPECT_EQ(match->GameStatus, GameStatus::PLAY);
    auto* tip = fw::World::Current().FindObjectOfType<TutGroupTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->Shown());

    // A first shot drawn on the battlefield, as a finger would: the hint goes at the press, the
    // enemies' patience at the release.
    fw::Input::QueuePointer(fw::PointerEventKind::Press, 700.0f, 300.0f);
    engine_.StepFrames(1);
    EXPECT_FALSE(match->TutGroup->gameObject()->activeSelf());
    for (int step = 1; step <= 10; ++step) {
        // Each move is 20 to the left and 8 along y, with a frame stepped after it so the drag
        // arrives gradually. The tenth lands on 500, 380, the very point of the release.
        fw::Input::QueuePointer(fw::PointerEventKind::Move, 700.0f - 20.0f * step, 300.0f + 8.0f * step);
        engine_.StepFrames(1);
    }
    fw::Input::QueuePointer(fw::PointerEventKind::Release, 500.0f, 380.0f);
    engine_.StepFrames(1);
    // Without a loosed arrow the wait below would prove nothing, so the test stops here.
    ASSERT_EQ(DataManager::Instance().MatchData.ArrowFired, 1);
    EXPECT_TRUE(tip->Shown()) << "the lesson on skills and head shots follows the first arrow";
    int frames = 0;
    while (frames < 15 * 60 && enemyShots() == 0) {
        engine_.StepFrames(1);
        ++frames;
    }
    EXPECT_GT(enemyShots(), 0u) << "the enemies shoot back once the first arrow is loosed";
    // One second beyond the display time leaves a margin; the sum is turned into whole frames at
    // 60 a second.
    engine_.StepFrames(static_cast<int>((TutGroupTip::kShowSeconds + 1.0f) * 60.0f));
    EXPECT_EQ(fw::World::Current().FindObjectOfType<TutGroupTip>(), nullptr) << "the lesson is shown once";
}

TEST_F(PlaySceneTest, TheBackKeyPausesTheBattleAndResumesItFromThePauseDialog) {
    // A queued key takes effect only when a frame is stepped, so the two always go together.
    const auto pressBack = [this] {
        fw::Input::QueueBackButton();
        engine_.StepFrames(1);
    };
    DialogPause* pause = GameController::DialogManager->DialogPause();
    pressBack();
    EXPECT_EQ(match->GameStatus, GameStatus::PAUSE);
    EXPECT_TRUE(pause->gameObject()->activeSelf());
    engine_.StepFrames(30);
    pressBack();
    EXPECT_EQ(match->GameStatus, GameStatus::PLAY);
    EXPECT_FALSE(pause->gameObject()->activeSelf());
}

TEST_F(PlaySceneTest, AHitOnTheTowerShakesTheBattlefieldLightlyAndItSettlesBack) {
    fw::Transform* eye = fw::Camera::main()->transform();
    // Copied before the hit, as the camera's position changes while it shakes.
    const glm::vec3 rest = eye->position();
    match->Tower->OnHit(1.0f, nullptr);
    engine_.StepFrames(2);
    const float moved = glm::distance(eye->position(), rest);
    EXPECT_GT(moved, 0.0f);
    EXPECT_LT(moved, 0.2f) << "a light shake";
    engine_.StepFrames(60);
    // Compared within a small distance, because the shake need not end on exactly the same
    // floating-point position.
    EXPECT_LT(glm::distance(eye->position(), rest), 0.01f);
}

TEST_F(PlaySceneTest, AWalkerReachesTheTowerAndStrikesIt) {
    // Keep the archer standing while the two standing enemies shoot at it.
    match->Player->MaxHearth = match->Player->CurrentHearth = 1.0e6f;
    Enemy* walker = match->LevelController->CreateWalkEnemy(0, 0);
    ASSERT_NE(walker, nullptr);
    const float start = walker->transform()->position().x;
    // Gives the walk at most 2400 frames, forty seconds, and ends early once the walker stops.
    for (int frame = 0; frame < 40 * 60 && !walker->IsStop; ++frame) engine_.StepFrames(1);
    ASSERT_TRUE(walker->IsStop) << "walked from " << start << " to " << walker->transform()->position().x;
    EXPECT_LT(walker->transform()->position().x, -4.5f);
    // Read only after the walker has arrived, so tower damage taken during the walk is not
    // mistaken for its strikes.
    const float health = match->Tower->CurrentHearth;
    engine_.StepFrames(5 * 60);
    EXPECT_LT(match->Tower->CurrentHearth, health) << "blade strikes hurt the tower";
    match->ActiveShield();
    // A new baseline taken once the shield is up; the strikes before it have already lowered the
    // tower's health.
    const float shielded = match->Tower->CurrentHearth;
    engine_.StepFrames(3 * 60);
    EXPECT_FLOAT_EQ(match->Tower->CurrentHearth, shielded) << "the shield blocks them";
}

}  // namespace
}  // namespace fletchwold
