/*
 * Turns a list of points into a textured or flat strip of triangles, rebuilt on every draw. The
 * points are first taken to screen pixels, where lengths and segment normals are measured; then
 * each point gives two vertices, one on either side of the line, and each segment two triangles
 * between them. Fewer than two points add nothing to the mesh.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/object/transform.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_drawing.h"

namespace fw {

namespace {

glm::vec2 Perpendicular(const glm::vec2& direction) { return {-direction.y, direction.x}; }

// Sharp corners would throw a mitred joint far out; past this the joint is left thinner.
constexpr float kMinMiterCosine = 0.25f;

}  // namespace

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index >= 0 && index < positionCount()) positions_[index] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[index] : glm::vec3(0.0f);
}

void LineRenderer::BuildMesh(const glm::mat3& worldToScreen, TriangleMesh& mesh) const {
    const size_t count = positions_.size();
    if (count < 2) return;
    const glm::mat3 toScreen = useWorldSpace_ ? worldToScreen : worldToScreen * LocalToWorld2D();
    // Measured on the world's matrix and not on toScreen, so an object's own scale moves the
    // points without widening the line.
    const float pixelsPerUnit = glm::length(glm::vec2(worldToScreen[0]));

    std::vector<glm::vec2> points(count);
    std::vector<float> along(count, 0.0f);  // length from the first point, in pixels
    for (size_t i = 0; i < count; ++i) {
        points[i] = glm::vec2(toScreen * glm::vec3(positions_[i].x, positions_[i].y, 1.0f));
        if (i > 0) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    }
    // Each segment's unit normal; a segment of no length borrows its predecessor's.
    std::vector<glm::vec2> normals(count - 1, glm::vec2(0.0f, 1.0f));
    for (size_t i = 0; i + 1 < count; ++i) {
        const glm::vec2 d = points[i + 1] - points[i];
        const float length = glm::length(d);
        if (length > 1e-6f) {
            // A first segment of no length has no predecessor and keeps the initial normal (0, 1).
            normals[i] = Perpendicular(d / length);
        } else if (i > 0) {
            normals[i] = normals[i - 1];
        }
    }

    const float total = along.back();
    // Vertices are appended, so the indices must start after those the mesh already holds.
    const int base = static_cast<int>(mesh.vertices.size());
    for (size_t i = 0; i < count; ++i) {
        // When all points coincide there is no length to divide by, so the fraction goes by index:
        // three points get 0, 0.5 and 1.
        const float f =
            total > 0.0f ? along[i] / total : static_cast<float>(i) / static_cast<float>(count - 1);
        // An end point has one segment only and uses its normal twice, which gives a stretch of 1
        // and a square end.
        const glm::vec2 before = normals[i > 0 ? i - 1 : 0];
        const glm::vec2 after = normals[i + 1 < count ? i : count - 2];
        glm::vec2 normal = before + after;
        float stretch = 1.0f;
        if (glm::length(normal) < 1e-6f) {
            normal = after;  // the line turns straight back
        } else {
            normal = glm::normalize(normal);
            // The dot product is the cosine of half the turn, and dividing by it keeps the strip's
            // width through the corner. A right-angle turn gives 1 / 0.707, about 1.41; the limit
            // of 0.25 caps the stretch at 4.
            stretch = 1.0f / std::max(glm::dot(normal, after), kMinMiterCosine);
        }
        const float halfWidth = 0.5f * pixelsPerUnit * (startWidth_ + (endWidth_ - startWidth_) * f);
        const glm::vec2 offset = normal * halfWidth * stretch;
        const Color color = Color::Lerp(startColor_, endColor_, f);
        mesh.vertices.push_back(
            {points[i] + offset, color, SpriteDrawing::TextureCoordinate(sprite_.get(), {f, 1})});
        mesh.vertices.push_back(
            {points[i] - offset, color, SpriteDrawing::TextureCoordinate(sprite_.get(), {f, 0})});
    }
    for (int i = 0; i + 1 < static_cast<int>(count); ++i) {
        // Points own vertices in pairs, so a and a + 1 lie at this point, a + 2 and a + 3 at the
        // next. The first segment of an empty mesh gives 0, 1, 3 and 0, 3, 2.
        const int a = base + 2 * i;
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

void LineRenderer::Draw(Renderer& renderer, const glm::mat3& worldToScreen) {
    // BuildMesh only appends, so without this the strips of earlier frames would pile up.
    mesh_.Clear();
    BuildMesh(worldToScreen, mesh_);
    mesh_.Draw(renderer, sprite_ != nullptr ? sprite_->texture.get() : nullptr);
}

void LineRenderer::Inspect(InspectWriter& writer) const {
    writer.Field("positionCount", positionCount());
    writer.Field("useWorldSpace", useWorldSpace_);
    writer.Field("startWidth", startWidth_);
    writer.Field("endWidth", endWidth_);
    WorldDrawable::Inspect(writer);
}

}  // namespace fw
