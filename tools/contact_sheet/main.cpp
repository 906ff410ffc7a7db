// Renders the whole art of the game onto one PNG for review, or checks that every sprite is usable.
//   fw_contact_sheet <assets dir> <out.png>
//   fw_contact_sheet --screens <out.png> <columns> <screen.png>...   (a sheet of game screenshots)
//   fw_contact_sheet --check <assets dir>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/contact_sheet/archer_assembler.h"
#include "tools/contact_sheet/catalogue.h"
#include "tools/contact_sheet/screen_sheet.h"
#include "tools/contact_sheet/sheet_layout.h"
#include "tools/contact_sheet/sprite_cache.h"
#include "tools/contact_sheet/sprite_checker.h"

namespace {

using namespace fw::tools;

constexpr int kSheetWidth = 2400;
// A tall working canvas; render() crops it to the height in use, and anything laid out below this
// limit is lost.
constexpr int kSheetHeight = 9000;

// Rank tile of each item picture index, from the star grade the picture belongs to.
int rankTileOf(int picture) {
    // The index is not checked, so callers must stay within 0 to 12. Picture 7 gives tile 2 and
    // picture 12 gives tile 3.
    static const int tiles[13] = {0, 0, 0, 0, 0, 0, 1, 2, 1, 1, 1, 2, 3};
    return tiles[picture];
}

// Stretches a sprite while its corners keep their pixel size: edges stretch along one axis and the
// centre along both. With left and right borders of 20, a sprite 100 wide drawn 200 wide maps
// columns of 20, 60 and 20 onto 20, 160 and 20.
void drawNineSlice(SDL_Renderer* r, SDL_Texture* t, const SpriteEntry& e, const SDL_Rect& dst) {
    // Borders are stored as left, bottom, right, top, while the cuts below run from the top down.
    const int l = e.border[0], b = e.border[1], rr = e.border[2], top = e.border[3];
    const int sx[4] = {0, l, e.width - rr, e.width};
    const int sy[4] = {0, top, e.height - b, e.height};
    const int dx[4] = {dst.x, dst.x + l, dst.x + dst.w - rr, dst.x + dst.w};
    const int dy[4] = {dst.y, dst.y + top, dst.y + dst.h - b, dst.y + dst.h};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
            const SDL_Rect out{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            // A zero border makes an empty source strip, which has nothing to copy.
            if (src.w > 0 && src.h > 0) SDL_RenderCopy(r, t, &src, &out);
        }
}

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// Tells which sprites have sections of their own, so that the folder listing at the end of the
// sheet leaves them out. Searching backwards from position 0 can match just at the start, which
// makes rfind a prefix test.
bool drawnAbove(const std::string& path) {
    for (const char* prefix :
         {"Sprites/Archer/", "Sprites/Bow/", "Sprites/Arrow/", "Sprites/Icons/", "Sprites/Battle/Map"})
        if (path.rfind(prefix, 0) == 0) return true;
    return false;
}

// Draws a world sprite with its pivot at world (x, y), `unit` screen pixels per world unit, the view
// centred on the origin of a w x h cell at (left, top).
void drawWorld(SDL_Renderer* r, const Catalogue& cat, SpriteCache& sprites, const std::string& path, double x,
               double y, double unit, int left, int top, int w, int h) {
    const SpriteEntry* e = cat.find(path);
    SDL_Texture* t = sprites.get(path);
    if (!e || !t) return;
    // Sprites may differ in resolution: at 50 screen pixels per unit, a sprite with 100 pixels per
    // unit is drawn at half size.
    const double k = unit / e->pixelsPerUnit;
    const double sw = e->width * k, sh = e->height * k;
    // World y points up and the pivot is measured from the bottom, so both are turned over to find
    // the top left corner on screen.
    const double sx = left + w / 2.0 + x * unit - e->pivotX * sw,
                 sy = top + h / 2.0 - y * unit - (1 - e->pivotY) * sh;
    const SDL_Rect dst{int(sx), int(sy), int(sw), int(sh)};
    SDL_RenderCopy(r, t, nullptr, &dst);
}

// Composes a small battle scene back to front: sky, ground patch, ground, tower and obstacle, then
// the archers over them. Changing the order of the calls changes what hides what.
void drawBattle(SDL_Renderer* r, const Catalogue& cat, SpriteCache& sprites, const ArcherAssembler& archer,
                int map, int left, int top, int w, int h) {
    // A cell 560 wide gives about 31.5 pixels per unit, so its 315 pixels of height show about 10
    // units.
    const double unit = w / 17.8;  // the battle camera shows about 17.8 by 10 units
    const std::string dir = "Sprites/Battle/Map" + std::to_string(map) + "/";
    const SDL_Rect clip{left, top, w, h};
    // Backgrounds may reach past the view, so drawing is confined to this cell; the clip is lifted
    // at the end, or the rest of the sheet would be cut to it.
    SDL_RenderSetClipRect(r, &clip);
    drawWorld(r, cat, sprites, dir + "sky", 0, 0, unit, left, top, w, h);
    const double ground = -3.0;
    drawWorld(r, cat, sprites, "Sprites/Battle/ground_patch", 3.5, 0.6, unit, left, top, w, h);
    drawWorld(r, cat, sprites, dir + "ground", 0, ground, unit, left, top, w, h);
    drawWorld(r, cat, sprites, "Sprites/Battle/tower", -7.0, ground, unit, left, top, w, h);
    drawWorld(r, cat, sprites, "Sprites/Battle/obstacle", -2.2, -0.5, unit, left, top, w, h);
    // Archers are drawn at 100 sprite pixels per world unit, which makes the scale about 0.31 in a
    // 560 pixel cell.
    const float k = float(unit / 100.0);
    auto feet = [&](double x, double y) {
        return SDL_FPoint{float(left + w / 2.0 + x * unit), float(top + h / 2.0 - y * unit)};
    };
    const SDL_FPoint player = feet(-5.4, ground);
    archer.draw(r, 8, 8, "aim", player.x, player.y, k, false);
    // The third enemy stands at the same point where the ground patch was placed.
    const double enemies[3][2] = {{1.5, ground}, {5.5, ground}, {3.5, 0.6}};
    for (int i = 0; i < 3; ++i) {
        const SDL_FPoint e = feet(enemies[i][0], enemies[i][1]);
        // The modulo wraps outfits and bows within 0 to 9: map 9 shows 9, 0 and 1.
        archer.draw(r, (map + i) % 10, (map + i) % 10, "aim", e.x, e.y, k, true);
    }
    SDL_RenderSetClipRect(r, nullptr);
}

// Lays out the sections from top to bottom through one SheetLayout, whose cursor decides where
// each cell lands. The height finally reached goes out through usedHeight, for the caller to crop
// by.
void renderSheet(SDL_Renderer* r, const Catalogue& cat, SpriteCache& sprites, TTF_Font* title,
                 TTF_Font* caption, int& usedHeight) {
    SDL_SetRenderDrawColor(r, 70, 78, 98, 255);
    SDL_RenderClear(r);
    SheetLayout sheet(r, title, caption, kSheetWidth);
    ArcherAssembler archer(cat, sprites);

    sheet.section("Archers 0-13, aiming (outfit i with bow i)");
    for (int i = 0; i < 14; ++i) {
        const SDL_Point at = sheet.cell(150, 200);
        // The feet go 190 pixels down a 200 pixel cell, leaving 10 below them.
        archer.draw(r, i, i, "aim", at.x + 40, at.y + 190, 1.0f, false);
        sheet.text(std::to_string(i), at.x + 4, at.y + 2, {200, 208, 224, 255});
    }
    sheet.section("Enemies: level modulo 10, mirrored, idle; a boss at 1.6x");
    for (int i = 0; i < 10; ++i) {
        const SDL_Point at = sheet.cell(120, 200);
        archer.draw(r, i, i, "idle", at.x + 70, at.y + 190, 1.0f, true);
    }
    sheet.newRow();
    const SDL_Point boss = sheet.cell(260, 310);
    archer.draw(r, 7, 7, "aim", boss.x + 170, boss.y + 300, 1.6f, true);

    sheet.section("Bows and arrows 0-13");
    for (int i = 0; i < 14; ++i) {
        const std::string p = "Sprites/Bow/" + std::to_string(i);
        // The entry supplies the size to place, so an index without one is skipped and leaves no
        // gap.
        if (const SpriteEntry* e = cat.find(p))
            sheet.place(sprites.get(p), e->width, e->height, 200, std::to_string(i));
    }
    sheet.newRow();
    // Arrows are placed at twice their pixel size, unless that exceeds the 200 pixel height limit
    // in place().
    for (int i = 0; i < 14; ++i) {
        const std::string p = "Sprites/Arrow/" + std::to_string(i);
        if (const SpriteEntry* e = cat.find(p))
            sheet.place(sprites.get(p), e->width * 2, e->height * 2, 200, std::to_string(i));
    }

    for (const char* kind : {"Armor", "Bow", "Ring"}) {
        sheet.section(std::string(kind) + " icons 0-12 on their rank tiles");
        for (int i = 0; i < 13; ++i) {
            const SDL_Point at = sheet.cell(140, 160);
            const std::string tile = "Sprites/UI/Tiers/tile_" + std::to_string(rankTileOf(i));
            if (cat.find(tile)) {
                const SDL_Rect dst{at.x, at.y, 140, 140};
                SDL_RenderCopy(r, sprites.get(tile), nullptr, &dst);
            }
            // A 6 pixel inset on each side centres the 128 pixel icon on its 140 pixel tile, which
            // has to be drawn first.
            const SDL_Rect icon{at.x + 6, at.y + 6, 128, 128};
            SDL_RenderCopy(r, sprites.get(std::string("Sprites/Icons/") + kind + "/" + std::to_string(i)),
                           nullptr, &icon);
            sheet.text(std::to_string(i), at.x + 2, at.y + 142, {200, 208, 224, 255});
        }
    }

    sheet.section("Battlefields of maps 0-9: sky, ground, tower, the archer, enemies and a ground patch");
    for (int m = 0; m < 10; ++m) {
        const SDL_Point at = sheet.cell(560, 315);
        drawBattle(r, cat, sprites, archer, m, at.x, at.y, 560, 315);
    }

    std::map<std::string, std::vector<const SpriteEntry*>> folders;
    // The map sorts folders by name, so this list keeps the order in which the catalogue first
    // mentions them. The stored pointers stay valid because the catalogue is not changed here.
    std::vector<std::string> order;
    for (const SpriteEntry& e : cat.sprites()) {
        if (drawnAbove(e.path)) continue;
        const std::string f = folderOf(e.path);
        if (!folders.count(f)) order.push_back(f);
        folders[f].push_back(&e);
    }
    for (const std::string& f : order) {
        sheet.section(f);
        for (const SpriteEntry* e : folders[f]) {
            const std::string name = e->path.substr(f.size() + 1);
            // One non-zero border is enough to treat the sprite as sliced.
            const bool sliced = e->border[0] + e->border[1] + e->border[2] + e->border[3] > 0;
            const int maxHeight = f.find("Battle/Map") != std::string::npos ? 270 : 220;
            if (sliced) {
                // Shown stretched, to prove the slice borders hold.
                const int w = e->width * 2, h = e->height + e->height / 2;
                // The extra 16 pixels hold the caption under the picture.
                const SDL_Point at = sheet.cell(w, h + 16);
                drawNineSlice(r, sprites.get(e->path), *e, {at.x, at.y, w, h});
                sheet.text(name + " (sliced)", at.x, at.y + h + 1, {200, 208, 224, 255});
            } else {
                sheet.place(sprites.get(e->path), e->width, e->height, maxHeight, name);
            }
        }
    }
    // Closes the last row, so that its height is counted in the bottom read next.
    sheet.newRow();
    usedHeight = sheet.bottom() + 24;
}

// Loads the catalogue and prints one FAIL line for each problem. The exit code is 1 for an
// unreadable catalogue or any problem, and 0 otherwise.
int check(const std::string& root) {
    std::string error;
    const auto cat = Catalogue::load(root + "/catalogue.txt", error);
    if (!cat) {
        std::printf("FAIL catalogue: %s\n", error.c_str());
        return 1;
    }
    int checked = 0;
    const auto problems = SpriteChecker::check(*cat, root, checked);
    for (const std::string& p : problems) std::printf("FAIL %s\n", p.c_str());
    std::printf("sprites: %d checked, %zu problems\n", checked, problems.size());
    return problems.empty() ? 0 : 1;
}

// Draws the sheet off screen into a surface, crops it and saves it as PNG. The full height is
// unknown until everything is laid out, which is why a second surface of the final size is made
// afterwards.
int render(const std::string& root, const std::string& out) {
    std::string error;
    const auto cat = Catalogue::load(root + "/catalogue.txt", error);
    if (!cat) {
        std::fprintf(stderr, "contact sheet: %s\n", error.c_str());
        return 1;
    }
    TTF_Init();
    // A font that fails to open stays null; SheetLayout::text then draws nothing, so the sheet is
    // still made, without those labels.
    TTF_Font* title = TTF_OpenFont((root + "/Fonts/DejaVuSans-Bold.ttf").c_str(), 22);
    TTF_Font* caption = TTF_OpenFont((root + "/Fonts/DejaVuSans.ttf").c_str(), 12);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kSheetWidth, kSheetHeight, 32, SDL_PIXELFORMAT_RGBA32);
    // The software renderer draws straight into the surface, so no window is needed.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    int used = kSheetHeight;
    {
        // The inner block ends the cache's life while the renderer still exists, since textures
        // must not be used once their renderer is destroyed.
        SpriteCache sprites(renderer, root);
        renderSheet(renderer, *cat, sprites, title, caption, used);
    }
    // Flushes drawing commands that SDL may still hold queued, so the surface is complete before
    // it is copied.
    SDL_RenderPresent(renderer);
    // A layout taller than the canvas is limited to the rows that really exist.
    SDL_Rect keep{0, 0, kSheetWidth, std::min(used, kSheetHeight)};
    SDL_Surface* cropped = SDL_CreateRGBSurfaceWithFormat(0, keep.w, keep.h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_BlitSurface(surface, &keep, cropped, nullptr);
    const int rc = IMG_SavePNG(cropped, out.c_str()) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "contact sheet: cannot write %s: %s\n", out.c_str(), IMG_GetError());
    SDL_FreeSurface(cropped);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    if (title) TTF_CloseFont(title);
    if (caption) TTF_CloseFont(caption);
    TTF_Quit();
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    // Tested before the general two-argument form, which would otherwise take "--check" as an
    // assets directory.
    if (argc == 3 && std::string(argv[1]) == "--check") return check(argv[2]);
    if (argc == 3) return render(argv[1], argv[2]);
    if (argc >= 5 && std::string(argv[1]) == "--screens") {
        // Text that is not a number becomes 0 here, which Write() turns down with exit code 2.
        const int columns = std::atoi(argv[3]);
        return fw::tools::ScreenSheet::Write(argv[2], std::vector<std::string>(argv + 4, argv + argc),
                                             columns);
    }
    std::fprintf(
        stderr,
        "usage: fw_contact_sheet <assets dir> <out.png> | --check <assets dir> | --screens <out.png> "
        "<columns> <screen.png>...\n");
    return 2;
}
