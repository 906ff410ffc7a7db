#include "scenes/tutorial_tip_template.h"

#include "battle/tut_group_tip.h"
#include "core/text_data.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/object/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "scenes/menu_widgets.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
constexpr glm::vec2 kHandSize{96.0f, 98.0f};
// The hand hangs upside down over its target, fingertip first; the caption rides above the hand, the
// bottle's a line higher than the skills' so the two never overlap on a narrow screen.
constexpr float kHandLift = 120.0f;
constexpr float kSkillsCaptionLift = 220.0f;
constexpr float kBottleCaptionLift = 310.0f;
constexpr int kFontSize = 40;
constexpr glm::vec2 kHeadShotSize{1400.0f, 80.0f};
constexpr glm::vec2 kHeadShot{0.0f, -60.0f};

/// A pointer whose own position the lesson sets onto its target: a hand above it and a caption above
/// the hand at `captionAt` (shifted sideways to stay on screen near an edge).
fw::RectTransform* Pointer(const std::string& name, fw::Transform* parent, const std::string& text,
                           float captionWidth, const glm::vec2& captionAt) {
    fw::GameObject* pointer = CreateCentred(name, parent, {10.0f, 10.0f});
    fw::GameObject* hand = CreateCentred("Hand", pointer->transform(), kHandSize, {0.0f, kHandLift});
    hand->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    AddImage(hand, "Sprites/UI/Tutorial/hand", false)->SetRaycastTarget(false);
    // A small bob draws the eye to the button under the hand.
    fw::DOLocalMoveY(hand->transform(), kHandLift - 24.0f, 0.45f)
        .SetLoops(-1, fw::LoopType::Yoyo)
        .SetEase(fw::Ease::InOutSine)
        .SetTarget(hand);
    TutorialTipTemplate::Caption("Caption", "Text", pointer->transform(), {captionWidth, 70.0f}, captionAt,
                                 text, kFontSize);
    return fw::UI::RectOf(pointer);
}
}  // namespace

fw::Text* TutorialTipTemplate::Caption(const std::string& pillName, const std::string& name,
                                       fw::Transform* parent, const glm::vec2& size,
                                       const glm::vec2& position, const std::string& text, int fontSize) {
    fw::Text* label = MenuWidgets::PillLabel(pillName, name, parent, size, position, text, fontSize);
    label->SetRaycastTarget(false);
    return label;
}

void TutorialTipTemplate::Register() {
    fw::Templates::Register(PATH, [](fw::Transform* parent) {
        fw::BuildScope scope;
        fw::GameObject* root = CreateStretched("TutGroupTip", parent);
        auto* tip = root->AddComponent<TutGroupTip>();
        tip->Group = root->AddComponent<fw::CanvasGroup>();
        tip->PointerSkills = Pointer("PointerSkills", root->transform(), TextData::TUTORIAL_SKILLS, 1300.0f,
                                     {0.0f, kSkillsCaptionLift});
        tip->PointerBottle = Pointer("PointerBottle", root->transform(), TextData::TUTORIAL_BOTTLE, 680.0f,
                                     {-260.0f, kBottleCaptionLift});
        Caption("HeadShot", "TextHeadShot", root->transform(), kHeadShotSize, kHeadShot,
                TextData::TUTORIAL_HEAD_SHOT, kFontSize);
        return root;
    });
}

}  // namespace fletchwold
