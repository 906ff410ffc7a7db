#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/collider2d.h"

namespace fw {

/// A simple polygon (local points around the offset, in order, either winding). A convex one of up to
/// eight points is one shape; any other is cut into triangles. Empty until points are set.
class PolygonCollider2D : public Collider2D {
  public:
    const std::vector<glm::vec2>& points() const { return points_; }
    void SetPoints(std::vector<glm::vec2> points);

  protected:
    void AddShapes(const ShapeFrame& frame) override;

  private:
    std::vector<glm::vec2> points_;
};

}  // namespace fw
