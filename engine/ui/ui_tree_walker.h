#pragma once
#include <functional>

#include "engine/ui/ui_graphic_visit.h"

namespace fw {

class GameObject;

/// Walks an interface tree in drawing order: each active object's enabled graphics, then its children
/// in sibling order (so the last visit is the topmost). Drawing and pointer hits share it, so what is
/// hit is always what is seen. The visitor must not change the tree.
class UiTreeWalker {
  public:
    static void Walk(const GameObject& root, const std::function<void(const UiGraphicVisit&)>& visit);
};

}  // namespace fw
