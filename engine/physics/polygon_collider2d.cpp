/*
 * Turns an outline of local points into convex pieces, since a Box2D polygon must be convex and
 * has a limited number of vertices. The outline is first put in counter-clockwise order, which the
 * convexity test and the ear clipping both rely on. Points are mapped into the body's frame only
 * after the cutting, and points_ itself is left as it was set.
 */
#include "engine/physics/polygon_collider2d.h"

#include <algorithm>
#include <array>
#include <utility>

namespace fw {
namespace {

using Triangle = std::array<glm::vec2, 3>;

// Twice the signed area of triangle abc, positive when c lies left of the line from a to b: (0,0),
// (1,0), (0,1) gives 1.
float Cross(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float TwiceArea(const std::vector<glm::vec2>& p) {
    float sum = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) sum += Cross(glm::vec2(0.0f), p[i], p[(i + 1) % p.size()]);
    return sum;
}

bool IsConvexCounterClockwise(const std::vector<glm::vec2>& p) {
    // A turn of zero passes, so extra points along a straight edge do not force a cut.
    for (size_t i = 0; i < p.size(); ++i) {
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0.0f) return false;
    }
    return true;
}

bool Inside(const glm::vec2& p, const Triangle& t) {
    // The comparisons are strict, so a point on an edge is outside and does not block an ear.
    return Cross(t[0], t[1], p) > 0.0f && Cross(t[1], t[2], p) > 0.0f && Cross(t[2], t[0], p) > 0.0f;
}

/// Ear clipping of a counter-clockwise simple polygon. A self-crossing outline keeps the ears found
/// before it gets stuck.
std::vector<Triangle> Triangulate(const std::vector<glm::vec2>& p) {
    std::vector<Triangle> out;
    std::vector<size_t> left(p.size());
    for (size_t i = 0; i < p.size(); ++i) left[i] = i;
    while (left.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < left.size() && !clipped; ++i) {
            const size_t n = left.size();
            // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i
            // = 0.
            const Triangle ear{p[left[(i + n - 1) % n]], p[left[i]], p[left[(i + 1) % n]]};
            if (Cross(ear[0], ear[1], ear[2]) <= 0.0f) continue;  // a reflex corner
            const bool empty = std::none_of(left.begin(), left.end(), [&](size_t k) {
                // Compared by position rather than index, so a repeated point that coincides with
                // a corner does not block the ear either.
                return p[k] != ear[0] && p[k] != ear[1] && p[k] != ear[2] && Inside(p[k], ear);
            });
            if (!empty) continue;
            out.push_back(ear);
            // Only the index list shrinks. Each ear removes one point, so an L of six points gives
            // three ears and the final triangle.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return out;
    }
    if (left.size() == 3) out.push_back({p[left[0]], p[left[1]], p[left[2]]});
    return out;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    RebuildShapes();
}

void PolygonCollider2D::AddShapes(const ShapeFrame& frame) {
    if (points_.size() < 3) return;
    std::vector<glm::vec2> outline = points_;
    if (TwiceArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    const auto toBody = [&frame](const std::vector<glm::vec2>& local) {
        std::vector<glm::vec2> body;
        for (const glm::vec2& p : local) body.push_back(frame.Point(p));
        return body;
    };
    if (outline.size() <= b2_maxPolygonVertices && IsConvexCounterClockwise(outline)) {
        AddPolygon(toBody(outline));
        return;
    }
    for (const Triangle& t : Triangulate(outline)) AddPolygon(toBody({t[0], t[1], t[2]}));
}

}  // namespace fw
