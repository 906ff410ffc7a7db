/*
 * Checks how Text lays out a 300 x 200 label: tags become styled segments, words wrap at the
 * width, and best fit picks a font size. The tests change settings and then read layout(), which
 * has to reflect the latest values.
 */
#include "engine/ui/text.h"

#include "engine/resources/resources.h"
#include "tests/engine/ui/ui_fixture.h"

namespace fw {
namespace {

class TextTest : public UiFixture {
  protected:
    TextTest() {
        Resources::SetRoot(FW_ASSETS_DIR);
        GameObject* o = UI::CreateObject("Label", canvasObject->transform());
        UI::RectOf(o)->SetSizeDelta({300, 200});
        text = o->AddComponent<Text>();
    }
    // Joins the segments of each line and ends the line with a bar, so line breaks and trailing
    // spaces can be checked in one string.
    std::string Drawn() const {
        std::string all;
        for (const auto& line : text->layout().lines()) {
            for (const auto& segment : line.segments) all += segment.style.text;
            all += '|';
        }
        return all;
    }
    Text* text = nullptr;
};

TEST_F(TextTest, TagsBecomeStylingAndTheRawStringIsKept) {
    const std::string raw = "Made <color=#A0EFFF><size=32>7</size></color> head shots";
    text->SetText(raw);
    text->SetFontSize(20);
    EXPECT_EQ(text->text(), raw);
    EXPECT_EQ(Drawn(), "Made 7 head shots|");
    const auto& segments = text->layout().lines()[0].segments;
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_TRUE(segments[1].style.hasColor);
    EXPECT_EQ(segments[1].style.size, 32);
    // A segment without a size tag takes the widget's own font size.
    EXPECT_EQ(segments[0].style.size, 20);
    EXPECT_GT(text->layout().lines()[0].height, 32.0f) << "the tall digit sets the line height";
}

TEST_F(TextTest, WrapsBetweenWordsWithinTheWidth) {
    text->SetFontSize(30);
    text->SetText("You must select 3 items same type and rank to evolution!");
    EXPECT_GT(text->layout().lines().size(), 1u);
    for (const auto& line : text->layout().lines()) EXPECT_LE(line.width, 300.0f);
    EXPECT_EQ(Drawn().find(" |"), std::string::npos) << "no line ends in the space it broke at";
    // This field is written directly, without a setter, so layout() itself has to notice the new
    // value.
    text->wrap = false;
    EXPECT_EQ(text->layout().lines().size(), 1u);
    // A newline in the text still breaks the line with wrapping off.
    text->SetText("a\nb");
    EXPECT_EQ(Drawn(), "a|b|");
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFits) {
    text->SetText("A long label that cannot fit at forty units in this box at all");
    text->bestFit = true;
    text->bestFitMinSize = 8;
    text->bestFitMaxSize = 40;
    const int size = text->resolvedFontSize();
    // A size below 40 shows that the text really had to shrink; its height is then checked against
    // the 200-unit box.
    EXPECT_LT(size, 40);
    EXPECT_GE(size, 8);
    EXPECT_LE(text->laidOutSize().y, 200.0f);
}

}  // namespace
}  // namespace fw
