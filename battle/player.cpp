/*
 * Adds the player's side to the common archer: equipment, mana, battle screen and the second
 * chance. Awake fetches the equipped items, and SetUpCharacter relies on them for the mana bonus,
 * so it must run later. Changes to health or mana go through the base class first and are then
 * shown on the screen. A death is reported to the match, which decides between an offer and
 * defeat; the collapse is held back while an offer is open.
 */
#include "battle/player.h"

#include <cmath>
#include <optional>
#include <string>

#include "battle/arrow.h"
#include "battle/hp_bar.h"
#include "battle/match_link.h"
#include "core/cut_towards_zero.h"
#include "core/data_manager.h"
#include "core/preference.h"
#include "engine/app/random.h"
#include "engine/object/transform.h"

namespace fletchwold {

namespace {
/// Where the arrow rain comes from: far off the left edge of the field.
const glm::vec3 kRainOrigin{-15.0f, -1.0f, 0.0f};
constexpr int kRainMinAngle = -30;
constexpr int kRainMaxAngle = 74;
constexpr int kRainMinStrength = 300;
constexpr int kRainMaxStrength = 599;
constexpr float kRainVolleyPause = 0.2f;

// Index 0 is kept for no item, so picture 0 becomes outfit 1.
int OutfitIndex(const std::shared_ptr<PropertyInfo>& item) {
    return item ? item->CharacterProperty.IdAvatar + 1 : 0;
}
}  // namespace

void Player::Awake() {
    Character::Awake();
    const PlayerInfo& info = Preference::Instance().DataGame.PlayerInfo;
    Ring = info.GetPropertyUsed(PropertyType::RING);
    Bow = info.GetPropertyUsed(PropertyType::BOW);
    Armor = info.GetPropertyUsed(PropertyType::ARMOR);
    SetUpOutFit(OutfitIndex(Armor), OutfitIndex(Bow));
}

void Player::SetUpCharacter(int level) {
    Character::SetUpCharacter(level);
    // Added as double, so a large bonus cannot overflow int before the cut.
    CurrentMana = MaxMana = CutTowardsZero(static_cast<double>(DataManager::BaseMana) + GetManaBonus());
    MatchLink::ShowPlayerMana(*this, 1.0f, std::to_string(CurrentMana));
    UpdatePlayerUi();
}

int Player::GetManaBonus() const {
    // Summed wide and cut once more: three items' bonuses near the int limits must not wrap around.
    double bonus = 0.0;
    for (const auto* item : {&Bow, &Ring, &Armor}) {
        if (!*item) continue;
        const fletchwold::CharacterProperty& p = (*item)->CharacterProperty;
        // Each item is cut on its own: a bonus of 2.5 plus 0.4 per level gives 3.7 at level 3, so
        // 3. Three such items give 9, not 11.
        bonus += CutTowardsZero(p.BonusMana + p.InscreaseBonusMana * static_cast<float>((*item)->Level));
    }
    return CutTowardsZero(bonus);
}

void Player::UpdatePlayerUi() {
    // Without a maximum the slider is shown empty instead of dividing by zero.
    const float fraction = MaxHearth > 0.0f ? CurrentHearth / MaxHearth : 0.0f;
    MatchLink::ShowPlayerHealth(*this, fraction,
                                std::to_string(CutTowardsZero(CurrentHearth * kDisplayScale)));
}

void Player::UpdateManaUi() {
    std::optional<float> fraction;
    if (MaxMana > 0) fraction = static_cast<float>(CurrentMana) / static_cast<float>(MaxMana);
    MatchLink::ShowPlayerMana(*this, fraction, std::to_string(CurrentMana));
}

void Player::TakeHp(float damage, IDamageable* cause, bool textEff) {
    Character::TakeHp(damage, cause, textEff);
    UpdatePlayerUi();
}

void Player::AddHP(float hp) {
    Character::AddHP(hp);
    UpdatePlayerUi();
}

void Player::AddMana(float mana) {
    Character::AddMana(mana);
    UpdateManaUi();
}

void Player::OnShoot(float force) {
    Character::OnShoot(force);
    ++DataManager::Instance().MatchData.ArrowFired;
}

// Revives without a new setup, so mana stays as it was at the fall.
void Player::SetFullHP() {
    IsDead = false;
    CurrentHearth = MaxHearth;
    if (HpBar) HpBar->SetHP(MaxHearth, MaxHearth);
    UpdatePlayerUi();
}

void Player::RealyDead() {
    // The tower's last blast comes up to 2.1 s after its fall: by then the battle may be won, or lost
    // already through the archer, and neither may be told again.
    if (MatchLink::IsDecided(*this)) return;
    MatchLink::PlayDeadVibrate();
    // Must be asked before OnGameOver, which uses up the chance; asked afterwards the answer would
    // be no, and the archer would collapse behind the offer.
    const bool secondChance = MatchLink::AvailSecondChance(*this);
    MatchLink::OnGameOver(*this);
    if (!secondChance) Character::RealyDead();
}

void Player::GameOver() {
    // The offer leaves the match in PAUSE, so it has to be resumed before this call has any
    // effect. With the chance already spent, the report then leads to defeat.
    if (!IsDead || !MatchLink::IsPlaying(*this) || MatchLink::IsDecided(*this)) return;
    MatchLink::OnGameOver(*this);
    Character::RealyDead();
}

void Player::Fire100Arrows() { StartRoutine(_Fire100Arrows()); }

fw::Routine Player::_Fire100Arrows() {
    for (int i = 0; i < kRainArrows; ++i) {
        if (Arrow* arrow = CloneArrowTemp()) {
            fw::Transform* t = arrow->transform();
            t->SetPosition(kRainOrigin);
            // The upper bound is exclusive, hence the + 1 that lets 74 degrees occur.
            const int degrees = fw::Random::Range(kRainMinAngle, kRainMaxAngle + 1);
            const float radians = glm::radians(static_cast<float>(degrees));
            t->SetRotation(glm::angleAxis(radians, glm::vec3(0, 0, 1)));
            const int strength = fw::Random::Range(kRainMinStrength, kRainMaxStrength + 1);
            // The same angle turns the arrow and aims its launch, so it points where it flies.
            Launch(*arrow, glm::vec2(std::cos(radians), std::sin(radians)) * static_cast<float>(strength));
        }
        // Pauses after arrows 9, 19 and so on up to 79, counting failed clones too, so the rhythm
        // holds.
        if (i % kRainVolley == kRainVolley - 1) co_await fw::WaitForSeconds{kRainVolleyPause};
    }
}

}  // namespace fletchwold
