// The end of a battle played through the automation driver against the real scenes: the tutorial
// stage won by aimed shots, the lucky spin, the result dialog's pay and the stored game; and a lost
// battle taking its second chance through a rewarded advertisement.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/app_lifecycle.h"
#include "app/drive_clock.h"
#include "app/driver/ad_commands.h"
#include "app/driver/driver.h"
#include "app/game_systems.h"
#include "app/iso_date_time.h"
#include "battle/play_controller.h"
#include "battle/player.h"
#include "core/data_manager.h"
#include "core/data_resources.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "engine/app/engine.h"
#include "engine/app/random.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_system.h"
#include "engine/render/null/null_renderer.h"
#include "engine/resources/resources.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "menus/screen_manager.h"
#include "platform/haptics/desktop_haptics.h"
#include "scenes/game_scenes.h"
#include "services/ads_controller.h"
#include "tests/support/game_globals.h"

namespace fletchwold {
namespace {

// Runs the game's own scenes and systems on a null renderer and an in-memory store. Tests act
// through driver commands where they can and reach into the game's globals only to read exact
// values or to set up a state that would take long to play.
class EndOfMatchFlowTest : public ::testing::Test {
  protected:
    // The order matters: globals are cleared first, then the store and the random seed are set
    // before the engine and its systems exist, and the systems and scenes are in place before the
    // Load scene starts. The fixed seed makes each run play the same.
    void SetUp() override {
        GameGlobals::Reset();
        fw::KeyValueStore::SetCurrent(&store_);
        fw::Random::Seed(7);
        engine_ = std::make_unique<fw::Engine>();
        lifecycle_ = std::make_unique<AppLifecycle>(*engine_);
        DriveClock* clock =
            engine_->AddSystem(std::make_unique<DriveClock>(*IsoDateTime::ParseTicks("2024-05-01T10:00:00")));
        GameSystems::AddTo(*engine_, fw::NullRenderer::Create(), nullptr);
        RegisterGameScenes();
        ASSERT_TRUE(engine_->scenes().LoadNow("Load"));
        driver_ = std::make_unique<Driver>(*engine_, *lifecycle_, clock);
        AdCommands::Register(*engine_);
    }
    // The ad commands were registered for this engine, so they go before it does. The driver and
    // the lifecycle refer to the engine and are released ahead of it as well.
    void TearDown() override {
        Driver::RegisterCommand("ads", nullptr);
        Driver::RegisterCommand("ad", nullptr);
        driver_.reset();
        lifecycle_.reset();
        engine_.reset();
        GameGlobals::Reset();
    }

    std::string Run(const std::string& line) { return driver_->Execute(line).value_or("<no answer>"); }
    static bool Has(const std::string& answer, const std::string& part) {
        return answer.find(part) != std::string::npos;
    }
    /// The numbers of the array `field` of an answer ("world":[x,y,z]).
    static std::vector<double> Numbers(const std::string& answer, const std::string& field) {
        // Returns an empty list when the field is missing. Callers index the result directly, so
        // they need an answer about an object that has the field.
        std::vector<double> numbers;
        size_t at = answer.find("\"" + field + "\":[");
        if (at == std::string::npos) return numbers;
        at = answer.find('[', at) + 1;
        while (at < answer.size() && answer[at] != ']') {
            // The conversion stops by itself at the comma or bracket. For "world":[1,2.5] it reads
            // 1, steps over the comma, reads 2.5 and ends at the bracket.
            numbers.push_back(std::strtod(answer.c_str() + at, nullptr));
            at = answer.find_first_of(",]", at);
            if (at != std::string::npos && answer[at] == ',') ++at;
        }
        return numbers;
    }
    /// Paths of the enemies' heads now on the field.
    std::vector<std::string> EnemyHeads() {
        std::vector<std::string> heads;
        const std::string answer = Run("find Head");
        // The opening quote is part of the search text, so only paths whose root is Enemy match
        // and the archer's own head is left out. The cut starts after that quote and runs to the
        // closing one.
        for (size_t at = answer.find("\"Enemy/"); at != std::string::npos;
             at = answer.find("\"Enemy/", at + 1))
            heads.push_back(answer.substr(at + 1, answer.find('"', at + 1) - at - 1));
        return heads;
    }

    /// The height at which the previewed flight passes `x` (from the first three dots of the preview).
    double PreviewHeightAt(double x) {
        std::vector<std::vector<double>> dots;
        for (int i = 0; i < 3; ++i)
            dots.push_back(Numbers(Run("get CharacterController/Dots[" + std::to_string(i) + "]"), "world"));
        // Seconds of flight between neighbouring dots.
        const double t = 0.05;
        // For a parabola the second difference of three evenly spaced heights is g times t
        // squared. Heights 0, 0.1 and 0.175 give -0.025 / 0.0025 = -10, and the starting climb is
        // then 0.1 / 0.05 + 0.25 = 2.25.
        const double g = (dots[2][1] - 2.0 * dots[1][1] + dots[0][1]) / (t * t);
        const double vx = (dots[1][0] - dots[0][0]) / t;
        const double vy = (dots[1][1] - dots[0][1]) / t - 0.5 * g * t;
        // Needs a flight that moves sideways: with equal x in the first two dots this divides by
        // zero.
        const double flight = (x - dots[0][0]) / vx;
        return dots[0][1] + vy * flight + 0.5 * g * flight * flight;
    }

    /// Aims at the world point `target` by dragging from the middle of the field and watching the
    /// preview, then lets go.
    void ShootAt(const std::vector<double>& target) {
        // The drag keeps one length, and so one strength, and only its angle is searched. Halving
        // 140 degrees 14 times leaves under 0.01 degree, finer than one pixel of drag at this
        // length.
        const double length = 260.0;
        double low = -80.0, high = 60.0;
        std::string drag;
        Run("press 640 400");
        for (int i = 0; i < 14; ++i) {
            // The drag points opposite to the aim, and screen y grows downward. The first try is
            // -10 degrees, which drags to 384 355: left and slightly up, aiming right and slightly
            // down.
            const double angle = 0.5 * (low + high) * M_PI / 180.0;
            const long x = std::lround(640.0 - length * std::cos(angle));
            const long y = std::lround(400.0 + length * std::sin(angle));
            drag = std::to_string(x) + " " + std::to_string(y);
            Run("move " + drag);
            (PreviewHeightAt(target[0]) < target[1] ? low : high) = 0.5 * (low + high);
        }
        // Released exactly where the last move ended, so the arrow flies as last previewed.
        Run("release " + drag);
    }

    /// Shoots at the first enemy until none is left or `shots` are spent; the number of shots fired.
    int ShootEveryEnemy(int shots) {
        int fired = 0;
        // Rounds spent waiting on an empty field do not count as shots, so a separate limit of
        // three rounds per shot keeps the loop finite if no enemy comes and the battle does not
        // end.
        for (int attempt = 0; attempt < 3 * shots && fired < shots; ++attempt) {
            const std::vector<std::string> heads = EnemyHeads();
            if (heads.empty()) {
                // An empty field alone does not mean the battle is over, since more enemies may
                // still appear; only the game's status ends the loop early.
                if (Has(Run("inspect PlayController"), "\"GameStatus\":\"GAMEOVER\"")) break;
                Run("step 1");
                continue;
            }
            ShootAt(Numbers(Run("get " + heads.front()), "world"));
            ++fired;
            // Lets the arrow land and its effects settle before the heads are looked up again.
            Run("step 1.5");
        }
        return fired;
    }

    static int IntField(const std::string& answer, const std::string& field) {
        const size_t at = answer.find("\"" + field + "\":");
        // The 3 skips the two quotes and the colon around the name. A missing field gives -1,
        // which no real count equals.
        return at == std::string::npos ? -1 : std::atoi(answer.c_str() + at + field.size() + 3);
    }
    std::string Stored() { return Run("stored Fletchwold"); }

    // Declared first so that it outlives the engine and everything else that may use it.
    fw::MemoryKeyValueStore store_;
    std::unique_ptr<fw::Engine> engine_;
    std::unique_ptr<AppLifecycle> lifecycle_;
    std::unique_ptr<Driver> driver_;
};

TEST_F(EndOfMatchFlowTest, WinningTheFirstStageSpinsThenPaysAndStoresTheNextStage) {
    Run("step 2");
    ASSERT_TRUE(Has(Run("scene"), "\"scene\":\"Play\""));
    ShootEveryEnemy(12);
    const std::string match = Run("inspect PlayController");
    ASSERT_TRUE(Has(match, "\"GameStatus\":\"GAMEOVER\"")) << match;
    // A copy, so the figures stay those of this battle whatever the dialogs do later.
    const MatchData stats = DataManager::Instance().MatchData;
    ASSERT_TRUE(stats.IsWin);
    EXPECT_EQ(stats.EnemyDestroy, 2);

    ASSERT_TRUE(Has(Run("until DialogSpin active 5"), "\"ok\":true"));
    EXPECT_TRUE(Has(Run("get DialogSpin/ButtonSpinAds"), "\"active\":false"));
    // Taken before the spin, so that the spin's prize and the result dialog's pay can be told
    // apart in the final sum.
    const int goldBefore = Preference::Instance().DataGame.PlayerInfo.Gold;
    ASSERT_TRUE(Has(Run("tap DialogSpin/ButtonSpin"), "ButtonSpin"));
    ASSERT_TRUE(Has(Run("until DialogSpin/ButtonClose active 5"), "\"ok\":true"));
    EXPECT_TRUE(Has(Run("get DialogSpin/ButtonSpinAds"), "\"active\":false"))
        << "no advertisement spin on stage 0";
    const int spinGold = Preference::Instance().DataGame.PlayerInfo.Gold - goldBefore;

    ASSERT_TRUE(Has(Run("tap DialogSpin/ButtonClose"), "ButtonClose"));
    ASSERT_TRUE(Has(Run("until DialogGameOver active 1"), "\"ok\":true"));
    const std::string result = Run("inspect DialogGameOver");
    const int coins = IntField(result, "CoinBonus");
    // Two kills and, at least, the first mission (the win).
    EXPECT_GE(coins, 2 * 20 + 300) << result;
    // Two kills are worth 40, and what remains must be whole hundreds: 340 leaves 300, which
    // passes, while 350 would not.
    EXPECT_EQ((coins - 2 * 20) % 100, 0) << "kill gold plus whole mission rewards: " << result;
    EXPECT_EQ(Preference::Instance().DataGame.PlayerInfo.Gold, goldBefore + spinGold + coins);
    EXPECT_TRUE(Has(Run("get DialogGameOver/TextCoinBonus"), "\"text\":\"+" + std::to_string(coins) + "\""));
    EXPECT_TRUE(Has(Run("get DialogGameOver/ButtonNext"), "\"active\":true"));

    // Stored at once, before any pause: the next stage is open and the gold is there.
    const std::string stored = Stored();
    // The search for the open flag starts at the second stage's id, so the first stage's own flag
    // cannot satisfy it.
    const size_t second = stored.find("<Id>1</Id>");
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(stored.find("<IsOpen>true</IsOpen>", second), std::string::npos);
    EXPECT_TRUE(Has(stored, "<Gold>" + std::to_string(goldBefore + spinGold + coins) + "</Gold>"))
        << stored.substr(0, 400);
    ASSERT_TRUE(Has(Run("pause"), "\"ok\":true"));
    // Drops the game held in memory, so the checks below see what the store gives back.
    Preference::ResetForTests();
    EXPECT_TRUE(Preference::Instance().DataGame.ListStages[1].IsOpen);
    EXPECT_TRUE(Preference::Instance().DataGame.ListStages[0].MissionsStatus[0]);
}

TEST_F(EndOfMatchFlowTest, ALostBattleWithMostEnemiesDeadIsRevivedByARewardedAdvertisement) {
    Run("step 2");
    ASSERT_TRUE(Has(Run("scene"), "\"scene\":\"Play\""));
    // The archer falls after more than half of the battle's enemies are dead.
    MatchData& stats = DataManager::Instance().MatchData;
    stats.TotalEnemy = 2;
    stats.EnemyDestroy = 2;
    ASSERT_TRUE(Has(Run("inspect Player"), "\"IsDead\":false"));
    ASSERT_TRUE(Has(Run("ads"), "\"state\":\"loaded\""));
    auto* match = GameController::ScreenManager->PlayController.Get();
    ASSERT_NE(match, nullptr);
    // Ends the battle directly instead of wounding the archer, who is therefore still alive when
    // the chance is offered.
    match->OnGameOver();
    ASSERT_TRUE(Has(Run("until DialogSecondChance active 2"), "\"ok\":true"));
    // Leaves about 1.05 s of countdown, just past its first full second.
    Run("step 1.4");  // the countdown starts with the opening's end, 0.35 s in
    EXPECT_TRUE(Has(Run("get DialogSecondChance/TextTime"), "\"text\":\"5\""));
    ASSERT_TRUE(Has(Run("tap DialogSecondChance/ButtonAds"), "ButtonAds"));
    EXPECT_TRUE(Has(Run("ads"), "\"showing\":\"rewarded\""));
    ASSERT_TRUE(Has(Run("ad finish reward"), "\"ok\":true"));
    // Six frames for the reward to reach the dialog and the battle.
    Run("step 0.1");
    EXPECT_TRUE(Has(Run("get DialogSecondChance"), "\"active\":false"));
    const std::string state = Run("inspect PlayController");
    EXPECT_TRUE(Has(state, "\"GameStatus\":\"PLAY\"")) << state;
    EXPECT_TRUE(Has(state, "\"NumSecondChance\":0")) << state;
    const std::string archer = Run("inspect Player");
    EXPECT_TRUE(Has(archer, "\"IsDead\":false")) << archer;
    const size_t health = archer.find("\"CurrentHearth\":");
    const size_t most = archer.find("\"MaxHearth\":");
    ASSERT_TRUE(health != std::string::npos && most != std::string::npos) << archer;
    // The offsets are the lengths of the quoted names with their colons, 16 and 12 characters.
    // Equal values mean the archer is back at full health.
    EXPECT_EQ(std::strtod(archer.c_str() + health + 16, nullptr),
              std::strtod(archer.c_str() + most + 12, nullptr));
    // The countdown running out later changes nothing: the battle goes on.
    Run("step 6");
    EXPECT_TRUE(Has(Run("inspect PlayController"), "\"GameStatus\":\"PLAY\""));
    // The result dialog may be absent or merely hidden; either shows that the battle was not
    // ended.
    EXPECT_TRUE(Has(Run("get DialogGameOver"), "\"ok\":false") ||
                Has(Run("get DialogGameOver"), "\"active\":false"));
}

TEST_F(EndOfMatchFlowTest, TheAdCommandsListTheNetworkChangeItsModeAndEndTheAdvertisementOnScreen) {
    Run("step 1");
    const std::string listed = Run("ads");
    EXPECT_TRUE(Has(listed, "\"mode\":\"fill\"")) << listed;
    EXPECT_TRUE(Has(listed, "\"showing\":null")) << listed;
    EXPECT_TRUE(
        Has(listed, "{\"kind\":\"rewarded\",\"unit\":\"" FW_ADS_REWARDED_ID "\",\"state\":\"loaded\""))
        << listed;
    EXPECT_TRUE(Has(listed, "\"kind\":\"interstitial\""));
    EXPECT_TRUE(Has(listed, "\"kind\":\"banner\""));
    EXPECT_TRUE(Has(Run("ad finish reward"), "\"error\":\"no advertisement is on screen\""));

    EXPECT_TRUE(Has(Run("ads nofill"), "\"mode\":\"nofill\""));
    int paid = 0;
    // The video loaded before the mode changed can still be shown; nofill affects the request that
    // follows it.
    GameController::AdsController->ShowRewarded([&paid] { ++paid; });
    EXPECT_TRUE(Has(Run("ads"), "\"showing\":\"rewarded\""));
    EXPECT_TRUE(Has(Run("ad finish close"), "\"ok\":true"));
    // Time for a late payment to arrive, if there were one, and for the next video to be
    // requested.
    Run("step 2");
    EXPECT_EQ(paid, 0) << "closed before the reward";
    EXPECT_TRUE(
        Has(Run("ads"), "{\"kind\":\"rewarded\",\"unit\":\"" FW_ADS_REWARDED_ID "\",\"state\":\"loading\""))
        << "the next video never fills";
    EXPECT_TRUE(Has(Run("ads fail"), "\"mode\":\"fail\""));
}

/// What the battle may play, and the switches that let it.
struct BattleOutputs {
    bool music, sound, vibrate;
};

// Repeats one battle for each combination of switches, reading the audio system's log and a
// haptics recorder in place of real output.
class BattleSettingsFlowTest : public EndOfMatchFlowTest,
                               public ::testing::WithParamInterface<BattleOutputs> {
  protected:
    void SetUp() override {
        EndOfMatchFlowTest::SetUp();  // every global fresh first
        Haptics::SetCurrent(&haptics_);
    }
    /// Requests of `kind` the battle made (for `clip`, or any clip when empty).
    int Requests(fw::AudioEvent::Kind kind, const std::string& clip = "") const {
        // The log keeps growing through the battle, so a caller interested in one moment compares
        // counts taken before and after it.
        int count = 0;
        for (const fw::AudioEvent& e : engine_->GetSystem<fw::AudioSystem>()->log())
            count += e.kind == kind && (clip.empty() || e.clip == clip);
        return count;
    }
    DesktopHaptics haptics_;
};

// The battle's music, its effects (the archer's own shot included) and the heavy shake of the archer's
// fall each follow their own switch, read as they happen.
TEST_P(BattleSettingsFlowTest, TheBattlesMusicEffectsAndHapticsFollowTheSettings) {
    const BattleOutputs wanted = GetParam();
    SettingConfig& settings = Preference::Instance().DataGame.SettingConfig;
    // Set while the Load scene is still showing, so the battle starts its music under these
    // settings.
    settings.IsMusic = wanted.music;
    settings.IsSound = wanted.sound;
    settings.IsVibrate = wanted.vibrate;
    Run("step 2");
    ASSERT_TRUE(Has(Run("scene"), "\"scene\":\"Play\""));
    const int shotsBefore = Requests(fw::AudioEvent::Kind::OneShot, DATA_RESOURCES::AUDIO::EFFECT_ARROW);
    // Dragging left and down from the press point aims the bow to the right and up.
    Run("press 640 400");
    Run("move 420 520");
    Run("release 420 520");
    Run("step 0.2");
    // Confirms that an arrow really flew, so a missing sound can only come from the switch.
    ASSERT_EQ(DataManager::Instance().MatchData.ArrowFired, 1);
    EXPECT_EQ(Requests(fw::AudioEvent::Kind::OneShot, DATA_RESOURCES::AUDIO::EFFECT_ARROW) > shotsBefore,
              wanted.sound);
    EXPECT_EQ(Requests(fw::AudioEvent::Kind::OneShot) > 0, wanted.sound) << "no effect at all with sound off";
    EXPECT_EQ(Requests(fw::AudioEvent::Kind::Play, DATA_RESOURCES::AUDIO::PLAY_BACKGROUND),
              wanted.music ? 1 : 0);

    // The archer falls with no second chance to offer: the heavy shake, once.
    haptics_.Reset();
    Player* archer = GameController::ScreenManager->PlayController->Player.Get();
    ASSERT_NE(archer, nullptr);
    // Twice the full health, so a single blow is certain to be fatal.
    archer->TakeHp(archer->MaxHearth * 2.0f, nullptr, false);
    Run("step 0.1");
    EXPECT_TRUE(Has(Run("inspect PlayController"), "\"GameStatus\":\"WAIT\""));
    EXPECT_EQ(haptics_.Count(HapticImpact::HEAVY), wanted.vibrate ? 1 : 0);
    // The losing sound comes later than the shake, once the wait after the fall has passed.
    Run("step 3");
    EXPECT_EQ(Requests(fw::AudioEvent::Kind::OneShot, DATA_RESOURCES::AUDIO::EFFECT_LOSE),
              wanted.sound ? 1 : 0);
}

// The last two rows set sound against music and vibration, so an effect that followed the wrong
// one of these would fail.
INSTANTIATE_TEST_SUITE_P(Switches, BattleSettingsFlowTest,
                         ::testing::Values(BattleOutputs{true, true, true},
                                           BattleOutputs{false, false, false},
                                           BattleOutputs{true, false, true},
                                           BattleOutputs{false, true, false}),
                         [](const auto& test) {
                             // Test names must be unique and made of plain letters and digits. The
                             // third row becomes MusicNoSoundHaptics.
                             const BattleOutputs& on = test.param;
                             return std::string(on.music ? "Music" : "NoMusic") +
                                    (on.sound ? "Sound" : "NoSound") + (on.vibrate ? "Haptics" : "NoHaptics");
                         });

}  // namespace
}  // namespace fletchwold
