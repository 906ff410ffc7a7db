/*
 * Shows the tower's level, health, next price and stars, and sells one level at a time for gold.
 * The level lives in Preference; the dialog itself keeps just _price. InitInfo refreshes the texts
 * and _price together, and both Show and Upgrade call it, so a purchase charges the price last
 * displayed.
 */
#include "menus/dialog_tower.h"

#include "core/data_manager.h"
#include "core/data_resources.h"
#include "core/preference.h"
#include "core/text_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/dialog_manager.h"
#include "menus/menu_services.h"
#include "menus/pop_effect.h"
#include "menus/star_row.h"

namespace fletchwold {

namespace {
// From this level on the tower shows every star.
constexpr int kAllStarsLevel = 60;
constexpr int kMaxStars = 6;
}  // namespace

fletchwold::DialogTower* DialogManager::DialogTower() { return Dialog(_dialogTower, TowerPrefab); }

void DialogTower::Awake() {
    Popup::Awake();
    fw::Ref<DialogTower> self(this);
    if (ButtonClose)
        ButtonClose->onClick().AddListener([self] {
            if (self) self->Hide();
        });
    if (ButtonUpgrade)
        ButtonUpgrade->onClick().AddListener([self] {
            if (self) self->Upgrade();
        });
}

void DialogTower::Show() {
    Popup::Show();
    InitInfo();
    MenuServices::ShowBanner(MenuServices::BannerPosition::Bottom);
}

void DialogTower::InitInfo() {
    const int level = Preference::Instance().DataGame.PlayerInfo.TowerLevel;
    DataManager& data = DataManager::Instance();
    // TowerLevel counts from 0, so a stored 0 is displayed as level 1.
    if (TextLevel) TextLevel->SetText(TextData::Format(TextData::LEVEL2, {level + 1}));
    if (TextHP) TextHP->SetText(TextData::Format(TextData::TOWER_HP, {data.GetTowerHP() * 10}));
    _price = data.GetPriceUpgradeTower(level);
    if (TextPriceUpgrade) TextPriceUpgrade->SetText(std::to_string(_price));
    // Integer division gives one star for levels 0 to 9, 25 / 10 + 1 = 3 for level 25 and 6 for
    // level 59. From level 60 the formula would go on to 7, so the count stays at kMaxStars.
    StarRow::ShowFirst(ImageStars, level < kAllStarsLevel ? level / 10 + 1 : kMaxStars);
}

void DialogTower::Upgrade() {
    // A refused payment returns before the sound and the level change.
    if (!DataManager::Instance().SpentGold(_price)) return;
    MenuServices::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_UPGRADE);
    Preference::Instance().DataGame.PlayerInfo.TowerLevel += 1;
    // Has to follow the level change, since it also sets _price for the next purchase.
    InitInfo();
    if (TextLevel) PopEffect::Play(TextLevel->transform());
    if (TextHP) PopEffect::Play(TextHP->transform());
}

void DialogTower::Inspect(fw::InspectWriter& out) const {
    out.Field("TowerLevel", Preference::Instance().DataGame.PlayerInfo.TowerLevel);
    out.Field("Price", _price);
}

}  // namespace fletchwold
