/*
 * Pins down the grammar of the driver's text commands and of the object paths inside them. A line
 * ends in one of three ways: a command, a blank, or an error with a reason. The tests go from
 * accepted commands and their arguments through quoting and blank lines to refused lines, and then
 * check the path type on its own.
 */
#include "app/driver/command_parser.h"

#include <gtest/gtest.h>

namespace fletchwold {
namespace {

using Kind = DriverCommand::Kind;

// Parses a line that is expected to be valid. A failure is reported with the line and the parser's
// reason, and a default command is returned so that the caller still has a value to compare.
DriverCommand Parsed(const std::string& line) {
    const auto result = CommandParser::Parse(line);
    EXPECT_TRUE(result.command.has_value()) << line << ": " << result.error;
    return result.command.value_or(DriverCommand{});
}

TEST(CommandParserTest, ReadsEveryCommandOfTheTable) {
    struct Case {
        const char* line;
        Kind kind;
    };
    // Commands with an optional argument, such as tree and ads, appear both with and without it.
    // The words that drive the simulated services all share the kind Service.
    const Case cases[] = {
        {"step 2", Kind::Step},
        {"until UIPlay/TextMap active 3", Kind::Until},
        {"tap DialogTower/ButtonUpgrade", Kind::Tap},
        {"press 10 20", Kind::Press},
        {"move 10.5 20", Kind::Move},
        {"release -1 20", Kind::Release},
        {"touches 2", Kind::Touches},
        {"get UIPlay/TextMap", Kind::Get},
        {"find ButtonUpgrade", Kind::Find},
        {"tree", Kind::Tree},
        {"tree Canvas", Kind::Tree},
        {"inspect PlayController", Kind::Inspect},
        {"scene", Kind::Scene},
        {"world2screen 0 -4.5", Kind::WorldToScreen},
        {"pause", Kind::Pause},
        {"resume", Kind::Resume},
        {"quit", Kind::Quit},
        {"stored Fletchwold", Kind::Stored},
        {"clock +3600", Kind::Clock},
        {"clock 2024-02-29T23:59:59", Kind::Clock},
        {"screenshot /tmp/x.png", Kind::Screenshot},
        {"ads nofill", Kind::Service},
        {"ads", Kind::Service},
        {"ad finish reward", Kind::Service},
        {"store finish fletchwold.package.gem.1 ok", Kind::Service},
        {"events", Kind::Service},
        {"notifications", Kind::Service},
    };
    for (const auto& c : cases) EXPECT_EQ(Parsed(c.line).kind, c.kind) << c.line;
}

TEST(CommandParserTest, KeepsTheArgumentsEachCommandNeeds) {
    const auto until = Parsed("until Dialog/Button[2] inactive 1.5");
    EXPECT_EQ(until.path->ToString(), "Dialog/Button[2]");
    EXPECT_FALSE(until.untilActive);
    EXPECT_DOUBLE_EQ(until.seconds, 1.5);

    const auto press = Parsed("press 640.25 -360");
    EXPECT_DOUBLE_EQ(press.x, 640.25);
    EXPECT_DOUBLE_EQ(press.y, -360);

    EXPECT_EQ(Parsed("touches 3").count, 3);
    // A missing optional argument leaves the path unset rather than empty.
    EXPECT_FALSE(Parsed("tree").path.has_value());
    // The sign decides how clock is read: "+90.5" is an offset kept in seconds, while a date sets
    // clockTicks. Testing clockTicks tells the two apart.
    EXPECT_DOUBLE_EQ(Parsed("clock +90.5").seconds, 90.5);
    EXPECT_FALSE(Parsed("clock +90").clockTicks.has_value());
    EXPECT_TRUE(Parsed("clock 2024-01-01T00:00:00").clockTicks.has_value());

    const auto store = Parsed("store finish fletchwold.product.starter fail");
    // For a service command, text holds the first word and args the remaining ones, in order.
    EXPECT_EQ(store.text, "store");
    EXPECT_EQ(store.args, (std::vector<std::string>{"finish", "fletchwold.product.starter", "fail"}));
}

TEST(CommandParserTest, QuotedWordsHoldSpacesAndEscapes) {
    EXPECT_EQ(Parsed("find \"Main Camera\"").text, "Main Camera");
    EXPECT_EQ(Parsed(R"(stored "say \"hi\" \\ ok")").text, R"(say "hi" \ ok)");
    // Quoting covers the whole path, and the slash still separates names inside it, so only the
    // space is protected.
    EXPECT_EQ(Parsed("get \"Canvas/Button Play\"").path->names(),
              (std::vector<std::string>{"Canvas", "Button Play"}));
    // A trailing carriage return, as left by Windows line endings, counts as white space and not
    // as part of the number.
    EXPECT_EQ(Parsed("step 1\r").seconds, 1.0);
    EXPECT_EQ(Parsed("  step\t 0  ").seconds, 0.0);
}

TEST(CommandParserTest, BlankLinesAndCommentsAreNotCommands) {
    // A comment needs no space after its mark, so "#step 1" does not run as a step.
    for (const char* line : {"", "   ", "\r", "# a note", "#step 1"}) {
        const auto result = CommandParser::Parse(line);
        EXPECT_TRUE(result.blank) << line;
        EXPECT_FALSE(result.command.has_value()) << line;
    }
}

TEST(CommandParserTest, RefusesMalformedLinesWithAReason) {
    // Several entries sit next to a valid form: "clock 3600" lacks the plus sign that marks an
    // offset, "touches 11" is a whole number but too many, and in the last one text follows
    // directly after a closing quote.
    const char* bad[] = {
        "jump",       // unknown command
        "STEP 1",     // commands are lower case
        "step",       // missing argument
        "step 1 2",   // extra argument
        "step -1",    // negative time
        "step 1e3",   // exponent form
        "step 0x10",  // hexadecimal
        "step .5",    // no leading digit
        "step 5.",    // no fraction digit
        "step inf",
        "step nan",
        "step 86400.5",              // over the limit
        "step 1234567890123456789",  // too many digits
        "until A visible 1",
        "until A active",
        "until A//B active 1",
        "tap /A",
        "tap A/",
        "press 1",
        "press 1 y",
        "touches -1",
        "touches 1.5",
        "touches 11",
        "tree A B",
        "scene now",
        "clock 3600",
        "clock +-5",
        "clock 2023-02-29T00:00:00",  // not a leap year
        "clock 2024-13-01T00:00:00",
        "clock 2024-01-01 00:00:00",
        "clock 2024-01-01T24:00:00",
        "ads sometimes",
        "ad finish maybe",
        "ad start reward",
        "store finish gem",
        "store finish gem later",
        "events all",
        "find \"unclosed",
        "find \"a\"b",
    };
    for (const char* line : bad) {
        const auto result = CommandParser::Parse(line);
        EXPECT_FALSE(result.command.has_value()) << line;
        EXPECT_FALSE(result.error.empty()) << line;
        // A refused line must not pass for a blank one, or a mistyped command would be skipped
        // without a word.
        EXPECT_FALSE(result.blank) << line;
    }
}

TEST(ObjectPathTest, SplitsNamesAndKeepsIndexSuffixes) {
    const auto path = ObjectPath::Parse("DialogChest/SkillItems[2]/Text");
    ASSERT_TRUE(path.has_value());
    // The bracketed index stays in the name as written; the path does not split it off as a
    // number.
    EXPECT_EQ(path->names(), (std::vector<std::string>{"DialogChest", "SkillItems[2]", "Text"}));
    EXPECT_EQ(path->ToString(), "DialogChest/SkillItems[2]/Text");
    // Every segment needs a name, so a leading, trailing or doubled slash is refused.
    for (const char* bad : {"", "/", "a//b", "/a", "a/"}) EXPECT_FALSE(ObjectPath::Parse(bad)) << bad;
}

TEST(ObjectPathTest, AnAtAndDigitsPickTheNthMatchAndAnythingElseIsPartOfTheName) {
    struct Case {
        const char* text;
        const char* name;
        std::optional<size_t> nth;
    };
    // Only the last at sign counts, and only with digits after it: "a@b@3" is the name "a@b" with
    // 3, while "mail@home" stays whole. An index of 0 is a real choice and differs from nullopt,
    // which means that none was given.
    for (const Case& c :
         {Case{"Enemy@2", "Enemy", 2}, Case{"Enemy@0", "Enemy", 0},
          Case{"mail@home", "mail@home", std::nullopt}, Case{"Enemy@", "Enemy@", std::nullopt},
          Case{"a@b@3", "a@b", 3}, Case{"SkillItems[2]@1", "SkillItems[2]", 1}}) {
        const auto path = ObjectPath::Parse(c.text);
        ASSERT_TRUE(path.has_value()) << c.text;
        EXPECT_EQ(path->segments()[0].name, c.name) << c.text;
        EXPECT_EQ(path->segments()[0].nth, c.nth) << c.text;
        // Writing the path out again must restore the text exactly, including an index of 0.
        EXPECT_EQ(path->ToString(), c.text);
    }
    // With the index taken off, "@1" and "a/@0" leave a segment without a name. The long number
    // does not fit in 64 bits, and it is refused rather than wrapped or taken as part of the name.
    for (const char* bad : {"@1", "a/@0", "Enemy@99999999999999999999999"})
        EXPECT_FALSE(ObjectPath::Parse(bad)) << bad;
}

}  // namespace
}  // namespace fletchwold
