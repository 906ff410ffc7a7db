/*
 * Buys tower upgrades through the dialog and checks the level, health, price and stars it shows
 * against a table. The stored level starts at 0 and is shown plus one. A click on the upgrade
 * button takes the labelled price from the player's gold, raises the stored level and redraws the
 * labels, or brings a toast when the gold falls short. The last test steps frames to follow the
 * pop of the changed labels.
 */
#include "menus/dialog_tower.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu_fixture.h"

namespace fletchwold {
namespace {

class DialogTowerTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        tower_ = Dialogs().DialogTower();
    }
    int StarsShown() const {
        int shown = 0;
        for (const auto& star : tower_->ImageStars) shown += star->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
    DialogTower* tower_ = nullptr;
};

TEST_F(DialogTowerTest, ANewGameShowsLevelOneFourHundredHealthPrice625AndOneStar) {
    tower_->Show();
    EXPECT_EQ(tower_->TextLevel->text(), "Level <color=#FFD56E>1</color>");
    EXPECT_EQ(tower_->TextHP->text(), "Tower HP: <color=#FFD56E>400</color>");
    EXPECT_EQ(tower_->TextPriceUpgrade->text(), "625");
    EXPECT_EQ(StarsShown(), 1);
}

TEST_F(DialogTowerTest, EachPurchaseRaisesTheLevelAlongThePriceTable) {
    struct Row {
        int stored;
        const char* level;
        const char* hp;
        const char* price;
        int stars;
    };
    // Rows must rise in stored level, as the loop below only climbs. Health is 400 plus 40 per
    // stored level, 2760 at 59. Stars start at one and gain one per ten stored levels up to six,
    // so 59 and 60 both show six.
    const Row rows[] = {
        {1, "2", "440", "687", 1},     {9, "10", "760", "1187", 1},   {10, "11", "800", "1500", 2},
        {59, "60", "2760", "8625", 6}, {60, "61", "2800", "9625", 6}, {75, "76", "3400", "12750", 6},
    };
    // If the gold ran out, the while loop would never end; 75 purchases at even 12,750 come to
    // 956,250.
    Player().Gold = 1'000'000;
    tower_->Show();
    int spent = 0;
    for (const Row& row : rows) {
        while (Player().TowerLevel < row.stored) {
            // Read before the click, which replaces the label with the next price.
            spent += std::stoi(tower_->TextPriceUpgrade->text());
            Click(tower_->ButtonUpgrade);
        }
        EXPECT_EQ(tower_->TextLevel->text(), "Level <color=#FFD56E>" + std::string(row.level) + "</color>");
        EXPECT_EQ(tower_->TextHP->text(), "Tower HP: <color=#FFD56E>" + std::string(row.hp) + "</color>");
        EXPECT_EQ(tower_->TextPriceUpgrade->text(), row.price) << row.stored;
        EXPECT_EQ(StarsShown(), row.stars) << row.stored;
    }
    EXPECT_EQ(Player().Gold, 1'000'000 - spent);
}

TEST_F(DialogTowerTest, TooLittleGoldToastsAndLeavesTheLevel) {
    // One short of the first price, 625.
    Player().Gold = 624;
    tower_->Show();
    Click(tower_->ButtonUpgrade);
    EXPECT_EQ(ToastText(), "Not enought gold");
    EXPECT_EQ(Player().TowerLevel, 0);
    EXPECT_EQ(Player().Gold, 624);
    EXPECT_EQ(tower_->TextPriceUpgrade->text(), "625");
    EXPECT_EQ(tower_->TextLevel->transform()->localScale().x, 1.0f) << "nothing pops without an upgrade";
}

TEST_F(DialogTowerTest, AnUpgradePopsTheLevelAndHealthThatSettleBackToTheirSize) {
    Player().Gold = 1000;
    tower_->Show();
    engine_.StepFrames(30);
    Click(tower_->ButtonUpgrade);
    // Two frames catch the labels while still enlarged; 30 more let them settle.
    engine_.StepFrames(2);
    EXPECT_GT(tower_->TextLevel->transform()->localScale().x, 1.1f);
    EXPECT_GT(tower_->TextHP->transform()->localScale().x, 1.1f);
    engine_.StepFrames(30);
    EXPECT_FLOAT_EQ(tower_->TextLevel->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(tower_->TextHP->transform()->localScale().x, 1.0f);
}

}  // namespace
}  // namespace fletchwold
