// A paid purchase survives the game being killed (SIGKILL, no pause, no quit) at any moment of its
// delivery, and is granted exactly once: the real game binary is killed at many points while the store
// delivers a transaction left open, killed again during the next start, then started cleanly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/data_game_document.h"
#include "core/preference.h"
#include "engine/storage/sqlite_key_value_store.h"
#include "platform/files/data_file.h"
#include "platform/store/local_store.h"
#include "tests/app/game_run_test.h"

namespace fletchwold {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTransaction = "LOCAL-KILL-TEST-1";
constexpr int kPackValue = 125;

/// The game under the driver, with its standard input and output on pipes.
class GameProcess {
  public:
    explicit GameProcess(const fs::path& dataDir) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 2);
            ::close(in[1]);
            ::close(out[0]);
            const std::string binary = GameRunTest::GameBinary().string();
            const std::string dir = dataDir.string();
            ::execl(binary.c_str(), binary.c_str(), "--headless", "--drive", "--seed", "7", "--data-dir",
                    dir.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        input_ = in[1];
        output_ = out[0];
    }
    ~GameProcess() {
        if (pid_ > 0) Kill();
        if (input_ >= 0) ::close(input_);
        if (output_ >= 0) ::close(output_);
    }

    bool started() const { return pid_ > 0; }
    void Send(const std::string& command) {
        const std::string line = command + "\n";
        EXPECT_EQ(::write(input_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    }
    /// The next answer line; empty when the game ended first.
    std::string Answer() {
        std::string line;
        char c = 0;
        while (::read(output_, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    void Kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    /// Ends the input and waits for a clean exit; its status.
    int Finish() {
        ::close(input_);
        input_ = -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

  private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
};

class PurchaseKillTest : public GameRunTest {
  protected:
    /// What the disk holds between two runs.
    struct State {
        bool saved = false;  // a saved game exists
        int gems = 0;
        bool listsTransaction = false;  // the saved game lists a transaction as granted
        bool open = false;              // the store's journal holds a transaction
    };
    State Read() {
        State state;
        const auto journal = DataFile::Read(dataDir_ / LocalStore::kJournalFile);
        state.open = journal && journal->find("\"transaction\"") != std::string::npos;
        fw::SqliteKeyValueStore store(dataDir_ / fw::SqliteKeyValueStore::kFileName);
        const auto text = store.IsOpen() ? store.Get(Preference::DATA) : std::nullopt;
        if (!text) return state;
        DataGame game;
        EXPECT_TRUE(DataGameDocument::Read(*text, game));
        state.saved = true;
        state.gems = game.PlayerInfo.Gem;
        state.listsTransaction = !game.GrantedTransactions.empty();
        return state;
    }

    /// A fresh device on which a paid purchase of gem pack 3 waits to be delivered at the next start.
    void PaidButNotDelivered() {
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
        std::ofstream(dataDir_ / LocalStore::kJournalFile)
            << R"({"transaction":")" << kTransaction << R"(","product":"fletchwold.package.gem.3"})" << '\n';
    }

    /// Starts the game, steps to just before the store starts, then steps on and kills the game
    /// `delay` later, in the middle of whatever it is doing; without a delay, once the steps are done
    /// (however slow a loaded machine makes them).
    void StartAndKill(std::optional<std::chrono::microseconds> delay) {
        GameProcess game(dataDir_);
        ASSERT_TRUE(game.started());
        game.Send("step 0.1");
        ASSERT_NE(game.Answer(), "");
        game.Send("step 0.3");
        KillAfter(game, delay);
    }
    static void KillAfter(GameProcess& game, std::optional<std::chrono::microseconds> delay) {
        if (delay) {
            std::this_thread::sleep_for(*delay);
        } else {
            EXPECT_NE(game.Answer(), "");
        }
        game.Kill();
    }
    /// Starts the game, opens the shop, presses gem pack 3 and kills the game `delay` after the player
    /// confirms the payment; without a delay, once the game has stepped on after it.
    void BuyAndKill(std::optional<std::chrono::microseconds> delay) {
        GameProcess game(dataDir_);
        ASSERT_TRUE(game.started());
        for (const char* command :
             {"step 2", "tap ButtonShop", "step 1", "tap ProductItems[2]/Button", "step 0.5"}) {
            game.Send(command);
            const std::string answer = game.Answer();
            ASSERT_NE(answer.find("\"ok\":true"), std::string::npos) << command << ": " << answer;
        }
        game.Send("store finish fletchwold.package.gem.3 ok");
        if (!delay) {
            ASSERT_NE(game.Answer(), "");
            game.Send("step 0.5");
        }
        KillAfter(game, delay);
    }
    /// A start that runs to a clean quit.
    void StartAndQuit() {
        GameProcess game(dataDir_);
        ASSERT_TRUE(game.started());
        game.Send("step 1");
        ASSERT_NE(game.Answer(), "");
        EXPECT_EQ(game.Finish(), 0);
    }

    /// What must hold at every moment: the gems are granted at most once, a granted purchase is saved
    /// together with its transaction, and a closed transaction is granted.
    void ExpectSound(const State& state, int baseGems) {
        if (!state.saved) {
            EXPECT_TRUE(state.open) << "the purchase is lost";
            return;
        }
        EXPECT_TRUE(state.gems == baseGems || state.gems == baseGems + kPackValue) << state.gems;
        EXPECT_EQ(state.gems == baseGems + kPackValue, state.listsTransaction);
        if (!state.open) {
            EXPECT_EQ(state.gems, baseGems + kPackValue) << "closed but not granted";
        }
    }
};

/// When a run is killed: this long after the moment the sweep starts from, or, empty, once the game
/// has answered the step it was given (however slow a loaded machine makes it).
using KillMoment = std::optional<std::chrono::microseconds>;

/// Every 0.4 ms up to `lastMicroseconds` (a few milliseconds of disk flushes here), then once it is over.
std::vector<KillMoment> Sweep(int lastMicroseconds) {
    std::vector<KillMoment> moments;
    for (int delay = 0; delay <= lastMicroseconds; delay += 400) moments.emplace_back(delay);
    moments.emplace_back(std::nullopt);
    return moments;
}
std::string MomentName(const ::testing::TestParamInfo<KillMoment>& info) {
    return info.param ? "At" + std::to_string(info.param->count()) + "us" : std::string("AfterItIsOver");
}

class PurchaseKillDeliveryTest : public PurchaseKillTest, public ::testing::WithParamInterface<KillMoment> {};

TEST_P(PurchaseKillDeliveryTest, KilledAnywhereDuringDeliveryThePurchaseIsGrantedExactlyOnce) {
    // The gems of a new game, from a start without any purchase.
    StartAndQuit();
    const int baseGems = Read().gems;

    const KillMoment delay = GetParam();
    PaidButNotDelivered();
    StartAndKill(delay);
    const State first = Read();
    ExpectSound(first, baseGems);
    const std::string outcome = !first.saved || !first.listsTransaction ? "before the grant was saved"
                                : first.open                            ? "saved, not yet closed"
                                                                        : "closed";
    RecordProperty("kill_outcome", outcome);
    // The sweep spans the whole delivery: a kill at once comes before the grant, one after the step
    // after the close.
    if (delay && delay->count() == 0) {
        EXPECT_EQ(outcome, "before the grant was saved");
    }
    if (!delay) {
        EXPECT_EQ(outcome, "closed");
    }

    // Killed again during the next start, then started for good.
    StartAndKill(delay ? std::optional(*delay / 2) : std::nullopt);
    ExpectSound(Read(), baseGems);
    StartAndQuit();
    const State last = Read();
    EXPECT_EQ(last.gems, baseGems + kPackValue);
    EXPECT_TRUE(last.listsTransaction);
    EXPECT_FALSE(last.open);
}

INSTANTIATE_TEST_SUITE_P(Moments, PurchaseKillDeliveryTest, ::testing::ValuesIn(Sweep(12'000)), MomentName);

class PurchaseKillShopTest : public PurchaseKillTest, public ::testing::WithParamInterface<KillMoment> {};

TEST_P(PurchaseKillShopTest, KilledAnywhereAfterThePlayerPaysInTheShopThePurchaseIsGrantedExactlyOnce) {
    StartAndQuit();
    PassTutorial();
    const int baseGems = Read().gems;

    const KillMoment delay = GetParam();
    BuyAndKill(delay);
    const State killed = Read();
    const bool granted = killed.gems == baseGems + kPackValue;
    EXPECT_TRUE(killed.gems == baseGems || granted) << killed.gems;
    EXPECT_EQ(granted, killed.listsTransaction) << "a grant is saved with its transaction";
    // Killed before the store recorded the payment, the purchase never happened; from then on it
    // is either granted or still open at the store.
    const bool paid = granted || killed.open;
    const std::string outcome = !paid         ? "before the store recorded it"
                                : !granted    ? "recorded, not yet granted"
                                : killed.open ? "granted, not yet closed"
                                              : "closed";
    RecordProperty("kill_outcome", outcome);
    if (!delay) {
        EXPECT_EQ(outcome, "closed") << "the purchase is over once the game stepped on after it";
    }
    StartAndQuit();
    const State last = Read();
    EXPECT_EQ(last.gems, paid ? baseGems + kPackValue : baseGems);
    EXPECT_FALSE(last.open);
}

INSTANTIATE_TEST_SUITE_P(Moments, PurchaseKillShopTest, ::testing::ValuesIn(Sweep(8'000)), MomentName);

}  // namespace
}  // namespace fletchwold
