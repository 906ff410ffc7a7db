// The progression game on the real binary: from the main menu through the world map and the stage start
// into the battle, the energy it costs and regenerates, and the settings kept across starts.
#include <cstdint>
#include <cstdlib>
#include <regex>

#include "engine/storage/sqlite_key_value_store.h"
#include "game_run_test.h"

namespace fletchwold {
namespace {

// The device clock of these runs: 2026-03-14 09:00:00 in UTC, the time zone of the runs.
constexpr const char* kClock = "2026-03-14T09:00:00";
// The same moment as kClock, in ticks of 100 ns: 739,688 whole days of 864,000,000,000 ticks plus
// nine hours of 36,000,000,000. The two constants must change together, or the energy times stored
// by the tests no longer match the clock the game runs on.
constexpr int64_t kClockTicks = 639'090'756'000'000'000;
constexpr int64_t kTicksPerSecond = 10'000'000;

// Each test begins with a saved game whose tutorial is over, edits single fields of it on disk
// while no game is running, then drives a new process and checks its answers.
class ProgressionFlowTest : public GameRunTest {
  protected:
    void SetUp() override {
        // The base makes the empty data folder, which Run needs for its command and answer files.
        // TZ is set in the test process and reaches the game because a child inherits the
        // environment.
        GameRunTest::SetUp();
        ::setenv("TZ", "UTC", 1);
        // A first start stores the new game; the tutorial battle is then taken as won.
        Run({"step 1", "quit"}, Flags());
        SetStored("IsTutorial", "false");
    }

    // Every start gets the same clock, so no time passes between two runs and stored times can be
    // worked out from kClockTicks.
    static std::string Flags() { return std::string("--clock ") + kClock; }

    /// Rewrites the first `<tag>` of the stored game to hold `value`.
    void SetStored(const std::string& tag, const std::string& value) {
        fw::SqliteKeyValueStore store(dataDir_ / fw::SqliteKeyValueStore::kFileName);
        ASSERT_TRUE(store.IsOpen());
        const std::string game = store.Get("Fletchwold").value_or("");
        // Matches an element holding plain text or nothing, but none with attributes or nested
        // elements. The tag goes into the pattern unescaped, and a dollar sign in the value would
        // be read as a replacement code.
        const std::regex element("<" + tag + ">[^<]*</" + tag + ">");
        ASSERT_TRUE(std::regex_search(game, element)) << tag;
        const std::string changed =
            std::regex_replace(game, element, "<" + tag + ">" + value + "</" + tag + ">",
                               std::regex_constants::format_first_only);
        ASSERT_TRUE(store.Set("Fletchwold", changed));
    }
    /// The stored form of a local moment (`ticks` since 0001-01-01, local = UTC here).
    static std::string Tagged(int64_t ticks) {
        // Bit 63 is the sign bit, so the number is written as negative while the lower bits keep
        // the ticks: kClockTicks becomes -8584281280854775808.
        return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(ticks) | (uint64_t{1} << 63)));
    }

    static bool Has(const std::string& answer, const std::string& part) {
        return answer.find(part) != std::string::npos;
    }
};

// a[n] answers the command at index n, counted from zero, so adding or removing a command shifts
// the checks after it. Run sizes the list to the commands, so every index exists even if the game
// stops early.
TEST_F(ProgressionFlowTest, TheMapOpensOnTheFirstStageAndAFightPaysThreeEnergyForThatStage) {
    const auto a = Run({"step 1.5",
                        "scene",
                        "tap UIMain/ButtonCamPaign",
                        "step 0.5",
                        "get DialogWorldMap/TextMapName",
                        "get StageItems[0]/TextStage",
                        "get StageItems[0]/ImageFocus",
                        "get StageItems[1]/ImageFocus",
                        "get DialogWorldMap/ButtonBack",
                        "tap StageItems[1]/Button",
                        "get Toast/Text",
                        "get DialogWorldMap",
                        "tap StageItems[0]/Button",
                        "step 0.5",
                        "get DialogStartGame/TextMapName",
                        "inspect UIMain/BalanceGroup",
                        "tap DialogStartGame/ButtonFight",
                        "inspect UIMain/BalanceGroup",
                        "step 1.5",
                        "scene",
                        "get UIPlay/TextMap"},
                       Flags());
    EXPECT_TRUE(Has(a[1], "\"scene\":\"Main\"")) << a[1];
    EXPECT_TRUE(Has(a[4], "\"text\":\"MAP 1\"")) << a[4];
    EXPECT_TRUE(Has(a[5], "\"text\":\"1 - 1\"")) << a[5];
    EXPECT_TRUE(Has(a[6], "\"active\":true")) << a[6];
    EXPECT_TRUE(Has(a[7], "\"active\":false")) << a[7];
    EXPECT_TRUE(Has(a[8], "\"active\":false")) << a[8];
    EXPECT_TRUE(Has(a[10], "\"text\":\"You must unlock level in order!\"")) << a[10];
    EXPECT_TRUE(Has(a[11], "\"active\":true")) << a[11];  // the map stays open
    EXPECT_TRUE(Has(a[14], "\"text\":\"MAP 1 - 1\"")) << a[14];
    EXPECT_TRUE(Has(a[15], "\"Energy\":30")) << a[15];
    // Read straight after the tap with no step between, so the three energy are gone before the
    // battle scene is up.
    EXPECT_TRUE(Has(a[17], "\"Energy\":27")) << a[17];
    EXPECT_TRUE(Has(a[19], "\"scene\":\"Play\"")) << a[19];
    EXPECT_TRUE(Has(a[20], "\"text\":\"MAP 1 - 1\"")) << a[20];
}

TEST_F(ProgressionFlowTest, WithTwoEnergyTheFightButtonOpensTheEnergyDialogAndSpendsNothing) {
    SetStored("Energy", "2");
    // Counting starts at the clock of the run. The steps add up to three seconds, far below the
    // three minutes one energy takes, so the balance cannot grow to the price of 3 during the
    // test.
    SetStored("TimeEnergy", Tagged(kClockTicks));
    const auto a = Run({"step 1.5", "tap UIMain/ButtonCamPaign", "step 0.5", "tap StageItems[0]/Button",
                        "step 0.5", "tap DialogStartGame/ButtonFight", "step 0.5", "get DialogMoreEnergy",
                        "get DialogStartGame", "inspect UIMain/BalanceGroup", "scene"},
                       Flags());
    EXPECT_TRUE(Has(a[7], "\"active\":true")) << a[7];
    // The start dialog stays open along with the energy dialog.
    EXPECT_TRUE(Has(a[8], "\"active\":true")) << a[8];
    EXPECT_TRUE(Has(a[9], "\"Energy\":2")) << a[9];
    EXPECT_TRUE(Has(a[10], "\"scene\":\"Main\"")) << a[10];
}

TEST_F(ProgressionFlowTest, AnHourLaterTwentyFiveEnergyBecomesThirtyWithAnEmptyCountdown) {
    SetStored("Energy", "25");
    SetStored("TimeEnergy", Tagged(kClockTicks));
    const auto a =
        Run({"step 1.5", "inspect UIMain/BalanceGroup", "clock +3600", "step 0",
             "inspect UIMain/BalanceGroup", "get UIMain/TextEnergyTime", "step 1", "get UIMain/TextEnergy"},
            Flags());
    EXPECT_TRUE(Has(a[1], "\"Energy\":25")) << a[1];
    // The five missing energy take 15 minutes. A full hour would be worth 20, so this also checks
    // that the balance stops at 30 instead of reaching 45.
    EXPECT_TRUE(Has(a[4], "\"Energy\":30")) << a[4];
    EXPECT_TRUE(Has(a[4], "\"TimeEnergyText\":\"\"")) << a[4];
    EXPECT_TRUE(Has(a[5], "\"text\":\"\"")) << a[5];
    EXPECT_TRUE(Has(a[7], "\"text\":\"30/30\"")) << a[7];
}

TEST_F(ProgressionFlowTest, TwentyNineEnergyAHundredSecondsOnReadsOneTwentyAndFillsAtThreeMinutes) {
    // Counted from half a second past the start, so the frame after the clock moves on by 100 s reads
    // 99.5 s and a fraction since the count began.
    SetStored("Energy", "29");
    SetStored("TimeEnergy", Tagged(kClockTicks + kTicksPerSecond / 2));
    const auto a = Run({"step 1.5", "clock 2026-03-14T09:01:40", "step 0", "get UIMain/TextEnergyTime",
                        "clock +80", "step 0", "get UIMain/TextEnergyTime", "step 1",
                        "get UIMain/TextEnergyTime", "inspect UIMain/BalanceGroup"},
                       Flags());
    // About 99.5 of the 180 seconds have passed; the 80.5 or slightly less that remain are shown
    // as whole seconds, rounded down.
    EXPECT_TRUE(Has(a[3], "\"text\":\"01:20\"")) << a[3];
    // Now about 179.5 seconds have passed: less than one second is left, which reads as zero
    // although the energy has not arrived yet.
    EXPECT_TRUE(Has(a[6], "\"text\":\"00:00\"")) << a[6];
    // The one-second step crosses the 180 seconds, the balance is full and the countdown is
    // cleared.
    EXPECT_TRUE(Has(a[8], "\"text\":\"\"")) << a[8];
    EXPECT_TRUE(Has(a[9], "\"Energy\":30")) << a[9];
}

TEST_F(ProgressionFlowTest, TheThreeSwitchesPersistThroughPauseAndARestartAndMusicOffStopsTheMenuMusic) {
    const auto a = Run(
        {"step 1.5", "inspect AudioController", "tap UIMain/ButtonSetting", "step 0.5",
         "tap DialogSetting/ButtonSound", "tap DialogSetting/ButtonMusic", "tap DialogSetting/ButtonVibrate",
         "get DialogSetting/TextOnOffMusic", "inspect AudioController", "pause", "stored Fletchwold"},
        Flags());
    EXPECT_TRUE(Has(a[1], "\"clip\":\"Audios/choosestage\",\"isPlaying\":true")) << a[1];
    EXPECT_TRUE(Has(a[7], "\"text\":\"OFF\"")) << a[7];
    EXPECT_TRUE(Has(a[8], "\"isPlaying\":false")) << a[8];
    // The saved text is asked for after the pause and while the game still runs, so the switches
    // must be on disk without a quit.
    for (const char* flag :
         {"<IsSound>false</IsSound>", "<IsMusic>false</IsMusic>", "<IsVibrate>false</IsVibrate>"}) {
        EXPECT_TRUE(Has(a[10], flag)) << flag;
    }

    // A new process on the same folder, which can know the switches only from the saved game.
    const auto again = Run(
        {"step 1.5", "inspect AudioController", "tap UIMain/ButtonSetting", "step 0.5",
         "get DialogSetting/TextOnOffSound", "get DialogSetting/TextOnOffMusic",
         "get DialogSetting/TextOnOffVibrate", "tap DialogSetting/ButtonMusic", "inspect AudioController"},
        Flags());
    EXPECT_TRUE(Has(again[1], "\"isPlaying\":false")) << again[1];
    for (int i = 4; i <= 6; ++i) EXPECT_TRUE(Has(again[i], "\"text\":\"OFF\"")) << again[i];
    // Switching music back on starts the menu clip at once, even though this process began silent.
    EXPECT_TRUE(Has(again[8], "\"clip\":\"Audios/choosestage\",\"isPlaying\":true")) << again[8];
}

}  // namespace
}  // namespace fletchwold
