#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/engine_system.h"
#include "engine/render/renderer.h"

namespace fw {

class OverlayDrawer;

/// Draws each frame (phase 6): the main camera's background, every world drawable in sorting order
/// through the main camera (none without a camera), then the overlays, then ends the frame, writing a
/// requested screenshot. Frames the renderer does not draw (headless) cost nothing. At the end of each
/// frame the shared TextureCache lets go of the textures not drawn for a while beyond its budget.
class RenderSystem : public EngineSystem {
  public:
    /// Takes the backend (not null).
    explicit RenderSystem(std::unique_ptr<Renderer> renderer);

    /// The render system of the current engine, or null (headless tests without one).
    static RenderSystem* Current();

    Renderer& renderer() const { return *renderer_; }
    /// Different for every render system made, so caches of textures can tell a new renderer apart
    /// from the one they were made on.
    uint64_t serial() const { return serial_; }

    void Render() override;
    void EndOfFrame() override;

    /// Draws the current state at once (no time passes) and writes it to a PNG at `path`; false (and one
    /// log line) if it could not be written.
    bool TakeScreenshot(const std::string& path);

    /// Adds an overlay to draw after the world (ignored if already there or null). Main thread only.
    static void AddOverlay(OverlayDrawer* overlay);
    /// Takes it off (ignored if absent).
    static void RemoveOverlay(OverlayDrawer* overlay);

  private:
    std::unique_ptr<Renderer> renderer_;
    uint64_t serial_;
    bool releasedSinceTrim_ = false;
};

}  // namespace fw
