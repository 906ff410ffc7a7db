#pragma once
#include <memory>

#include "engine/render/texture.h"

struct SDL_Texture;

namespace fw {

/// A texture of an SDL renderer. The renderer may go first (a cached sprite can outlive a test's engine):
/// the texture then only forgets its handle, since SDL freed it with the renderer.
class SdlTexture : public Texture {
  public:
    /// Takes ownership of `handle`; `rendererAlive` expires when its renderer is destroyed.
    SdlTexture(SDL_Texture* handle, int width, int height, std::weak_ptr<void> rendererAlive);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    /// The handle, or null once its renderer is gone.
    SDL_Texture* handle() const { return rendererAlive_.expired() ? nullptr : handle_; }
    /// Whether the texture belongs to the renderer with that liveness token.
    bool BelongsTo(const std::shared_ptr<void>& rendererAlive) const {
        return !rendererAlive_.owner_before(rendererAlive) && !rendererAlive.owner_before(rendererAlive_);
    }

  private:
    SDL_Texture* handle_;
    std::weak_ptr<void> rendererAlive_;
};

}  // namespace fw
