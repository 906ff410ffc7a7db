#pragma once
#include "engine/physics/collider2d.h"

namespace fw {

/// A circle of `radius` (local units, scaled by the larger of the transform's axis scales) centred on the
/// offset.
class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    void AddShapes(const ShapeFrame& frame) override;

  private:
    float radius_ = 0.5f;
};

}  // namespace fw
