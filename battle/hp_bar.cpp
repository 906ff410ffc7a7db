#include "battle/hp_bar.h"

#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"

namespace fletchwold {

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

void HPBar::Update() { transform()->SetRotation(glm::quat(1, 0, 0, 0)); }

}  // namespace fletchwold
