/*
 * Checks the equipment dialog together with the item detail popup it opens. Tests put items
 * straight into the player's inventory, show the dialog, then press tiles, slots or buttons and
 * compare three places that must agree: the item's InUse flag, the slot that displays it and the
 * visibility of its tile in the list. Upgrades and evolution go through the detail popup, whose
 * buttons depend on the item's level and stars and on whether the equipment dialog is open. The
 * last tests measure scrolling and text layout, so they step frames before reading rectangles.
 */
#include "menus/dialog_armor.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "menu_fixture.h"
#include "menus/armor_item.h"
#include "menus/dialog_craft.h"
#include "menus/dialog_property_detail.h"

namespace fletchwold {
namespace {

class DialogArmorTest : public MenuFixture {
  protected:
    // Both dialogs come from the fixture's registry, so the popup that a tile opens is the same
    // object the tests inspect through detail_.
    void SetUp() override {
        MenuFixture::SetUp();
        armor_ = Dialogs().DialogArmor();
        detail_ = Dialogs().DialogPropertyDetail();
    }
    ArmorItem* TileOf(const std::shared_ptr<PropertyInfo>& item) {
        return MenuFixture::TileOf(armor_->ListArmorItems, item);
    }
    // One button serves both directions, so its label is what tells whether a press would put the
    // item on or take it off.
    std::string EquipLabel() {
        return detail_->ButtonEquip->gameObject()->GetComponentInChildren<fw::Text>(true)->text();
    }
    /// Sets the growth per level of `item`.
    static void Growth(PropertyInfo& item, float damage, float hp, float mana) {
        item.CharacterProperty.InscreaseBonusDamage = damage;
        item.CharacterProperty.InscreaseBonusHp = hp;
        item.CharacterProperty.InscreaseBonusMana = mana;
    }

    DialogArmor* armor_ = nullptr;
    DialogPropertyDetail* detail_ = nullptr;
};

// With no items there are no bonuses, so the totals 80, 20 and 90 are the player's own base
// values.
TEST_F(DialogArmorTest, AnEmptyInventoryShowsNoTilesThreeEmptySlotsAndTheBaseTotals) {
    armor_->Show();
    EXPECT_TRUE(armor_->ListArmorItems.empty());
    EXPECT_FALSE(Shown(armor_->Armor));
    EXPECT_FALSE(Shown(armor_->Bow));
    EXPECT_FALSE(Shown(armor_->Ring));
    EXPECT_EQ(armor_->TextHP->text(), "80");
    EXPECT_EQ(armor_->TextDamage->text(), "20");
    EXPECT_EQ(armor_->TextMana->text(), "90");
}

TEST_F(DialogArmorTest, ClosingTheDialogLetsGoOfItsTilesAndOpeningListsThemAgain) {
    // Twelve items spread over the three kinds and over stars 0 to 5, so the list is rebuilt from
    // a mixed inventory.
    for (int i = 0; i < 12; ++i) AddItem(static_cast<PropertyType>(i % 3), i % 6);
    armor_->Show();
    engine_.StepFrames(1);
    ASSERT_EQ(armor_->ListArmorItems.size(), 12u);
    // A Ref tests false once its object is destroyed, which a raw pointer could not show; that is
    // how the test tells destroyed tiles from hidden ones.
    const fw::Ref<ArmorItem> tile = armor_->ListArmorItems.front();
    armor_->Hide();
    engine_.StepFrames(1);
    EXPECT_TRUE(armor_->ListArmorItems.empty());
    EXPECT_FALSE(tile) << "destroyed with its labels and their textures";
    EXPECT_EQ(armor_->PropertyParent->childCount(), 0);
    armor_->Show();
    EXPECT_EQ(armor_->ListArmorItems.size(), 12u);
}

TEST_F(DialogArmorTest, AFullInventoryIsListedAPageAtATimeAsItIsScrolledDown) {
    // Ten more than one page, so the first page is full and the second is not.
    const size_t items = DialogArmor::kTilesPerPage + 10;
    std::shared_ptr<PropertyInfo> last;
    for (size_t i = 0; i < items; ++i) last = AddItem(PropertyType::RING, 0);
    last->InUse = true;  // worn, and listed after the first page
    armor_->Show();
    engine_.StepFrames(1);
    EXPECT_EQ(armor_->ListArmorItems.size(), DialogArmor::kTilesPerPage);
    ASSERT_TRUE(Shown(armor_->Ring)) << "the worn ring is in its slot before its tile is built";
    EXPECT_EQ(armor_->Ring->PropertyInfo, last);

    auto* scroll = armor_->PropertyParent->parent()->gameObject()->GetComponent<fw::ScrollRect>();
    // Position 0 is the bottom of the list and 1 the top; reaching the bottom is what makes the
    // dialog build the remaining tiles.
    scroll->SetNormalizedPosition({0.0f, 0.0f});
    engine_.StepFrames(2);
    ASSERT_EQ(armor_->ListArmorItems.size(), items);
    EXPECT_FALSE(TileOf(last)->gameObject()->activeSelf()) << "a worn item's tile stays out of the list";
}

TEST_F(DialogArmorTest, EquippingABowWhileAnotherIsWornSwapsThem) {
    auto worn = AddItem(PropertyType::BOW, 1);
    worn->InUse = true;
    auto other = AddItem(PropertyType::BOW, 1);
    armor_->Show();
    ASSERT_TRUE(Shown(armor_->Bow));
    EXPECT_EQ(armor_->Bow->PropertyInfo, worn);
    EXPECT_FALSE(TileOf(worn)->gameObject()->activeSelf());

    // The tile opens the popup and leaves both items as they are; the swap happens on the equip
    // button.
    TileOf(other)->Button->onClick().Invoke();
    ASSERT_TRUE(Active(detail_));
    EXPECT_EQ(EquipLabel(), "EQUIP");
    Click(detail_->ButtonEquip);

    EXPECT_FALSE(Active(detail_));
    // One bow can be worn at a time, so equipping the second must clear the flag of the first, and
    // their tiles trade visibility.
    EXPECT_FALSE(worn->InUse);
    EXPECT_TRUE(other->InUse);
    EXPECT_EQ(armor_->Bow->PropertyInfo, other);
    EXPECT_TRUE(TileOf(worn)->gameObject()->activeSelf());
    EXPECT_FALSE(TileOf(other)->gameObject()->activeSelf());
}

TEST_F(DialogArmorTest, TheEquipButtonOfAWornItemTakesItOff) {
    auto ring = AddItem(PropertyType::RING, 0);
    ring->InUse = true;
    armor_->Show();
    // A worn item's tile is hidden from the list, so the popup is opened from the slot instead.
    Click(armor_->Ring->Button);
    EXPECT_EQ(EquipLabel(), "UNEQUIP");
    Click(detail_->ButtonEquip);
    EXPECT_FALSE(ring->InUse);
    EXPECT_FALSE(Shown(armor_->Ring));
    EXPECT_TRUE(TileOf(ring)->gameObject()->activeSelf());
}

TEST_F(DialogArmorTest, AutomaticChoiceTakesTheHighestStarThenTheScoreOfItsKind) {
    // Rings are scored at their level: the weaker ring at a high level wins.
    auto ringBase = AddItem(PropertyType::RING, 3, 5.0f, 5.0f, 5.0f, 0);
    // Base 4 with growth 0.1 over 20 levels outscores base 5 at level 0, so this ring wins only if
    // the level is counted.
    auto ringLevelled = AddItem(PropertyType::RING, 3, 4.0f, 4.0f, 4.0f, 20);
    Growth(*ringBase, 0.1f, 0.1f, 0.1f);
    Growth(*ringLevelled, 0.1f, 0.1f, 0.1f);
    // Bows by base values alone: the higher level does not win by itself.
    auto bowBase = AddItem(PropertyType::BOW, 3, 5.0f, 5.0f, 5.0f, 0);
    // Growth of 1.0 over 25 levels would easily beat base 5 if levels counted for bows; with base
    // values alone 4 loses to 5.
    auto bowLevelled = AddItem(PropertyType::BOW, 3, 4.0f, 4.0f, 4.0f, 25);
    Growth(*bowLevelled, 1.0f, 1.0f, 1.0f);
    // A higher star beats any score; on equal star and score the first met wins.
    auto armorStrong = AddItem(PropertyType::ARMOR, 1, 50.0f, 50.0f, 50.0f);
    // Two stars with values of 1 must beat one star with values of 50. The next armor is its
    // equal, so the order in the inventory decides between them.
    auto armorFirst = AddItem(PropertyType::ARMOR, 2, 1.0f, 1.0f, 1.0f);
    auto armorSecond = AddItem(PropertyType::ARMOR, 2, 1.0f, 1.0f, 1.0f);
    // Worn beforehand, so the automatic choice also has to take an item off, not just fill empty
    // slots.
    armorStrong->InUse = true;
    armor_->Show();

    Click(armor_->ButtonAutoEquip);
    EXPECT_TRUE(ringLevelled->InUse);
    EXPECT_FALSE(ringBase->InUse);
    EXPECT_TRUE(bowBase->InUse);
    EXPECT_FALSE(bowLevelled->InUse);
    EXPECT_TRUE(armorFirst->InUse);
    EXPECT_FALSE(armorSecond->InUse);
    EXPECT_FALSE(armorStrong->InUse);
    EXPECT_EQ(armor_->Armor->PropertyInfo, armorFirst);
}

TEST_F(DialogArmorTest, AutomaticChoiceWithoutARingLeavesItsSlotEmpty) {
    AddItem(PropertyType::BOW, 0);
    armor_->Show();
    Click(armor_->ButtonAutoEquip);
    EXPECT_TRUE(Shown(armor_->Bow));
    EXPECT_FALSE(Shown(armor_->Ring));
    EXPECT_FALSE(Shown(armor_->Armor));
}

TEST_F(DialogArmorTest, AnUpgradeWithTooLittleGoldToastsAndChangesNothing) {
    auto item = AddItem(PropertyType::ARMOR, 0);
    // One gold short of the price of 250, the closest amount that must still be refused.
    Player().Gold = 249;
    armor_->Show();
    detail_->Show(item);
    EXPECT_EQ(detail_->TextPriceUpgrade->text(), "250");
    Click(detail_->ButtonUpgrade);
    EXPECT_EQ(ToastText(), "Not enought gold");
    EXPECT_EQ(item->Level, 0);
    EXPECT_EQ(Player().Gold, 249);
    // Levels are stored from 0 and shown from 1, so the untouched level 0 reads as 1.
    EXPECT_EQ(detail_->TextLevel->text(), "Level <color=#FFD56E>1</color>/10");
}

TEST_F(DialogArmorTest, TheLastUpgradeOfARankShowsTheCapAndOffersEvolution) {
    // Stored level 8 is shown as 9, so a single upgrade reaches the cap of 10 for this item.
    auto item = AddItem(PropertyType::BOW, 0, 1.0f, 1.0f, 1.0f, 8);
    Player().Gold = 10'000;
    armor_->Show();
    detail_->Show(item);
    // The price is asked for before the click, while the item is still at level 8; afterwards it
    // would be the wrong level to compare with.
    const int price = DataManager::Instance().GetPriceUpgrade(8, 0);
    Click(detail_->ButtonUpgrade);
    EXPECT_EQ(item->Level, 9);
    EXPECT_EQ(Player().Gold, 10'000 - price);
    EXPECT_EQ(detail_->TextLevel->text(), "Level <color=#FFD56E>10</color>/10");
    EXPECT_EQ(detail_->TextUpgrade->text(), "MAX LEVEL IN THIS RANK!");
    EXPECT_FALSE(Shown(detail_->ButtonUpgrade));
    EXPECT_TRUE(Shown(detail_->ButtonEvolution));
}

// The two reasons are tested apart: the five-star item is shown with the equipment dialog open,
// and the one-star item, which has stars left to gain, after that dialog is hidden.
TEST_F(DialogArmorTest, EvolutionIsNotOfferedForFiveStarsNorOutsideTheEquipmentDialog) {
    auto top = AddItem(PropertyType::RING, 5, 1.0f, 1.0f, 1.0f, 59);
    auto capped = AddItem(PropertyType::RING, 1, 1.0f, 1.0f, 1.0f, 19);
    armor_->Show();
    detail_->Show(top);
    EXPECT_FALSE(Shown(detail_->ButtonEvolution));
    detail_->Hide();
    armor_->Hide();
    detail_->Show(capped);
    EXPECT_FALSE(Shown(detail_->ButtonEvolution));
}

TEST_F(DialogArmorTest, EvolutionTakesTheItemToCraftingAlreadyChosen) {
    // Stored level 29 is shown as 30; at this level a two-star item has its evolution button to
    // press.
    auto item = AddItem(PropertyType::ARMOR, 2, 1.0f, 1.0f, 1.0f, 29);
    armor_->Show();
    detail_->Show(item);
    Click(detail_->ButtonEvolution);
    EXPECT_FALSE(Active(armor_));
    DialogCraft* craft = Dialogs().DialogCraft();
    EXPECT_TRUE(Active(craft));
    EXPECT_EQ(craft->ArmorCraft->PropertyInfo, item);
}

TEST_F(DialogArmorTest, TheInventoryScrollsWhenItHoldsMoreItemsThanFit) {
    for (int i = 0; i < 40; ++i) AddItem(static_cast<PropertyType>(i % 3), i % 6);
    armor_->Show();
    engine_.StepFrames(1);  // the grid lays its tiles out
    fw::RectTransform* content = armor_->PropertyParent.Get();
    auto* scroll = content->parent()->gameObject()->GetComponent<fw::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->vertical);
    EXPECT_FALSE(scroll->horizontal);
    // The part of the content that does not fit in the viewport. Scrolling from top to bottom must
    // move the content by this much: content 900 high in a viewport of 600 moves by 300.
    const float overflow = content->rect().height - scroll->viewport()->rect().height;
    ASSERT_GT(overflow, 0.0f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);  // the top of the list first

    const float top = content->anchoredPosition().y;
    scroll->SetNormalizedPosition({0.0f, 0.0f});
    EXPECT_NEAR(content->anchoredPosition().y - top, overflow, 0.5f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.0f);
}

TEST_F(DialogArmorTest, TheDetailsStatCaptionsAndValuesStandInsideTheirCard) {
    detail_->Show(AddItem(PropertyType::ARMOR, 0));
    // The popup's opening has to play out before its screen rectangles are measured.
    engine_.StepFrames(30);
    const fw::Transform* panel = detail_->TextHP->transform()->parent();
    // The rectangle is x, y, width, height, so its right edge is x + z.
    const glm::vec4 card = fw::UI::RectOf(panel->Find("StatsBack")->gameObject())->screenRect();
    for (const char* name : {"CaptionHP", "CaptionDMG", "CaptionMana", "TextHP", "TextDMG", "TextMana"}) {
        const fw::Text* text = panel->Find(name)->gameObject()->GetComponent<fw::Text>();
        const glm::vec4 rect = fw::UI::RectOf(text->gameObject())->screenRect();
        // Left-aligned: the drawn text starts at the rectangle's left edge.
        EXPECT_GE(rect.x, card.x) << name;
        // The laid-out width is in the text's own units, so it is scaled by screen width over
        // local width. A text 80 wide in a rectangle 200 wide that covers 100 on screen is drawn
        // 40 wide.
        EXPECT_LE(rect.x + text->laidOutSize().x * rect.z / text->rectTransform()->rect().width,
                  card.x + card.z)
            << name;
    }
}

}  // namespace
}  // namespace fletchwold
