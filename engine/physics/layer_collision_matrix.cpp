/*
 * Keeps one 32-bit row per layer and answers Box2D's question whether two fixtures may touch,
 * reading each layer from the fixture's filter data.
 */
#include "engine/physics/layer_collision_matrix.h"

#include <algorithm>

namespace fw {

LayerCollisionMatrix::LayerCollisionMatrix() { collides_.fill(0xFFFFFFFFu); }

void LayerCollisionMatrix::SetIgnore(int layerA, int layerB, bool ignore) {
    if (!Valid(layerA) || !Valid(layerB)) return;
    const uint32_t bitA = 1u << layerA;
    const uint32_t bitB = 1u << layerB;
    // Both rows change together, so Ignored needs to read only layerA's row.
    if (ignore) {
        collides_[layerA] &= ~bitB;
        collides_[layerB] &= ~bitA;
    } else {
        collides_[layerA] |= bitB;
        collides_[layerB] |= bitA;
    }
}

bool LayerCollisionMatrix::Ignored(int layerA, int layerB) const {
    if (!Valid(layerA) || !Valid(layerB)) return false;
    return (collides_[layerA] & (1u << layerB)) == 0;
}

b2Filter LayerCollisionMatrix::FilterFor(int layer) {
    b2Filter filter;
    // Stores the layer number itself, not a bit: layer 5 is stored as 5, and 40 is clamped to 31.
    filter.categoryBits = static_cast<uint16_t>(std::clamp(layer, 0, kLayerCount - 1));
    return filter;
}

bool LayerCollisionMatrix::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    return !Ignored(LayerOf(*fixtureA), LayerOf(*fixtureB));
}

}  // namespace fw
