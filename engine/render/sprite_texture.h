#pragma once
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/render/texture.h"

namespace fw {

/// A sprite's texture, or the way to make it. A loaded picture is rasterized when it is first drawn (or
/// when an idle frame gets to it), not when it is loaded, so start-up pays only for what its first frame
/// shows. Copies share the one texture. Main thread only.
class SpriteTexture {
  public:
    using Maker = std::function<std::shared_ptr<Texture>()>;

    SpriteTexture() = default;
    /// A texture made already (of any renderer's texture class).
    template <class T>
    SpriteTexture(std::shared_ptr<T> texture)  // NOLINT(google-explicit-constructor)
        : SpriteTexture(Made(std::static_pointer_cast<Texture>(std::move(texture)))) {}
    /// A texture made by `make` on first use.
    static SpriteTexture Deferred(Maker make);

    /// The texture, made now if it was still to be made; null if there is none.
    Texture* get() const;
    Texture* operator->() const { return get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    /// Whether the texture is still to be made.
    bool pending() const;
    /// Gives a texture still to be made one made elsewhere (the maker is dropped); else nothing.
    void Fulfil(std::shared_ptr<Texture> texture) const;

  private:
    static SpriteTexture Made(std::shared_ptr<Texture> texture);

    struct Slot {
        std::shared_ptr<Texture> texture;
        Maker make;
    };
    std::shared_ptr<Slot> slot_;
};

}  // namespace fw
