#pragma once
#include <glm/glm.hpp>
#include <string>

namespace fw {
class Text;
class Transform;
}  // namespace fw

namespace fletchwold {

/// The tutorial's second lesson "Prefabs/TutGroupTip" (a TutGroupTip): a hand pointing down at the
/// skill buttons and one at the mana bottle, each under a caption, and the head-shot line across the
/// middle of the screen. Nothing of it takes the pointer, so the battle plays on under it.
class TutorialTipTemplate {
  public:
    static constexpr const char* PATH = "Prefabs/TutGroupTip";
    static void Register();

    /// A caption on a dark pill that reads over the sky and lets every press through to the battle.
    static fw::Text* Caption(const std::string& pillName, const std::string& name, fw::Transform* parent,
                             const glm::vec2& size, const glm::vec2& position, const std::string& text,
                             int fontSize);
};

}  // namespace fletchwold
