#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/resources/picture_raster.h"

namespace fw {

/// The game's files by resource path: "Sprites/Archer/3/head", "Audios/Effect/arrow", "Fonts/...", each
/// relative to the assets root and written without an extension. A path is outside input (the driver,
/// saved games), so one that could leave the root (absolute, "..", backslashes, drive letters) is refused.
///
/// Sprites are loaded on first use and cached: an SVG (rasterized by SDL_image) or else a PNG, made into a
/// texture on the current engine's render system if it has one (without one, the sprite only carries its
/// size, so headless logic costs no rasterizing). A catalogued picture is rasterized when it is first drawn
/// or when the warm-up's worker gets to it (TakePendingPictures), whichever comes first. Pivot, pixels
/// per unit and nine-slice borders come from the art catalogue (`catalogue.txt` in the root); sprites it does
/// not list are centred at 100 px a unit. Main thread only.
class Resources {
  public:
    /// Sets the assets root and reads its catalogue; clears the caches.
    static void SetRoot(const std::string& directory);
    /// The root: as set, else $FW_ASSETS_DIR, else the `assets` folder beside the executable's folder
    /// (`<exe dir>/../assets`) or inside it, else an installed game's
    /// (`<exe dir>/../share/<product>/assets`, fw::Product).
    static const std::string& root();

    /// Whether a resource path stays inside the root: relative, made of non-empty names other than "."
    /// and "..", without backslashes, colons or control characters.
    static bool IsSafePath(std::string_view resourcePath);
    /// The file of a resource path with `extension` (".wav"), or "" (and one log line) for an unsafe path or
    /// extension. The file need not exist.
    static std::string ResolvePath(const std::string& resourcePath, const std::string& extension);
    /// The TrueType file of a font by name ("DejaVuSans" -> <root>/Fonts/DejaVuSans.ttf), "" if unsafe.
    static std::string FontPath(const std::string& name = "DejaVuSans");

    /// The sprite of a resource path, or null (and one log line per path) when there is no such picture or
    /// the path is unsafe. Repeated loads return the same sprite while the renderer stays the same.
    static SpritePtr LoadSprite(const std::string& resourcePath);
    /// Every picture directly in a folder ("Sprites/Effects/spark"), in natural name order (2 before 10).
    static std::vector<SpritePtr> LoadSprites(const std::string& folder);
    /// Whether a picture (.svg or .png) exists for the resource path.
    static bool Exists(const std::string& resourcePath);

    /// Up to `count` of the catalogued pictures whose textures are to be made, taken off the waiting list
    /// to be rasterized elsewhere (TextureWarmup): first those released for room and about to show again
    /// (SpriteTexture::Prepare), then those loaded but not drawn yet, oldest first. Their sprites still
    /// make their textures themselves if drawn first.
    static std::vector<std::unique_ptr<PictureRaster>> TakePendingPictures(size_t count);
    /// Every picture released for room whose object was enabled since the last call
    /// (SpriteTexture::PrepareToDraw), to be made before the frame's draw.
    static std::vector<std::unique_ptr<PictureRaster>> TakeDuePictures();

    /// Drops every cached sprite (their textures go when the last user lets go).
    static void ClearCache();
};

}  // namespace fw
