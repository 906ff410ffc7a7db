/*
 * Wires the battle screen's buttons once, sets its widgets for each new battle, and compares match
 * numbers from frame to frame to decide when the camera shakes. ResetGame must run after
 * PlayController is assigned for the shaker to be made there, since Shaker finds the camera
 * through it. Update then switches that shaker on and off with the battle and passes hits to
 * Shake, which limits how often they show. Bottle counts are read from and written to the shared
 * Preference data, while stage, kills and head shots come from MatchData.
 */
#include "battle/ui_play.h"

#include "battle/battle_banner.h"
#include "battle/match_dialogs.h"
#include "battle/play_controller.h"
#include "battle/player.h"
#include "battle/prefab_controller.h"
#include "battle/skill_item.h"
#include "battle/tower.h"
#include "core/data_manager.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "core/property_type.h"
#include "core/text_data.h"
#include "engine/app/time.h"
#include "engine/object/installed.h"
#include "engine/object/templates.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace fletchwold {

// Each listener reads PlayController at the click, so a match assigned after Awake is still the
// one used.
void UIPlay::Awake() {
    fw::Ref<UIPlay> self(this);
    if (ButtonPause) {
        ButtonPause->onClick().AddListener([self] {
            fletchwold::PlayController* match = self ? self->PlayController.Get() : nullptr;
            // Only a running battle pauses: not while it waits for the second chance or ends.
            if (!match || !match->SetPause()) return;
            if (MatchDialogs* dialogs = fw::Installed<MatchDialogs>::Get()) dialogs->ShowPause();
        });
    }
    for (const fw::Ref<SkillItem>& item : SkillItems) {
        if (!item) continue;
        if (item->Button) {
            item->Button->onClick().AddListener([self, item] {
                if (self && item) item->UseSkill(self->PlayController.Get());
            });
        }
        item->SetInfo();
    }
    if (ButtonManaBotle) {
        ButtonManaBotle->onClick().AddListener([self] {
            if (self) self->UseManaBotle();
        });
    }
}

void UIPlay::Update() {
    _sinceShake += fw::Time::deltaTime();
    // The class name is qualified because the member PlayController hides it inside this class.
    const fletchwold::PlayController* match = PlayController.Get();
    const bool playing = match && match->GameStatus == GameStatus::PLAY;
    // The shaker holds the camera at its resting place, so it works only while the battle runs; the
    // camera's moves at the battle's end are its own.
    if (MyShaker* shaker = _shaker.Get(); shaker && shaker->enabled() != playing) shaker->SetEnabled(playing);
    const int headShots = DataManager::Instance().MatchData.HeadShots;
    const float tower = match && match->Tower ? match->Tower->CurrentHearth : -1.0f;
    // Both readings must be real, as -1 stands for no tower: 100 to 80 shakes, while -1 to 100 or
    // a gain in health does not. A tower hit wins over a head shot in the same frame.
    if (playing && tower >= 0.0f && _towerHealthSeen >= 0.0f && tower < _towerHealthSeen) {
        Shake(kTowerHitShake);
    } else if (playing && headShots > _headShotsSeen) {
        Shake(kHeadShotShake);
    }
    // Stored on every frame, playing or not, so a change made outside play, or within the shake
    // gap, is dropped and not shaken for later.
    _headShotsSeen = headShots;
    _towerHealthSeen = tower;
}

MyShaker* UIPlay::Shaker() {
    if (!_shaker) {
        fw::Camera* camera = PlayController ? PlayController->MainCamera.Get() : nullptr;
        if (!camera) return nullptr;
        // A shaker already on the camera is reused, so the camera does not get a second one from
        // here.
        _shaker = camera->gameObject()->GetComponent<MyShaker>();
        if (!_shaker) _shaker = camera->gameObject()->AddComponent<MyShaker>();
    }
    return _shaker.Get();
}

// The gap restarts only when a shake really begins; a request refused for lack of an enabled
// shaker leaves the timer alone. With a gap of 0.25 s, hits at 0, 0.1 and 0.3 s shake at 0 and
// 0.3.
void UIPlay::Shake(const MyShaker::Parameters& shake) {
    if (_sinceShake < kShakeGap) return;
    MyShaker* shaker = Shaker();
    if (!shaker || !shaker->enabled()) return;
    _sinceShake = 0.0f;
    shaker->Shake(shake);
}

void UIPlay::UseManaBotle() {
    // A reference into the shared player data, so the bottle spent here is also missing from the
    // count ResetGame shows next time.
    int& bottles = Preference::Instance().DataGame.PlayerInfo.ManaBotle;
    if (bottles <= 0) return;
    bottles -= 1;
    if (TextManaBotle) TextManaBotle->SetText(std::to_string(bottles));
    if (fletchwold::Player* player = PlayController ? PlayController->Player.Get() : nullptr) {
        player->AddMana(static_cast<float>(player->MaxMana));
    }
}

std::string UIPlay::StageName(int stage) {
    // Clamped before the division and remainder, which would otherwise give a negative stage
    // number. Stage 9 gives the first map's name with 10, stage 10 the second map's with 1.
    if (stage < 0) stage = 0;
    const size_t map = static_cast<size_t>(stage / 10);
    // Stages past the last map keep its name rather than reading outside the table.
    const std::string& name =
        TextData::MAP_NAME[map < TextData::MAP_NAME.size() ? map : TextData::MAP_NAME.size() - 1];
    return name + " - " + std::to_string(stage % 10 + 1);
}

void UIPlay::ResetGame() {
    _headShotsSeen = 0;
    // Forgets the last battle's tower, so a lower starting health is not taken for a hit.
    _towerHealthSeen = -1.0f;
    // Made now, while the camera rests where the battle is played from: that is where it returns to.
    Shaker();
    for (const fw::Ref<fw::Slider>* slider : {&SliderPlayerHp, &SliderTowerHp, &SliderMana}) {
        if (*slider) (*slider)->SetValue(1.0f);
    }
    if (SliderGameProgress) SliderGameProgress->SetValue(0.0f);
    ShowLayout();
    if (TextMap) TextMap->SetText(StageName(DataManager::Instance().MatchData.Stage));
    for (const fw::Ref<SkillItem>& item : SkillItems) {
        if (item) item->SetInfo();
    }
    const PlayerInfo& player = Preference::Instance().DataGame.PlayerInfo;
    if (TextManaBotle) TextManaBotle->SetText(std::to_string(player.ManaBotle));
    const auto bow = player.GetPropertyUsed(PropertyType::BOW);
    const fletchwold::PrefabController* sets = GameController::PrefabController.Get();
    // Without an equipped bow, the prefab sets or a matching sprite, the avatar keeps the picture
    // it has.
    if (bow && sets && ImageAvatar) {
        if (fw::SpritePtr picture = PrefabController::At(sets->AvarBows, bow->CharacterProperty.IdAvatar)) {
            ImageAvatar->SetSprite(picture);
        }
    }
    ShowBanner();
}

void UIPlay::ShowBanner() {
    if (BannerPrefab.empty()) return;
    // The old banner goes first, so that starting battles in quick succession does not stack them.
    if (_banner) fw::Destroy(_banner->gameObject());
    _banner = fw::InstantiateAs<BattleBanner>(BannerPrefab, transform());
    if (_banner) _banner->Play(BattleBanner::TextFor(DataManager::Instance().MatchData.Stage));
}

void UIPlay::UpdateProgressGame() {
    const MatchData& match = DataManager::Instance().MatchData;
    if (!SliderGameProgress) return;
    // The casts keep the fraction, 3 of 12 giving 0.25, and a level without enemies shows 0
    // instead of dividing by zero.
    SliderGameProgress->SetValue(match.TotalEnemy > 0 ? static_cast<float>(match.EnemyDestroy) /
                                                            static_cast<float>(match.TotalEnemy)
                                                      : 0.0f);
}

void UIPlay::SlideBars(float top, float bottom) {
    if (fw::RectTransform* bar = TopT.Get()) {
        // Ends a slide still under way, otherwise a show and a hide close together would both move
        // the same bar.
        fw::Tweens::Kill(bar);
        fw::DOAnchorPosY(bar, top, kSlideSeconds);
    }
    if (fw::RectTransform* bar = BotT.Get()) {
        fw::Tweens::Kill(bar);
        fw::DOAnchorPosY(bar, bottom, kSlideSeconds);
    }
}

void UIPlay::ShowLayout() { SlideBars(0.0f, 0.0f); }

void UIPlay::HideLayout() {
    // Each bar moves by its own current height: a bottom bar 120 high goes to -120. A missing bar
    // gets 0, which SlideBars then ignores.
    SlideBars(TopT ? TopT->rect().height : 0.0f, BotT ? -BotT->rect().height : 0.0f);
}

void UIPlay::Inspect(fw::InspectWriter& out) const {
    out.Field("Progress", SliderGameProgress ? SliderGameProgress->value() : 0.0f);
    out.Field("TextMap", TextMap ? TextMap->text() : std::string());
}

}  // namespace fletchwold
