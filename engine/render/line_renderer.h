#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/render/triangle_mesh.h"
#include "engine/render/world_drawable.h"

namespace fw {

/// A strip through a list of points (the bow string, aim guides), its width and colour running from the
/// start value at the first point to the end value at the last, by length along the line. With a sprite,
/// the picture is stretched along the whole line.
class LineRenderer : public WorldDrawable {
  public:
    const std::vector<glm::vec3>& positions() const { return positions_; }
    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows with points at the origin or drops points from the end; negative counts are taken as 0.
    void SetPositionCount(int count);
    /// An index outside the list is ignored.
    void SetPosition(int index, const glm::vec3& position);
    /// The origin for an index outside the list.
    glm::vec3 GetPosition(int index) const;

    /// True (the default): positions are world points; false: points in the object's space.
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

    /// Widths in world units (not scaled by the transform).
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    const Color& endColor() const { return endColor_; }
    void SetEndColor(const Color& color) { endColor_ = color; }
    /// Sets both ends' colour.
    void SetColor(const Color& color) { startColor_ = endColor_ = color; }

    /// Null (the default) draws flat colour.
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

    /// The strip's triangles in screen pixels (exposed for tests and tools).
    void BuildMesh(const glm::mat3& worldToScreen, TriangleMesh& mesh) const;

    void Draw(Renderer& renderer, const glm::mat3& worldToScreen) override;
    void Inspect(InspectWriter& writer) const override;

  private:
    std::vector<glm::vec3> positions_;
    bool useWorldSpace_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    SpritePtr sprite_;
    TriangleMesh mesh_;  // reused every frame
};

}  // namespace fw
