/*
 * Checks the course of a battle as the match controller runs it: reset, win, defeat, the offer of
 * a second chance, pause, shield and battle time. Most cases start a battle, set the kill counts
 * or add enemies, report a fall or a kill, and then step time to just before and just after a
 * delay. The outcome is read from GameStatus, the match data and the list of opened dialogs.
 * Reports that arrive late or twice get their own cases, because a battle may end only once.
 */
#include <gtest/gtest.h>

#include "engine/app/time.h"
#include "tests/battle/match_fixture.h"

namespace fletchwold {
namespace {

class PlayControllerTest : public MatchFixture {
  protected:
    /// A battle of stage 3 (no tutorial, no level event) whose spawner has finished.
    void StartBattle(int stage = 3) {
        Game().IsTutorial = false;
        Match().Stage = stage;
        match->StartGame();
        level->ResetGame();
        // Set last, so the calls above cannot clear it. With the flag up, killing the last listed
        // enemy wins the battle.
        level->LastWave = true;
    }
};

TEST_F(PlayControllerTest, ResetKeepsTheStageAndClearsTheBattlefield) {
    Match().Stage = 7;
    Match().EnemyDestroy = 4;
    Match().HeadShots = 2;
    // Refs turn false once their object is destroyed, so they can still be tested after the reset,
    // where a raw pointer would dangle.
    fw::Ref<Enemy> enemy = AddEnemy();
    fw::Ref<fw::GameObject> stuck = fw::GameObject::Create("Arrow");
    match->ListProjectiles.push_back(stuck);
    camera->transform()->SetPosition({2.0f, -1.0f, -10.0f});
    camera->SetOrthographicSize(3.0f);
    level->LastWave = true;

    match->ResetGame();
    // The refs are read after a frame has run, so the objects need not vanish inside ResetGame
    // itself.
    engine.StepFrames(1);

    EXPECT_EQ(Match().Stage, 7);
    EXPECT_EQ(Match().EnemyDestroy, 0);
    EXPECT_EQ(Match().HeadShots, 0);
    EXPECT_EQ(match->NumSecondChance, 1);
    EXPECT_EQ(match->EnemyInMap(), 0);
    EXPECT_FALSE(enemy) << "the enemy's object is destroyed";
    EXPECT_FALSE(stuck) << "stuck projectiles go with a reset";
    EXPECT_TRUE(match->ListProjectiles.empty());
    EXPECT_FALSE(level->LastWave);
    EXPECT_EQ(camera->transform()->position(), glm::vec3(0.0f, 0.0f, -10.0f));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
}

TEST_F(PlayControllerTest, SecondChanceNeedsMoreThanHalfOfTheEnemiesDead) {
    struct Case {
        int total, kills, chances;
        bool available;
    };
    // With 9 enemies, 4 kills are too few and 5 are enough. All 9 dead do not help once the
    // chances are used up, and a level with no enemies offers nothing.
    for (const Case& c : {Case{9, 4, 1, false}, Case{9, 5, 1, true}, Case{9, 9, 0, false},
                          Case{2, 2, 1, true}, Case{3, 1, 1, false}, Case{0, 0, 1, false}}) {
        Match().TotalEnemy = c.total;
        Match().EnemyDestroy = c.kills;
        match->NumSecondChance = c.chances;
        EXPECT_EQ(match->AvailSecondChance(), c.available)
            << c.kills << " of " << c.total << " killed, " << c.chances << " chance(s)";
    }
}

TEST_F(PlayControllerTest, AFallWithAChanceWaitsThenPausesWithTheOffer) {
    StartBattle();
    // 5 of 9 is more than half, so this fall uses up the one chance instead of ending the battle.
    Match().TotalEnemy = 9;
    Match().EnemyDestroy = 5;

    match->OnGameOver();
    EXPECT_EQ(match->GameStatus, GameStatus::WAIT);
    EXPECT_EQ(match->NumSecondChance, 0);
    // Nothing may open at 0.4 s, and the offer must be there at 0.6 s, which brackets its
    // half-second delay.
    Step(0.4f);
    EXPECT_TRUE(opened.empty());
    Step(0.2f);
    EXPECT_EQ(match->GameStatus, GameStatus::PAUSE);
    EXPECT_EQ(opened, std::vector<std::string>{"SecondChance"});

    // Declined: the dialog resumes, and the fallen actor's end reports the fall again.
    match->Resume();
    // The kill count is still 5 of 9, but the first fall brought NumSecondChance to 0, so this one
    // goes down the defeat path.
    match->OnGameOver();
    EXPECT_EQ(match->GameStatus, GameStatus::WAIT) << "the second fall is a defeat";
    Step(2.1f);
    EXPECT_EQ(match->GameStatus, GameStatus::GAMEOVER);
    EXPECT_EQ(opened, (std::vector<std::string>{"SecondChance", "GameOver"}));
    EXPECT_FALSE(Match().IsWin);
}

TEST_F(PlayControllerTest, AFallWithoutAChanceIsADefeatAfterTwoSeconds) {
    StartBattle();
    Match().TotalEnemy = 9;
    Match().EnemyDestroy = 4;
    // Slow motion is switched on beforehand to show that a defeat brings the time scale back to 1.
    fw::Time::SetTimeScale(0.5f);

    match->OnGameOver();
    EXPECT_EQ(match->GameStatus, GameStatus::WAIT);
    EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);
    Step(1.9f);
    EXPECT_EQ(match->GameStatus, GameStatus::WAIT);
    EXPECT_TRUE(opened.empty());
    Step(0.2f);
    EXPECT_EQ(match->GameStatus, GameStatus::GAMEOVER);
    EXPECT_EQ(opened, std::vector<std::string>{"GameOver"});
    // The reset view has size 5 and x 0. By the end of the defeat the camera has zoomed in to 4
    // and moved to x -1.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4.0f);
    EXPECT_NEAR(camera->transform()->position().x, -1.0f, 1e-4f);
}

TEST_F(PlayControllerTest, TheSecondChanceRevivesAndResumes) {
    StartBattle();
    match->GameStatus = GameStatus::PAUSE;
    fw::Time::SetTimeScale(0.0f);
    match->OnSecondChance();
    EXPECT_EQ(match->GameStatus, GameStatus::PLAY);
    EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);
}

TEST_F(PlayControllerTest, OnlyTheLastEnemyOfTheLastWaveWins) {
    StartBattle();
    // Undoes what StartBattle set: while waves are still due, an empty battlefield is not a win.
    level->LastWave = false;
    Enemy* first = AddEnemy();
    match->KillEnemy(first);
    EXPECT_EQ(match->GameStatus, GameStatus::PLAY) << "the spawner still has enemies to send";

    Enemy* second = AddEnemy();
    Enemy* third = AddEnemy();
    level->LastWave = true;
    match->KillEnemy(second);
    EXPECT_EQ(match->GameStatus, GameStatus::PLAY) << "one enemy still lives";
    match->KillEnemy(third);
    EXPECT_EQ(match->GameStatus, GameStatus::GAMEOVER);
    EXPECT_TRUE(Match().IsWin);
    EXPECT_EQ(Match().EnemyDestroy, 3);
}

TEST_F(PlayControllerTest, AKillOutsidePlayNeverWins) {
    StartBattle();
    Enemy* enemy = AddEnemy();
    // The pause comes before the kill, so the kill is still counted but cannot decide the battle.
    match->SetPause();
    match->KillEnemy(enemy);
    EXPECT_EQ(match->GameStatus, GameStatus::PAUSE);
    EXPECT_FALSE(Match().IsWin);
    EXPECT_EQ(Match().EnemyDestroy, 1);
}

TEST_F(PlayControllerTest, AFirstWinOpensTheSpinAndARepeatedWinTheResult) {
    for (const bool wonBefore : {false, true}) {
        opened.clear();
        StartBattle(3);
        // Entry 3 is the stage being played. Its first mission status picks the dialog after the
        // win: false leads to Spin, true to GameOver, which shows the result of a win as well as
        // of a defeat.
        Game().ListStages[3].MissionsStatus[0] = wonBefore;
        match->KillEnemy(AddEnemy());
        // 2.9 s and then 0.2 s more bracket the three seconds between the win and its dialog.
        Step(2.9f);
        EXPECT_TRUE(opened.empty());
        EXPECT_FLOAT_EQ(camera->orthographicSize(), 3.0f) << "zoomed in on the archer";
        Step(0.2f);
        EXPECT_EQ(opened, std::vector<std::string>{wonBefore ? "GameOver" : "Spin"});
    }
}

TEST_F(PlayControllerTest, AFallAfterTheVictoryHasBegunChangesNothing) {
    // The tower's last blast reports the archer's fall up to 2.1 s after the tower fell, by which time
    // the last kill may have won the battle: neither with the chance left nor with it used up may that
    // report turn the win into a second chance or a defeat.
    for (const int chances : {1, 0}) {
        SCOPED_TRACE(chances);
        opened.clear();
        StartBattle(0);
        match->NumSecondChance = chances;
        // One kill out of one is more than half, so in the pass with a chance left only the
        // finished battle can make AvailSecondChance false.
        Match().TotalEnemy = 1;
        match->KillEnemy(AddEnemy());
        ASSERT_EQ(match->GameStatus, GameStatus::GAMEOVER);
        EXPECT_FALSE(match->AvailSecondChance());

        Step(0.7f);
        match->OnGameOver();
        EXPECT_EQ(match->GameStatus, GameStatus::GAMEOVER);
        EXPECT_TRUE(Match().IsWin);
        EXPECT_EQ(match->NumSecondChance, chances) << "the chance is not used up";
        // This reaches 3.2 s after the win and 2.5 s after the fall, long enough for the victory's
        // dialog and for a wrongly started defeat to show up beside it.
        Step(2.5f);
        EXPECT_EQ(opened, std::vector<std::string>{"Spin"}) << "the victory's dialog, once";
        EXPECT_TRUE(Match().IsWin);
    }
}

TEST_F(PlayControllerTest, ADefeatReportedTwiceEndsTheBattleOnce) {
    StartBattle();
    Match().TotalEnemy = 9;
    match->OnGameOver();
    // The second report falls within the two-second wait and the third comes after the battle has
    // ended. If each report started its own wait, GameOver would be listed more than once.
    Step(1.0f);
    match->OnGameOver();
    Step(3.0f);
    match->OnGameOver();
    Step(3.0f);
    EXPECT_EQ(opened, std::vector<std::string>{"GameOver"});
    EXPECT_EQ(match->GameStatus, GameStatus::GAMEOVER);
}

TEST_F(PlayControllerTest, ADefeatInTheHalfSecondBeforeTheOfferWithdrawsIt) {
    StartBattle();
    Match().TotalEnemy = 9;
    Match().EnemyDestroy = 5;
    match->OnGameOver();  // the archer falls: the offer is half a second away
    Step(0.2f);
    match->OnGameOver();  // the tower's last blast: no chance is left
    // Long enough for both the half-second offer and the two-second defeat, so an offer still
    // pending would appear in the list.
    Step(3.0f);
    EXPECT_EQ(opened, std::vector<std::string>{"GameOver"});
    EXPECT_EQ(match->GameStatus, GameStatus::GAMEOVER);
}

TEST_F(PlayControllerTest, OnlyARunningBattlePausesAndOnlyAPausedOneResumes) {
    struct Case {
        const char* name;
        GameStatus status;
        bool pauses;
    };
    for (const Case& c :
         {Case{"play", GameStatus::PLAY, true}, Case{"wait", GameStatus::WAIT, false},
          Case{"game over", GameStatus::GAMEOVER, false}, Case{"paused", GameStatus::PAUSE, false}}) {
        SCOPED_TRACE(c.name);
        StartBattle();
        match->GameStatus = c.status;
        // The return value tells whether the call itself paused the battle, so a battle that is
        // already paused gives false and stays paused.
        EXPECT_EQ(match->SetPause(), c.pauses);
        EXPECT_EQ(match->GameStatus, c.pauses ? GameStatus::PAUSE : c.status);
    }
    for (const GameStatus ended : {GameStatus::WAIT, GameStatus::GAMEOVER}) {
        match->GameStatus = ended;
        match->Resume();
        EXPECT_EQ(match->GameStatus, ended) << "a resume never brings a lost or won battle back";
    }
}

TEST_F(PlayControllerTest, TheTutorialVictoryEndsTheTutorial) {
    // Set up by hand, because StartBattle switches the tutorial off.
    Game().IsTutorial = true;
    Match().Stage = 0;
    match->StartGame();
    level->ResetGame();
    level->LastWave = true;
    match->KillEnemy(AddEnemy());
    EXPECT_FALSE(Game().IsTutorial);
}

TEST_F(PlayControllerTest, TheShieldLastsFiveSecondsAndASecondActivationRestartsIt) {
    StartBattle();
    match->ActiveShield();
    EXPECT_TRUE(shield->activeSelf());
    Step(3.0f);
    match->ActiveShield();
    // Now 7.9 s after the first activation but 4.9 s after the second, so the shield stands only
    // if its five seconds began again. The next 0.2 s end them.
    Step(4.9f);
    EXPECT_TRUE(shield->activeSelf());
    Step(0.2f);
    EXPECT_FALSE(shield->activeSelf());
}

TEST_F(PlayControllerTest, BattleTimeCountsOnlyInPlay) {
    StartBattle();
    Step(1.0f);
    match->SetPause();
    Step(1.0f);
    match->Resume();
    Step(0.5f);
    // 1.0 s and 0.5 s of play count, the paused second does not. The tolerance is a little more
    // than one frame of 1/60 s.
    EXPECT_NEAR(Match().TimePlay, 1.5f, 0.02f);
}

TEST_F(PlayControllerTest, TheWeakestEnemyIsTheFirstOfEqualHealth) {
    EXPECT_EQ(match->FindWeakEnemy(false), nullptr);
    AddEnemy(8.0f);
    Enemy* weakFirst = AddEnemy(3.0f);
    AddEnemy(3.0f);
    EXPECT_EQ(match->FindWeakEnemy(false), weakFirst);

    weakFirst->transform()->SetPosition({4.0f, 0.0f, 0.0f});
    // The point lies exactly 1 unit from the moved enemy, so an enemy on the edge of the radius
    // must still be found.
    EXPECT_EQ(match->FindNearEnemy({4.0f, 1.0f}, 1.0f), std::vector<Enemy*>{weakFirst});
}

}  // namespace
}  // namespace fletchwold
