#include <gtest/gtest.h>

#include "tests/fuzz/driver_command_parse.h"
#include "tests/fuzz/kept_inputs.h"

namespace fletchwold {
namespace {

// The lines the fuzzer kept (every command, good and bad, and what it grew from them) still parse
// into one clear outcome that depends on the words alone.
TEST(CommandCorpusTest, EveryKeptLineParsesToOneSoundOutcome) {
    const auto inputs = KeptInputs::Of("driver_command");
    ASSERT_FALSE(inputs.empty()) << "no inputs under tests/fuzz/seeds or tests/fuzz/corpus";
    for (const auto& [name, line] : inputs) EXPECT_EQ(DriverCommandParse::Fault(line), "") << name;
}

}  // namespace
}  // namespace fletchwold
