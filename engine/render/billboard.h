#pragma once
#include <string>

#include "engine/object/behaviour.h"

namespace fw {

/// Keeps its object's picture facing the camera whatever its parents' rotation: effects are often placed
/// turned about x or y (the direction they burst in), which would show a flat picture edge-on. The world
/// rotation is reset after every frame's updates, so it holds before each draw. Main thread only.
class Billboard : public Behaviour {
  public:
    std::string TypeName() const override { return "Billboard"; }

  protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace fw
