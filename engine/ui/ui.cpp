/*
 * Creates interface objects as game objects built on a RectTransform, and finds that transform
 * again through a checked cast.
 */
#include "engine/ui/ui.h"

#include <memory>

#include "engine/ui/rect_transform.h"

namespace fw {

GameObject* UI::CreateObject(std::string name, Transform* parent) {
    return GameObject::Create(std::move(name), std::make_unique<RectTransform>(), parent);
}

RectTransform* UI::RectOf(const GameObject* object) {
    return object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
}

}  // namespace fw
