#pragma once
#include <glm/glm.hpp>

#include "engine/physics/collider2d.h"

namespace fw {

/// A rectangle of `size` (local units, scaled by the transform) centred on the offset.
class BoxCollider2D : public Collider2D {
  public:
    const glm::vec2& size() const { return size_; }
    void SetSize(const glm::vec2& size);

  protected:
    void AddShapes(const ShapeFrame& frame) override;

  private:
    glm::vec2 size_{1.0f};
};

}  // namespace fw
