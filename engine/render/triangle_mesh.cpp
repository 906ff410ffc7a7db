#include "engine/render/triangle_mesh.h"

namespace fw {

// Indices are offset by the vertex count before the insertion, so shapes share one buffer: with 4
// vertices present, the new quad's indices are 4, 5, 6, 4, 6, 7.
void TriangleMesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void TriangleMesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void TriangleMesh::Draw(Renderer& renderer, const Texture* texture) const {
    // Emptiness is judged by the indices, so vertices without triangles draw nothing.
    if (empty()) return;
    renderer.DrawTriangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
}

}  // namespace fw
