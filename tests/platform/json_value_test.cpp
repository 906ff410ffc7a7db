/*
 * Checks by exact text how JSON values are written, read and built. Two tests go from value to
 * text, for string quoting and number formatting. The third parses text, dumps it and parses it
 * again, then reads typed values and feeds in malformed documents. The last builds a nested object
 * by hand and dumps it. No state passes between the tests.
 */
#include "platform/json/json_value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fletchwold {
namespace {

std::string Quoted(const std::string& text) {
    std::string out;
    JsonValue::AppendQuoted(out, text);
    return out;
}

TEST(JsonValueTest, EscapesWhatJsonRequires) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"a\"b", R"("a\"b")"},
        {"back\\slash", R"("back\\slash")"},
        {"line\nbreak\r\t", R"("line\nbreak\r\t")"},
        {std::string("nul\0x", 5), R"("nul\u0000x")"},
        {"\x01\x1f\x7f", R"("\u0001\u001f\u007f")"},
        {"<color=#FF0000>MAP</color>", "\"<color=#FF0000>MAP</color>\""},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xaf", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xaf\""},
        // Malformed UTF-8 never reaches the output: stray, overlong, surrogate and truncated bytes.
        {"\xff", R"("\ufffd")"},
        {"\xc0\xaf", R"("\ufffd\ufffd")"},
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
        {"ab\xe2\x82", R"("ab\ufffd\ufffd")"},
    };
    for (const auto& c : cases) EXPECT_EQ(Quoted(c.in), c.out);
}

TEST(JsonValueTest, WritesNumbersWithoutLocaleOrFloatNoise) {
    EXPECT_EQ(JsonValue(2.0).Dump(), "2.0");
    EXPECT_EQ(JsonValue(static_cast<double>(0.1f)).Dump(), "0.1");
    EXPECT_EQ(JsonValue(-0.5).Dump(), "-0.5");
    // The float 1/60 is slightly too large, so the product is about 2.0000001; the dump rounds
    // that away yet keeps the ".0".
    EXPECT_EQ(JsonValue(120.0 * (1.0f / 60.0f)).Dump(), "2.0");
    EXPECT_EQ(JsonValue(1.0 / 3.0).Dump(), "0.333333");
    EXPECT_EQ(JsonValue(std::nan("")).Dump(), "null");
    EXPECT_EQ(JsonValue(INFINITY).Dump(), "null");
    EXPECT_EQ(JsonValue::Number(1.0).Dump(), "1");
    EXPECT_EQ(JsonValue::Number(0.25).Dump(), "0.25");
    EXPECT_EQ(JsonValue(-7).Dump(), "-7");
}

TEST(JsonValueTest, ReadsWhatItWritesAndRefusesAnythingElseWhole) {
    const char* good[] = {
        R"({"ok":true,"n":-7,"r":0.5,"s":"a\"b\u00e9\ud83c\udfaf","list":[1,null,{}],"e":[]})",
        " \t\n[ 1 , 2 ]\r\n",
        "\"text\"",
        "1e3",
        "-0",
    };
    for (const char* text : good) {
        SCOPED_TRACE(text);
        const auto value = JsonValue::Parse(text);
        ASSERT_TRUE(value);
        // Two dumps are compared, not dump and source, because spacing and spellings such as 1e3
        // need not survive the first pass.
        EXPECT_EQ(JsonValue::Parse(value->Dump())->Dump(), value->Dump());
    }
    const auto object = JsonValue::Parse(good[0]);
    EXPECT_EQ(*object->Find("s")->AsString(), "a\"b\xc3\xa9\xf0\x9f\x8e\xaf");
    EXPECT_EQ(object->Find("n")->AsInteger(), -7);
    EXPECT_EQ(object->Find("r")->AsReal(), 0.5);
    // 0.5 has no integer form and gives nothing, while 120.0 below is whole and gives 120.
    EXPECT_EQ(object->Find("r")->AsInteger(), std::nullopt);
    EXPECT_EQ(object->Find("ok")->AsBool(), true);
    EXPECT_EQ(object->Find("ok")->AsString(), nullptr);
    EXPECT_EQ(JsonValue::Parse("120.0")->AsInteger(), 120);
    EXPECT_EQ(JsonValue::Parse("9223372036854775807")->AsInteger(), 9223372036854775807LL);
    EXPECT_EQ(JsonValue::Parse("9223372036854775808")->AsInteger(), std::nullopt) << "beyond 64 bits";

    // The brackets balance, so depth is the one reason to refuse this text.
    const std::string tooDeep =
        std::string(JsonValue::kMaxDepth + 2, '[') + std::string(JsonValue::kMaxDepth + 2, ']');
    const std::string bad[] = {
        "",    "{",        "{\"a\":1,}", "{\"a\":1,\"a\":2}", "[1 2]",       "01",    "1.",    ".5",    "+1",
        "tru", "\"a\nb\"", "\"\\x\"",    "\"\\ud83c\"",       "\"\\udfaf\"", "{} {}", "{1:2}", tooDeep, "NaN",
    };
    for (const std::string& text : bad) EXPECT_FALSE(JsonValue::Parse(text)) << text;
}

TEST(JsonValueTest, BuildsNestedAnswersInInsertionOrder) {
    JsonValue answer = JsonValue::Object();
    answer.Set("ok", true);
    answer.Set("name", "Canvas");
    // Set returns a reference to the stored value, so the pushes below show up in answer.
    JsonValue& children = answer.Set("children", JsonValue::Array());
    children.Push("A");
    children.Push(nullptr);
    answer.Set("empty", JsonValue::Object());
    // Setting an existing key replaces its value in place: "name" stays second.
    answer.Set("name", "Renamed");
    EXPECT_EQ(answer.Dump(), R"({"ok":true,"name":"Renamed","children":["A",null],"empty":{}})");
    EXPECT_EQ(answer.Find("missing"), nullptr);
    EXPECT_EQ(JsonValue::Array().Dump(), "[]");
}

}  // namespace
}  // namespace fletchwold
