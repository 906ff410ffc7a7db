/*
 * Builds the shop dialog: a top row of two free rewards and three chests, then a row of store
 * products and a row of gold packs. All measures, prices and captions are read once into a layout
 * object, which the card helpers take by reference. Each helper builds a card, adds the component
 * that runs it, fills in its data and widgets, and returns that component for the dialog's fields.
 * The corner balance is built before the cards, because the free rewards and gold packs are given
 * its currency icons.
 */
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
    // Both pointers refer to string literals, which last for the whole program; the caption comes
    // from the tunables and is kept as a copy.
    const char* name;
    const char* sprite;
    std::string caption;
    // Gems for the rare and legend chests.
    int price;
    // In seconds.
    int64_t freeTime;
};

/// A pack of gold for gems.
struct GoldPack {
    // What the pack costs, in gems.
    int price;
    // What the pack gives, in gold.
    int value;
};

/// The packs of the shop's tunables, as many as both lists give.
std::vector<GoldPack> GoldPacks(const Tunables& balance) {
    const std::vector<int> gems = balance.Integers("goldPackGems");
    const std::vector<int> gold = balance.Integers("goldPackGold");
    std::vector<GoldPack> packs;
    // Entries are paired by position and the longer list's extra ones are dropped: four gem prices
    // with three gold amounts make three packs. If either list is empty there are no packs, and
    // the shop's gold row is empty.
    for (size_t i = 0; i < gems.size() && i < gold.size(); ++i) packs.push_back({gems[i], gold[i]});
    return packs;
}

// The layout, the cards' insides and the balance values are in assets/Tunables/shop.json.
struct ShopLayout {
    // Has to stay the first member: members are initialised in the order they are declared, and
    // the ones below read their values through it. It is a reference, so the tunables must outlive
    // the layout.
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
    /// The size of the cards' texts: the least that still reads on a landscape phone.
    int cardFont = at.Integer("cardFont");
    /// The gem reward's amount per advertisement.
    int freeGems = at.Integer("freeGems");
    // The position in this array is the chest's type, which Chest uses as its index: 0 common, 1
    // rare, 2 legend.
    std::array<ChestOffer, 3> chests{{{"CommonChest", "common_closed", at.Text("commonChestCaption"),
                                       at.Integer("commonChestGold"), at.Integer("commonChestWaitSeconds")},
                                      {"RareChest", "rare_closed", at.Text("rareChestCaption"),
                                       at.Integer("rareChestGems"), at.Integer("rareChestWaitSeconds")},
                                      {"LegendChest", "legend_closed", at.Text("legendChestCaption"),
                                       at.Integer("legendChestGems"), at.Integer("legendChestWaitSeconds")}}};
    /// Every product of the store's table that the shop sells, the starter package included.
    int productTiles = 7;
    std::vector<GoldPack> goldPacks = GoldPacks(at);
};

// Lets the helpers below call Card directly; it hides nothing and adds nothing to the shared card.
fw::GameObject* Card(const std::string& name, fw::Transform* panel, const glm::vec2& size,
                     const glm::vec2& at) {
    return MenuWidgets::Card(name, panel, size, at);
}

/// The gold caption along the top of a card of the top row.
void Caption(fw::Transform* card, const ShopLayout& layout, const std::string& caption) {
    MenuWidgets::Label("Caption", card, layout.at.Vec2("cardCaptionSize"),
                       layout.at.Vec2("cardCaptionPosition"), caption, layout.cardFont, MenuWidgets::Gold())
        ->SetBold(true);
}

/// A wide button at the foot of a card of the top row, its texts laid in by the caller.
fw::Button* CardButton(const std::string& name, fw::Transform* card, const ShopLayout& layout,
                       const std::string& colour) {
    return MenuWidgets::LabelButton(name, card, layout.at.Vec2("cardButtonSize"),
                                    layout.at.Vec2("cardButtonPosition"), colour, "", layout.cardFont);
}

/// A green button that plays an advertisement for the card's prize: a film and "FREE", over a pale
/// shimmer when `flashing`.
fw::Button* FreeButton(const std::string& name, fw::Transform* card, const ShopLayout& layout,
                       bool flashing) {
    const Tunables& at = layout.at;
    fw::Button* button = CardButton(name, card, layout, "green");
    if (flashing) {
        // Added before the film icon and the text so that the shimmer lies beneath them. It is a
        // child of the button, so it also disappears with it.
        fw::Image* flash = MenuWidgets::Picture("FlashEfffect", button->transform(), at.Vec2("flashSize"),
                                                {0.0f, 0.0f}, "Sprites/Effects/flash");
        auto* pulse = flash->gameObject()->AddComponent<ColorYoyoEffect>();
        pulse->Speed = at.Number("flashPulseSpeed");
        // The colour is fixed at white and the tunables set just the alpha, which is how strong
        // the shimmer gets.
        pulse->ToColor = fw::Color{1.0f, 1.0f, 1.0f, at.Number("flashPulseAlpha")};
    }
    MenuWidgets::Picture("Video", button->transform(), at.Vec2("videoIconSize"), at.Vec2("videoIconPosition"),
                         "Sprites/UI/Icons/video");
    MenuWidgets::Label("Text", button->transform(), at.Vec2("freeTextSize"), at.Vec2("freeTextPosition"),
                       at.Text("freeText"), layout.cardFont)
        ->SetBold(true);
    return button;
}

// Builds one free reward card of the top row at the given x. Type 0 is gold and type 1 is gems,
// and the type chooses the object's name, the caption and the picture. The amount and the
// remaining count start as empty texts.
FreeRewardItem* FreeReward(fw::Transform* panel, const ShopLayout& layout, float x, int type,
                           BalanceGroup& balance) {
    const Tunables& at = layout.at;
    const bool gold = type == 0;
    fw::GameObject* card = Card(gold ? "FreeGold" : "FreeGem", panel, layout.cardSize, {x, layout.topRowY});
    auto* item = card->AddComponent<FreeRewardItem>();
    item->Type = type;
    // Both icons of the corner balance are passed on whatever the type, so the balance has to
    // exist before this is called and must live as long as the card.
    item->GoldIcon = balance.ImageGold;
    item->GemIcon = balance.ImageGem;
    fw::Transform* t = card->transform();
    Caption(t, layout, at.Text(gold ? "freeGoldCaption" : "freeGemsCaption"));
    MenuWidgets::Picture("Icon", t, at.Vec2("freeIconSize"), at.Vec2("cardPicturePosition"),
                         gold ? "Sprites/UI/Currency/gold" : "Sprites/UI/Currency/gem");
    item->TextValue = MenuWidgets::Label("TextValue", t, at.Vec2("freeValueSize"),
                                         at.Vec2("freeValuePosition"), "", layout.cardFont);
    item->TextValue->SetBold(true);
    // Clear of the button below it, descenders included ("Today's").
    item->TextRemain = MenuWidgets::Label("TextRemain", t, at.Vec2("freeRemainSize"),
                                          at.Vec2("freeRemainPosition"), "", layout.cardFont);
    item->Button = FreeButton("Button", t, layout, true);
    // A canvas group lets the button and everything on it be faded or blocked together, where
    // changing the button's picture would leave the film icon and text as they were.
    item->Button->gameObject()->AddComponent<fw::CanvasGroup>();
    // The gem amount is fixed by the tunables and can be set now; the gold amount is left unset
    // here.
    if (!gold) item->SetValue(layout.freeGems);
    return item;
}

// Builds one chest card of the top row. The type is used unchecked as an index into the layout's
// chests, so it must be 0, 1 or 2; it also decides whether the price is shown in gold or gems.
ChestItem* Chest(fw::Transform* panel, const ShopLayout& layout, float x, int type) {
    const Tunables& at = layout.at;
    const ChestOffer& offer = layout.chests[type];
    fw::GameObject* card = Card(offer.name, panel, layout.cardSize, {x, layout.topRowY});
    auto* chest = card->AddComponent<ChestItem>();
    chest->Type = type;
    // Passed on as it stands in the tunables; the stage scaling of the common chest's price is not
    // applied here, and the price text is left empty.
    chest->Price = offer.price;
    chest->FreeTime = offer.freeTime;
    fw::Transform* t = card->transform();
    Caption(t, layout, offer.caption);
    MenuWidgets::Picture("ImageChest", t, at.Vec2("chestPictureSize"), at.Vec2("cardPicturePosition"),
                         std::string("Sprites/UI/Chest/") + offer.sprite);
    // Two lines: the words, then the time left.
    chest->TextTime = MenuWidgets::Label("TextTime", t, at.Vec2("chestTimeSize"),
                                         at.Vec2("chestTimePosition"), "", layout.cardFont);
    // Type 0 is the one chest sold for gold, so it gets the orange button and the gold icon; the
    // others get blue and the gem.
    chest->ButtonBuy = CardButton("ButtonBuy", t, layout, type == 0 ? "orange" : "blue");
    MenuWidgets::Picture("Currency", chest->ButtonBuy->transform(), at.Vec2("chestCurrencySize"),
                         at.Vec2("chestCurrencyPosition"),
                         type == 0 ? "Sprites/UI/Currency/gold" : "Sprites/UI/Currency/gem");
    chest->TextPrice =
        MenuWidgets::Label("TextPrice", chest->ButtonBuy->transform(), at.Vec2("chestPriceSize"),
                           at.Vec2("chestPricePosition"), "", layout.cardFont);
    chest->TextPrice->SetBold(true);
    // Both buttons come from CardButton and so have the same place and size. They overlap while
    // both are active, so one has to be hidden to show the other. This one has no shimmer, unlike
    // the free rewards' button.
    chest->ButtonFree = FreeButton("ButtonFree", t, layout, false);
    return chest;
}

/// A small card of the lower rows, `field[index]` in a row of `count` centred at `y`: the currency's
/// picture, the amount and a button the caller lays the price into.
template <class Item>
Item* SmallCard(const std::string& field, fw::Transform* panel, const ShopLayout& layout, int index,
                int count, float y, const std::string& currency, const std::string& colour) {
    const Tunables& at = layout.at;
    // Centres the row on x 0 for odd and even counts alike. With smallStep 100, seven cards run
    // from -300 to 300 with index 3 at 0, and four cards stand at -150, -50, 50 and 150.
    const float x = layout.smallStep * (static_cast<float>(index) - 0.5f * static_cast<float>(count - 1));
    // The name carries the index, so the first product is "ProductItems[0]".
    fw::GameObject* card = Card(field + "[" + std::to_string(index) + "]", panel, layout.smallCard, {x, y});
    // Any component can be used as Item if it has the fields Id, TextValue and Button, which are
    // all this function sets; what differs between products and gold packs is added by the caller.
    auto* item = card->AddComponent<Item>();
    // The id is the place in the row, counted from 0, so reordering the cards changes which entry
    // each one stands for.
    item->Id = index;
    fw::Transform* t = card->transform();
    MenuWidgets::Picture("Icon", t, at.Vec2("smallIconSize"), at.Vec2("smallIconPosition"),
                         "Sprites/UI/Currency/" + currency);
    item->TextValue = MenuWidgets::Label("TextValue", t, at.Vec2("smallValueSize"),
                                         at.Vec2("smallValuePosition"), "", layout.cardFont);
    item->TextValue->SetBold(true);
    // The caption is empty because the caller adds its own price label as a child of this button.
    item->Button = MenuWidgets::LabelButton("Button", t, at.Vec2("smallButtonSize"),
                                            at.Vec2("smallButtonPosition"), colour, "", layout.cardFont);
    return item;
}

// Builds one store product: the shared small card with a gem picture and a gold button, plus a
// price label on that button. The price and the amount stay empty, and the Id set by SmallCard is
// what tells the products apart.
ProductItem* Product(fw::Transform* panel, const ShopLayout& layout, int index) {
    const Tunables& at = layout.at;
    auto* product = SmallCard<ProductItem>("ProductItems", panel, layout, index, layout.productTiles,
                                           layout.productsY, "gem", "gold");
    // Plain weight: "39.99 USD" in bold would not fit the tile.
    product->TextPrice =
        MenuWidgets::Label("TextPrice", product->Button->transform(), at.Vec2("productPriceSize"),
                           at.Vec2("productPricePosition"), "", layout.cardFont, MenuWidgets::Ink());
    return product;
}

// Builds one gold pack from the layout's list. The index is used unchecked, so it must be below
// the number of packs; the builder's loop takes its bound from the same list.
GoldProductItem* Gold(fw::Transform* panel, const ShopLayout& layout, int index, BalanceGroup& balance) {
    const Tunables& at = layout.at;
    auto* pack =
        SmallCard<GoldProductItem>("GoldProductItemps", panel, layout, index,
                                   static_cast<int>(layout.goldPacks.size()), layout.goldY, "gold", "blue");
    pack->Price = layout.goldPacks[index].price;
    pack->Value = layout.goldPacks[index].value;
    // Gold is what the pack pays out, so it is given the balance's gold icon, while the gem
    // picture on the button shows what it costs.
    pack->ImageCoin = balance.ImageGold;
    MenuWidgets::Picture("Gem", pack->Button->transform(), at.Vec2("goldPackGemSize"),
                         at.Vec2("goldPackGemPosition"), "Sprites/UI/Currency/gem");
    pack->TextPrice = MenuWidgets::Label("TextPrice", pack->Button->transform(), at.Vec2("goldPackPriceSize"),
                                         at.Vec2("goldPackPricePosition"), "", layout.cardFont);
    pack->TextPrice->SetBold(true);
    return pack;
}

fw::GameObject* BuildShop(fw::Transform* parent) {
    // Read anew for each dialog built and gone when this function returns, so components are given
    // copies of its numbers and do not keep the layout.
    const ShopLayout layout;
    auto* dialog = CreateDialogRoot<DialogShop>("DialogShop", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), layout.panelSize),
                           layout.panelSize, {0.0f, 0.0f}, "Sprites/UI/Frame/backdrop");
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    const Tunables& at = layout.at;
    const float titleX = at.Number("titleX");
    MenuWidgets::TitleRibbon(panel, layout.panelSize, at, "gold", at.Text("title"), titleX);
    // Hangs on the dialog's root and not on the panel, so it is placed apart from the cards. It
    // has to come before them, since its icons are passed to FreeReward and Gold.
    BalanceGroup* balance = MenuWidgets::CornerBalance(dialog->transform(), false);

    // The five cards of the top row stand at -2, -1, 0, 1 and 2 steps from the centre: with
    // cardStep 200 that is -400 to 400. The number after each x is the card's type.
    dialog->FreeGold = FreeReward(panel, layout, -2.0f * layout.cardStep, 0, *balance);
    dialog->FreeGem = FreeReward(panel, layout, -layout.cardStep, 1, *balance);
    dialog->CommonChest = Chest(panel, layout, 0.0f, 0);
    dialog->RareChest = Chest(panel, layout, layout.cardStep, 1);
    dialog->LegendChest = Chest(panel, layout, 2.0f * layout.cardStep, 2);
    // Items are added in index order, so an item's position in the dialog's list equals its Id;
    // the same holds for the gold packs below.
    for (int i = 0; i < layout.productTiles; ++i)
        dialog->ProductItems.emplace_back(Product(panel, layout, i));
    // The number of packs comes from the tunables, so this row grows or shrinks with the lists and
    // stays centred, with no change here.
    for (int i = 0; i < static_cast<int>(layout.goldPacks.size()); ++i) {
        dialog->GoldProductItemps.emplace_back(Gold(panel, layout, i, *balance));
    }
    dialog->ButtonClose = MenuWidgets::CloseButton(panel, layout.panelSize, at);
    return dialog->gameObject();
}
}  // namespace

// Makes the builder known under kTemplate; the shop can be instantiated by that name only after
// this has run.
void DialogShopTemplate::Register() { fw::Templates::Register(kTemplate, BuildShop); }

}  // namespace fletchwold
