// The dialogs that end or interrupt a battle, built from their real templates over the tutorial battle
// of a first start, in a headless engine stepped frame by frame.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "battle/enemy.h"
#include "battle/level_controller.h"
#include "battle/play_controller.h"
#include "battle/player.h"
#include "battle/tower.h"
#include "battle/ui_play.h"
#include "core/data_manager.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "engine/app/log.h"
#include "engine/object/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/dialog_game_over.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_more_energy.h"
#include "menus/dialog_pause.h"
#include "menus/dialog_second_chance.h"
#include "menus/dialog_spin.h"
#include "menus/screen_manager.h"
#include "menus/spin_item.h"
#include "platform/ads/simulated_ad_network.h"
#include "services/admob_module.h"
#include "services/ads_controller.h"
#include "tests/scenes/first_battle_fixture.h"

namespace fletchwold {
namespace {

// Starts half a second into the tutorial battle. The helpers go through the hub's static members
// and look things up on each call, so they are valid only once that battle has been entered.
class MatchDialogsTest : public FirstBattleTest {
  protected:
    void SetUp() override { EnterFirstBattle(30); }

    // Rounds to whole frames at 60 a second: 0.55 s is 33 frames and 0.35 s is 21.
    void Step(float seconds) { engine_.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static DialogManager& Dialogs() { return *GameController::DialogManager; }
    static ScreenManager& Screens() { return *GameController::ScreenManager; }
    static MatchData& Match() { return DataManager::Instance().MatchData; }
    static DataGame& Game() { return Preference::Instance().DataGame; }
    // Null counts as not active, so a dialog that does not exist passes as not shown. A component
    // below a hidden parent is not active either.
    static bool Active(const fw::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Calls the button's handlers directly, without a pointer. A covered or hidden button
    // therefore reacts as well, and the rule under test has to sit in the handler.
    static void Click(const fw::Ref<fw::Button>& button) { button->onClick().Invoke(); }
    static SimulatedAdNetwork& Network() {
        // A cast to a reference throws if the module runs on another kind of network, so a wrong
        // setup fails here and not in a later check.
        return dynamic_cast<SimulatedAdNetwork&>(
            fw::World::Current().FindObjectOfType<AdmobModule>(true)->Network());
    }
    /// The advertisement on screen ends with its reward, which its action receives a frame later.
    void WatchToTheEnd() {
        ASSERT_TRUE(Network().Finish(true));
        engine_.StepFrames(2);
    }
};

// ---- the end of a battle ----

class BattleEndTest : public MatchDialogsTest {
  protected:
    std::vector<Enemy*> Living() const {
        std::vector<Enemy*> living;
        for (Enemy* enemy : fw::World::Current().FindObjectsOfType<Enemy>()) {
            // A killed enemy can still be in the world as an object, so being found is not enough
            // to count as living.
            if (!enemy->IsDead) living.push_back(enemy);
        }
        return living;
    }
    /// Kills the tutorial's first enemy and waits for its second, the level's last.
    void ReachTheLastEnemy() {
        // Living() returns its own list, so the loop is not disturbed by what a hit does to the
        // world. The damage is far more than an enemy should survive.
        for (Enemy* enemy : Living()) enemy->OnHit(1000.0f, nullptr);
        // Stops at the first living enemy and gives up after 600 frames, ten seconds, in which
        // case the check below fails.
        for (int frame = 0; frame < 10 * 60 && Living().empty(); ++frame) engine_.StepFrames(1);
        ASSERT_EQ(Living().size(), 1u);
        // The next kill wins the battle only if no further wave is to come.
        ASSERT_TRUE(match->LevelController->LastWave);
    }
    /// The tower falls without a chance (one kill of two), and the last enemy dies 0.55 s later, while
    /// the tower's ten blasts (1.2 to 2.1 s after its fall) are still to come.
    void WinWhileTheTowerBlowsUp(int chances) {
        ReachTheLastEnemy();
        // Decides what a late blast would lead to if it still counted: the offer of a second
        // chance with 1, the defeat with 0.
        match->NumSecondChance = chances;
        match->Tower->OnHit(10000.0f, nullptr);
        ASSERT_TRUE(match->Tower->IsDead);
        ASSERT_EQ(match->GameStatus, GameStatus::PLAY) << "the match goes on while the tower blows up";
        Step(0.55f);
        for (Enemy* enemy : Living()) enemy->OnHit(1000.0f, nullptr);
        ASSERT_EQ(match->GameStatus, GameStatus::GAMEOVER);
        // Brings the time since the tower's fall to about 4 s, well past its last blast at 2.1 s,
        // so a late ending would have shown by now.
        Step(3.5f);
    }
    void ExpectOneVictory() {
        EXPECT_FALSE(Active(Dialogs().DialogSecondChance()));
        EXPECT_FALSE(Active(Dialogs().DialogGameOver())) << "a first win shows the spin first";
        EXPECT_TRUE(Active(Dialogs().DialogSpin()));
        EXPECT_EQ(match->GameStatus, GameStatus::GAMEOVER);
        EXPECT_TRUE(Match().IsWin);
        EXPECT_FALSE(match->Player->IsDead) << "the winner stays standing";
        // Closing the spin is what opens the result, and showing the result is what books the
        // mission and opens the next stage. The checks below need this order.
        Dialogs().DialogSpin()->Hide();
        EXPECT_TRUE(Active(Dialogs().DialogGameOver()));
        EXPECT_TRUE(Game().ListStages[0].MissionsStatus[0]);
        EXPECT_TRUE(Game().ListStages[1].IsOpen);
    }
};

TEST_F(BattleEndTest, AWinBeforeTheTowersLastBlastIsNotTurnedIntoASecondChance) {
    WinWhileTheTowerBlowsUp(1);
    ExpectOneVictory();
}

TEST_F(BattleEndTest, AWinBeforeTheTowersLastBlastIsNotTurnedIntoADefeat) {
    WinWhileTheTowerBlowsUp(0);
    ExpectOneVictory();
}

TEST_F(BattleEndTest, ThePauseButtonWaitsForPlay) {
    ReachTheLastEnemy();
    Match().EnemyDestroy = Match().TotalEnemy;  // a fall now offers the second chance
    match->Player->IsDead = true;
    match->OnGameOver();
    Click(match->UIPlay->ButtonPause);  // in the half second before the offer
    EXPECT_EQ(match->GameStatus, GameStatus::WAIT);
    // Just past the half second, so the offer is open and the second press of the pause button
    // meets the dialog instead of the wait.
    Step(0.6f);
    EXPECT_FALSE(Active(Dialogs().DialogPause()));
    EXPECT_TRUE(Active(Dialogs().DialogSecondChance()));
    Click(match->UIPlay->ButtonPause);
    EXPECT_FALSE(Active(Dialogs().DialogPause()));
}

TEST_F(BattleEndTest, APauseDialogClosesWithItsBattle) {
    // Paused while the fallen tower blows up: its last blast ends the battle under the dialog.
    ReachTheLastEnemy();
    match->Tower->OnHit(10000.0f, nullptr);
    // The fallen tower has not ended the battle yet, so the status is still PLAY and the button
    // works.
    Click(match->UIPlay->ButtonPause);
    DialogPause* pause = Dialogs().DialogPause();
    ASSERT_TRUE(Active(pause));
    // Goes past the last blast at 2.1 s. The blasts run on although the game is paused, which is
    // how a battle can end under this dialog.
    Step(2.5f);
    EXPECT_FALSE(Active(pause));
    EXPECT_NE(match->GameStatus, GameStatus::PLAY);
    Step(2.5f);  // the defeat's two seconds
    EXPECT_TRUE(Active(Dialogs().DialogGameOver()));
    EXPECT_NE(match->GameStatus, GameStatus::PLAY) << "no resume brings the lost battle back";
}

TEST_F(BattleEndTest, NoDialogOfTheBattleFollowsIntoTheMenu) {
    Click(match->UIPlay->ButtonPause);
    // A second dialog on top of the pause, so that leaving has more than one to close. The spin
    // matters most, since closing it normally opens the result.
    Dialogs().DialogSpin()->Show();
    Screens().OpenStage(ScreenManager::GAME_SCENE::MAIN);
    Step(1.5f);
    ASSERT_EQ(engine_.scenes().current(), "Main");
    EXPECT_FALSE(Active(Dialogs().DialogPause()));
    EXPECT_FALSE(Active(Dialogs().DialogSpin()));
    EXPECT_FALSE(Active(Dialogs().DialogGameOver())) << "a spin closed by leaving shows no result";
}

// ---- the result dialog ----

struct ResultCase {
    const char* name;
    int stage;
    // The missions already completed before this battle; these are not paid again.
    std::array<bool, 3> saved;
    bool win;
    int kills;
    int extraHeadShots;  // head shots beyond (negative: short of) the mission's target
    float extraSeconds;  // battle time beyond the mission's limit
    // The sum for missions completed just now, without the gold for kills. In the cases below the
    // win alone brings 300, the time alone 500 and all three together 1200.
    int missionGold;
    // Which missions show their gold line. After a win these are the ones just completed; after a
    // defeat they are the ones still open, although nothing is paid for them.
    std::array<bool, 3> goldLines;
};

TEST_F(MatchDialogsTest, TheResultPaysKillsHeadShotsAndFirstCompletionsOnly) {
    const ResultCase cases[] = {
        {"first win, every mission", 0, {false, false, false}, true, 12, 0, 0.0f, 1200, {true, true, true}},
        {"replayed win, all done", 0, {true, true, true}, true, 12, 0, 0.0f, 0, {false, false, false}},
        {"only the time mission new", 5, {true, true, false}, true, 3, 2, -5.0f, 500, {false, false, true}},
        {"time missed by half a second",
         5,
         {false, false, false},
         true,
         3,
         -1,
         0.5f,
         300,
         {true, false, false}},
        {"defeat judges nothing", 5, {true, false, false}, false, 4, 1, -10.0f, 0, {false, true, true}},
        {"the last stage opens nothing",
         99,
         {false, false, false},
         true,
         2,
         -1,
         9.0f,
         300,
         {true, false, false}},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        StageInfo& stage = Game().ListStages[c.stage];
        // Several cases use the same stage, so the next one is closed again first. Otherwise a
        // stage opened by an earlier case would pass as opened by this one.
        if (c.stage + 1 < DataManager::MaxStage) Game().ListStages[c.stage + 1].IsOpen = false;
        stage.IsOpen = true;
        stage.MissionsStatus = {c.saved[0], c.saved[1], c.saved[2]};
        // Entry 1 is the number of head shots to reach and entry 2 the time limit in seconds.
        const std::array<int, 3> targets = DataManager::Instance().GetMissionRequire(c.stage);
        Match().Stage = c.stage;
        Match().IsWin = c.win;
        Match().EnemyDestroy = c.kills;
        Match().HeadShots = std::max(0, targets[1] + c.extraHeadShots);
        Match().ArrowFired = 20;
        // Exactly the limit still counts as in time, as in the first case with 0 extra seconds;
        // half a second more misses it.
        Match().TimePlay = static_cast<float>(targets[2]) + c.extraSeconds;
        const int gold = Game().PlayerInfo.Gold;
        const int gems = Game().PlayerInfo.Gem;

        DialogGameOver* result = Dialogs().DialogGameOver();
        ASSERT_NE(result, nullptr);
        result->Show();
        // For the first case this is 12 times GoldPerKill plus 1200. Kills are paid after a defeat
        // as well, where the mission part is 0.
        const int coins = c.kills * DialogGameOver::GoldPerKill + c.missionGold;
        EXPECT_EQ(result->CoinBonus(), coins);
        EXPECT_EQ(result->TextCoinBonus->text(), "+" + std::to_string(coins));
        EXPECT_EQ(Game().PlayerInfo.Gold, gold + coins);
        // One gem for each head shot, whether the battle was won or lost.
        EXPECT_EQ(Game().PlayerInfo.Gem, gems + Match().HeadShots);
        for (int i = 0; i < 3; ++i) {
            // The text's parent is the whole line. activeSelf asks for its own switch, so a hidden
            // panel further up does not change the answer.
            EXPECT_EQ(result->TextGoldMission[i]->transform()->parent()->gameObject()->activeSelf(),
                      c.goldLines[i])
                << "mission " << i;
        }
        const bool opensNext = c.win && c.stage < DataManager::MaxStage - 1;
        EXPECT_EQ(Active(result->ButtonNext.Get()), opensNext);
        EXPECT_EQ(Active(result->ButtonReplay.Get()), !c.win);
        EXPECT_EQ(Active(result->MisionBlur.Get()), !c.win);
        EXPECT_EQ(result->GOVictory->activeSelf(), c.win);
        // After stage 99 there is no entry to look at, and the index would run past the list.
        if (c.stage + 1 < DataManager::MaxStage) {
            EXPECT_EQ(Game().ListStages[c.stage + 1].IsOpen, opensNext);
        }
        if (!c.win) {
            EXPECT_EQ(Game().ListStages[c.stage].MissionsStatus,
                      std::vector<bool>({c.saved[0], c.saved[1], c.saved[2]}));
        }

        // The stars fly in at 0.7, 0.9 and 1.1 s and turn for 1.2 s; afterwards each lit star is in place.
        Step(2.8f);
        // The first mission is the win itself, so it is simply true here; the line that uses this
        // array asks for c.win as well.
        const std::array<bool, 3> achieved = {true, c.extraHeadShots >= 0, c.extraSeconds <= 0.0f};
        for (int i = 0; i < 3; ++i) {
            // In the defeat case head shots and time were both good enough, yet only star 0 is
            // lit, because it was saved before.
            const bool lit = c.saved[i] || (c.win && achieved[i]);
            EXPECT_EQ(result->ImageStarMission[i]->sprite() == result->StarNormal, lit) << "star " << i;
        }

        // What was paid is stored already: a new start reads it back.
        const int paidGold = Game().PlayerInfo.Gold;
        // A copy, because the reset below drops the data it comes from. For the same reason the
        // checks go through Game() again and not through `stage`.
        const std::vector<bool> missions = Game().ListStages[c.stage].MissionsStatus;
        Preference::ResetForTests();
        EXPECT_EQ(Game().PlayerInfo.Gold, paidGold);
        EXPECT_EQ(Game().ListStages[c.stage].MissionsStatus, missions);
        if (opensNext) {
            EXPECT_TRUE(Game().ListStages[c.stage + 1].IsOpen);
        }
        // The same dialog serves the next case, so it is closed before it is shown again.
        result->Hide();
    }
}

TEST_F(MatchDialogsTest, ReplayNeedsEnergyAndExitLeavesForTheMenu) {
    Match().Stage = 4;
    Match().IsWin = false;
    // One short of the price: a replay costs 3, as the drop from 5 to 2 below shows.
    Game().PlayerInfo.Energy = 2;
    DialogGameOver* result = Dialogs().DialogGameOver();
    result->Show();
    Click(result->ButtonReplay);
    EXPECT_TRUE(Active(result)) << "not enough energy: the result stays";
    if (DialogMoreEnergy* energy = Dialogs().DialogMoreEnergy()) {
        EXPECT_TRUE(Active(energy));
        energy->Hide();
    }

    Game().PlayerInfo.Energy = 5;
    Click(result->ButtonReplay);
    EXPECT_FALSE(Active(result));
    EXPECT_EQ(Game().PlayerInfo.Energy, 2);
    // The switch starts at once, but GameScene is read only after 0.3 s, when the target scene has
    // been set.
    EXPECT_TRUE(Screens().switching());
    Step(0.3f);
    EXPECT_EQ(Screens().GameScene, ScreenManager::GAME_SCENE::PLAY);
}

// ---- the second chance ----

class SecondChanceTest : public MatchDialogsTest {
  protected:
    /// The archer falls after more than half of the level's enemies died: the offer opens 0.5 s later.
    DialogSecondChance* Fall() {
        // Two of two enemies dead is more than half, which the offer requires. The counts are set
        // by hand, so no real fight is needed.
        Match().TotalEnemy = 2;
        Match().EnemyDestroy = 2;
        // OnGameOver is called directly instead of dealing damage, so the player has to be marked
        // dead first to look like a real fall.
        match->Player->IsDead = true;
        match->OnGameOver();
        Step(0.6f);
        DialogSecondChance* offer = Dialogs().DialogSecondChance();
        EXPECT_TRUE(Active(offer));
        return offer;
    }
};

TEST_F(SecondChanceTest, TheClockCountsSixToZeroAndThenEndsTheBattle) {
    DialogSecondChance* offer = Fall();
    // The offer has been open for only about 0.1 s, so its opening still runs and the clock is
    // full.
    EXPECT_EQ(offer->TextTime->text(), "6");
    EXPECT_FLOAT_EQ(offer->ImageClock->fillAmount(), 1.0f);
    Step(0.35f);  // the opening's end starts the countdown
    for (const char* shown : {"5", "4", "3", "2", "1"}) {
        Step(1.0f);
        EXPECT_EQ(offer->TextTime->text(), shown);
        EXPECT_TRUE(Active(offer));
    }
    // Five of six seconds are gone, so about 1/6, or 0.17, of the ring is left.
    EXPECT_LT(offer->ImageClock->fillAmount(), 0.2f);
    Step(1.0f);
    EXPECT_EQ(offer->TextTime->text(), "0");
    EXPECT_FALSE(Active(offer));
    Step(2.5f);
    EXPECT_EQ(match->GameStatus, GameStatus::GAMEOVER);
    EXPECT_FALSE(Match().IsWin);
    EXPECT_TRUE(Active(Dialogs().DialogGameOver()));
}

TEST_F(SecondChanceTest, DecliningEndsTheBattleAtOnce) {
    DialogSecondChance* offer = Fall();
    Step(1.0f);
    Click(offer->ButtonNo);
    EXPECT_FALSE(Active(offer));
    Step(2.5f);
    EXPECT_TRUE(Active(Dialogs().DialogGameOver()));
    EXPECT_FALSE(Match().IsWin);
}

TEST_F(SecondChanceTest, TheClockStandsStillUnderTheVideoWhoseRewardRevives) {
    DialogSecondChance* offer = Fall();
    // At least 5 s of the countdown have passed, so less than a second is left. If the clock ran
    // on, the offer would close long before the video ends.
    Step(5.5f);
    Click(offer->ButtonAds);  // the video starts just before the clock runs out
    ASSERT_TRUE(Network().Showing());
    const std::string shown = offer->TextTime->text();
    const float fill = offer->ImageClock->fillAmount();
    Step(SimulatedAdNetwork::kWatchSeconds - 0.5f);
    EXPECT_TRUE(Active(offer)) << "the offer waits for the video";
    EXPECT_EQ(offer->TextTime->text(), shown);
    EXPECT_FLOAT_EQ(offer->ImageClock->fillAmount(), fill);
    // Half a second was left of the video, so this step passes its end and leaves time for the
    // reward to arrive.
    Step(1.0f);  // the video has paid at its end
    EXPECT_FALSE(Active(offer));
    EXPECT_EQ(match->GameStatus, GameStatus::PLAY);
    EXPECT_FALSE(match->Player->IsDead);
}

TEST_F(SecondChanceTest, AVideoClosedEarlyLetsTheClockRunOn) {
    DialogSecondChance* offer = Fall();
    Step(3.35f);  // "3"
    Click(offer->ButtonAds);
    Step(2.0f);
    ASSERT_TRUE(Network().Finish(false));
    // The clock stood at 3 for the two seconds of video and now runs on to 0.5, which is still
    // shown as "1". Had it run under the video, 7.5 s would have passed and the offer would be
    // gone.
    Step(2.5f);
    EXPECT_TRUE(Active(offer));
    EXPECT_EQ(offer->TextTime->text(), "1");
    Step(1.0f);
    EXPECT_FALSE(Active(offer));
    EXPECT_NE(match->GameStatus, GameStatus::PLAY);
}

TEST_F(SecondChanceTest, ARewardAfterTheOfferWasDeclinedRevivesNothing) {
    DialogSecondChance* offer = Fall();
    Step(1.0f);
    Click(offer->ButtonAds);
    // The decline ends the battle first. The reward that follows finds no offer to accept and must
    // not bring the archer back.
    Click(offer->ButtonNo);  // declined while the video plays
    WatchToTheEnd();
    Step(2.5f);
    EXPECT_EQ(match->GameStatus, GameStatus::GAMEOVER);
    // The player may already be gone together with the battle, which counts as fallen too.
    EXPECT_TRUE(!match->Player || match->Player->IsDead) << "the archer stays fallen";
    EXPECT_FALSE(Active(offer));
    EXPECT_TRUE(Active(Dialogs().DialogGameOver()));
}

TEST_F(SecondChanceTest, WithoutAVideoTheButtonDoesNothingAndTheClockDecides) {
    // The preloaded video is used up and no new one ever loads.
    Network().SetMode(AdFillMode::NoFill);
    int paid = 0;
    // Uses up the one video that was loaded before the mode changed. It is closed without its
    // reward, so `paid` has to stay 0 to the end.
    GameController::AdsController->ShowRewarded([&paid] { ++paid; });
    ASSERT_TRUE(Network().Finish(false));
    Step(1.0f);
    DialogSecondChance* offer = Fall();
    Step(1.0f);
    Click(offer->ButtonAds);
    EXPECT_FALSE(Network().Showing());
    EXPECT_TRUE(Active(offer));
    // With the second before the press this makes 7 s, more than the 0.35 s of opening and the 6 s
    // of countdown together.
    Step(6.0f);
    EXPECT_FALSE(Active(offer));
    EXPECT_EQ(paid, 0);
    EXPECT_NE(match->GameStatus, GameStatus::PLAY);
}

TEST_F(SecondChanceTest, ARevivedBattleEndsAtTheNextFall) {
    DialogSecondChance* offer = Fall();
    Step(1.0f);
    Click(offer->ButtonAds);
    WatchToTheEnd();
    EXPECT_FALSE(Active(offer));
    EXPECT_EQ(match->GameStatus, GameStatus::PLAY);
    EXPECT_FALSE(match->Player->IsDead);
    // The revival also restores the tower to full health, not only the archer.
    EXPECT_EQ(match->Tower->CurrentHearth, match->Tower->MaxHearth);

    // The chance was spent by the revival, so this fall skips the offer and leads to the result
    // within the three seconds.
    match->OnGameOver();
    Step(3.0f);
    EXPECT_FALSE(Active(offer)) << "one second chance per battle";
    EXPECT_TRUE(Active(Dialogs().DialogGameOver()));
    EXPECT_FALSE(Match().IsWin);
}

// ---- pause ----

TEST_F(MatchDialogsTest, PauseResumesOrLeavesWithoutPaying) {
    match->SetPause();
    DialogPause* pause = Dialogs().DialogPause();
    pause->Show();
    Step(0.5f);
    Click(pause->ButtonResume);
    EXPECT_FALSE(Active(pause));
    EXPECT_EQ(match->GameStatus, GameStatus::PLAY);

    const int gold = Game().PlayerInfo.Gold;
    match->SetPause();
    pause->Show();
    // Pressed without waiting for the opening to end, unlike the resume above, so the button has
    // to work during it too.
    Click(pause->ButtonExit);
    EXPECT_FALSE(Active(pause));
    Step(0.3f);
    EXPECT_EQ(Screens().GameScene, ScreenManager::GAME_SCENE::MAIN);
    EXPECT_EQ(Game().PlayerInfo.Gold, gold);
}

// ---- the lucky spin ----

class SpinTest : public MatchDialogsTest {
  protected:
    // The stage has to be set before Show(), which builds the spin for it: later stages differ in
    // the result of the free spin and in the offer of another one. Half a second lets the opening
    // finish.
    DialogSpin* Open(int stage) {
        Match().Stage = stage;
        DialogSpin* spin = Dialogs().DialogSpin();
        spin->Show();
        Step(0.5f);
        return spin;
    }
    /// Spins and waits for the highlight to stop (fifteen steps take 3.6 s).
    void Spin(DialogSpin* spin) {
        Click(spin->ButtonSpin);
        Step(3.8f);
    }
    size_t Items() const { return Game().PlayerInfo.PropertyInfo.size(); }
    /// Whether the panel has lost the buttons' strip under its board.
    bool PanelShort(DialogSpin* spin) {
        Step(0.3f);  // the panel slides to its height
        // The heights are compared exactly, which holds only once the slide has ended on its
        // target value; hence the step before.
        return spin->PanelBack->sizeDelta().y == spin->PanelHeightWithoutButtons;
    }
};

TEST_F(SpinTest, TheFirstStageSpinsOnceAndClosingShowsTheResult) {
    DialogSpin* spin = Open(0);
    EXPECT_TRUE(Active(spin->ButtonSpin.Get()));
    EXPECT_FALSE(Active(spin->ButtonClose.Get())) << "a spin comes before closing";
    Spin(spin);
    EXPECT_TRUE(Active(spin->ButtonClose.Get()));
    EXPECT_FALSE(Active(spin->ButtonSpinAds.Get())) << "no advertisement spin on the first stage";
    EXPECT_TRUE(PanelShort(spin)) << "no empty strip where no button is left";
    ASSERT_GE(spin->LastResult(), 0);
    Click(spin->ButtonClose);
    EXPECT_FALSE(Active(spin));
    EXPECT_TRUE(Active(Dialogs().DialogGameOver()));
}

TEST_F(SpinTest, TheThirdStageGivesTheArmorAndAnAdvertisementSpinEndsAnywhere) {
    const size_t before = Items();
    DialogSpin* spin = Open(2);
    ASSERT_TRUE(spin->TextWon);
    EXPECT_FALSE(spin->TextWon->gameObject()->activeInHierarchy()) << "nothing won before the spin";
    Spin(spin);
    // Stages count from 0, so 2 is the third. Its free spin always ends on the armor, which makes
    // the prize below predictable.
    EXPECT_EQ(spin->LastResult(), DialogSpin::ArmorTile);
    EXPECT_TRUE(spin->TextWon->gameObject()->activeInHierarchy());
    EXPECT_EQ(spin->TextWon->text(), "You won a new armor!");
    ASSERT_EQ(Items(), before + 1);
    EXPECT_EQ(Game().PlayerInfo.PropertyInfo.back()->CharacterProperty.PropertyType, PropertyType::ARMOR);
    EXPECT_EQ(Game().PlayerInfo.PropertyInfo.back()->Level, 0);
    EXPECT_FALSE(Game().PlayerInfo.PropertyInfo.back()->InUse);
    EXPECT_TRUE(DataManager::Instance().ArcherWarning);

    ASSERT_TRUE(Active(spin->ButtonSpinAds.Get()));
    EXPECT_FALSE(PanelShort(spin)) << "the advertisement spin's button keeps its strip";
    Click(spin->ButtonSpinAds);
    // The reward starts the second spin, not the press of the button. Two frames later it is
    // running, so closing is blocked again.
    WatchToTheEnd();
    EXPECT_TRUE(spin->IsAdSpin());
    EXPECT_FALSE(Active(spin->ButtonClose.Get())) << "no closing while it spins";
    Step(3.8f);
    EXPECT_TRUE(Active(spin->ButtonClose.Get()));
    EXPECT_FALSE(Active(spin->ButtonSpinAds.Get())) << "one advertisement spin per showing";
    EXPECT_TRUE(PanelShort(spin));
    // The result is not checked, since it does not matter whether the network accepts the second
    // report. What counts is that no further spin is offered.
    Network().Finish(true);  // a second report of the reward spins nothing more
    engine_.StepFrames(2);
    EXPECT_FALSE(Active(spin->ButtonSpin.Get()));
}

TEST_F(SpinTest, SaysWhatEachTileWins) {
    DialogSpin* spin = Open(5);
    struct Case {
        int tile;
        std::string text;
    };
    // The gold on this tile depends on the furthest stage, so it is read from the tile, while the
    // other prizes have fixed texts.
    const std::string gold = std::to_string(spin->SpinItems[0]->Value);
    for (const Case& c :
         {Case{0, "You won " + gold + " gold!"}, Case{3, "You won 5 gems!"}, Case{4, "You won 5 energy!"},
          Case{5, "You won 2 mana bottles!"}, Case{DialogSpin::BowTile, "You won a new bow!"},
          Case{DialogSpin::RingTile, "You won a new ring!"}}) {
        EXPECT_EQ(DialogSpin::WonText(*spin->SpinItems[static_cast<size_t>(c.tile)], c.tile), c.text)
            << c.tile;
    }
}

TEST_F(SpinTest, AnItemWonTwiceInOneShowingIsTwoItemsWithTheirOwnIds) {
    // The free spin of the third stage always ends on the armor; spin again until the advertisement
    // spin lands there too.
    for (int showing = 0; showing < 80; ++showing) {
        DialogSpin* spin = Open(2);
        Spin(spin);
        Click(spin->ButtonSpinAds);
        WatchToTheEnd();
        Step(3.8f);
        if (spin->LastResult() != DialogSpin::ArmorTile) {
            // Names the base class to skip the spin's own Hide(), which would open the result
            // dialog. The next showing can then start at once.
            spin->Popup::Hide();
            continue;
        }
        const auto& items = Game().PlayerInfo.PropertyInfo;
        ASSERT_GE(items.size(), 2u);
        // Prizes are appended, so the last two items are the armor of the free spin and, after it,
        // that of the advertisement spin.
        PropertyInfo& first = *items[items.size() - 2];
        PropertyInfo& second = *items.back();
        EXPECT_NE(first.CharacterProperty.Id, second.CharacterProperty.Id);
        CharacterProperty same = second.CharacterProperty;
        // The ids are made equal in a copy, so the comparison covers everything except the id and
        // leaves the real item as it was.
        same.Id = first.CharacterProperty.Id;
        EXPECT_EQ(same, first.CharacterProperty) << "the same item otherwise";
        // Compares addresses: the id must lead to this very object and not to the equal one won
        // before it.
        EXPECT_EQ(Game().PlayerInfo.GetyPropertyInfo(second.CharacterProperty.Id).get(), &second);
        second.Level = 5;
        EXPECT_EQ(first.Level, 0) << "upgrading one leaves the other";
        // The counter must be past the newest id, so that the next item does not receive one
        // already in use.
        EXPECT_LT(second.CharacterProperty.Id, Game().PlayerInfo.LastId);
        return;
    }
    FAIL() << "no advertisement spin landed on the armor";
}

TEST_F(SpinTest, TilesFollowTheFurthestStage) {
    // Opening this stage raises the gold on the first three tiles, although the spin itself is
    // shown for stage 5.
    Game().ListStages[15].IsOpen = true;
    DialogSpin* spin = Open(5);
    EXPECT_EQ(spin->SpinItems[0]->Value, 110);
    EXPECT_EQ(spin->SpinItems[1]->Value, 165);
    EXPECT_EQ(spin->SpinItems[1]->TextValue->text(), "+165");
    EXPECT_EQ(spin->SpinItems[2]->Value, 220);
    for (int tile : {DialogSpin::ArmorTile, DialogSpin::BowTile, DialogSpin::RingTile})
        EXPECT_LE(spin->SpinItems[tile]->CharacterProperty.Star, 1);
    spin->Popup::Hide();

    // Drops the opened stage 15. Otherwise it would still be the furthest one, and the tiles would
    // follow it instead of stage 3.
    Preference::ResetForTests();
    Game().ListStages[3].IsOpen = true;
    spin = Open(3);
    for (int tile : {DialogSpin::ArmorTile, DialogSpin::BowTile, DialogSpin::RingTile})
        EXPECT_EQ(spin->SpinItems[tile]->CharacterProperty.Star, 0);
    EXPECT_EQ(spin->SpinItems[DialogSpin::BowTile]->CharacterProperty.PropertyType, PropertyType::BOW);
    EXPECT_EQ(spin->SpinItems[DialogSpin::RingTile]->CharacterProperty.PropertyType, PropertyType::RING);
}

TEST_F(SpinTest, TheHighlightNeverStaysOnATile) {
    DialogSpin* spin = Open(1);
    Click(spin->ButtonSpin);
    int previous = -1;
    int moves = 0;
    // 240 frames are 4 s, more than the 3.6 s of a spin. Looking after every single frame makes
    // sure that no step of the highlight is missed.
    for (int frame = 0; frame < 240; ++frame) {
        engine_.StepFrames(1);
        for (int i = 0; i < DialogSpin::TileCount; ++i) {
            // A lit tile counts only if it differs from the last one counted, so a tile lit over
            // many frames is one move. If a step stayed on its tile, the total would fall short of
            // SpinSteps.
            if (!Active(spin->SpinItems[i]->ImageFocus.Get()) || i == previous) continue;
            ++moves;
            previous = i;
        }
    }
    EXPECT_EQ(moves, DialogSpin::SpinSteps) << "every step moves to another tile, the last one stays lit";
    EXPECT_EQ(previous, spin->LastResult());
}

}  // namespace
}  // namespace fletchwold
