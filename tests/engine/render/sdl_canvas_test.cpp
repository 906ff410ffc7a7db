/*
 * Draws a picture at its own size through an SdlCanvas onto a surface in memory, then reads the
 * pixels back to see that no row is lost or mixed with its neighbour. The picture gives each row
 * its own red, so the number of different nonzero reds in a target column is the number of rows
 * that came through. Each placement clears the target first, so reds left by the one before cannot
 * be counted.
 */
#include "engine/render/sdl/sdl_canvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace fw {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr MakeSurface(int w, int h) {
    // The 32 bits a pixel matter: Pixel reads the surface as whole Uint32 values.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
}

Uint32 Pixel(const SDL_Surface* s, int x, int y) {
    // The pitch is in bytes and may be more than the width needs, so it is turned into pixels
    // before it steps over rows.
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

/// A picture whose every row has its own red level (row r has red 10 + 8 r), as a label's glyph rows would.
SurfacePtr StripedPicture(int w, int h) {
    SurfacePtr picture = MakeSurface(w, h);
    // Red starts at 10 to stand apart from the black background, and fits a byte up to 31 rows:
    // the 24 rows used here end at 10 + 8 * 23 = 194.
    for (int y = 0; y < h; ++y) {
        SDL_Rect row{0, y, w, 1};
        SDL_FillRect(picture.get(), &row,
                     SDL_MapRGBA(picture->format, static_cast<Uint8>(10 + 8 * y), 0, 0, 255));
    }
    return picture;
}

struct Placement {
    glm::vec2 origin;
    int width;
};

TEST(SdlCanvas, PictureDrawnAtItsOwnSizeKeepsEveryRowAtAnyOffset) {
    SurfacePtr target = MakeSurface(720, 120);
    // The renderer draws into the target's own pixels, so the target is declared first and
    // destroyed last.
    SdlCanvas canvas(SDL_CreateSoftwareRenderer(target.get()));
    const int rows = 24;
    const std::vector<Placement> placements = {
        {{10.0f, 20.0f}, 120}, {{10.5f, 20.5f}, 120},   {{11.37f, 20.66f}, 120}, {{10.0f, 20.0f}, 300},
        {{10.0f, 20.0f}, 600}, {{10.25f, 20.49f}, 300}, {{12.7f, 19.33f}, 600},  // wider than the software
                                                                                 // renderer's split length
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(testing::Message() << "at " << p.origin.x << ", " << p.origin.y << " width " << p.width);
        SurfacePtr picture = StripedPicture(p.width, rows);
        const std::shared_ptr<Texture> texture = canvas.CreateTexture(picture.get());
        ASSERT_NE(texture, nullptr);
        canvas.Clear({0.0f, 0.0f, 0.0f, 1.0f});
        const glm::vec2 o = p.origin,
                        e = o + glm::vec2(static_cast<float>(p.width), static_cast<float>(rows));
        const Color white{1.0f, 1.0f, 1.0f, 1.0f};
        const Vertex quad[] = {{{o.x, o.y}, white, {0, 0}},
                               {{e.x, o.y}, white, {1, 0}},
                               {{e.x, e.y}, white, {1, 1}},
                               {{o.x, e.y}, white, {0, 1}}};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        canvas.DrawTriangles(texture.get(), quad, 4, indices, 6);
        // Two columns near the edges and one in the middle: 600 wide at x 12.7 gives columns 15,
        // 312 and 609, so a fault in one part of a wide picture shows.
        for (int column :
             {static_cast<int>(o.x) + 3, static_cast<int>(o.x + 0.5f * p.width), static_cast<int>(e.x) - 3}) {
            std::set<int> reds;
            for (int y = 0; y < target->h; ++y) {
                Uint8 r, g, b, a;
                SDL_GetRGBA(Pixel(target.get(), column, y), target->format, &r, &g, &b, &a);
                if (r != 0) reds.insert(r);
            }
            EXPECT_EQ(reds.size(), static_cast<size_t>(rows))
                << "column " << column << ": a row was lost or blended";
        }
    }
}

}  // namespace
}  // namespace fw
