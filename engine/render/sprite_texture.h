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
/// its next draw and the warm-up, to which Prepare and PrepareToDraw hand it back. Copies share the one
/// texture. Main thread only.
class SpriteTexture {
  public:
    using Maker = std::function<std::shared_ptr<Texture>()>;
    /// Puts the texture back on the warm-up's list to be made again: read before this frame's draw
    /// (`thisFrame`), or first of the rest.
    using Requeue = std::function<void(bool thisFrame)>;

    SpriteTexture() = default;
    /// A texture made already (of any renderer's texture class); never released for room.
    template <class T>
    SpriteTexture(std::shared_ptr<T> texture)  // NOLINT(google-explicit-constructor)
        : SpriteTexture(Made(std::static_pointer_cast<Texture>(std::move(texture)))) {}
    /// A texture made by `make` on first use, and again after each release for room; `requeue`, if any,
    /// hands it to the warm-up when Prepare or PrepareToDraw finds it released.
    static SpriteTexture Deferred(Maker make, Requeue requeue = {});

    /// The texture, made now if it was still to be made; null if there is none. Counts as a draw for
    /// the texture cache: every draw asks for its texture here.
    Texture* get() const;
    Texture* operator->() const { return get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    /// Whether the texture is still to be made.
    bool pending() const;
    /// Gives a texture still to be made one made elsewhere in `makeSeconds` (the maker is kept to make it
    /// again); else nothing.
    void Fulfil(std::shared_ptr<Texture> texture, double makeSeconds) const;
    /// Its screen is being built: a texture released for room goes back to the warm-up, ahead of the
    /// pictures never drawn, so it is made before it shows if there is time. Once per release.
    void Prepare() const;
    /// Its object was enabled and draws from this frame on: a texture released for room is read before
    /// this frame's draw, together with the others enabled in the frame, rather than one after another
    /// by the draw. Once per release.
    void PrepareToDraw() const;

  private:
    static SpriteTexture Made(std::shared_ptr<Texture> texture);

    struct Slot {
        Slot() = default;
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        ~Slot();
        /// Holds a texture just made in `makeSeconds`, tracked by the cache if it can be made again.
        void Keep(std::shared_ptr<Texture> made, double makeSeconds);
        void Release();
        /// Hands a released texture back to the warm-up, unless handed back already as urgently.
        void HandBack(bool thisFrame);

        std::shared_ptr<Texture> texture;
        Maker remake;         ///< what makes it (again, after a release); empty for a texture given made
        bool toMake = false;  ///< the texture is to be made
        Requeue requeue;
        std::optional<TextureCache::Handle> cached;
        uint64_t drawnIn = 0;            ///< the TextureCache::drawing() of its last draw
        bool released = false;           ///< released for room and not made since
        bool requeued = false;           ///< handed back to the warm-up since its release
        bool requeuedThisFrame = false;  ///< handed back to be read before a draw
    };
    std::shared_ptr<Slot> slot_;
};

}  // namespace fw
