/*
 * Tiles screenshots into one PNG: it loads them all first to find the widest, sizes a uniform grid
 * from that, then scales each into its cell. A failed load does not stop the sheet but makes the
 * result 1; unusable arguments give 2.
 */
#include "tools/contact_sheet/screen_sheet.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>

namespace fw::tools {

int ScreenSheet::Write(const std::string& out, const std::vector<std::string>& screens, int columns) {
    if (screens.empty() || columns <= 0) return 2;
    std::vector<SDL_Surface*> shots;
    int widest = 0;
    int failed = 0;
    for (const std::string& file : screens) {
        SDL_Surface* shot = IMG_Load(file.c_str());
        if (!shot) {
            std::fprintf(stderr, "screen sheet: cannot load %s: %s\n", file.c_str(), IMG_GetError());
            ++failed;
        } else {
            // Width after scaling to the common height: 1920 x 1080 becomes 384 x 216.
            widest = std::max(widest, shot->w * kCellHeight / std::max(shot->h, 1));
        }
        // A null is kept too, so later screens hold their positions in the grid.
        shots.push_back(shot);
    }
    const int count = static_cast<int>(shots.size());
    // Rounds up: 7 screens in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    // The minimum keeps cells square when screens are narrow or none loaded.
    const int cellWidth = std::max(widest, kCellHeight);
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, kGap + columns * (cellWidth + kGap),
                                       kGap + rows * (kCellHeight + kGap), 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return 1;
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0x1c, 0x18, 0x24, 0xff));
    for (int i = 0; i < count; ++i) {
        SDL_Surface* shot = shots[i];
        if (!shot) continue;
        const int width = shot->w * kCellHeight / std::max(shot->h, 1);
        // Narrower screens are centred across their cell.
        SDL_Rect cell{kGap + (i % columns) * (cellWidth + kGap) + (cellWidth - width) / 2,
                      kGap + (i / columns) * (kCellHeight + kGap), width, kCellHeight};
        SDL_Surface* converted = SDL_ConvertSurface(shot, sheet->format, 0);
        if (converted) {
            SDL_BlitScaled(converted, nullptr, sheet, &cell);
            SDL_FreeSurface(converted);
        }
        SDL_FreeSurface(shot);
    }
    const int rc = IMG_SavePNG(sheet, out.c_str()) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "screen sheet: cannot write %s: %s\n", out.c_str(), IMG_GetError());
    SDL_FreeSurface(sheet);
    return rc != 0 || failed != 0 ? 1 : 0;
}

}  // namespace fw::tools
