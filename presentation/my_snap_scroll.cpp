/*
 * Lays the pages side by side about the centre and, while no drag is under way, eases the content
 * towards the page in MinTabIndex. Start measures the pages and must run before the snapping has
 * any effect. StartDrag records where the pointer went down, OnDrag holds the content within its
 * limits, and StopDrag turns the distance travelled into a page step and releases the content to
 * Update.
 */
#include "presentation/my_snap_scroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_controller.h"
#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/object/inspect_writer.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace fletchwold {

namespace {
// Fraction of the way to the chosen page covered per second.
constexpr float kSnapSpeed = 8.0f;
// A swipe counts when it is longer than this many 159ths of the screen width (about 9.4 %).
constexpr float kSwipeScale = 159.0f;
constexpr float kSwipeThreshold = 15.0f;
// The pager is built for five pages.
constexpr int kMaxTab = 4;
}  // namespace

void MySnapScroll::Start() {
    const float pageWidth = GameController::TrulySizeScreen().x;
    for (const auto& tab : Tabs) {
        if (tab) tab->SetSizeWithCurrentAnchors(0, pageWidth);
    }
    _tabLength = static_cast<int>(Tabs.size());
    _tabSize = !Tabs.empty() && Tabs.front() ? Tabs.front()->rect().width : pageWidth;
    _tabsPos.assign(Tabs.size(), 0.0f);
    for (int i = 0; i < _tabLength; ++i) {
        // Offsets are centred on the middle page: five pages 1000 wide get -2000, -1000, 0, 1000
        // and 2000.
        _tabsPos[i] = _tabSize * static_cast<float>(i - _tabLength / 2);
        if (Tabs[i]) Tabs[i]->SetAnchoredPosition({_tabsPos[i], 0.0f});
    }
    const glm::vec2 content = ContentPanel ? ContentPanel->anchoredPosition() : glm::vec2(0.0f);
    if (_tabLength > 0) {
        _minPos = glm::vec2(_tabsPos.front(), 0.0f) + content;
        _maxPos = glm::vec2(_tabsPos.back(), 0.0f) + content;
    }
}

void MySnapScroll::Update() {
    if (IsDragging || !ContentPanel || MinTabIndex < 0 || MinTabIndex >= _tabLength) return;
    glm::vec2 position = ContentPanel->anchoredPosition();
    const float fraction = std::min(fw::Time::deltaTime() * kSnapSpeed, 1.0f);
    // The content moves opposite to the page: showing the page at 1000 needs the content at -1000.
    position.x += (-_tabsPos[MinTabIndex] - position.x) * fraction;
    ContentPanel->SetAnchoredPosition(position);
}

void MySnapScroll::StartDrag(const fw::PointerEventData& eventData) {
    IsDragging = true;
    _startPos = eventData.position;
}

void MySnapScroll::OnDrag(const fw::PointerEventData&) {
    if (!ContentPanel) return;
    const float x = ContentPanel->anchoredPosition().x;
    if (x > _maxPos.x) {
        ContentPanel->SetAnchoredPosition(_maxPos);
    } else if (x < _minPos.x) {
        ContentPanel->SetAnchoredPosition(_minPos);
    } else {
        IsDragging = true;
    }
}

void MySnapScroll::StopDrag(const fw::PointerEventData& eventData) {
    const float width = static_cast<float>(std::max(fw::Screen::width(), 1));
    // Positive when the pointer moved left. On a screen 1080 wide, 102 pixels give 15.02, just
    // over the threshold; 101 give 14.87 and leave the page unchanged.
    const float swipe = (_startPos.x - eventData.position.x) * kSwipeScale / width;
    if (std::fabs(swipe) > kSwipeThreshold) {
        MinTabIndex = swipe < 0.0f ? std::max(MinTabIndex - 1, 0) : std::min(MinTabIndex + 1, LastTab());
    }
    // Runs after the new page is chosen but before IsDragging is cleared.
    if (_callBack) _callBack();
    IsDragging = false;
}

// Three pages give 2; with no pages the outer max turns -1 into 0.
int MySnapScroll::LastTab() const { return std::max(0, std::min(kMaxTab, _tabLength - 1)); }

void MySnapScroll::SetMixTabIndex(int index) { MinTabIndex = index; }

void MySnapScroll::SetFocusCallBack(std::function<void()> callBack) { _callBack = std::move(callBack); }

void MySnapScroll::Inspect(fw::InspectWriter& out) const {
    out.Field("MinTabIndex", MinTabIndex);
    out.Field("IsDragging", IsDragging);
}

}  // namespace fletchwold
