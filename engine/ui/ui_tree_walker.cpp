/*
 * Visits an object tree depth first, handing down transparency, pointer blocking and clipping from
 * parent to child. Each level works on its own copy of the inherited state, so what one branch
 * adds never reaches its siblings. An inactive object ends the walk for its whole branch.
 */
#include "engine/ui/ui_tree_walker.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace fw {
namespace {

// The overlap of (0, 0, 100, 100) and (80, 50, 100, 100) is (80, 50, 20, 50). Rectangles that
// don't meet give a size of 0, which still clips, unlike an absent clip.
glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.z, b.x + b.z), bottom = std::min(a.y + a.w, b.y + b.w);
    return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

void Visit(const GameObject& object, UiGraphicVisit inherited,
           const std::function<void(const UiGraphicVisit&)>& visit) {
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        inherited.alpha *= group->alpha();
        inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts();
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        UiGraphicVisit v = inherited;
        v.graphic = graphic;
        visit(v);
    }
    // Applied after the object's own graphics were visited, so a mask clips its descendants but
    // not itself.
    const RectMask2D* mask = object.GetComponent<RectMask2D>();
    const RectTransform* rt = dynamic_cast<const RectTransform*>(object.transform());
    if (mask != nullptr && mask->enabled() && rt != nullptr) {
        const glm::vec4 own = rt->screenRect();
        inherited.clip = inherited.clip ? Intersect(*inherited.clip, own) : own;
    }
    const auto& children = object.children();
    for (size_t i = 0; i < children.size(); ++i) Visit(*children[i], inherited, visit);
}

}  // namespace

void UiTreeWalker::Walk(const GameObject& root, const std::function<void(const UiGraphicVisit&)>& visit) {
    const GameObject::WalkLock lock;
    Visit(root, UiGraphicVisit{}, visit);
}

}  // namespace fw
