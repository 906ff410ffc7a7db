#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/object/component.h"

namespace fw {

class Renderer;

/// Something drawn in the world through the main camera (sprites, lines), in the order of its sorting
/// layer, then its order within the layer, then the order in which drawables were enabled.
/// Subclasses draw in Draw; they must not override OnEnable / OnDisable, which keep the draw list.
class WorldDrawable : public Component {
  public:
    ~WorldDrawable() override;

    /// A name from SortingLayers ("Default" at first); unknown names draw as "Default".
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// The position of its sorting layer in SortingLayers::names().
    int sortingLayerIndex() const;

    /// Draws the object; `worldToScreen` maps world (x, y, 1) to screen pixels.
    virtual void Draw(Renderer& renderer, const glm::mat3& worldToScreen) = 0;

    /// Every live enabled drawable of active objects, in drawing order. Main thread only.
    static std::vector<WorldDrawable*> InDrawingOrder();

    void Inspect(InspectWriter& writer) const override;

  protected:
    void OnEnable() final;
    void OnDisable() final;
    /// Called as it is enabled, before its first draw: a drawable of pictures hands those released for
    /// room back to the warm-up (SpriteTexture::PrepareToDraw).
    virtual void PrepareTextures() {}
    /// The 2D part of the object's world transform (x, y, rotation about z, scale), for (x, y, 1).
    glm::mat3 LocalToWorld2D() const;

  private:
    void Unregister();

    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    mutable int layerIndex_ = 0;
    mutable int layerVersion_ = -1;  // SortingLayers::version() when layerIndex_ was looked up
    uint64_t enabledSerial_ = 0;     // ties in sorting go to the earlier enabled
    int slot_ = -1;                  // place in the draw list, -1 when not listed
};

}  // namespace fw
