/*
 * Checks the crafting dialog, where a chosen item gains a star by using up three other items and
 * some gems. A test fills the inventory, shows the dialog with or without a chosen item, taps
 * tiles as materials and presses the craft button. Payment, the new star and the removal of the
 * materials happen at the press; the animation that follows just reveals the result. Much of the
 * testing is therefore about what may happen during that animation, and about which message a
 * refused press gives.
 */
#include "menus/dialog_craft.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "menu_fixture.h"
#include "menus/armor_item.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_property_detail.h"

namespace fletchwold {
namespace {

class DialogCraftTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        craft_ = Dialogs().DialogCraft();
    }
    // Finds the tile by the item it shows, since positions in the list say nothing about which
    // item a test means.
    ArmorItem* TileOf(const std::shared_ptr<PropertyInfo>& item) {
        return MenuFixture::TileOf(craft_->ListArmorItems, item);
    }
    // An item without a tile counts as not offered, the same as one whose tile is hidden.
    bool Offered(const std::shared_ptr<PropertyInfo>& item) {
        ArmorItem* tile = TileOf(item);
        return tile && tile->gameObject()->activeSelf();
    }
    // Needs the item to have a tile: the lookup's result is used without a check.
    void Tap(const std::shared_ptr<PropertyInfo>& item) { TileOf(item)->Button->onClick().Invoke(); }
    float CraftAlpha() { return craft_->ButtonCraft->gameObject()->GetComponent<fw::CanvasGroup>()->alpha(); }
    // Compares pointers, not values, so another item with the same kind and stars does not pass
    // for this one.
    bool Owned(const std::shared_ptr<PropertyInfo>& item) {
        for (const auto& owned : Player().PropertyInfo) {
            if (owned == item) return true;
        }
        return false;
    }

    DialogCraft* craft_ = nullptr;
};

TEST_F(DialogCraftTest, WithATwoStarBowChosenOnlyTwoAndThreeStarBowsAreOffered) {
    auto chosen = AddItem(PropertyType::BOW, 2);
    auto sameStar = AddItem(PropertyType::BOW, 2);
    auto higher = AddItem(PropertyType::BOW, 3);
    auto lower = AddItem(PropertyType::BOW, 1);
    auto armor = AddItem(PropertyType::ARMOR, 2);
    auto ring = AddItem(PropertyType::RING, 3);
    // Same kind and enough stars, so being worn is the one thing that rules this bow out as
    // material.
    auto worn = AddItem(PropertyType::BOW, 3);
    worn->InUse = true;

    craft_->Show();
    // Before a choice is made everything is listed, the worn bow included, because a worn item may
    // itself be the one to evolve.
    for (const auto& item : {chosen, sameStar, higher, lower, armor, ring, worn}) EXPECT_TRUE(Offered(item));
    Tap(chosen);
    EXPECT_EQ(craft_->TextPrice->text(), "35");
    EXPECT_FALSE(Offered(chosen));
    EXPECT_TRUE(Offered(sameStar));
    EXPECT_TRUE(Offered(higher));
    for (const auto& item : {lower, armor, ring, worn}) EXPECT_FALSE(Offered(item));
}

TEST_F(DialogCraftTest, TheEvolutionComesWithThePaymentAndTheAnimationShowsItAfterAboutTwoSeconds) {
    auto chosen = AddItem(PropertyType::BOW, 1, 1.0f, 1.0f, 1.0f, 7);
    chosen->InUse = true;
    // One material has a higher star than the chosen bow; it is accepted and used up like the
    // others.
    std::vector<std::shared_ptr<PropertyInfo>> materials{
        AddItem(PropertyType::BOW, 1), AddItem(PropertyType::BOW, 2), AddItem(PropertyType::BOW, 1)};
    // The evolution of a one-star item costs 20 here, which leaves 10.
    Player().Gem = 30;
    craft_->Show(chosen);
    for (const auto& material : materials) Tap(material);
    EXPECT_TRUE(craft_->AvailCraft());
    EXPECT_FLOAT_EQ(CraftAlpha(), 1.0f);

    Click(craft_->ButtonCraft);
    // Paid and applied together, so a save at any moment of the animation holds both or neither.
    EXPECT_EQ(Player().Gem, 10);
    EXPECT_EQ(chosen->CharacterProperty.Star, 2);
    // The evolution changes the star but keeps the level and leaves the item worn; it is the same
    // object, so the pointer is still in the inventory.
    EXPECT_EQ(chosen->Level, 7);
    EXPECT_EQ(chosen->Rank, 1);
    EXPECT_TRUE(chosen->InUse);
    EXPECT_TRUE(Owned(chosen));
    for (const auto& material : materials) EXPECT_FALSE(Owned(material));
    EXPECT_EQ(Player().PropertyInfo.size(), 1u);
    EXPECT_FALSE(Shown(craft_->ButtonCraft));
    engine_.StepFrames(120);  // 2.0 s: the orb is still swelling
    EXPECT_FALSE(Shown(craft_->ArmorResult));
    // Adds up to 132 frames at 60 a second. The two checks fix the moment of the reveal to between
    // 2.0 and 2.2 seconds.
    engine_.StepFrames(12);  // 2.2 s
    EXPECT_TRUE(Shown(craft_->ArmorResult));
    EXPECT_EQ(craft_->ArmorResult->PropertyInfo, chosen);
    EXPECT_FALSE(Shown(craft_->GoUnknow));
    EXPECT_FALSE(craft_->IsCrafting());
}

TEST_F(DialogCraftTest, OnePaymentBuysOneEvolutionWhateverHappensDuringTheAnimation) {
    // Two crafts' worth of gems and of 2-star bows.
    auto chosen = AddItem(PropertyType::BOW, 2);
    // Four more bows where a craft takes three, so a second press would find gems and a bow to
    // work with.
    for (int i = 0; i < 4; ++i) AddItem(PropertyType::BOW, 2);
    auto other = AddItem(PropertyType::ARMOR, 0);
    Player().Gem = 100;
    craft_->Show(chosen);
    // The chosen bow was added first and stands at index 0, so indexes 1 to 3 are the materials.
    for (size_t i = 1; i < 4; ++i) Tap(Player().PropertyInfo[i]);
    const int price = DataManager::Instance().GetPriceCraft(2);
    Click(craft_->ButtonCraft);
    ASSERT_TRUE(craft_->IsCrafting());

    // The detail popup of another item opened and closed refreshes the dialog under the flight.
    Dialogs().DialogPropertyDetail()->Show(other);
    // Hiding the popup makes the dialog under it refresh, and that refresh must not bring the
    // craft button back while the craft is running.
    Dialogs().DialogPropertyDetail()->Hide();
    EXPECT_FALSE(Shown(craft_->ButtonCraft)) << "no second craft button while the first flies";
    Click(craft_->ButtonCraft);
    // Longer than the 2.2 seconds by which the result is shown, so anything the end of the
    // animation does has been done. Six items less three materials leave three.
    engine_.StepFrames(140);
    EXPECT_EQ(Player().Gem, 100 - price);
    EXPECT_EQ(chosen->CharacterProperty.Star, 3);
    EXPECT_EQ(Player().PropertyInfo.size(), 3u) << "the chosen bow, one bow left over and the armor";
}

TEST_F(DialogCraftTest, ReopeningDuringTheAnimationKeepsTheEvolutionAndAWorkingDialog) {
    auto chosen = AddItem(PropertyType::RING, 0);
    for (int i = 0; i < 3; ++i) AddItem(PropertyType::RING, 0);
    Player().Gem = 5;
    craft_->Show(chosen);
    for (size_t i = 1; i < 4; ++i) Tap(Player().PropertyInfo[i]);
    Click(craft_->ButtonCraft);
    // Leaves in the middle of the animation. The star was already added at the press, so reopening
    // finds one star and one item.
    Click(craft_->ButtonBack);
    craft_->Show(chosen);
    EXPECT_FALSE(craft_->IsCrafting());
    EXPECT_EQ(chosen->CharacterProperty.Star, 1);
    EXPECT_EQ(Player().PropertyInfo.size(), 1u);
    // Runs past the moment when the abandoned animation would have ended, to catch a late effect
    // on the reopened dialog.
    engine_.StepFrames(140);
    EXPECT_EQ(chosen->CharacterProperty.Star, 1) << "the animation's end adds nothing";
    EXPECT_TRUE(Shown(craft_->ArmorCraft)) << "the reopened dialog shows its choice";
    EXPECT_TRUE(Shown(craft_->ButtonCraft));
}

TEST_F(DialogCraftTest, TilesShowTheLevelOfAnItemUpgradedInTheDetailPopup) {
    auto item = AddItem(PropertyType::BOW, 1);
    Player().Gold = 100000;
    craft_->Show();
    ASSERT_EQ(TileOf(item)->TextLevel->text(), "Lvl 1");
    DialogPropertyDetail* detail = Dialogs().DialogPropertyDetail();
    detail->Show(item);
    Click(detail->ButtonUpgrade);
    // Closing the popup is what brings the tiles up to date; the crafting dialog is not shown
    // again in between.
    detail->Hide();
    EXPECT_EQ(TileOf(item)->TextLevel->text(), "Lvl 2");
}

TEST_F(DialogCraftTest, AFiveStarItemShowsEightyAndToastsMaxRank) {
    auto top = AddItem(PropertyType::ARMOR, 5);
    Player().Gem = 500;
    craft_->Show(top);
    EXPECT_EQ(craft_->TextPrice->text(), "80");
    // No materials are chosen, yet the message is about the rank: that check comes before the one
    // for an incomplete selection.
    Click(craft_->ButtonCraft);
    EXPECT_EQ(ToastText(), "Max Rank of Item!");
    EXPECT_EQ(Player().Gem, 500);
}

TEST_F(DialogCraftTest, AnIncompleteSelectionIsGreyedAndToasts) {
    auto chosen = AddItem(PropertyType::ARMOR, 0);
    auto first = AddItem(PropertyType::ARMOR, 0);
    auto second = AddItem(PropertyType::ARMOR, 0);
    // Plenty of gems, so the missing third material is the only reason left for the refusal.
    Player().Gem = 500;
    craft_->Show(chosen);
    Tap(first);
    Tap(second);
    // The button looks disabled but still takes the press, which is how the player gets to read
    // what is missing.
    EXPECT_FLOAT_EQ(CraftAlpha(), 0.4f);
    Click(craft_->ButtonCraft);
    EXPECT_EQ(ToastText(), "You must select 3 items same type and rank to evolution!");
    EXPECT_EQ(Player().Gem, 500);
}

TEST_F(DialogCraftTest, TooFewGemsIsTheOnlyMessageAndTheSelectionStays) {
    auto chosen = AddItem(PropertyType::ARMOR, 1);
    for (int i = 0; i < 3; ++i) AddItem(PropertyType::ARMOR, 1);
    // Short of the price of 20 with a complete selection, so gems alone stand in the way, and the
    // player can try again without choosing anew.
    Player().Gem = 10;
    craft_->Show(chosen);
    for (size_t i = 1; i < 4; ++i) Tap(Player().PropertyInfo[i]);
    Click(craft_->ButtonCraft);
    EXPECT_EQ(ToastText(), "Not enought gem");
    EXPECT_EQ(Player().Gem, 10);
    EXPECT_TRUE(craft_->AvailCraft());
    EXPECT_TRUE(Shown(craft_->ButtonCraft));
}

TEST_F(DialogCraftTest, TappingTheChosenTileEmptiesTheSelection) {
    auto chosen = AddItem(PropertyType::RING, 0);
    auto material = AddItem(PropertyType::RING, 0);
    auto armor = AddItem(PropertyType::ARMOR, 0);
    craft_->Show(chosen);
    Tap(material);
    // Pressing the chosen item's slot also gives back the material, and the filter by kind goes
    // with it: the armor is offered again.
    Click(craft_->ArmorCraft->Button);
    EXPECT_FALSE(Shown(craft_->ArmorCraft));
    EXPECT_FALSE(Shown(craft_->ArmorMaterial[0]));
    for (const auto& item : {chosen, material, armor}) EXPECT_TRUE(Offered(item));
}

TEST_F(DialogCraftTest, NothingDrawnLaterCoversTheResultPlacesQuestionMark) {
    craft_->Show();
    engine_.StepFrames(30);
    const fw::GameObject* unknown = craft_->GoUnknow.Get();
    ASSERT_TRUE(Shown(unknown));
    const glm::vec4 place = fw::UI::RectOf(unknown)->screenRect();
    // Siblings are drawn in list order, so just those after the question mark can cover it; the
    // flag turns on when the loop passes the mark.
    bool later = false;
    for (const auto& sibling : unknown->parentObject()->children()) {
        if (sibling.get() == unknown) {
            later = true;
            continue;
        }
        if (!later || !sibling->activeInHierarchy()) continue;
        const fw::RectTransform* rect = fw::UI::RectOf(sibling.get());
        if (!rect) continue;
        const glm::vec4 r = rect->screenRect();
        // The comparisons are strict, so rectangles that merely touch do not overlap: a place from
        // x 100 to 150 and a sibling starting at 150 pass.
        const bool overlaps =
            r.x < place.x + place.z && place.x < r.x + r.z && r.y < place.y + place.w && place.y < r.y + r.w;
        EXPECT_FALSE(overlaps) << sibling->name();
    }
}

}  // namespace
}  // namespace fletchwold
