/*
 * Checks that RichText::Parse splits marked-up text into runs with a colour, a size and a bold
 * flag, and that StripTags leaves the plain characters. Tags nest, and closing one brings back the
 * style around it. Whatever is not a well-formed, known tag stays in the text as written.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace fw {
namespace {

struct Expected {
    std::string text;
    const char* color;  // null: the widget's own
    // Zero when no size tag applies.
    int size;
    bool bold;
};

struct ParseCase {
    const char* input;
    std::vector<Expected> runs;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
    const ParseCase& c = GetParam();
    const std::vector<TextRun> runs = RichText::Parse(c.input);
    // Stops the test on a count mismatch, since the loop indexes both lists together.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
    for (size_t i = 0; i < runs.size(); ++i) {
        const Expected& e = c.runs[i];
        EXPECT_EQ(runs[i].text, e.text) << c.input;
        EXPECT_EQ(runs[i].hasColor, e.color != nullptr) << c.input << " run " << i;
        // The expected colour goes through Color::FromHex, so six-digit and eight-digit forms are
        // both compared as parsed values.
        if (e.color != nullptr) {
            Color want;
            ASSERT_TRUE(Color::FromHex(e.color, want));
            EXPECT_EQ(runs[i].color, want) << c.input << " run " << i;
        }
        EXPECT_EQ(runs[i].size, e.size) << c.input << " run " << i;
        EXPECT_EQ(runs[i].bold, e.bold) << c.input << " run " << i;
    }
}

// A rejected opening tag, such as color=#12, leaves its closing tag as text too, and an unclosed
// tag lasts to the end. Tags may close out of order: ending the colour before the size leaves b
// without a colour but still at size 10. Empty input gives no runs, not one empty run.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(
        ParseCase{"plain", {{"plain", nullptr, 0, false}}},
        ParseCase{
            "Made <color=#A0EFFF><size=32>7</size></color> head shots",
            {{"Made ", nullptr, 0, false}, {"7", "#A0EFFF", 32, false}, {" head shots", nullptr, 0, false}}},
        ParseCase{"<color=#11223380>a<color=#FF0000>b</color>c</color>",
                  {{"a", "#11223380", 0, false}, {"b", "#FF0000", 0, false}, {"c", "#11223380", 0, false}}},
        ParseCase{"<b>x</b>y", {{"x", nullptr, 0, true}, {"y", nullptr, 0, false}}},
        ParseCase{"<size=20>open to the end", {{"open to the end", nullptr, 20, false}}},
        ParseCase{"<i>kept</i>", {{"<i>kept</i>", nullptr, 0, false}}},
        ParseCase{"1 < 2 > 0", {{"1 < 2 > 0", nullptr, 0, false}}},
        ParseCase{"<color=#12>bad</color>", {{"<color=#12>bad</color>", nullptr, 0, false}}},
        ParseCase{"<color=red>named</color>", {{"<color=red>named</color>", nullptr, 0, false}}},
        ParseCase{"<size=0>zero", {{"<size=0>zero", nullptr, 0, false}}},
        ParseCase{"stray</b> end", {{"stray</b> end", nullptr, 0, false}}},
        ParseCase{"<<b>x", {{"<", nullptr, 0, false}, {"x", nullptr, 0, true}}},
        ParseCase{"<color=#FF0000><size=10>a</color>b</size>",
                  {{"a", "#FF0000", 10, false}, {"b", nullptr, 10, false}}},
        ParseCase{"", {}}),
    [](const auto& test) { return CaseName(test.index, test.param.input); });

TEST(RichTextStrip, LeavesOnlyTheDrawnCharacters) {
    EXPECT_EQ(RichText::StripTags("Level <color=#FFD56E>3</color>/10"), "Level 3/10");
}

}  // namespace
}  // namespace fw
