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
/// overshoot, stays a second, shrinks to half and goes, about 1.4 seconds in all. It is kept inside the
/// camera's view, clear of the battle screen's bars, so a word over the archer on the tower is read at
/// any screen shape. A word that would land on the same word still showing close by (an arrow rain's
/// head shots) is not stacked on it: the shown one counts it ("Head shot x3") and starts its second
/// again. Main thread only.
class TextEffect : public BaseController {
  public:
    /// The world-space text that shows the word.
    fw::Ref<fw::TextMesh> TextMesh;

    /// How near (world units, across and up) a word counts as landing on a shown one.
    static constexpr float kMergeAcross = 1.6f;
    static constexpr float kMergeUp = 0.8f;
    /// The view's edges a word keeps from, world units: its half width at the sides, the bars' height
    /// and its half height at the top and bottom.
    static constexpr float kViewMarginSide = 1.3f;
    static constexpr float kViewMarginTop = 1.3f;
    static constexpr float kViewMarginBottom = 1.8f;

    /// Shows `text` at the world position `pos` (moved into the view) and runs the animation, which
    /// ends by destroying the object; or, when the same word shows close by, counts it there and
    /// destroys this one at once.
    void StartEffect(const glm::vec3& pos, const std::string& text);

    /// The words counted by this one (1 for a word alone).
    int Count() const { return _count; }
    /// `pos` moved inside the main camera's view by the margins above; unchanged without a camera.
    static glm::vec3 InsideView(const glm::vec3& pos);

    std::string TypeName() const override { return "TextEffect"; }

  private:
    /// The shown word of `text` that a word at `pos` would land on, or null.
    static TextEffect* ShownNear(const glm::vec3& pos, const std::string& text);
    /// One more of the same word: the count in the text, a small pop, the second again.
    void CountOneMore();
    /// Grows in from `fromScale`, holds and shrinks away.
    void Animate(float fromScale);

    std::string _word;
    int _count = 1;
};

}  // namespace fletchwold
