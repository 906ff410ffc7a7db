/*
 * Audits the catalogued art and returns the problems as text, an empty list meaning a pass. One
 * pass over the catalogue loads the sprites, compares sizes and borders, and stores a pixel
 * fingerprint per path. Later steps build lists of expected paths, look them up in the catalogue,
 * and compare the stored fingerprints for duplicates, so the loading pass has to come first. The
 * rig is checked last, against the catalogue alone.
 */
#include "tools/contact_sheet/sprite_checker.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <map>

namespace fw::tools {

namespace {
constexpr int kOutfits = 14;
constexpr int kPictures = 13;
const char* const kParts[] = {"head",      "body", "shoulder", "arm",       "upper_leg",
                              "lower_leg", "foot", "hip",      "front_body"};

// FNV-1a of the pixels, to tell pictures apart; 0 when nothing is drawn.
uint64_t fingerprint(SDL_Surface* s) {
    // RGBA32 fixes the byte order in memory, so the fourth byte of a pixel is its alpha on any
    // platform.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return 0;
    uint64_t h = 1469598103934665603ull;
    bool any = false;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch but hashed over w * 4 bytes, which keeps row padding out of
        // the fingerprint.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w * 4; ++x) {
            h = (h ^ row[x]) * 1099511628211ull;
            if (x % 4 == 3 && row[x] > 0) any = true;
        }
    }
    SDL_FreeSurface(rgba);
    return any ? h : 0;
}

// Paths without a fingerprint are skipped, as they are reported elsewhere. The first path with a
// given fingerprint becomes the reference: three equal pictures give two problems, both naming the
// first. Two blank pictures share the value 0 and count as equal.
void requireDistinct(const std::map<std::string, uint64_t>& prints, const std::vector<std::string>& paths,
                     std::vector<std::string>& problems) {
    std::map<uint64_t, std::string> seen;
    for (const std::string& p : paths) {
        const auto it = prints.find(p);
        if (it == prints.end()) continue;
        const auto [other, fresh] = seen.emplace(it->second, p);
        if (!fresh) problems.push_back(p + " looks exactly like " + other->second);
    }
}
}  // namespace

std::vector<std::string> SpriteChecker::check(const Catalogue& catalogue, const std::string& root,
                                              int& checked) {
    std::vector<std::string> problems;
    std::map<std::string, uint64_t> prints;
    checked = 0;
    for (const SpriteEntry& e : catalogue.sprites()) {
        ++checked;
        const std::string file = root + "/" + e.path + ".svg";
        SDL_Surface* s = IMG_Load(file.c_str());
        if (!s) {
            problems.push_back(e.path + ": does not load: " + IMG_GetError());
            // No fingerprint is stored here, so a sprite that failed to load is left out of the
            // duplicate checks.
            continue;
        }
        if (s->w != e.width || s->h != e.height)
            problems.push_back(e.path + ": rasterizes at " + std::to_string(s->w) + "x" +
                               std::to_string(s->h) + ", catalogue says " + std::to_string(e.width) + "x" +
                               std::to_string(e.height));
        const uint64_t print = fingerprint(s);
        if (print == 0) problems.push_back(e.path + ": draws nothing");
        prints[e.path] = print;
        // The borders on one axis must leave at least one pixel: at width 20, borders of 10 and 10
        // are reported, 10 and 9 are not.
        if (e.border[0] + e.border[2] >= e.width || e.border[1] + e.border[3] >= e.height)
            problems.push_back(e.path + ": slice borders leave no middle");
        SDL_FreeSurface(s);
    }

    // The list comes to 193 paths: 14 outfits with 9 parts, a bow and an arrow each, then 3 kinds
    // of 13 icons.
    std::vector<std::string> required;
    for (int i = 0; i < kOutfits; ++i) {
        for (const char* part : kParts)
            required.push_back("Sprites/Archer/" + std::to_string(i) + "/" + part);
        required.push_back("Sprites/Bow/" + std::to_string(i));
        required.push_back("Sprites/Arrow/" + std::to_string(i));
    }
    for (const char* kind : {"Armor", "Bow", "Ring"})
        for (int i = 0; i < kPictures; ++i)
            required.push_back(std::string("Sprites/Icons/") + kind + "/" + std::to_string(i));
    for (const std::string& p : required)
        if (!catalogue.find(p)) problems.push_back(p + ": missing from the catalogue");

    for (const char* part : kParts) {
        std::vector<std::string> set;
        for (int i = 0; i < kOutfits; ++i) set.push_back("Sprites/Archer/" + std::to_string(i) + "/" + part);
        // Plain sleeves and legs may repeat between outfits; the pieces that carry the look may not.
        if (std::string(part) == "head" || std::string(part) == "body" || std::string(part) == "front_body")
            requireDistinct(prints, set, problems);
    }
    // Icons of the three kinds share one pool, so an armor picture may not equal a ring picture
    // either. Bows and arrows are compared within their own lists.
    std::vector<std::string> icons, bows, arrows;
    for (const char* kind : {"Armor", "Bow", "Ring"})
        for (int i = 0; i < kPictures; ++i)
            icons.push_back(std::string("Sprites/Icons/") + kind + "/" + std::to_string(i));
    for (int i = 0; i < kOutfits; ++i) {
        bows.push_back("Sprites/Bow/" + std::to_string(i));
        arrows.push_back("Sprites/Arrow/" + std::to_string(i));
    }
    requireDistinct(prints, icons, problems);
    requireDistinct(prints, bows, problems);
    requireDistinct(prints, arrows, problems);

    // Seeded with "-", the parent name a root joint uses. Names are added as the loop goes, so a
    // joint has to be listed after its parent.
    std::map<std::string, bool> nodes{{"-", true}};
    for (const RigJoint& j : catalogue.joints()) {
        if (!nodes.count(j.parent)) problems.push_back("rig: " + j.node + " hangs on unknown " + j.parent);
        nodes[j.node] = true;
        // Outfit 0 stands for the whole set here, since the required list already covers the other
        // outfits.
        const std::string sample = j.part == "bow" ? "Sprites/Bow/0" : "Sprites/Archer/0/" + j.part;
        if (!catalogue.find(sample)) problems.push_back("rig: " + j.node + " shows missing " + sample);
    }
    if (catalogue.joints().size() != 15) problems.push_back("rig: expected the 15 drawn parts of an archer");
    return problems;
}

}  // namespace fw::tools
