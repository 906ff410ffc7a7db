#include <gtest/gtest.h>

#include "engine/app/log.h"
#include "tests/fuzz/kept_inputs.h"
#include "tests/fuzz/stored_game_load.h"

namespace fletchwold {
namespace {

// The inputs the fuzzer kept (real saves and what it grew from them, broken ones included) still
// load as the game loads them: no crash, nothing of the player's lost, a game that survives its save.
TEST(DocumentCorpusTest, EveryKeptInputLoadsAndKeepsThePlayersData) {
    const auto inputs = KeptInputs::Of("stored_game");
    ASSERT_FALSE(inputs.empty()) << "no inputs under tests/fuzz/seeds or tests/fuzz/corpus";
    const bool logging = fw::Log::IsEnabled();
    fw::Log::SetEnabled(false);
    for (const auto& [name, text] : inputs) EXPECT_EQ(StoredGameLoad::Fault(text), "") << name;
    fw::Log::SetEnabled(logging);
}

}  // namespace
}  // namespace fletchwold
