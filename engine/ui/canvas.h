#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/object/component.h"
#include "engine/render/overlay_drawer.h"

namespace fw {

class RectTransform;

/// The root of an interface tree, laid over the whole screen (the object needs a RectTransform: create
/// it with UI::CreateObject). Its rectangle is the screen in canvas units, scaled by a CanvasScaler on
/// the same object when there is one. Canvases draw after the world, lower sort order first; within a
/// canvas, children draw after their parents and later siblings on top.
///
/// A root canvas draws itself as a render overlay ordered by its sort order. A canvas below another
/// canvas is part of that one's tree and neither places itself, sorts nor draws on its own.
class Canvas : public Component, public OverlayDrawer {
  public:
    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }

    /// Screen pixels per canvas unit.
    float scaleFactor() const;
    /// Places the canvas over the screen at its current size; cheap when nothing changed.
    void Refresh();
    bool isRoot() const { return isRoot_; }
    RectTransform* rectTransform() const;

    /// The enabled root canvases in drawing order (sort order, then the order they were enabled in).
    static std::vector<Canvas*> RootsInDrawingOrder();
    /// Refreshes every enabled root canvas.
    static void RefreshAll();

    int overlayOrder() const override { return sortOrder_; }
    /// Draws the tree: graphics in hierarchy order, each clipped by the masks above it.
    void DrawOverlay(Renderer& renderer) override;

    std::string TypeName() const override { return "Canvas"; }
    void Inspect(InspectWriter& out) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int sortOrder_ = 0;
    bool isRoot_ = false;
    glm::vec2 placedScreen_{-1.0f};
    float placedScale_ = 0.0f;
};

}  // namespace fw
