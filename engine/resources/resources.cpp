#include "engine/resources/resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <unordered_map>

#include "engine/app/log.h"
#include "engine/app/product.h"
#include "engine/render/render_system.h"
#include "engine/resources/picture_raster.h"
#include "engine/resources/sprite_catalogue.h"

namespace fw {

namespace {

namespace fs = std::filesystem;

const char* const kPictureExtensions[] = {".svg", ".png"};

struct CachedSprite {
    SpritePtr sprite;             // null: known to be missing
    uint64_t rendererSerial = 0;  // the render system it was made for, 0 for none
};

struct PendingPicture {
    std::weak_ptr<const Sprite> sprite;
    std::string file;
    glm::ivec2 size;
    uint64_t rendererSerial;
};

struct State {
    std::string root;
    bool rootChosen = false;
    SpriteCatalogue catalogue;
    std::unordered_map<std::string, CachedSprite> sprites;
    // Sprites whose textures are still to be made, oldest first: those released for room whose objects
    // were enabled, read before the frame's draw; those released for room and asked for again, served
    // first by the warm-up's worker; those loaded and never drawn.
    std::deque<PendingPicture> due;
    std::deque<PendingPicture> wanted;
    std::deque<PendingPicture> pending;
};

State& state() {
    static State s;
    return s;
}

std::string DefaultRoot() {
    if (const char* fromEnvironment = std::getenv("FW_ASSETS_DIR"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    std::string base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    // The build tree (app/ beside assets/), a folder carried along, or an installed game (bin/ beside
    // share/<product>/assets).
    const fs::path beside = (fs::path(base) / ".." / "assets").lexically_normal();
    const fs::path inside = (fs::path(base) / "assets").lexically_normal();
    const fs::path installed =
        (fs::path(base) / ".." / "share" / Product::name() / "assets").lexically_normal();
    std::error_code error;
    for (const fs::path& candidate : {beside, inside, installed}) {
        if (fs::is_directory(candidate, error)) return candidate.string();
    }
    return beside.string();
}

std::string Join(const std::string& root, const std::string& relative) {
    return (fs::path(root) / relative).string();
}

bool FileExists(const std::string& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

/// The first picture file of the path, or "".
std::string FindPicture(const std::string& resourcePath) {
    for (const char* extension : kPictureExtensions) {
        std::string file = Join(Resources::root(), resourcePath + extension);
        if (FileExists(file)) return file;
    }
    return "";
}

std::string LastName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// Natural order: runs of digits compare by value, so frame 2 comes before frame 10.
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t endA = i, endB = j;
            while (endA < a.size() && std::isdigit(static_cast<unsigned char>(a[endA]))) ++endA;
            while (endB < b.size() && std::isdigit(static_cast<unsigned char>(b[endB]))) ++endB;
            const std::string numberA = a.substr(i, endA - i), numberB = b.substr(j, endB - j);
            const size_t zerosA = numberA.find_first_not_of('0'), zerosB = numberB.find_first_not_of('0');
            const std::string valueA = zerosA == std::string::npos ? "" : numberA.substr(zerosA);
            const std::string valueB = zerosB == std::string::npos ? "" : numberB.substr(zerosB);
            if (valueA.size() != valueB.size()) return valueA.size() < valueB.size();
            if (valueA != valueB) return valueA < valueB;
            i = endA;
            j = endB;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

/// The picture as a texture at the catalogued size, on the render system it was loaded for (none if that
/// one is gone).
std::shared_ptr<Texture> Rasterize(const std::string& file, glm::ivec2 size, uint64_t rendererSerial) {
    RenderSystem* system = RenderSystem::Current();
    if (system == nullptr || system->serial() != rendererSerial) return nullptr;
    std::string error;
    SDL_Surface* surface = PictureRaster::ReadSurface(file, size, error);
    std::shared_ptr<Texture> texture = PictureRaster::MakeTexture(surface, file, error, rendererSerial);
    if (surface != nullptr) SDL_FreeSurface(surface);
    return texture;
}

/// Makes the sprite from its file. A catalogued picture has its size and placement already, so its
/// rasterizing waits for its first use; another is rasterized now to learn its size.
SpritePtr MakeSprite(const std::string& resourcePath, const std::string& file, RenderSystem* system) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = LastName(resourcePath);
    const SpriteCatalogue::Entry* entry = state().catalogue.Find(resourcePath);
    if (entry != nullptr) {
        sprite->pivot = entry->pivot;
        sprite->pixelsPerUnit = entry->pixelsPerUnit;
        sprite->border = entry->border;
        sprite->region = {0, 0, entry->size.x, entry->size.y};
        if (system == nullptr) return sprite;  // the size is all a headless run needs
        if (entry->size.x > 0 && entry->size.y > 0) {
            const PendingPicture picture{sprite, file, entry->size, system->serial()};
            sprite->texture = SpriteTexture::Deferred(
                [picture] { return Rasterize(picture.file, picture.size, picture.rendererSerial); },
                [picture](bool thisFrame) { (thisFrame ? state().due : state().wanted).push_back(picture); });
            state().pending.push_back(picture);
            return sprite;
        }
    }
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr) {
        Log::Warn("Cannot read the picture " + file + ": " + IMG_GetError());
        return nullptr;
    }
    sprite->region = {0, 0, surface->w, surface->h};
    if (system != nullptr) sprite->texture = system->renderer().CreateTexture(surface);
    SDL_FreeSurface(surface);
    return sprite;
}

/// Moves pictures still to be made off the front of `list` into `taken`, until it holds `count`.
void TakeFrom(std::deque<PendingPicture>& list, size_t count,
              std::vector<std::unique_ptr<PictureRaster>>& taken) {
    while (!list.empty() && taken.size() < count) {
        PendingPicture next = std::move(list.front());
        list.pop_front();
        const SpritePtr sprite = next.sprite.lock();
        if (!sprite || !sprite->texture.pending()) continue;
        taken.push_back(std::make_unique<PictureRaster>(std::move(next.sprite), std::move(next.file),
                                                        next.size, next.rendererSerial));
    }
}

}  // namespace

void Resources::SetRoot(const std::string& directory) {
    State& s = state();
    s.root = directory;
    s.rootChosen = true;
    s.sprites.clear();
    const std::string catalogue = Join(directory, "catalogue.txt");
    if (s.catalogue.Load(catalogue) && s.catalogue.malformedLines() > 0) {
        Log::Warn(catalogue + ": " + std::to_string(s.catalogue.malformedLines()) +
                  " unreadable sprite lines");
    }
}

const std::string& Resources::root() {
    if (!state().rootChosen) SetRoot(DefaultRoot());
    return state().root;
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, slash - start);
        if (name.empty() || name == "." || name == "..") return false;
        for (char c : name) {
            if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
        }
        start = slash + 1;
    }
    return true;
}

std::string Resources::ResolvePath(const std::string& resourcePath, const std::string& extension) {
    const bool extensionOk = extension.empty() || (extension[0] == '.' && IsSafePath(extension.substr(1)) &&
                                                   extension.find('/') == std::string::npos);
    if (!IsSafePath(resourcePath) || !extensionOk) {
        Log::Warn("Refused resource path \"" + resourcePath + extension + "\"");
        return "";
    }
    return Join(root(), resourcePath + extension);
}

std::string Resources::FontPath(const std::string& name) {
    if (name.find('/') != std::string::npos) {
        Log::Warn("Refused font name \"" + name + "\"");
        return "";
    }
    return ResolvePath("Fonts/" + name, ".ttf");
}

SpritePtr Resources::LoadSprite(const std::string& resourcePath) {
    RenderSystem* system = RenderSystem::Current();
    const uint64_t serial = system != nullptr ? system->serial() : 0;
    State& s = state();
    root();  // chooses the default root (and reads its catalogue) on first use
    const auto cached = s.sprites.find(resourcePath);
    if (cached != s.sprites.end() &&
        (cached->second.sprite == nullptr || cached->second.rendererSerial == serial)) {
        // Asked for again, its screen is being built: a texture released for room goes back to the
        // warm-up, so it is made before it shows; drawn sooner, it is made on that draw.
        if (cached->second.sprite != nullptr) cached->second.sprite->texture.Prepare();
        return cached->second.sprite;
    }
    CachedSprite& slot = s.sprites[resourcePath];
    slot.rendererSerial = serial;
    slot.sprite = nullptr;
    if (!IsSafePath(resourcePath)) {
        Log::Warn("Refused sprite path \"" + resourcePath + "\"");
        return nullptr;
    }
    const std::string file = FindPicture(resourcePath);
    if (file.empty()) {
        Log::Warn("No sprite \"" + resourcePath + "\" under " + root());
        return nullptr;
    }
    slot.sprite = MakeSprite(resourcePath, file, system);
    return slot.sprite;
}

std::vector<SpritePtr> Resources::LoadSprites(const std::string& folder) {
    std::vector<SpritePtr> sprites;
    if (!IsSafePath(folder)) {
        Log::Warn("Refused sprite folder \"" + folder + "\"");
        return sprites;
    }
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(Join(root(), folder), error), end; !error && it != end;
         it.increment(error)) {
        const fs::path& file = it->path();
        const std::string extension = file.extension().string();
        const bool picture = std::find(std::begin(kPictureExtensions), std::end(kPictureExtensions),
                                       extension) != std::end(kPictureExtensions);
        if (!picture || !it->is_regular_file(error)) continue;
        const std::string name = file.stem().string();
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);  // .svg and .png
    }
    std::sort(names.begin(), names.end(), NaturalLess);
    for (const std::string& name : names) {
        if (SpritePtr sprite = LoadSprite(folder + "/" + name)) sprites.push_back(std::move(sprite));
    }
    return sprites;
}

bool Resources::Exists(const std::string& resourcePath) {
    return IsSafePath(resourcePath) && !FindPicture(resourcePath).empty();
}

std::vector<std::unique_ptr<PictureRaster>> Resources::TakePendingPictures(size_t count) {
    std::vector<std::unique_ptr<PictureRaster>> taken;
    TakeFrom(state().wanted, count, taken);
    TakeFrom(state().pending, count, taken);
    return taken;
}

std::vector<std::unique_ptr<PictureRaster>> Resources::TakeDuePictures() {
    std::vector<std::unique_ptr<PictureRaster>> taken;
    TakeFrom(state().due, state().due.size(), taken);
    return taken;
}

void Resources::ClearCache() {
    state().sprites.clear();
    state().due.clear();
    state().wanted.clear();
    state().pending.clear();
}

}  // namespace fw
