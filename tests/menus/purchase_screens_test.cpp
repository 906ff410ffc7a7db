/*
 * Reports successful purchases to the game controller by product id and checks both what the
 * player receives and what happens on screen. The offer test has its dialog open, while the gem
 * test runs with no balance bar present.
 */
#include "core/purchase_screens.h"

#include "engine/object/installed.h"
#include "menu_fixture.h"
#include "menus/dialog_offer.h"

namespace fletchwold {
namespace {

using PurchaseScreensTest = MenuFixture;

TEST_F(PurchaseScreensTest, TheSuperOfferPurchaseClosesTheOfferDialogOnScreen) {
    DialogOffer* offer = Dialogs().DialogOffer();
    offer->Show();
    // Without an installed handler the purchase would have nothing to close the dialog through, so
    // this is checked before the purchase.
    ASSERT_NE(fw::Installed<PurchaseScreens>::Get(), nullptr);
    GameController::Instance()->PurchaseSuccess("fletchwold.product.superoffer");
    EXPECT_FALSE(Active(offer));
    EXPECT_TRUE(Preference::Instance().DataGame.IsPurchaseOffer);
    EXPECT_EQ(Player().PropertyInfo.size(), 3u);
}

TEST_F(PurchaseScreensTest, AGemPurchaseWithoutABalanceBarOnScreenIsGrantedAndShowsNothingElse) {
    const size_t dialogs = Dialogs().ListDialogs.size();
    // Fills the product list, whose first entry is read below. The gem total must equal that
    // entry's value, so the player starts with none.
    DataManager::Instance().InitPurchase();
    GameController::Instance()->PurchaseSuccess("fletchwold.package.gem.1");
    EXPECT_EQ(Player().Gem, DataManager::Instance().ProductInfo[0].Value);
    EXPECT_EQ(Dialogs().ListDialogs.size(), dialogs + 1);  // only the toast was made
}

}  // namespace
}  // namespace fletchwold
