#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fw {
class RectTransform;
struct PointerEventData;
}  // namespace fw

namespace fletchwold {

/// Turns a horizontal scroll view into a pager of screen-wide pages that snaps to the chosen page after a
/// swipe. The scroll view of the same screen forwards its begin-drag, drag and end-drag events to
/// StartDrag, OnDrag and StopDrag. Built for five pages, starting on the middle one.
class MySnapScroll : public BaseController {
  public:
    /// The scrolled content holding the pages.
    fw::Ref<fw::RectTransform> ContentPanel;
    /// The pages, left to right.
    std::vector<fw::Ref<fw::RectTransform>> Tabs;
    bool IsDragging = false;
    /// The page to snap to.
    int MinTabIndex = 2;

    void StartDrag(const fw::PointerEventData& eventData);
    void OnDrag(const fw::PointerEventData& eventData);
    void StopDrag(const fw::PointerEventData& eventData);
    /// Chooses the page to snap to; the view slides there.
    void SetMixTabIndex(int index);
    /// Called at the end of every drag.
    void SetFocusCallBack(std::function<void()> callBack);

    std::string TypeName() const override { return "MySnapScroll"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Start() override;
    void Update() override;

  private:
    /// Highest page a swipe may reach.
    int LastTab() const;

    std::function<void()> _callBack;
    std::vector<float> _tabsPos;
    float _tabSize = 0.0f;
    int _tabLength = 0;
    glm::vec2 _startPos{0.0f};
    glm::vec2 _minPos{0.0f};
    glm::vec2 _maxPos{0.0f};
};

}  // namespace fletchwold
