#pragma once

namespace fw {

class Renderer;

/// Something drawn over the world after every world drawable (the interface's canvases), lowest
/// overlayOrder first, ties in the order they were added. Register with RenderSystem::AddOverlay while it
/// should show; it takes itself off the list when destroyed.
class OverlayDrawer {
  public:
    virtual ~OverlayDrawer();
    virtual int overlayOrder() const { return 0; }
    /// Draws in screen pixels; called only on frames that are drawn.
    virtual void DrawOverlay(Renderer& renderer) = 0;
};

}  // namespace fw
