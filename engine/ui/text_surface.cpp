/*
 * Turns laid-out text into one picture in two passes. The first copies the segments' glyphs into a
 * clear, white-based picture at the places the layout gives. The second, run only for an outline,
 * stamps that picture in black around its place on a larger, black-based one, then once in its own
 * colours on top. Segments without a font or glyphs are left out, and the rest keep their places.
 */
#include "engine/ui/text_surface.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/ui/font_cache.h"

namespace fw {

namespace {
/// The eight directions of the rim, as unit steps.
constexpr int kRimSteps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

/// A clear picture whose invisible pixels carry `grey`, the colour that blending bleeds into edges.
SurfacePtr BlankSurface(int width, int height, Uint8 grey) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, grey, grey, grey, 0));
    return surface;
}
}  // namespace

SurfacePtr RenderTextSurface(const TextLayout& layout, int outlinePixels) {
    const int width = static_cast<int>(std::ceil(layout.width()));
    const int height = static_cast<int>(std::ceil(layout.height()));
    if (width <= 0 || height <= 0) return nullptr;
    SurfacePtr glyphsOnly = BlankSurface(width, height, 255);
    if (!glyphsOnly) return nullptr;
    float top = 0.0f;
    for (const TextLayout::Line& line : layout.lines()) {
        for (const TextLayout::Segment& segment : line.segments) {
            TTF_Font* font = FontCache::Get(segment.style.size, segment.style.bold);
            if (font == nullptr) continue;
            const Color c = segment.style.hasColor ? segment.style.color : Color::White();
            const SDL_Color fg{
                static_cast<Uint8>(std::lround(c.r * 255)), static_cast<Uint8>(std::lround(c.g * 255)),
                static_cast<Uint8>(std::lround(c.b * 255)), static_cast<Uint8>(std::lround(c.a * 255))};
            SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, segment.style.text.c_str(), fg));
            if (!glyphs) continue;
            SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);  // copy coverage as it is
            // Segments of different sizes share the line's baseline: with a line ascent of 30, a
            // font whose ascent is 20 starts 10 pixels below the line's top.
            SDL_Rect to{static_cast<int>(std::lround(segment.x)),
                        static_cast<int>(std::lround(top + line.ascent - TTF_FontAscent(font))), glyphs->w,
                        glyphs->h};
            SDL_BlitSurface(glyphs.get(), nullptr, glyphsOnly.get(), &to);
        }
        top += line.height;
    }
    if (outlinePixels <= 0) return glyphsOnly;

    // The rim: the glyphs in black stamped around their place, then the glyphs themselves on top.
    SurfacePtr framed = BlankSurface(width + 2 * outlinePixels, height + 2 * outlinePixels, 0);
    // Without memory for the larger picture the text still shows, at its plain size and without a
    // rim.
    if (!framed) return glyphsOnly;
    SDL_SetSurfaceBlendMode(glyphsOnly.get(), SDL_BLENDMODE_BLEND);
    // The colour factor of 0 turns the stamps black but leaves their alpha alone, so the rim keeps
    // the glyphs' soft edges. It must be back at 255 before the centre stamp.
    SDL_SetSurfaceColorMod(glyphsOnly.get(), 0, 0, 0);
    for (const auto& step : kRimSteps) {
        // With an outline of 2 the stamps start at 0, 2 or 4 on each axis around the centre at 2,
        // which just fills the 4 added pixels.
        SDL_Rect to{outlinePixels + step[0] * outlinePixels, outlinePixels + step[1] * outlinePixels, width,
                    height};
        SDL_BlitSurface(glyphsOnly.get(), nullptr, framed.get(), &to);
    }
    SDL_SetSurfaceColorMod(glyphsOnly.get(), 255, 255, 255);
    SDL_Rect centre{outlinePixels, outlinePixels, width, height};
    SDL_BlitSurface(glyphsOnly.get(), nullptr, framed.get(), &centre);
    return framed;
}

}  // namespace fw
