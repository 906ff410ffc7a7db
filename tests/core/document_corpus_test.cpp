#include <gtest/gtest.h>

#include "engine/app/log.h"
#include "tests/fuzz/kept_inputs.h"
#include "tests/fuzz/stored_game_load.h"
#include "tests/support/game_globals.h"

namespace fletchwold {
namespace {

// The inputs the fuzzer kept (real saves and what it grew from them, broken ones included) still
// load as the game loads them: no crash, nothing of the player's lost, a game that survives its save.
class DocumentCorpusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameGlobals::Reset();
        fw::Log::SetEnabled(false);  // the broken inputs would log a refusal each
    }
    void TearDown() override { GameGlobals::Reset(); }
};

TEST_F(DocumentCorpusTest, EveryKeptInputLoadsAndKeepsThePlayersData) {
    const auto inputs = KeptInputs::Of("stored_game");
    ASSERT_FALSE(inputs.empty()) << "no inputs under tests/fuzz/seeds or tests/fuzz/corpus";
    for (const auto& [name, text] : inputs) EXPECT_EQ(StoredGameLoad::Fault(text), "") << name;
}

}  // namespace
}  // namespace fletchwold
