#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <optional>

namespace fw {

class GameObject;
class Graphic;

/// One graphic met by UiTreeWalker, with what its ancestors impose on it.
struct UiGraphicVisit {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;             ///< product of the transparency groups above it
    bool blocksRaycasts = true;     ///< false when a group above lets pointers through
    std::optional<glm::vec4> clip;  ///< screen rectangle (x, y, w, h, origin top-left) of the masks above
};

/// Walks an interface tree in drawing order: each active object's enabled graphics, then its children
/// in sibling order (so the last visit is the topmost). Drawing and pointer hits share it, so what is
/// hit is always what is seen. The visitor must not change the tree.
class UiTreeWalker {
  public:
    static void Walk(const GameObject& root, const std::function<void(const UiGraphicVisit&)>& visit);
};

}  // namespace fw
