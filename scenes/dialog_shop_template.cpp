#include "scenes/dialog_shop_template.h"

#include <array>

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/balance_group.h"
#include "menus/chest_item.h"
#include "menus/dialog_shop.h"
#include "menus/free_reward_item.h"
#include "menus/gold_product_item.h"
#include "menus/product_item.h"
#include "presentation/color_yoyo_effect.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"
#include "scenes/tunables.h"

namespace fletchwold {

namespace {
/// A chest offer: its price (gold for the common one, before the stage scaling) and its waiting time.
struct ChestOffer {
    const char* name;
    const char* sprite;
    const char* caption;
    int price;
    int64_t freeTime;
};

/// A pack of gold for gems.
struct GoldPack {
    int price;
    int value;
};

/// The packs of the shop's tunables, as many as both lists give.
std::vector<GoldPack> GoldPacks(const Tunables& balance) {
    const std::vector<int> gems = balance.Integers("goldPackGems");
    const std::vector<int> gold = balance.Integers("goldPackGold");
    std::vector<GoldPack> packs;
    for (size_t i = 0; i < gems.size() && i < gold.size(); ++i) packs.push_back({gems[i], gold[i]});
    return packs;
}

// The layout and the balance values are in assets/Tunables/shop.json.
struct ShopLayout {
    const Tunables& at = Tunables::Of(DialogShopTemplate::kTunables);
    glm::vec2 panelSize = at.Vec2("panelSize");
    glm::vec2 cardSize = at.Vec2("cardSize");
    float cardStep = at.Number("cardStep");
    float topRowY = at.Number("topRowY");
    /// Narrow enough that a row of seven still fits inside the panel.
    glm::vec2 smallCard = at.Vec2("smallCardSize");
    float smallStep = at.Number("smallStep");
    float productsY = at.Number("productsY");
    float goldY = at.Number("goldY");
    /// The gem reward's amount per advertisement.
    int freeGems = at.Integer("freeGems");
    std::array<ChestOffer, 3> chests{{{"CommonChest", "common_closed", "COMMON",
                                       at.Integer("commonChestGold"), at.Integer("commonChestWaitSeconds")},
                                      {"RareChest", "rare_closed", "RARE", at.Integer("rareChestGems"),
                                       at.Integer("rareChestWaitSeconds")},
                                      {"LegendChest", "legend_closed", "LEGEND",
                                       at.Integer("legendChestGems"), at.Integer("legendChestWaitSeconds")}}};
    /// Every product of the store's table that the shop sells, the starter package included.
    int productTiles = 7;
    std::vector<GoldPack> goldPacks = GoldPacks(at);
};

/// The size of the cards' texts: the least that still reads on a landscape phone.
constexpr int kCardFont = 40;

fw::GameObject* Card(const std::string& name, fw::Transform* panel, const glm::vec2& size,
                     const glm::vec2& at) {
    return MenuWidgets::Card(name, panel, size, at);
}

FreeRewardItem* FreeReward(fw::Transform* panel, const ShopLayout& layout, float x, int type,
                           BalanceGroup& balance) {
    const bool gold = type == 0;
    fw::GameObject* card = Card(gold ? "FreeGold" : "FreeGem", panel, layout.cardSize, {x, layout.topRowY});
    auto* item = card->AddComponent<FreeRewardItem>();
    item->Type = type;
    item->GoldIcon = balance.ImageGold;
    item->GemIcon = balance.ImageGem;
    fw::Transform* t = card->transform();
    MenuWidgets::Label("Caption", t, {340.0f, 54.0f}, {0.0f, 155.0f}, gold ? "FREE GOLD" : "FREE GEMS",
                       kCardFont, MenuWidgets::Gold())
        ->SetBold(true);
    MenuWidgets::Picture("Icon", t, {110.0f, 110.0f}, {0.0f, 70.0f},
                         gold ? "Sprites/UI/Currency/gold" : "Sprites/UI/Currency/gem");
    item->TextValue = MenuWidgets::Label("TextValue", t, {300.0f, 54.0f}, {0.0f, -15.0f}, "", kCardFont);
    item->TextValue->SetBold(true);
    // Clear of the button below it, descenders included ("Today's").
    item->TextRemain = MenuWidgets::Label("TextRemain", t, {360.0f, 54.0f}, {0.0f, -68.0f}, "", kCardFont);
    item->Button =
        MenuWidgets::LabelButton("Button", t, {300.0f, 90.0f}, {0.0f, -140.0f}, "green", "", kCardFont);
    item->Button->gameObject()->AddComponent<fw::CanvasGroup>();
    fw::Image* flash = MenuWidgets::Picture("FlashEfffect", item->Button->transform(), {280.0f, 80.0f},
                                            {0.0f, 0.0f}, "Sprites/Effects/flash");
    auto* pulse = flash->gameObject()->AddComponent<ColorYoyoEffect>();
    pulse->Speed = 0.6f;
    pulse->ToColor = fw::Color{1.0f, 1.0f, 1.0f, 0.15f};
    MenuWidgets::Picture("Video", item->Button->transform(), {60.0f, 60.0f}, {-70.0f, 0.0f},
                         "Sprites/UI/Icons/video");
    MenuWidgets::Label("Text", item->Button->transform(), {160.0f, 60.0f}, {30.0f, 0.0f}, "FREE", kCardFont)
        ->SetBold(true);
    if (!gold) item->SetValue(layout.freeGems);
    return item;
}

ChestItem* Chest(fw::Transform* panel, const ShopLayout& layout, float x, int type) {
    const ChestOffer& offer = layout.chests[type];
    fw::GameObject* card = Card(offer.name, panel, layout.cardSize, {x, layout.topRowY});
    auto* chest = card->AddComponent<ChestItem>();
    chest->Type = type;
    chest->Price = offer.price;
    chest->FreeTime = offer.freeTime;
    fw::Transform* t = card->transform();
    MenuWidgets::Label("Caption", t, {340.0f, 54.0f}, {0.0f, 155.0f}, offer.caption, kCardFont,
                       MenuWidgets::Gold())
        ->SetBold(true);
    MenuWidgets::Picture("ImageChest", t, {140.0f, 110.0f}, {0.0f, 70.0f},
                         std::string("Sprites/UI/Chest/") + offer.sprite);
    // Two lines: the words, then the time left.
    chest->TextTime = MenuWidgets::Label("TextTime", t, {360.0f, 104.0f}, {0.0f, -42.0f}, "", kCardFont);
    chest->ButtonBuy = MenuWidgets::LabelButton("ButtonBuy", t, {300.0f, 90.0f}, {0.0f, -140.0f},
                                                type == 0 ? "orange" : "blue", "", kCardFont);
    MenuWidgets::Picture("Currency", chest->ButtonBuy->transform(), {56.0f, 56.0f}, {-80.0f, 0.0f},
                         type == 0 ? "Sprites/UI/Currency/gold" : "Sprites/UI/Currency/gem");
    chest->TextPrice = MenuWidgets::Label("TextPrice", chest->ButtonBuy->transform(), {170.0f, 60.0f},
                                          {30.0f, 0.0f}, "", kCardFont);
    chest->TextPrice->SetBold(true);
    chest->ButtonFree =
        MenuWidgets::LabelButton("ButtonFree", t, {300.0f, 90.0f}, {0.0f, -140.0f}, "green", "", kCardFont);
    MenuWidgets::Picture("Video", chest->ButtonFree->transform(), {60.0f, 60.0f}, {-70.0f, 0.0f},
                         "Sprites/UI/Icons/video");
    MenuWidgets::Label("Text", chest->ButtonFree->transform(), {160.0f, 60.0f}, {30.0f, 0.0f}, "FREE",
                       kCardFont)
        ->SetBold(true);
    return chest;
}

ProductItem* Product(fw::Transform* panel, const ShopLayout& layout, int index) {
    const float x =
        layout.smallStep * (static_cast<float>(index) - 0.5f * static_cast<float>(layout.productTiles - 1));
    fw::GameObject* card =
        Card("ProductItems[" + std::to_string(index) + "]", panel, layout.smallCard, {x, layout.productsY});
    auto* product = card->AddComponent<ProductItem>();
    product->Id = index;
    fw::Transform* t = card->transform();
    MenuWidgets::Picture("Icon", t, {90.0f, 90.0f}, {0.0f, 68.0f}, "Sprites/UI/Currency/gem");
    product->TextValue = MenuWidgets::Label("TextValue", t, {260.0f, 54.0f}, {0.0f, -15.0f}, "", kCardFont);
    product->TextValue->SetBold(true);
    product->Button =
        MenuWidgets::LabelButton("Button", t, {250.0f, 80.0f}, {0.0f, -80.0f}, "gold", "", kCardFont);
    // Plain weight: "39.99 USD" in bold would not fit the tile.
    product->TextPrice = MenuWidgets::Label("TextPrice", product->Button->transform(), {240.0f, 60.0f},
                                            {0.0f, 0.0f}, "", kCardFont, MenuWidgets::Ink());
    return product;
}

GoldProductItem* Gold(fw::Transform* panel, const ShopLayout& layout, int index, BalanceGroup& balance) {
    const int packs = static_cast<int>(layout.goldPacks.size());
    const float x = layout.smallStep * (static_cast<float>(index) - 0.5f * static_cast<float>(packs - 1));
    fw::GameObject* card =
        Card("GoldProductItemps[" + std::to_string(index) + "]", panel, layout.smallCard, {x, layout.goldY});
    auto* pack = card->AddComponent<GoldProductItem>();
    pack->Id = index;
    pack->Price = layout.goldPacks[index].price;
    pack->Value = layout.goldPacks[index].value;
    pack->ImageCoin = balance.ImageGold;
    fw::Transform* t = card->transform();
    MenuWidgets::Picture("Icon", t, {90.0f, 90.0f}, {0.0f, 68.0f}, "Sprites/UI/Currency/gold");
    pack->TextValue = MenuWidgets::Label("TextValue", t, {260.0f, 54.0f}, {0.0f, -15.0f}, "", kCardFont);
    pack->TextValue->SetBold(true);
    pack->Button =
        MenuWidgets::LabelButton("Button", t, {250.0f, 80.0f}, {0.0f, -80.0f}, "blue", "", kCardFont);
    MenuWidgets::Picture("Gem", pack->Button->transform(), {50.0f, 50.0f}, {-60.0f, 0.0f},
                         "Sprites/UI/Currency/gem");
    pack->TextPrice = MenuWidgets::Label("TextPrice", pack->Button->transform(), {140.0f, 60.0f},
                                         {30.0f, 0.0f}, "", kCardFont);
    pack->TextPrice->SetBold(true);
    return pack;
}

fw::GameObject* BuildShop(fw::Transform* parent) {
    const ShopLayout layout;
    auto* dialog = CreateDialogRoot<DialogShop>("DialogShop", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), layout.panelSize),
                           layout.panelSize, {0.0f, 0.0f}, "Sprites/UI/Frame/backdrop");
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    const float top = 0.5f * layout.panelSize.y;
    const Tunables& at = layout.at;
    const float titleX = at.Number("titleX");
    MenuWidgets::Picture("Ribbon", panel, at.Vec2("ribbonSize"), {titleX, top - at.Number("ribbonBelowTop")},
                         "Sprites/UI/Panel/ribbon_gold", true);
    MenuWidgets::Label("TextTitle", panel, at.Vec2("titleSize"), {titleX, top - at.Number("titleBelowTop")},
                       at.Text("title"), at.Integer("titleFont"), MenuWidgets::Ink())
        ->SetBold(true);
    BalanceGroup* balance = MenuWidgets::CornerBalance(dialog->transform(), false);

    dialog->FreeGold = FreeReward(panel, layout, -2.0f * layout.cardStep, 0, *balance);
    dialog->FreeGem = FreeReward(panel, layout, -layout.cardStep, 1, *balance);
    dialog->CommonChest = Chest(panel, layout, 0.0f, 0);
    dialog->RareChest = Chest(panel, layout, layout.cardStep, 1);
    dialog->LegendChest = Chest(panel, layout, 2.0f * layout.cardStep, 2);
    for (int i = 0; i < layout.productTiles; ++i)
        dialog->ProductItems.emplace_back(Product(panel, layout, i));
    for (int i = 0; i < static_cast<int>(layout.goldPacks.size()); ++i) {
        dialog->GoldProductItemps.emplace_back(Gold(panel, layout, i, *balance));
    }
    dialog->ButtonClose =
        MenuWidgets::IconButton("ButtonClose", panel, at.Number("closeSize"),
                                0.5f * layout.panelSize - glm::vec2(at.Number("closeInset")), "red", "close");
    return dialog->gameObject();
}
}  // namespace

void DialogShopTemplate::Register() { fw::Templates::Register(kTemplate, BuildShop); }

}  // namespace fletchwold
