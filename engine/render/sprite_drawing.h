#pragma once
#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/render/triangle_mesh.h"

namespace fw {

class Renderer;

/// Turns a sprite placed in a rectangle into screen triangles; shared by the world's sprite renderers and
/// the interface's images.
///
/// Coordinates: the rectangle (x, y, width, height) is in the caller's local units with y up, (x, y) its
/// bottom-left corner; the sprite's top edge is at y + height. `toScreen` is a 2D affine transform (apply
/// to (x, y, 1)) from those units to screen pixels (origin top-left, y down), so it normally flips y.
/// A world sprite passes its bounds around the pivot in world units and camera * object transform; an
/// image passes its rectangle in canvas units and canvas * rect transform.
class SpriteDrawing {
  public:
    enum class Mode {
        Simple,  ///< the whole sprite stretched over the rectangle
        Sliced,  ///< nine-slice: corners kept at their size, edges and centre stretched
        Filled,  ///< only a part of the sprite, given by the fill method and amount
    };
    enum class FillMethod {
        Horizontal,  ///< from the left edge
        Vertical,    ///< from the bottom edge
        Radial360,   ///< a sector of the full turn starting straight up (12 o'clock)
    };

    struct Options {
        Mode mode = Mode::Simple;
        /// Multiplies the sprite's pixels (alpha included).
        Color color = Color::White();
        /// Mirror the drawing about the local origin (the pivot of a world sprite), as a mirror would:
        /// a radial fill then runs the other way.
        bool flipX = false;
        bool flipY = false;
        /// Sliced mode: local units per sprite pixel, giving the borders' size (1 / pixelsPerUnit in the
        /// world). Borders larger than the rectangle shrink in proportion so they never overlap.
        float borderScale = 0.01f;
        FillMethod fillMethod = FillMethod::Radial360;
        /// Filled mode: 0 (nothing drawn) to 1 (the whole sprite).
        float fillAmount = 1.0f;
        /// Filled radial mode: the sector grows clockwise as seen on screen (else counter-clockwise).
        bool fillClockwise = true;
    };

    /// Appends the triangles of `sprite` (null, or one without a texture: a flat rectangle of the colour)
    /// to `mesh`. The texture to draw the mesh with is sprite->texture.
    static void Append(TriangleMesh& mesh, const Sprite* sprite, const glm::vec4& rect,
                       const glm::mat3& toScreen, const Options& options);

    /// The texture coordinate of the sprite's point (s, t), each 0..1 from the bottom-left corner of its
    /// region; (s, 1 - t) without a texture.
    static glm::vec2 TextureCoordinate(const Sprite* sprite, const glm::vec2& st);

    /// Builds and draws at once (one DrawTriangles call). Draws nothing when the renderer is not drawing.
    static void Draw(Renderer& renderer, const Sprite* sprite, const glm::vec4& rect,
                     const glm::mat3& toScreen, const Options& options);
};

}  // namespace fw
