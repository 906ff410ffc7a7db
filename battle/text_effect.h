#pragma once
#include <glm/glm.hpp>
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fw {
class TextMesh;
}

namespace fletchwold {

/// One word popped up over the battle ("Head shot", "Dodge", "Critical"): it grows in with a small
/// overshoot, stays a second, shrinks to half and goes, about 1.4 seconds in all.
class TextEffect : public BaseController {
  public:
    /// The world-space text that shows the word.
    fw::Ref<fw::TextMesh> TextMesh;

    /// Shows `text` at the world position `pos` and runs the animation, which ends by destroying the
    /// object.
    void StartEffect(const glm::vec3& pos, const std::string& text);

    std::string TypeName() const override { return "TextEffect"; }
};

}  // namespace fletchwold
