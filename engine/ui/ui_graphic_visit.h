#pragma once
#include <glm/glm.hpp>
#include <optional>

namespace fw {

class Graphic;

/// One graphic met by UiTreeWalker, with what its ancestors impose on it.
struct UiGraphicVisit {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;             ///< product of the transparency groups above it
    bool blocksRaycasts = true;     ///< false when a group above lets pointers through
    std::optional<glm::vec4> clip;  ///< screen rectangle (x, y, w, h, origin top-left) of the masks above
};

}  // namespace fw
