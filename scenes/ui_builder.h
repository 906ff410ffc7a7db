#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/render/color.h"
#include "engine/ui/text.h"

namespace fw {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace fw

namespace fletchwold {

/// Small helpers for the scene and template builders: they only place and dress interface objects.

/// An interface object under `parent` filling it (anchors 0..1, no size delta).
fw::GameObject* CreateStretched(const std::string& name, fw::Transform* parent);
/// An interface object under `parent` of `size` canvas units, centred at `position` from the parent's
/// centre.
fw::GameObject* CreateCentred(const std::string& name, fw::Transform* parent, const glm::vec2& size,
                              const glm::vec2& position = {0.0f, 0.0f});
/// Adds an image of the sprite at `spritePath` (nine-sliced when `sliced`), tinted by `color`.
fw::Image* AddImage(fw::GameObject* object, const std::string& spritePath, bool sliced,
                    const fw::Color& color = fw::Color::White());
/// Adds a label in the game's font.
fw::Text* AddText(fw::GameObject* object, const std::string& text, int fontSize, const fw::Color& color,
                  fw::Text::Alignment alignment = fw::Text::Alignment::MiddleCenter);

}  // namespace fletchwold
