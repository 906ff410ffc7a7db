#pragma once
#include <box2d/box2d.h>

#include <array>
#include <cstdint>

namespace fw {

/// Which game-object layers (0..31) may touch each other; every pair touches unless ignored. It is the
/// world's contact filter: a fixture's layer is kept in its filter's categoryBits (Box2D's own 16-bit
/// category scheme cannot hold 32 layers, so its bits carry no other meaning here).
class LayerCollisionMatrix : public b2ContactFilter {
  public:
    static constexpr int kLayerCount = 32;

    LayerCollisionMatrix();

    /// Layers outside 0..31 are ignored.
    void SetIgnore(int layerA, int layerB, bool ignore);
    bool Ignored(int layerA, int layerB) const;

    /// The filter data that marks a fixture as belonging to `layer` (clamped to 0..31).
    static b2Filter FilterFor(int layer);
    static int LayerOf(const b2Fixture& fixture) { return fixture.GetFilterData().categoryBits; }

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

  private:
    static bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }
    std::array<uint32_t, kLayerCount> collides_;  // bit b of row a: layers a and b touch
};

}  // namespace fw
