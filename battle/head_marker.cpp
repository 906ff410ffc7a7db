#include "battle/head_marker.h"

#include <cmath>

#include "battle/character.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace fletchwold {

void HeadMarker::Start() {
    _archer = GetComponentInParent<Character>();
    LateUpdate();
}

void HeadMarker::LateUpdate() {
    const Character* archer = _archer.Get();
    const fw::SpriteRenderer* head = archer ? archer->SRHead.Get() : nullptr;
    if (!head) return;
    // A smaller archer gets its marker nearer its head, below its health bar.
    const float size = std::abs(archer->transform()->localScale().y);
    transform()->SetPosition(head->transform()->position() + glm::vec3(0.0f, Height * size, 0.0f));
}

}  // namespace fletchwold
