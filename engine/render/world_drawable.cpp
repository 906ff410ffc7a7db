/*
 * Keeps the list of enabled drawables and sorts a copy of it on request. Enabling appends an
 * object and gives it a fresh serial; disabling or destruction removes it. Each object stores its
 * own list position, so removal needs no search.
 */
#include "engine/render/world_drawable.h"

#include <algorithm>

#include "engine/object/transform.h"
#include "engine/render/sorting_layers.h"

namespace fw {

namespace {

std::vector<WorldDrawable*>& listed() {
    static std::vector<WorldDrawable*> drawables;
    return drawables;
}

uint64_t nextSerial = 1;

}  // namespace

WorldDrawable::~WorldDrawable() { Unregister(); }

void WorldDrawable::SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    // Forces a fresh lookup of the layer index for the new name.
    layerVersion_ = -1;
}

int WorldDrawable::sortingLayerIndex() const {
    if (layerVersion_ != SortingLayers::version()) {
        layerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
        layerVersion_ = SortingLayers::version();
    }
    return layerIndex_;
}

std::vector<WorldDrawable*> WorldDrawable::InDrawingOrder() {
    std::vector<WorldDrawable*> drawables;
    drawables.reserve(listed().size());
    for (WorldDrawable* d : listed()) {
        if (d->IsAlive()) drawables.push_back(d);  // a destroyed one stays listed until the frame ends
    }
    // Serials are unique among listed drawables, so no two compare equal and the unstable sort
    // still gives a repeatable order.
    std::sort(drawables.begin(), drawables.end(), [](const WorldDrawable* a, const WorldDrawable* b) {
        const int layerA = a->sortingLayerIndex(), layerB = b->sortingLayerIndex();
        if (layerA != layerB) return layerA < layerB;
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->enabledSerial_ < b->enabledSerial_;
    });
    return drawables;
}

void WorldDrawable::Inspect(InspectWriter& writer) const {
    writer.Field("sortingLayerName", sortingLayerName_);
    writer.Field("sortingOrder", sortingOrder_);
}

void WorldDrawable::OnEnable() {
    PrepareTextures();
    // Already listed: a second entry would leave a stale pointer behind after removal.
    if (slot_ >= 0) return;
    slot_ = static_cast<int>(listed().size());
    listed().push_back(this);
    enabledSerial_ = nextSerial++;
}

void WorldDrawable::OnDisable() { Unregister(); }

void WorldDrawable::Unregister() {
    if (slot_ < 0) return;
    auto& drawables = listed();
    // Order in the list does not matter (drawing sorts), so the last one fills the gap.
    drawables[slot_] = drawables.back();
    // With A, B, C listed, removing A moves C to place 0 and must update its slot. When the last
    // one is removed it overwrites itself, so its slot is set to -1 only afterwards.
    drawables[slot_]->slot_ = slot_;
    drawables.pop_back();
    slot_ = -1;
}

glm::mat3 WorldDrawable::LocalToWorld2D() const {
    const glm::mat4& m = transform()->localToWorldMatrix();
    // glm matrices are stored by column: the x axis, the y axis, then the translation, whose 1
    // makes it apply to points (x, y, 1).
    return glm::mat3(glm::vec3(m[0].x, m[0].y, 0.0f), glm::vec3(m[1].x, m[1].y, 0.0f),
                     glm::vec3(m[3].x, m[3].y, 1.0f));
}

}  // namespace fw
