/*
 * Gives controllers their shared lookups and the helpers that build images and animate labels. The
 * hub is kept in one static reference common to all controllers, while the battle's controller is
 * asked for afresh on each call. The image helper taking a path loads the sprite and hands over to
 * the one taking a sprite. The two counting helpers differ in the formatter they pass to one
 * common tween.
 */
#include "core/base_controller.h"

#include <functional>
#include <memory>

#include "core/format_util.h"
#include "core/game_controller.h"
#include "core/match_locator.h"
#include "engine/object/installed.h"
#include "engine/resources/resources.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace fletchwold {

namespace {
/// Counts from `from` to `to` into `text`, linearly and ignoring the time scale; dies with the label.
void CountInto(int from, int to, fw::Text* text, float time, float timeDelay,
               std::function<std::string(int)> format) {
    if (!text) return;
    // The getter and setter are separate closures that run after this function has returned, so
    // they share the count on the heap.
    auto value = std::make_shared<int>(from);
    fw::Ref<fw::Text> label(text);
    fw::Tweens::To([value] { return *value; },
                   [value, label, format = std::move(format)](int v) {
                       *value = v;
                       label->SetText(format(v));
                   },
                   to, time)
        .SetEase(fw::Ease::Linear)
        .SetUpdate(true)
        .SetDelay(timeDelay)
        .SetTarget(text);
}
}  // namespace

fw::Ref<fletchwold::GameController> BaseController::_gameController;

fletchwold::GameController* BaseController::GameController() const {
    // Only a reference that tests true skips the search, so a null result is not remembered and
    // the next call looks again.
    if (!_gameController) _gameController = fletchwold::GameController::Instance();
    return _gameController.Get();
}

fletchwold::PlayController* BaseController::PlayController() const {
    const MatchLocator* locator = fw::Installed<MatchLocator>::Get();
    return locator ? locator->CurrentMatch() : nullptr;
}

fw::GameObject* BaseController::InstantiatePrefab(const std::string& resources) {
    return fw::Instantiate(resources);
}

fw::Image* BaseController::CreateImage(const std::string& resource, fw::Transform* parent) const {
    return CreateImage(fw::Resources::LoadSprite(resource), parent);
}

fw::Image* BaseController::CreateImage(const fw::SpritePtr& sprite, fw::Transform* parent) const {
    fw::GameObject* object = fw::UI::CreateObject("Image");
    fw::Image* image = object->AddComponent<fw::Image>();
    object->transform()->SetParent(parent, false);
    image->SetSprite(sprite);
    // Must follow SetSprite, since the size comes from the sprite.
    image->SetNativeSize();
    object->transform()->SetLocalScale(glm::vec3(1.0f));
    return image;
}

void BaseController::TweenTime(int from, int to, fw::Text* text, float time, float timeDelay) {
    CountInto(from, to, text, time, timeDelay,
              [](int value) { return FormatUtil::FormatTime(value, false); });
}

void BaseController::TweenNumber(int from, int to, fw::Text* text, float time, const std::string& pre,
                                 float timeDelay) {
    // The suffix is captured by value because the tween outlives the call; 12 with "s" is written
    // as "12s".
    CountInto(from, to, text, time, timeDelay, [pre](int value) { return std::to_string(value) + pre; });
}

}  // namespace fletchwold
