#include "core/text_data.h"

#include <gtest/gtest.h>

namespace fletchwold {
namespace {

TEST(TextDataTest, FormatFillsEveryNumberedPlaceholder) {
    EXPECT_EQ(TextData::Format(TextData::LEVEL, {3, 10}), "Level <color=#FFD56E>3</color>/10");
    EXPECT_EQ(TextData::Format("{0}-{0}", {-7}), "-7--7");
    EXPECT_EQ(TextData::Format(TextData::MISSION[0], {0}), "Kill All enemies");
}

TEST(TextDataTest, FormatLeavesPlaceholdersWithoutValue) {
    EXPECT_EQ(TextData::Format(TextData::LEVEL, {3}), "Level <color=#FFD56E>3</color>/{1}");
}

TEST(TextDataTest, FormatDoesNotRescanInsertedDigits) {
    // "{1}" is only a placeholder in the original text, never one formed by an inserted value.
    EXPECT_EQ(TextData::Format("{{0}}", {1, 9}), "{1}");
}

}  // namespace
}  // namespace fletchwold
