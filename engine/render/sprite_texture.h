#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace fw {

/// A sprite's texture, or the way to make it. A loaded picture is rasterized when it is first drawn (or
/// when an idle frame gets to it), not when it is loaded, so start-up pays only for what its first frame
/// shows. A texture made that way is tracked by the shared TextureCache: released when it has not been
/// drawn for a while and room is wanted, it is made again by the same maker, by whichever comes first of
/// its next draw and the warm-up. Copies share the one texture. Main thread only.
class SpriteTexture {
  public:
    using Maker = std::function<std::shared_ptr<Texture>()>;

    SpriteTexture() = default;
    /// A texture made already (of any renderer's texture class); never released for room.
    template <class T>
    SpriteTexture(std::shared_ptr<T> texture)  // NOLINT(google-explicit-constructor)
        : SpriteTexture(Made(std::static_pointer_cast<Texture>(std::move(texture)))) {}
    /// A texture made by `make` on first use, and again after each release for room.
    static SpriteTexture Deferred(Maker make);

    /// The texture, made now if it was still to be made; null if there is none. Counts as a draw for
    /// the texture cache: every draw asks for its texture here.
    Texture* get() const;
    Texture* operator->() const { return get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    /// Whether the texture is still to be made.
    bool pending() const;
    /// Gives a texture still to be made one made elsewhere (the maker is kept to make it again); else
    /// nothing.
    void Fulfil(std::shared_ptr<Texture> texture) const;
    /// Whether the texture was released for room and waits to be made again, the first time asked
    /// since its release (so it is queued for the warm-up once).
    bool TakeReleased() const;

  private:
    static SpriteTexture Made(std::shared_ptr<Texture> texture);

    struct Slot {
        Slot() = default;
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        ~Slot();
        /// Holds a texture just made, tracked by the cache if it can be made again.
        void Keep(std::shared_ptr<Texture> made);
        void Release();

        std::shared_ptr<Texture> texture;
        Maker make;    ///< set while the texture is to be made
        Maker remake;  ///< what makes it again after a release; empty for a texture given made
        std::optional<TextureCache::Handle> cached;
        uint64_t drawnIn = 0;  ///< the TextureCache::drawing() of its last draw
        bool released = false;
    };
    std::shared_ptr<Slot> slot_;
};

}  // namespace fw
