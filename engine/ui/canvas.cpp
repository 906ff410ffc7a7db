/*
 * Places root canvases over the screen and draws their trees as overlays. OnEnable decides whether
 * the canvas is a root; a root then places itself, joins the shared list of enabled roots and
 * registers for overlay drawing, and OnDisable undoes the last two. Refresh compares the screen
 * with the last placement and runs again before the tree is drawn, so a resized window needs no
 * notification.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree_walker.h"

namespace fw {
namespace {

std::vector<Canvas*>& enabledRoots() {
    static std::vector<Canvas*> roots;
    return roots;
}

}  // namespace

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

float Canvas::scaleFactor() const {
    const glm::vec2 screen(Screen::width(), Screen::height());
    return GetComponent<CanvasScaler>() ? CanvasScaler::ScaleFor(screen) : 1.0f;
}

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    if (!isRoot_ || rt == nullptr) return;
    const glm::vec2 screen(Screen::width(), Screen::height());
    const float scale = scaleFactor();
    if (screen == placedScreen_ && scale == placedScale_) return;
    placedScreen_ = screen;
    placedScale_ = scale;
    // OnEnable centred the pivot, so moving it to mid-screen centres the canvas. The scale turns
    // units into pixels and the size is divided by it, so the rectangle still covers the screen:
    // 1080 x 2340 at scale 1.5 becomes 720 x 1560 units.
    rt->SetScreenPlacement(glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(screen * 0.5f, 0.0f)),
                                      glm::vec3(scale, scale, 1.0f)));
    rt->SetSizeDelta(screen / scale);
}

void Canvas::OnEnable() {
    const GameObject* parent = gameObject()->parentObject();
    // The search starts at the parent object, so this canvas cannot be taken for its own ancestor.
    isRoot_ = parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
    if (!isRoot_) return;
    RectTransform* rt = rectTransform();
    if (rt != nullptr) {
        rt->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        rt->SetPivot(glm::vec2(0.5f));
    }
    placedScale_ = 0.0f;  // place again: the screen may have changed while disabled
    Refresh();
    enabledRoots().push_back(this);
    RenderSystem::AddOverlay(this);
}

void Canvas::OnDisable() {
    auto& roots = enabledRoots();
    // A nested canvas was never listed; the erase then removes nothing.
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    RenderSystem::RemoveOverlay(this);
}

namespace {
/// A graphic a whole rectangle's size or more outside the masks above it cannot show (text overflowing
/// its rectangle included): it is not drawn, so a long scrolled list makes no textures, and no draws,
/// for the rows out of sight.
bool OutOfSight(const Graphic& graphic, const glm::vec4& clip) {
    const RectTransform* rt = graphic.rectTransform();
    if (rt == nullptr) return false;
    const glm::vec4 r = rt->screenRect();
    // The margin is one full size of the rectangle on each side. With a width of 100 and a clip
    // from x 300 to 500, the graphic is skipped when its x is below 100 or above 600.
    return r.x + 2.0f * r.z < clip.x || r.x - r.z > clip.x + clip.z || r.y + 2.0f * r.w < clip.y ||
           r.y - r.w > clip.y + clip.w;
}
}  // namespace

void Canvas::DrawOverlay(Renderer& renderer) {
    Refresh();
    std::optional<glm::ivec4> clip;
    UiTreeWalker::Walk(*gameObject(), [&](const UiGraphicVisit& v) {
        if (v.clip && OutOfSight(*v.graphic, *v.clip)) return;
        std::optional<glm::ivec4> wanted;
        if (v.clip) wanted = glm::ivec4(glm::round(*v.clip));
        // Clips are compared after rounding to whole pixels, and neighbours under the same mask
        // share one SetClip call.
        if (wanted != clip) {
            clip = wanted;
            renderer.SetClip(clip);
        }
        if (v.alpha > 0.0f) v.graphic->Draw(renderer, v.alpha);
    });
    // Leaves the renderer unclipped for whatever draws next.
    if (clip) renderer.SetClip(std::nullopt);
}

std::vector<Canvas*> Canvas::RootsInDrawingOrder() {
    // Sorts a copy, so the shared list keeps its enabling order, which the stable sort uses to
    // settle equal sort orders.
    std::vector<Canvas*> roots = enabledRoots();
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder_ < b->sortOrder_; });
    return roots;
}

void Canvas::RefreshAll() {
    for (Canvas* canvas : enabledRoots()) canvas->Refresh();
}

void Canvas::Inspect(InspectWriter& out) const {
    out.Field("sortOrder", sortOrder_);
    out.Field("scaleFactor", scaleFactor());
}

}  // namespace fw
