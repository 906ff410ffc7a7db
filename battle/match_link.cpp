/*
 * Lets battle objects reach the match without handling PlayController themselves. The match calls
 * look the controller up from the object they are given and forward to it; without one, queries
 * give a default and commands do nothing. Health and mana pass through Screen to the UIPlay
 * widgets, effects pass through Effects to IngameEffect, and sounds use the static
 * GameController::AudioController. No link is cached, so a call sees whatever is connected at that
 * moment.
 */
#include "battle/match_link.h"

#include "battle/character.h"
#include "battle/enemy.h"
#include "battle/ingame_effect.h"
#include "battle/play_controller.h"
#include "battle/ui_play.h"
#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "services/audio_controller.h"

namespace fletchwold {

PlayController* MatchLink::Controller(const BaseController& from) { return from.PlayController(); }

bool MatchLink::IsPlaying(const BaseController& from) {
    const fletchwold::PlayController* pc = Controller(from);
    // With no controller the answer is true, whereas the other yes/no queries answer false, so an
    // object outside a match counts as playing.
    return !pc || pc->GameStatus == GameStatus::PLAY;
}

bool MatchLink::IsShieldUp(const BaseController& from) {
    const fletchwold::PlayController* pc = Controller(from);
    // The shield object's own active flag is the state, and a shield that is not linked counts as
    // down.
    return pc && pc->Shield && pc->Shield->activeSelf();
}

bool MatchLink::AvailSecondChance(const BaseController& from) {
    const fletchwold::PlayController* pc = Controller(from);
    return pc && pc->AvailSecondChance();
}

bool MatchLink::IsDecided(const BaseController& from) {
    const fletchwold::PlayController* pc = Controller(from);
    return pc && pc->IsDecided();
}

void MatchLink::OnGameOver(const BaseController& from) {
    if (fletchwold::PlayController* pc = Controller(from)) pc->OnGameOver();
}

void MatchLink::KillEnemy(Character& enemy) {
    fletchwold::PlayController* pc = Controller(enemy);
    // The cast gives null for a Character that is not an Enemy, and such a call is ignored.
    if (auto* e = dynamic_cast<Enemy*>(&enemy); pc && e) pc->KillEnemy(e);
}

void MatchLink::AddProjectile(const BaseController& from, fw::GameObject* projectile) {
    if (fletchwold::PlayController* pc = Controller(from); pc && projectile) {
        // A null projectile never gets this far, so the list gains no empty entry from here.
        pc->ListProjectiles.push_back(projectile);
    }
}

Player* MatchLink::MatchPlayer(const BaseController& from) {
    const fletchwold::PlayController* pc = Controller(from);
    return pc ? pc->Player.Get() : nullptr;
}

Character* MatchLink::FindWeakEnemy(const BaseController& from, bool isRandom) {
    const fletchwold::PlayController* pc = Controller(from);
    // Null also stands for a missing controller, so callers must check the result.
    return pc ? pc->FindWeakEnemy(isRandom) : nullptr;
}

fw::Transform* MatchLink::ControllerTransform(const BaseController& from) {
    const fletchwold::PlayController* pc = Controller(from);
    return pc ? pc->transform() : nullptr;
}

namespace {
// Slider and text are tested separately, so a screen that has only one of them still updates it.
// The test on `fraction` asks whether a value is present, not whether it is nonzero: 0 empties the
// slider, while nullopt leaves it where it was and changes only the text.
template <class SliderRef, class TextRef>
void Show(SliderRef& slider, std::optional<float> fraction, TextRef& text, const std::string& value) {
    if (slider && fraction) slider->SetValue(*fraction);
    if (text) text->SetText(value);
}
// Null both without a controller and when its UIPlay link is empty, so callers need a single
// check.
fletchwold::UIPlay* Screen(const BaseController& from) {
    const fletchwold::PlayController* pc = MatchLink::Controller(from);
    return pc ? pc->UIPlay.Get() : nullptr;
}
}  // namespace

void MatchLink::ShowPlayerHealth(const BaseController& from, float fraction, const std::string& text) {
    // The plain float converts to a filled optional, so a linked health slider moves on each call,
    // unlike the mana one.
    if (fletchwold::UIPlay* ui = Screen(from)) Show(ui->SliderPlayerHp, fraction, ui->TextHP, text);
}

void MatchLink::ShowPlayerMana(const BaseController& from, std::optional<float> fraction,
                               const std::string& text) {
    if (fletchwold::UIPlay* ui = Screen(from)) Show(ui->SliderMana, fraction, ui->TextMana, text);
}

void MatchLink::ShowTowerHealth(const BaseController& from, float fraction, const std::string& text) {
    if (fletchwold::UIPlay* ui = Screen(from)) Show(ui->SliderTowerHp, fraction, ui->TextTowerHP, text);
}

namespace {
// Null both without a controller and when no IngameEffect is linked; the effect is then simply not
// shown.
fletchwold::IngameEffect* Effects(const BaseController& from) {
    const fletchwold::PlayController* pc = MatchLink::Controller(from);
    return pc ? pc->IngameEffect.Get() : nullptr;
}
}  // namespace

void MatchLink::ShowText(const BaseController& from, const glm::vec3& position, const std::string& text) {
    if (fletchwold::IngameEffect* fx = Effects(from)) fx->StartTextEffect(position, text);
}

// `from` only serves to find the controller; the number rises from `target`, which may be a
// different object.
void MatchLink::ShowDamage(const BaseController& from, InGameObject& target, float damage) {
    if (fletchwold::IngameEffect* fx = Effects(from)) fx->StartBloodEffect(&target, damage);
}

void MatchLink::ShowStun(const BaseController& from, InGameObject& target, float duration) {
    if (fletchwold::IngameEffect* fx = Effects(from)) fx->StartStun(&target, duration);
}

void MatchLink::ShowPoison(const BaseController& from, InGameObject& target, float duration) {
    if (fletchwold::IngameEffect* fx = Effects(from)) fx->StartPoison(&target, duration);
}

void MatchLink::PlayOneShot(const std::string& path) {
    // The audio link is static, so this needs no `from` and works without a match; with no audio
    // controller nothing plays.
    if (fletchwold::AudioController* audio = GameController::AudioController.Get()) audio->PlayOneShot(path);
}

void MatchLink::PlayDeadVibrate() {
    if (fletchwold::AudioController* audio = GameController::AudioController.Get()) audio->PlayDeadVibrate();
}

}  // namespace fletchwold
