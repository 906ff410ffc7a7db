/*
 * Draws a chest's prizes, credits them and then plays them out as cards. Show fixes the box type
 * first, because the prize count, the amounts and the item stars derive from it. InitItem then
 * fills _prizes and _items, two lists with matching indexes, and the Opening routine only displays
 * what they hold. Each card leaves the chest in a tween callback, and gold, gem and energy cards
 * send icons on to the balance bar.
 */
#include "menus/dialog_open_chest.h"

#include <memory>

#include "battle/prefab_controller.h"
#include "core/data_manager.h"
#include "core/data_resources.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "engine/app/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/balance_group.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_spin.h"
#include "menus/menu_services.h"
#include "menus/spin_item.h"

namespace fletchwold {

namespace {
// The id drawn from _probability is used directly as a Kind, and ShowPrize casts the first four to
// DialogSpin::SpinType, so this order must agree with both.
enum Kind { GOLD = 0, GEM, ENERGY, MANA, RING, ARMOR, BOW };
constexpr int kCommonPrizes = 3;
constexpr int kOtherPrizes = 5;
}  // namespace

fletchwold::DialogOpenChest* DialogManager::DialogOpenChest() {
    return Dialog(_dialogOpenChest, OpenChestPrefab);
}

void DialogOpenChest::Awake() {
    Popup::Awake();
    fw::Ref<DialogOpenChest> self(this);
    if (ButtonClose)
        ButtonClose->onClick().AddListener([self] {
            if (self) self->Hide();
        });
}

int DialogOpenChest::PrizeCount() const { return _typeBox == 0 ? kCommonPrizes : kOtherPrizes; }

void DialogOpenChest::Show(int typeBox) {
    Popup::Show();
    // Clamped to 0 to 2: -1 becomes 0 and 7 becomes 2.
    _typeBox = typeBox < 0 ? 0 : (typeBox > 2 ? 2 : typeBox);
    if (ImageChest && _typeBox < static_cast<int>(BoxSprites.size()))
        ImageChest->SetSprite(BoxSprites[_typeBox]);
    for (const fw::Ref<SpinItem>& tile : SpinItems) {
        if (tile) tile->gameObject()->SetActive(false);
    }
    // Stays hidden until Opening ends, so it cannot be tapped while cards are still coming out.
    if (ButtonClose) ButtonClose->gameObject()->SetActive(false);
    // Credited with the price that was just paid, so no save can hold the one without the other; the
    // cards only come out 0.55 s later.
    InitItem();
    StartRoutine(Opening());
}

// Takes 0.55 s before the first card, 0.5 s per card and 0.25 s to settle: 2.3 s for three cards,
// 3.3 s for five.
fw::Routine DialogOpenChest::Opening() {
    fw::Transform* chest = ImageChest ? ImageChest->transform() : nullptr;
    MenuServices::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_CHEST);
    if (chest) {
        // Tweens left from an earlier opening would work against the reset to scale 1 and no
        // rotation.
        fw::Tweens::Kill(chest);
        chest->SetLocalScale(glm::vec3(1.0f));
        chest->SetLocalEulerAngles(glm::vec3(0.0f));
        fw::DOScale(chest, glm::vec3(0.95f, 0.75f, 1.0f), 0.2f);
    }
    co_await fw::WaitForSeconds{0.25f};
    if (chest) fw::DOScale(chest, 1.6f, 0.2f).SetEase(fw::Ease::OutQuart);
    co_await fw::WaitForSeconds{0.2f};
    if (chest) fw::DOScale(chest, 1.3f, 0.1f);
    co_await fw::WaitForSeconds{0.1f};
    for (int i = 0; i < static_cast<int>(_prizes.size()); ++i) ShowPrize(i);
    for (int i = 0; i < PrizeCount(); ++i) {
        if (chest) {
            fw::Ref<DialogOpenChest> self(this);
            // The shake lasts 0.05 + 0.1 + 0.05 + 0.2 = 0.4 s, within the 0.5 s wait below, so one
            // ends before the next starts. The yoyo's two loops take the scale from 1.3 to 1.4 and
            // back.
            fw::Tweens::CreateSequence()
                .Append(fw::DOLocalRotate(chest, {0.0f, 0.0f, -10.0f}, 0.05f))
                .AppendCallback([self, i] {
                    MenuServices::PlayVibrate();
                    MenuServices::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_CARD);
                    if (!self || i >= static_cast<int>(self->SpinItems.size()) || !self->SpinItems[i]) return;
                    SpinItem& tile = *self->SpinItems[i];
                    if (tile.Background && self->ImageChest) {
                        fw::Transform* card = tile.Background->transform();
                        // The resting place must be read before the card is put on the chest, as
                        // it is where the move tween brings the card back to.
                        const glm::vec3 place = card->position();
                        card->SetPosition(self->ImageChest->transform()->position());
                        fw::DOScale(card, 1.0f, 0.3f);
                        fw::DOMove(card, place, 0.3f).OnComplete([self, i] {
                            if (self) self->FlyToBar(i);
                        });
                    }
                })
                .Append(fw::DOLocalRotate(chest, {0.0f, 0.0f, 10.0f}, 0.1f))
                .Append(fw::DOLocalRotate(chest, {0.0f, 0.0f, 0.0f}, 0.05f))
                .Append(fw::DOScale(chest, 1.4f, 0.1f).SetLoops(2, fw::LoopType::Yoyo))
                .SetTarget(chest);
        }
        co_await fw::WaitForSeconds{0.5f};
    }
    if (chest) fw::DOScale(chest, 1.0f, 0.25f);
    co_await fw::WaitForSeconds{0.25f};
    if (ButtonClose) ButtonClose->gameObject()->SetActive(true);
}

DialogOpenChest::Prize DialogOpenChest::DrawPrize(int multiplier) const {
    DataManager& data = DataManager::Instance();
    Prize prize;
    prize.Kind = data.RandomId(_probability);
    switch (prize.Kind) {
        case GOLD:
            // A draw of 3 with multiplier 2 gives 2 * (250 + 60) = 620, which GetGoldLv then
            // converts.
            prize.Value = data.GetGoldLv(multiplier * (250 + 20 * fw::Random::Range(0, 5)));
            break;
        case GEM:
            prize.Value = (5 + fw::Random::Range(1, 10)) * multiplier;
            break;
        case ENERGY:
            prize.Value = (5 + fw::Random::Range(1, 3)) * multiplier;
            break;
        case MANA:
            prize.Value = fw::Random::Range(1, 4) * multiplier;
            break;
        default:
            // Integer division makes the upper argument 2 for boxes 0 and 1 and 3 for box 2; the
            // multiplier plays no part for items.
            prize.Value = fw::Random::Range(0, _typeBox / 2 + 2);  // the item's star
            break;
    }
    return prize;
}

void DialogOpenChest::InitItem() {
    _prizes.clear();
    _items.clear();
    // The cast drops the fraction before 1 is added, so boxes 0, 1 and 2 give 1, 2 and 4.
    const int multiplier = static_cast<int>(_typeBox * 1.5f) + 1;
    for (int i = 0; i < PrizeCount(); ++i) {
        const Prize prize = DrawPrize(multiplier);
        _prizes.push_back(prize);
        // A currency prize yields null, which is stored all the same so that _items[i] keeps
        // belonging to _prizes[i].
        _items.push_back(Credit(prize));
    }
}

std::shared_ptr<PropertyInfo> DialogOpenChest::Credit(const Prize& prize) {
    DataManager& data = DataManager::Instance();
    std::shared_ptr<PropertyInfo> item;
    switch (prize.Kind) {
        case GOLD:
            data.EarnGold(prize.Value);
            break;
        case GEM:
            data.EarnGem(prize.Value);
            break;
        case ENERGY:
            data.EarnEnergy(prize.Value);
            break;
        case MANA:
            data.EarnMana(prize.Value);
            break;
        default: {
            // The default branch takes every kind past MANA; whatever is neither RING nor ARMOR
            // becomes a bow.
            const PropertyType type = prize.Kind == RING
                                          ? PropertyType::RING
                                          : (prize.Kind == ARMOR ? PropertyType::ARMOR : PropertyType::BOW);
            item = std::make_shared<PropertyInfo>();
            item->CharacterProperty = data.CreateProperty(type, prize.Value);
            // The rank is read from the created property, not from the drawn value, so the two
            // fields agree.
            item->Rank = item->CharacterProperty.Star;
            data.ArcherWarning = true;
            Preference::Instance().DataGame.PlayerInfo.AddProperty(item);
            break;
        }
    }
    return item;
}

void DialogOpenChest::ShowPrize(int index) {
    if (index >= static_cast<int>(SpinItems.size()) || !SpinItems[index]) return;
    SpinItem& tile = *SpinItems[index];
    // A non-null item marks equipment, shown from its created property; otherwise the tile shows
    // the kind and amount drawn.
    if (const std::shared_ptr<PropertyInfo>& item = _items[static_cast<size_t>(index)]) {
        tile.SetInfo(item->CharacterProperty);
    } else {
        const Prize& prize = _prizes[static_cast<size_t>(index)];
        tile.SetInfo(static_cast<DialogSpin::SpinType>(prize.Kind), prize.Value);
    }
    tile.gameObject()->SetActive(true);
    // Scale 0 keeps the card unseen until its callback in Opening grows it to 1.
    if (tile.Background) tile.Background->transform()->SetLocalScale(glm::vec3(0.0f));
}

void DialogOpenChest::FlyToBar(int index) const {
    constexpr int kIcons = 5;
    if (index < 0 || index >= static_cast<int>(_prizes.size()) || index >= static_cast<int>(SpinItems.size()))
        return;
    const auto* bar = fw::World::Current().FindObjectOfType<BalanceGroup>();
    PrefabController* effects = GameController::PrefabController.Get();
    const SpinItem* tile = SpinItems[static_cast<size_t>(index)].Get();
    if (!bar || !effects || !tile) return;
    // Stays null for mana and equipment, so those cards send no icons. The count is fixed at
    // kIcons whatever the amount, as the prize was credited before the animation began.
    fw::Image* icon = nullptr;
    if (_prizes[static_cast<size_t>(index)].Kind == GOLD) icon = bar->ImageGold.Get();
    if (_prizes[static_cast<size_t>(index)].Kind == GEM) icon = bar->ImageGem.Get();
    if (_prizes[static_cast<size_t>(index)].Kind == ENERGY) icon = bar->ImageEnergy.Get();
    if (icon) effects->StartMoneyEffect(glm::vec2(tile->transform()->position()), icon, kIcons);
}

void DialogOpenChest::Inspect(fw::InspectWriter& out) const {
    out.Field("TypeBox", _typeBox);
    out.Field("Prizes", static_cast<int>(_prizes.size()));
}

}  // namespace fletchwold
