#pragma once
#include "engine/object/component.h"

namespace fw {

/// Clips the drawing of its descendants to its own rectangle (axis-aligned on screen), and pointers
/// outside it do not reach them. The scroll view's viewport carries one.
class RectMask2D : public Component {
  public:
    std::string TypeName() const override { return "RectMask2D"; }
};

}  // namespace fw
