/*
 * Checks the shop's chests, free rewards, gem products and gold packs through their labels and
 * buttons. SetUp fetches the dialog without opening it, so a test can first change saved times,
 * stages or products and then call Show, which refreshes the items. Purchases are checked against
 * the player's balances, and buying a chest opens the chest dialog. Waiting times follow the
 * device clock, which tests move with Advance; stepping frames gives the labels time to update.
 */
#include "menus/dialog_shop.h"

#include "core/moment.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu_fixture.h"
#include "menus/chest_item.h"
#include "menus/dialog_open_chest.h"
#include "menus/free_reward_item.h"
#include "menus/gold_product_item.h"
#include "menus/product_item.h"

namespace fletchwold {
namespace {

class DialogShopTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        shop_ = Dialogs().DialogShop();
    }
    // The free and buy buttons replace each other, so a chest showing both does not count as free.
    static bool FreeShown(const ChestItem& chest) {
        return chest.ButtonFree->gameObject()->activeSelf() && !chest.ButtonBuy->gameObject()->activeSelf();
    }
    // Opens stages 0 to last inclusive, which raises the shop's stage-scaled amounts.
    void OpenStagesUpTo(int last) {
        auto& stages = Preference::Instance().DataGame.ListStages;
        for (int i = 0; i <= last; ++i) stages[i].IsOpen = true;
    }

    DialogShop* shop_ = nullptr;
};

TEST_F(DialogShopTest, ANewPlayersChestsStartCountingWhenTheShopFirstOpens) {
    DataGame& game = Preference::Instance().DataGame;
    shop_->Show();
    EXPECT_EQ(game.TimeOpenNormalBox, Moment::TaggedNow());
    EXPECT_EQ(game.TimeOpenLegendBox, Moment::TaggedNow());
    const ChestItem& common = *shop_->CommonChest;
    EXPECT_FALSE(FreeShown(common));
    EXPECT_EQ(common.TextTime->text(), "Free chest in: <color=#A0EFFF>10:00</color>");
    EXPECT_EQ(shop_->RareChest->TextTime->text(), "Free chest in: <color=#A0EFFF>04H 00M</color>");

    // 599.7 s remain and the label drops the fraction, giving 09:59. The 61 frames, just over a
    // second, let the label refresh without moving the clock.
    Advance(0.3);
    engine_.StepFrames(61);
    EXPECT_EQ(common.TextTime->text(), "Free chest in: <color=#A0EFFF>09:59</color>");
}

TEST_F(DialogShopTest, FreeChestsFollowTheirWaitingTimesOnTheDeviceClock) {
    DataGame& game = Preference::Instance().DataGame;
    game.TimeOpenRareBox = 0;  // a free opening is waiting
    shop_->Show();
    EXPECT_TRUE(FreeShown(*shop_->RareChest));
    EXPECT_EQ(shop_->RareChest->TextTime->text(), "");
    EXPECT_FALSE(FreeShown(*shop_->CommonChest));

    // One second before the end the chest must still wait; the next Advance lands exactly on the
    // waiting time, which already counts as free.
    Advance(shop_->CommonChest->FreeTime - 1.0);
    engine_.StepFrames(61);
    EXPECT_FALSE(FreeShown(*shop_->CommonChest));
    EXPECT_EQ(shop_->CommonChest->TextTime->text(), "Free chest in: <color=#A0EFFF>00:01</color>");
    Advance(1.0);
    engine_.StepFrames(61);
    EXPECT_TRUE(FreeShown(*shop_->CommonChest));
    EXPECT_FALSE(FreeShown(*shop_->LegendChest));

    // A clock set back keeps the chest waiting, longer than its waiting time.
    game.TimeOpenLegendBox = Moment::EncodeTagged(Moment::LocalNow() + 3600LL * 10'000'000);
    // The opening now lies one hour ahead, 3600 s of 10,000,000 ticks, so the elapsed time is
    // negative and must not read as free.
    engine_.StepFrames(61);
    EXPECT_FALSE(FreeShown(*shop_->LegendChest));
}

TEST_F(DialogShopTest, TheCommonChestChargesTheStageScaledPriceItsLabelShows) {
    OpenStagesUpTo(25);
    shop_->Show();
    const int price = shop_->CommonChest->Price;
    // Stage 25 gives two steps of a tenth, and the division comes first: a price of 255 would
    // become 255 + 2 * 25 = 305, not 306.
    const int scaled = price + 2 * (price / 10);
    EXPECT_EQ(shop_->CommonChest->TextPrice->text(), std::to_string(scaled));
    Player().Gold = scaled - 1;
    Click(shop_->CommonChest->ButtonBuy);
    EXPECT_EQ(ToastText(), "Not enought gold");
    EXPECT_EQ(Player().Gold, scaled - 1);
    Player().Gold = scaled;
    Click(shop_->CommonChest->ButtonBuy);
    EXPECT_EQ(Player().Gold, 0);
    EXPECT_TRUE(Active(Dialogs().DialogOpenChest()));
}

TEST_F(DialogShopTest, TheGemChestsChargeTheirPriceInGems) {
    shop_->Show();
    const int price = shop_->LegendChest->Price;
    EXPECT_EQ(shop_->LegendChest->TextPrice->text(), std::to_string(price));
    Player().Gem = price;
    Click(shop_->LegendChest->ButtonBuy);
    EXPECT_EQ(Player().Gem, 0);
    EXPECT_TRUE(Active(Dialogs().DialogOpenChest()));
}

TEST_F(DialogShopTest, FreeRewardsShowTheirAmountAndTodaysCount) {
    shop_->Show();
    EXPECT_EQ(shop_->FreeGold->TextValue->text(), "+1000");
    EXPECT_EQ(shop_->FreeGold->TextRemain->text(), "Today's Left: <color=#A0EFFF>5</color>");
    OpenStagesUpTo(30);
    shop_->Show();
    // The base 1000 grows by a tenth for every ten stages: 1000 + 3 * 100 at stage 30.
    EXPECT_EQ(shop_->FreeGold->TextValue->text(), "+1300");

    Player().FreeGemCount = 0;
    // The count was set directly on the player, so the item has to be told to redraw.
    shop_->FreeGem->UpdateRemain();
    // With no rewards left the button is dimmed but must still take clicks, as the click below
    // brings the toast.
    EXPECT_FLOAT_EQ(shop_->FreeGem->Button->gameObject()->GetComponent<fw::CanvasGroup>()->alpha(), 0.4f);
    EXPECT_FALSE(shop_->FreeGem->Button->transform()->Find("FlashEfffect")->gameObject()->activeSelf());
    Click(shop_->FreeGem->Button);
    EXPECT_EQ(ToastText(), "Comeback tomorrow!");
}

TEST_F(DialogShopTest, ProductsShowTheirGemsAndTheFallbackPriceWithoutAStore) {
    // Prepares the product data that the items show, so it comes before Show.
    DataManager::Instance().InitPurchase();
    shop_->Show();
    ASSERT_FALSE(shop_->ProductItems.empty());
    EXPECT_EQ(shop_->ProductItems[0]->TextPrice->text(), "0.99 USD");
    EXPECT_EQ(shop_->ProductItems[0]->TextValue->text(),
              std::to_string(DataManager::Instance().ProductInfo[0].Value));
}

TEST_F(DialogShopTest, TheStarterPackageIsOnSale) {
    DataManager::Instance().InitPurchase();
    shop_->Show();
    // Asserted, since the next line indexes the seventh item.
    ASSERT_EQ(shop_->ProductItems.size(), 7u);
    const ProductItem& starter = *shop_->ProductItems[6];
    EXPECT_EQ(starter.ProductInfo.ProductId, "fletchwold.product.starter");
    EXPECT_EQ(starter.TextValue->text(), "1000");
    EXPECT_TRUE(starter.gameObject()->activeInHierarchy());
}

TEST_F(DialogShopTest, AGoldPackTradesGemsForGold) {
    shop_->Show();
    GoldProductItem& pack = *shop_->GoldProductItemps[1];
    EXPECT_EQ(pack.TextPrice->text(), std::to_string(pack.Price));
    Player().Gem = pack.Price - 1;
    Click(pack.Button);
    EXPECT_EQ(ToastText(), "Not enought gem");
    EXPECT_EQ(Player().Gold, 0);
    Player().Gem = pack.Price;
    Click(pack.Button);
    EXPECT_EQ(Player().Gem, 0);
    EXPECT_EQ(Player().Gold, pack.Value);
}

TEST_F(DialogShopTest, TheFreeRewardsCountLineStandsClearOfItsButton) {
    shop_->Show();
    engine_.StepFrames(30);
    for (const FreeRewardItem* item : {shop_->FreeGold.Get(), shop_->FreeGem.Get()}) {
        // Both are centred on their card, in its units; the text stands in the middle of its rectangle.
        const fw::Text& remain = *item->TextRemain;
        // Uses the height of the laid-out text, not of its rectangle. A centre at 20 with height
        // 30 puts the bottom at 5, which clears a button whose top is at 0.
        const float textBottom = remain.rectTransform()->anchoredPosition().y - 0.5f * remain.laidOutSize().y;
        const fw::RectTransform& button = *item->Button->GetComponent<fw::RectTransform>();
        const float buttonTop = button.anchoredPosition().y + 0.5f * button.rect().height;
        EXPECT_GE(textBottom, buttonTop) << remain.text();
    }
}

}  // namespace
}  // namespace fletchwold
