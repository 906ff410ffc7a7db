#include "battle/hp_bar.h"

#include "battle/play_controller.h"
#include "battle/ui_play.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"

namespace fletchwold {

namespace {
// Screen pixels kept between the top bar and a health bar pushed below it.
constexpr float kHudGap = 4.0f;
}  // namespace

void HPBar::SetHP(float current, float maxHP) {
    if (!SPProgress || !SPBackground) return;
    const float fraction = maxHP > 0.0f ? current / maxHP : 0.0f;
    const float full = SPBackground->size().x;
    const float width = fraction * full;
    SPProgress->SetSize({width, SPProgress->size().y});
    // The bar drains towards its left end: the progress stays flush with the background's left edge.
    fw::Transform* t = SPProgress->transform();
    glm::vec3 p = t->localPosition();
    p.x = (width - full) * 0.5f;
    t->SetLocalPosition(p);
}

void HPBar::Start() { _restPosition = transform()->localPosition(); }

void HPBar::Update() { transform()->SetRotation(glm::quat(1, 0, 0, 0)); }

void HPBar::LateUpdate() {
    transform()->SetLocalPosition(_restPosition);
    KeepBelowTopBar();
}

void HPBar::KeepBelowTopBar() {
    const fletchwold::PlayController* match = PlayController();
    const fw::RectTransform* bar = match && match->UIPlay ? match->UIPlay->TopT.Get() : nullptr;
    const fw::Camera* camera = fw::Camera::main();
    if (bar == nullptr || camera == nullptr || !SPBackground) return;
    const glm::vec4 hud = bar->screenRect();
    const float ceiling = hud.y + hud.w + kHudGap;  // screen pixels from the top
    fw::Transform* t = transform();
    const glm::vec3 centre = t->position();
    const float half = 0.5f * SPBackground->size().y * t->lossyScale().y;
    const glm::vec3 top = camera->WorldToScreenPoint(centre + glm::vec3(0.0f, half, 0.0f));
    if (top.y >= ceiling) return;
    const glm::vec3 lowest = camera->ScreenToWorldPoint({top.x, ceiling, 0.0f});
    t->SetPosition({centre.x, lowest.y - half, centre.z});
}

}  // namespace fletchwold
