/*
 * Lets the player choose an item and three materials, then pays for and applies the upgrade.
 * _propertyCraft and _propertyMaterial hold the selection; taps change them and RefeshInfo redraws
 * tiles, price and button from them. RequestCraft makes the checks and the payment, BeginCraft
 * changes the inventory and starts the orbs, and CraftDone shows the result and rebuilds the list.
 * _isCraft is set between the last two and blocks taps and further crafts.
 */
#include "menus/dialog_craft.h"

#include <utility>

#include "battle/player_ui.h"
#include "core/data_manager.h"
#include "core/data_resources.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "core/text_data.h"
#include "core/toast_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/armor_item.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_property_detail.h"
#include "menus/main_controller.h"
#include "menus/menu_services.h"
#include "menus/pop_effect.h"

namespace fletchwold {

namespace {
// Orb timeline, in seconds from the press.
constexpr float kOrbWait = 0.5f;
constexpr float kOrbFlight = 1.0f;
// Counted once for a material's orb and twice for the chosen item's: 0.5 + 1.0 + 0.3 = 1.8 s
// against 2.1 s, so the material orbs are gone before CraftDone runs.
constexpr float kOrbGrow = 0.3f;
constexpr float kOrbSwell = 3.0f;
constexpr float kOrbFlash = 15.0f;
constexpr float kTileShrink = 0.3f;
// The craft button while the selection is incomplete.
constexpr float kDimmedAlpha = 0.4f;

PlayerInfo& Player() { return Preference::Instance().DataGame.PlayerInfo; }

void SetVisible(const fw::Ref<ArmorItem>& tile, bool visible) {
    if (tile) tile->gameObject()->SetActive(visible);
}

/// Draws `item` in `tile` at full size and shows it.
void ShowIn(const fw::Ref<ArmorItem>& tile, const std::shared_ptr<PropertyInfo>& item) {
    if (!tile) return;
    tile->SetInfo(item);
    // BeginCraft shrinks the selection tiles to nothing; without this reset they would stay
    // invisible at the next choice.
    tile->transform()->SetLocalScale(glm::vec3(1.0f));
    tile->gameObject()->SetActive(true);
}

bool OnScreen(const fw::Ref<ArmorItem>& tile) { return tile && tile->gameObject()->activeInHierarchy(); }
}  // namespace

fletchwold::DialogCraft* DialogManager::DialogCraft() { return Dialog(_dialogCraft, CraftPrefab); }

void DialogCraft::Awake() {
    TDialog::Awake();
    fw::Ref<DialogCraft> self(this);
    if (ButtonBack)
        ButtonBack->onClick().AddListener([self] {
            if (self) self->Hide();
        });
    if (ArmorCraft && ArmorCraft->Button)
        ArmorCraft->Button->onClick().AddListener([self] {
            if (!self || self->_isCraft) return;
            // The materials were picked to suit the chosen item, so they go with it.
            self->ClearSelection();
            self->RefeshInfo();
        });
    for (int i = 0; i < MaterialCount; ++i) {
        if (!ArmorMaterial[i] || !ArmorMaterial[i]->Button) continue;
        ArmorMaterial[i]->Button->onClick().AddListener([self, i] {
            if (!self || self->_isCraft) return;
            // Frees this place alone; TapTile puts the next tapped item into the first gap.
            self->_propertyMaterial[i] = nullptr;
            self->RefeshInfo();
        });
    }
    if (ButtonCraft)
        ButtonCraft->onClick().AddListener([self] {
            if (self) self->RequestCraft();
        });
    if (ArmorResult && ArmorResult->Button)
        ArmorResult->Button->onClick().AddListener([self] {
            if (!self || !self->ArmorResult || !self->ArmorResult->PropertyInfo) return;
            if (auto* dialogs = GameController::DialogManager.Get()) {
                dialogs->DialogPropertyDetail()->Show(self->ArmorResult->PropertyInfo);
            }
        });
}

void DialogCraft::Show() {
    TDialog::Show();
    _propertyCraft = nullptr;
    // RefeshInfo hides the result only once an item is chosen, so one left from an earlier craft
    // is hidden here.
    SetVisible(ArmorResult, false);
    InitItems();
    ResetCraft();
}

void DialogCraft::Show(std::shared_ptr<PropertyInfo> propertyInfo) {
    Show();
    if (GoUnknow) GoUnknow->SetActive(true);
    // Set after the plain Show, which empties the selection. A null item leaves the dialog as an
    // empty opening.
    _propertyCraft = std::move(propertyInfo);
    RefeshInfo();
}

void DialogCraft::Hide() {
    // The craft was applied with its payment; leaving only cuts its animation short.
    if (_isCraft) CraftDone();
    TDialog::Hide();
    if (MainController* menu = MainController::Current()) {
        if (menu->PlayerUI) menu->PlayerUI->SetUpOutFit();
    }
}

// Makes tiles for the whole sorted inventory without filtering them; with nothing selected that is
// also what RefeshInfo would show.
void DialogCraft::InitItems() {
    for (const fw::Ref<ArmorItem>& tile : ListArmorItems) {
        if (tile) fw::Destroy(tile->gameObject());
    }
    ListArmorItems.clear();
    Player().SortProperty();
    fw::Ref<DialogCraft> self(this);
    for (const auto& item : Player().PropertyInfo) {
        auto* tile = fw::InstantiateAs<ArmorItem>(ArmorItemPrefab, PropertyParent.Get());
        if (!tile) continue;
        tile->SetInfo(item);
        if (tile->Button) {
            tile->Button->onClick().RemoveAllListeners();
            std::shared_ptr<PropertyInfo> tapped = item;
            tile->Button->onClick().AddListener([self, tapped] {
                if (self) self->TapTile(tapped);
            });
        }
        ListArmorItems.emplace_back(tile);
    }
}

void DialogCraft::ClearSelection() {
    _propertyCraft = nullptr;
    _propertyMaterial.fill(nullptr);
}

void DialogCraft::ResetCraft() {
    if (GoUnknow) GoUnknow->SetActive(true);
    ClearSelection();
    for (const fw::Ref<ArmorItem>& tile : ListArmorItems) {
        if (tile) tile->gameObject()->SetActive(true);
    }
    RefeshInfo();
}

// The first tap chooses the item to raise, later ones fill the first empty material place, and
// with all three full a tap changes nothing. Type and star are not compared here: RefeshInfo has
// already hidden the tiles that do not fit, and those of selected items, so no item is taken
// twice.
void DialogCraft::TapTile(const std::shared_ptr<PropertyInfo>& item) {
    if (_isCraft) return;
    if (!_propertyCraft) {
        _propertyCraft = item;
        if (GoUnknow) GoUnknow->SetActive(true);
    } else {
        for (auto& material : _propertyMaterial) {
            if (!material) {
                material = item;
                break;
            }
        }
    }
    RefeshInfo();
}

void DialogCraft::RefeshInfo() {
    // An item upgraded in the detail popup shows its new level everywhere it is drawn.
    for (const fw::Ref<ArmorItem>& tile : ListArmorItems) {
        if (tile) tile->RefeshInfo();
    }
    if (ArmorResult && ArmorResult->PropertyInfo) ArmorResult->RefeshInfo();
    // While the items fly together the selection stays as it was paid for, the craft button hidden.
    if (_isCraft) return;
    if (_propertyCraft) {
        ShowIn(ArmorCraft, _propertyCraft);
        SetVisible(ArmorResult, false);
        if (ButtonCraft) ButtonCraft->gameObject()->SetActive(true);
        // Kept in _price so RequestCraft charges the amount displayed. It is stale while nothing
        // is chosen, but RequestCraft then returns first.
        _price = DataManager::Instance().GetPriceCraft(_propertyCraft->CharacterProperty.Star);
        if (TextPrice) TextPrice->SetText(std::to_string(_price));
    } else {
        SetVisible(ArmorCraft, false);
        if (ButtonCraft) ButtonCraft->gameObject()->SetActive(false);
    }
    for (int i = 0; i < MaterialCount; ++i) {
        if (_propertyMaterial[i]) {
            ShowIn(ArmorMaterial[i], _propertyMaterial[i]);
        } else {
            SetVisible(ArmorMaterial[i], false);
        }
    }
    for (const fw::Ref<ArmorItem>& tile : ListArmorItems) {
        if (!tile || !tile->PropertyInfo) continue;
        const std::shared_ptr<PropertyInfo>& item = tile->PropertyInfo;
        bool visible = true;
        bool selected = item == _propertyCraft;
        for (const auto& material : _propertyMaterial) selected = selected || item == material;
        if (selected) {
            visible = false;
        } else if (_propertyCraft) {
            const CharacterProperty& chosen = _propertyCraft->CharacterProperty;
            // With a 3-star bow chosen, unworn bows of 3 stars or more stay visible; a 2-star bow,
            // a ring or a worn bow is hidden. The chosen item itself may be worn.
            visible = !item->InUse && item->CharacterProperty.PropertyType == chosen.PropertyType &&
                      item->CharacterProperty.Star >= chosen.Star;
        }
        tile->gameObject()->SetActive(visible);
    }
    if (ButtonCraft) {
        if (auto* group = ButtonCraft->gameObject()->GetComponent<fw::CanvasGroup>()) {
            // AvailCraft looks at which tiles are active, so this must follow the updates above.
            // The alpha dims the button without disabling it, and RequestCraft answers an early
            // press with a toast.
            group->SetAlpha(AvailCraft() ? 1.0f : kDimmedAlpha);
        }
    }
}

bool DialogCraft::AvailCraft() const {
    if (!OnScreen(ArmorCraft)) return false;
    for (const fw::Ref<ArmorItem>& material : ArmorMaterial) {
        if (!OnScreen(material)) return false;
    }
    return true;
}

void DialogCraft::RequestCraft() {
    if (!_propertyCraft || _isCraft) return;
    if (_propertyCraft->CharacterProperty.Star >= DataManager::MaxStar) {
        ToastSink::Show(TextData::MAX_RANK);
        return;
    }
    if (!AvailCraft()) {
        ToastSink::Show(TextData::SELECT_3_ITEM);
        return;
    }
    // Payment is the last test, so the refusals above cost nothing.
    if (!DataManager::Instance().SpentGem(_price)) return;
    BeginCraft();
}

fw::GameObject* DialogCraft::CreateOrb(int tier, const ArmorItem& from) {
    // An empty material place comes in as tier -1 and gets no orb.
    if (tier < 0 || tier >= static_cast<int>(OrbEffects.size())) return nullptr;
    fw::Transform* canvas = transform()->parent();
    fw::GameObject* orb = fw::Instantiate(OrbEffects[tier], canvas);
    if (!orb) return nullptr;
    _orbs.emplace_back(orb);
    // Last among its siblings, the orb is drawn over the dialog.
    orb->transform()->SetAsLastSibling();
    orb->transform()->SetPosition(from.transform()->position());
    return orb;
}

void DialogCraft::BeginCraft() {
    if (!_propertyCraft || !ArmorCraft || !ArmorResult || _isCraft) return;
    // Logged before ApplyCraft raises the star: an item at 2 stars gives evolution_star_3.
    MenuServices::LogEvent("evolution_star_" + std::to_string(_propertyCraft->CharacterProperty.Star + 1));
    if (ButtonCraft) ButtonCraft->gameObject()->SetActive(false);
    // Set before the inventory changes, so a RefeshInfo from here on updates levels and leaves the
    // selection widgets alone.
    _isCraft = true;
    // The orbs show the ranks the items had when they were paid for.
    const int craftTier = _propertyCraft->RankId();
    std::array<int, MaterialCount> materialTiers{};
    for (int i = 0; i < MaterialCount; ++i) {
        materialTiers[i] = _propertyMaterial[i] ? _propertyMaterial[i]->RankId() : -1;
    }
    ApplyCraft();

    const glm::vec3 result = ArmorResult->transform()->position();
    fw::Ref<DialogCraft> self(this);
    if (fw::GameObject* orb = CreateOrb(craftTier, *ArmorCraft)) {
        fw::Ref<fw::GameObject> flying(orb);
        fw::Transform* t = orb->transform();
        fw::Tweens::CreateSequence()
            .AppendInterval(kOrbWait)
            .Append(fw::DOMove(t, result, kOrbFlight))
            .Append(fw::DOScale(t, kOrbSwell, kOrbGrow))
            .Append(fw::DOScale(t, kOrbFlash, kOrbGrow))
            .AppendCallback([self] {
                if (self) self->CraftDone();
                MenuServices::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_UPGRADE);
            })
            .SetTarget(t);
    } else {
        // With no orb there is no callback to end the craft, so it ends here and the materials get
        // no flight either.
        CraftDone();
        return;
    }
    // Takes 0.3 s, within the orb's 0.5 s wait, so the tile has vanished before the orb sets off.
    fw::DOScale(ArmorCraft->transform(), 0.0f, kTileShrink).SetEase(fw::Ease::Linear);

    for (int i = 0; i < MaterialCount; ++i) {
        const fw::Ref<ArmorItem>& material = ArmorMaterial[i];
        if (!material) continue;
        fw::DOScale(material->transform(), 0.0f, kTileShrink).SetEase(fw::Ease::Linear);
        fw::GameObject* orb = CreateOrb(materialTiers[i], *material);
        if (!orb) continue;
        fw::Ref<fw::GameObject> flying(orb);
        fw::Transform* t = orb->transform();
        fw::Tweens::CreateSequence()
            .AppendInterval(kOrbWait)
            .Append(fw::DOMove(t, result, kOrbFlight))
            .Append(fw::DOScale(t, kOrbSwell, kOrbGrow))
            .AppendCallback([flying] {
                // Its entry in _orbs then tests as empty and CraftDone skips it.
                if (flying) fw::Destroy(flying.Get());
            })
            .SetTarget(t);
    }
}

// Removed materials live on through _propertyMaterial until ClearSelection, so the selection still
// refers to valid items during the flight.
void DialogCraft::ApplyCraft() {
    DataManager::Instance().EvolutionProperty(*_propertyCraft);
    for (const auto& material : _propertyMaterial) {
        if (material) Player().RemoveProperty(material.get());
    }
}

void DialogCraft::CraftDone() {
    // Reached from the orb's callback, from BeginCraft when there is no orb, and from Hide; a
    // second arrival does nothing.
    if (!_isCraft) return;
    _isCraft = false;
    for (const fw::Ref<fw::GameObject>& orb : _orbs) {
        if (!orb) continue;
        fw::Tweens::Kill(orb->transform());
        fw::Destroy(orb.Get());
    }
    _orbs.clear();
    for (const fw::Ref<ArmorItem>* tile :
         {&ArmorCraft, &ArmorMaterial[0], &ArmorMaterial[1], &ArmorMaterial[2]}) {
        // A shrink still running after a cut would otherwise go on scaling a tile that ShowIn has
        // reset.
        if (*tile) fw::Tweens::Kill((*tile)->transform());
    }
    if (_propertyCraft) {
        // Drawn before ClearSelection below drops _propertyCraft.
        ShowIn(ArmorResult, _propertyCraft);
        if (ArmorResult) PopEffect::Play(ArmorResult->transform());
    }
    if (GoUnknow) GoUnknow->SetActive(false);
    SetVisible(ArmorCraft, false);
    for (const fw::Ref<ArmorItem>& material : ArmorMaterial) SetVisible(material, false);
    ClearSelection();
    // Needed because the old list still has tiles for the consumed items, and the raised one may
    // sort elsewhere.
    InitItems();
}

void DialogCraft::Inspect(fw::InspectWriter& out) const {
    out.Field("IsCraft", _isCraft);
    out.Field("Price", _price);
    int materials = 0;
    for (const auto& material : _propertyMaterial) materials += material ? 1 : 0;
    out.Field("Materials", materials);
    out.Field("Chosen", _propertyCraft ? _propertyCraft->CharacterProperty.Id : -1);
}

}  // namespace fletchwold
