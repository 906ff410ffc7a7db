/*
 * Builds a health bar as a small object tree: a root carrying HPBar and two sliced pictures
 * beneath it. Build creates the root first, since AddSliced parents each picture to it, then links
 * both renderers into the component it returns.
 */
#include "scenes/hp_bar_template.h"

#include "battle/hp_bar.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"

namespace fletchwold {

namespace {
fw::SpriteRenderer* AddSliced(fw::Transform* bar, const char* name, const std::string& sprite,
                              const glm::vec2& size, int order) {
    auto* sr = fw::GameObject::Create(name, bar)->AddComponent<fw::SpriteRenderer>();
    sr->SetSprite(fw::Resources::LoadSprite(sprite));
    sr->SetDrawMode(fw::SpriteRenderer::DrawMode::Sliced);
    sr->SetSize(size);
    // Both pictures share this layer, so the order passed in decides which covers the other: the
    // fill at 1 lies over the background at 0.
    sr->SetSortingLayerName("Foreground");
    sr->SetSortingOrder(order);
    return sr;
}
}  // namespace

HPBar* HpBarTemplate::Build(fw::Transform* parent, const glm::vec3& at, const glm::vec2& size,
                            const std::string& fill) {
    fw::GameObject* bar = fw::GameObject::Create("HpBar", parent);
    bar->transform()->SetLocalPosition(at);
    auto* hp = bar->AddComponent<HPBar>();
    hp->SPBackground = AddSliced(bar->transform(), "SPBackground", "Sprites/Battle/hp_back", size, 0);
    hp->SPProgress = AddSliced(bar->transform(), "SPProgress", fill, size, 1);
    return hp;
}

}  // namespace fletchwold
