#pragma once
#include <vector>

#include "engine/render/renderer.h"

namespace fw {

/// Indexed triangles in screen pixels, built up by the drawing helpers and handed to
/// Renderer::DrawTriangles in one call. Reuse one mesh (Clear) to avoid reallocating every frame.
class TriangleMesh {
  public:
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    /// Appends a quad given corner by corner in order (a, b, c, d round its edge): triangles abc, acd.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Appends a triangle.
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// Draws everything appended, with `texture` (null: flat colour). Draws nothing when empty.
    void Draw(Renderer& renderer, const Texture* texture) const;
};

}  // namespace fw
