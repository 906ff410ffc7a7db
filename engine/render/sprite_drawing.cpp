#include "engine/render/sprite_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/renderer.h"

namespace fw {

namespace {

/// Maps a point of the sprite, given in 0..1 over its region (s to the right, t up), to a vertex.
class QuadMapper {
  public:
    QuadMapper(const Sprite* sprite, const glm::vec4& rect, const glm::mat3& toScreen,
               const SpriteDrawing::Options& options)
        : sprite_(sprite), rect_(rect), color_(options.color) {
        const glm::vec2 mirror(options.flipX ? -1.0f : 1.0f, options.flipY ? -1.0f : 1.0f);
        toScreen_ =
            toScreen * glm::mat3(glm::vec3(mirror.x, 0, 0), glm::vec3(0, mirror.y, 0), glm::vec3(0, 0, 1));
    }

    /// A vertex at local point `local` showing the sprite's point (s, t).
    Vertex At(const glm::vec2& local, const glm::vec2& st) const {
        const glm::vec3 screen = toScreen_ * glm::vec3(local, 1.0f);
        return {glm::vec2(screen), color_, SpriteDrawing::TextureCoordinate(sprite_, st)};
    }
    /// A vertex at the sprite's point (s, t) stretched over the whole rectangle.
    Vertex AtUnit(const glm::vec2& st) const {
        return At(glm::vec2(rect_.x, rect_.y) + st * glm::vec2(rect_.z, rect_.w), st);
    }

  private:
    const Sprite* sprite_;
    glm::vec4 rect_;
    Color color_;
    glm::mat3 toScreen_{1.0f};
};

void AppendStretched(TriangleMesh& mesh, const QuadMapper& map, const glm::vec2& to) {
    mesh.AddQuad(map.AtUnit({0, 0}), map.AtUnit({to.x, 0}), map.AtUnit(to), map.AtUnit({0, to.y}));
}

/// Border sizes along one axis in local units, shrunk together when they would overlap.
std::array<float, 2> FitBorders(float low, float high, float length) {
    const float total = low + high;
    if (total > length && total > 0.0f) {
        const float shrink = length / total;
        return {low * shrink, high * shrink};
    }
    return {low, high};
}

void AppendSliced(TriangleMesh& mesh, const Sprite* sprite, const glm::vec4& rect, const QuadMapper& map,
                  const SpriteDrawing::Options& options) {
    if (sprite == nullptr || !sprite->sliced() || sprite->region.z <= 0 || sprite->region.w <= 0) {
        AppendStretched(mesh, map, {1, 1});
        return;
    }
    const glm::vec4 border = sprite->border;  // left, bottom, right, top in sprite pixels
    const glm::vec2 pixels = sprite->pixelSize();
    const auto [left, right] =
        FitBorders(border.x * options.borderScale, border.z * options.borderScale, rect.z);
    const auto [bottom, top] =
        FitBorders(border.y * options.borderScale, border.w * options.borderScale, rect.w);
    const std::array<float, 4> xs = {rect.x, rect.x + left, rect.x + rect.z - right, rect.x + rect.z};
    const std::array<float, 4> ys = {rect.y, rect.y + bottom, rect.y + rect.w - top, rect.y + rect.w};
    const std::array<float, 4> ss = {0.0f, border.x / pixels.x, 1.0f - border.z / pixels.x, 1.0f};
    const std::array<float, 4> ts = {0.0f, border.y / pixels.y, 1.0f - border.w / pixels.y, 1.0f};

    // A 4 x 4 grid of vertices, row by row from the bottom, and the nine cells between them.
    const int base = static_cast<int>(mesh.vertices.size());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            mesh.vertices.push_back(map.At({xs[column], ys[row]}, {ss[column], ts[row]}));
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int corner = base + row * 4 + column;
            mesh.indices.insert(mesh.indices.end(),
                                {corner, corner + 1, corner + 5, corner, corner + 5, corner + 4});
        }
    }
}

/// Where a ray from the centre of the unit square, at `angle` radians clockwise from straight up (or
/// counter-clockwise), leaves the square.
glm::vec2 SquareEdgePoint(float angle, bool clockwise) {
    const glm::vec2 direction(clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle));
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return glm::vec2(0.5f) + direction * reach;
}

/// A fan from the centre over the edge of the rectangle, swept from 12 o'clock. The sweep is measured
/// in the sprite's unit square (a quarter of the amount always ends at the middle of a side), so the
/// shape does not depend on the rectangle's aspect.
void AppendRadial(TriangleMesh& mesh, const QuadMapper& map, float amount, bool clockwise) {
    constexpr float kTurn = 6.28318530718f;
    const float sweep = amount * kTurn;
    const Vertex centre = map.AtUnit({0.5f, 0.5f});
    float from = 0.0f;
    // Corners sit at odd eighths of the turn; the fan needs a vertex on each one it passes.
    for (int eighth = 1; from < sweep; eighth += 2) {
        const float to = std::min(sweep, eighth * kTurn / 8.0f);
        mesh.AddTriangle(centre, map.AtUnit(SquareEdgePoint(from, clockwise)),
                         map.AtUnit(SquareEdgePoint(to, clockwise)));
        from = to;
    }
}

void AppendFilled(TriangleMesh& mesh, const QuadMapper& map, const SpriteDrawing::Options& options) {
    const float amount = options.fillAmount > 0.0f ? std::min(options.fillAmount, 1.0f) : 0.0f;
    if (amount <= 0.0f) return;
    switch (options.fillMethod) {
        case SpriteDrawing::FillMethod::Horizontal:
            AppendStretched(mesh, map, {amount, 1});
            break;
        case SpriteDrawing::FillMethod::Vertical:
            AppendStretched(mesh, map, {1, amount});
            break;
        case SpriteDrawing::FillMethod::Radial360:
            AppendRadial(mesh, map, amount, options.fillClockwise);
            break;
    }
}

}  // namespace

void SpriteDrawing::Append(TriangleMesh& mesh, const Sprite* sprite, const glm::vec4& rect,
                           const glm::mat3& toScreen, const Options& options) {
    const QuadMapper map(sprite, rect, toScreen, options);
    switch (options.mode) {
        case Mode::Simple:
            AppendStretched(mesh, map, {1, 1});
            break;
        case Mode::Sliced:
            AppendSliced(mesh, sprite, rect, map, options);
            break;
        case Mode::Filled:
            AppendFilled(mesh, map, options);
            break;
    }
}

glm::vec2 SpriteDrawing::TextureCoordinate(const Sprite* sprite, const glm::vec2& st) {
    const glm::vec2 flipped(st.x, 1.0f - st.y);  // texture rows run top to bottom
    if (sprite == nullptr || sprite->texture == nullptr) return flipped;
    const glm::vec2 textureSize(sprite->texture->width(), sprite->texture->height());
    return (glm::vec2(sprite->region.x, sprite->region.y) + flipped * sprite->pixelSize()) / textureSize;
}

void SpriteDrawing::Draw(Renderer& renderer, const Sprite* sprite, const glm::vec4& rect,
                         const glm::mat3& toScreen, const Options& options) {
    if (!renderer.drawing()) return;
    static TriangleMesh scratch;  // main thread only; kept to draw without allocating
    scratch.Clear();
    Append(scratch, sprite, rect, toScreen, options);
    scratch.Draw(renderer, sprite != nullptr ? sprite->texture.get() : nullptr);
}

}  // namespace fw
