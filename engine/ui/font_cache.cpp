/*
 * Hands out SDL_ttf fonts from a small cache keyed by pixel size and weight. Get starts the
 * library on first use, returns the open font when the key matches, and otherwise opens the file
 * and evicts the least recently used fonts until there is room. A running counter, stored in an
 * entry at each use, orders the evictions.
 */
#include "engine/ui/font_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/app/log.h"
#include "engine/resources/resources.h"

namespace fw {
namespace {

// Lets erasing a map entry close its font.
struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

struct OpenFont {
    std::unique_ptr<TTF_Font, FontCloser> font;
    uint64_t lastUse = 0;
};

struct Fonts {
    bool initialised = false;
    bool failureLogged = false;
    uint64_t uses = 0;
    std::map<std::pair<int, bool>, OpenFont> open;
};

/// Closes the least recently used font.
void CloseOldest(Fonts& f) {
    const auto oldest = std::min_element(f.open.begin(), f.open.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    if (oldest != f.open.end()) f.open.erase(oldest);
}

Fonts& fonts() {
    static Fonts f;
    return f;
}

}  // namespace

TTF_Font* FontCache::Get(int pixelSize, bool bold) {
    Fonts& f = fonts();
    if (!f.initialised) {
        // Never matched by TTF_Quit: the fonts live until the process ends.
        if (TTF_Init() != 0) {
            if (!f.failureLogged) Log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
            // Both kinds of failure share this flag, so only the first is logged; later calls
            // still try again.
            f.failureLogged = true;
            return nullptr;
        }
        f.initialised = true;
    }
    // Clamping before the key is built makes requests for 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_pair(pixelSize, bold);
    auto it = f.open.find(key);
    if (it != f.open.end()) {
        it->second.lastUse = ++f.uses;
        return it->second.font.get();
    }
    const std::string path = Resources::FontPath(bold ? "DejaVuSans-Bold" : "DejaVuSans");
    // Opened before anything is evicted, so a failure leaves the cached fonts as they were.
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) {
        if (!f.failureLogged) Log::Error("Cannot open the font " + path + ": " + TTF_GetError());
        f.failureLogged = true;
        return nullptr;
    }
    while (f.open.size() >= FontCache::kMaxOpen) CloseOldest(f);
    f.open.emplace(key, OpenFont{std::unique_ptr<TTF_Font, FontCloser>(font), ++f.uses});
    return font;
}

size_t FontCache::openCount() { return fonts().open.size(); }

}  // namespace fw
