#include "battle/text_effect.h"

#include "engine/object/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text_mesh.h"

namespace fletchwold {

namespace {
constexpr float kGrowTime = 0.2f;
constexpr float kHoldTime = 1.0f;
constexpr float kShrinkTime = 0.2f;
constexpr float kShrunkScale = 0.5f;
}  // namespace

void TextEffect::StartEffect(const glm::vec3& pos, const std::string& text) {
    transform()->SetPosition(pos);
    if (TextMesh) TextMesh->SetText(text);
    transform()->SetLocalScale(glm::vec3(0.0f));
    fw::Ref<fw::GameObject> self(gameObject());
    fw::DOScale(transform(), 1.0f, kGrowTime).SetEase(fw::Ease::OutBack).OnComplete([self] {
        if (!self) return;
        fw::DOScale(self->transform(), kShrunkScale, kShrinkTime).SetDelay(kHoldTime).OnComplete([self] {
            if (self) fw::Destroy(self.Get());
        });
    });
}

}  // namespace fletchwold
