#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/sprite_texture.h"

namespace fw {

/// A region of a texture with the placement data an editor would give it. Shared (immutable once made):
/// hold it by std::shared_ptr<const Sprite>.
struct Sprite {
    std::string name;               ///< resource name, e.g. "Sprites/Archer/3/head" -> "head"
    SpriteTexture texture;          ///< may be null in headless runs without a renderer
    glm::ivec4 region{0, 0, 0, 0};  ///< x, y (top-left origin), width, height in texture pixels
    glm::vec2 pivot{0.5f, 0.5f};    ///< 0..1 from the bottom-left corner of the region
    float pixelsPerUnit = 100.0f;   ///< texture pixels per world unit
    glm::vec4 border{0, 0, 0, 0};   ///< nine-slice borders in pixels: left, bottom, right, top

    /// Size of the region in world units.
    glm::vec2 worldSize() const { return glm::vec2(region.z, region.w) / pixelsPerUnit; }
    glm::vec2 pixelSize() const { return glm::vec2(region.z, region.w); }
    bool sliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace fw
