#include "scenes/player_ui_figure.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "battle/player_ui.h"
#include "engine/object/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace fletchwold {

namespace {
/// One node of the rig: its parent, its part's sprite, its pivot offset from the parent's pivot (rig
/// pixels, one canvas unit each at scale 1, before the parent turns), its drawing order and its turn from
/// the parent's in the standing pose (degrees, anticlockwise).
struct RigNode {
    const char* node;
    const char* parent;
    const char* part;
    glm::vec2 offset;
    float order;
    fw::Ref<fw::Image> PlayerUI::*field;
    float turn = 0.0f;
};

// The rig of the art catalogue; the arrow lies on the bow at its rest point. Standing, the hero holds the
// bow across the body, its lower limb ahead of the legs and its upper one at the back of the shoulder, so
// it crosses neither the legs nor the face.
const std::vector<RigNode>& Rig() {
    static const std::vector<RigNode> rig = {
        {"Hip", "", "hip", {0, 0}, 10, &PlayerUI::ImageHip},
        {"Body", "Hip", "body", {0, 6}, 6, &PlayerUI::ImageBody},
        {"Head", "Body", "head", {3, 42}, 11, &PlayerUI::ImageHead},
        {"FrontBody", "Body", "front_body", {0, 0}, 12, &PlayerUI::ImageFrontBody},
        {"ShoulderL", "Body", "shoulder", {-3, 36}, 2, &PlayerUI::ImageShoulderL},
        {"ArmL", "ShoulderL", "arm", {0, -22}, 1, &PlayerUI::ImageArmL},
        {"ShoulderR", "Body", "shoulder", {2, 35}, 15, &PlayerUI::ImageShoulderR, 38.0f},
        {"ArmR", "ShoulderR", "arm", {0, -22}, 14, &PlayerUI::ImageArmR, 22.0f},
        {"Bow", "ArmR", "", {0, -23}, 13, &PlayerUI::ImageBow, -20.0f},
        {"Arrow", "Bow", "", {23, 0}, 13.5f, &PlayerUI::ImageArrow},
        {"Leg1L", "Hip", "upper_leg", {-5, -6}, 5, &PlayerUI::ImageLeg1L},
        {"Leg2L", "Leg1L", "lower_leg", {0, -26}, 3, &PlayerUI::ImageLeg2L},
        {"FootL", "Leg2L", "foot", {0, -26}, 4, &PlayerUI::ImageFootL},
        {"Leg1R", "Hip", "upper_leg", {5, -6}, 9, &PlayerUI::ImageLeg1R},
        {"Leg2R", "Leg1R", "lower_leg", {0, -26}, 7, &PlayerUI::ImageLeg2R},
        {"FootR", "Leg2R", "foot", {0, -26}, 8, &PlayerUI::ImageFootR},
    };
    return rig;
}

// The hip stands this far above the feet.
constexpr float kHipHeight = 72.0f;
// The far limbs are shaded so the near ones read in front.
constexpr float kFarShade = 0.8f;

std::string PartSprite(const RigNode& node) {
    if (std::string(node.node) == "Bow") return "Sprites/Bow/0";
    if (std::string(node.node) == "Arrow") return "Sprites/Arrow/0";
    return std::string("Sprites/Archer/0/") + node.part;
}
}  // namespace

PlayerUI* PlayerUIFigure::Build(fw::Transform* parent, const glm::vec2& feet, float scale) {
    fw::GameObject* root = fw::UI::CreateObject("PlayerUI", parent);
    fw::RectTransform* rect = fw::UI::RectOf(root);
    rect->SetSizeDelta({200.0f, 200.0f});
    rect->SetAnchoredPosition(feet + glm::vec2(0.0f, kHipHeight * scale));
    rect->SetLocalScale(glm::vec3(scale, scale, 1.0f));
    auto* figure = root->AddComponent<PlayerUI>();

    // Every part is a sibling at its joint's place in the standing pose, drawn in the rig's order.
    std::map<std::string, glm::vec2> at;
    std::map<std::string, float> turned;
    for (const RigNode& node : Rig()) {
        const float parentTurn = *node.parent ? turned[node.parent] : 0.0f;
        const float radians = glm::radians(parentTurn);
        const glm::vec2 offset{node.offset.x * std::cos(radians) - node.offset.y * std::sin(radians),
                               node.offset.x * std::sin(radians) + node.offset.y * std::cos(radians)};
        at[node.node] = (*node.parent ? at[node.parent] : glm::vec2(0.0f)) + offset;
        turned[node.node] = parentTurn + node.turn;
    }
    std::vector<const RigNode*> drawing;
    for (const RigNode& node : Rig()) drawing.push_back(&node);
    std::stable_sort(drawing.begin(), drawing.end(),
                     [](const RigNode* a, const RigNode* b) { return a->order < b->order; });
    for (const RigNode* node : drawing) {
        fw::GameObject* part = fw::UI::CreateObject(std::string("Image") + node->node, root->transform());
        auto* image = part->AddComponent<fw::Image>();
        image->SetRaycastTarget(false);
        fw::SpritePtr sprite = fw::Resources::LoadSprite(PartSprite(*node));
        fw::RectTransform* partRect = fw::UI::RectOf(part);
        if (sprite) partRect->SetPivot(sprite->pivot);
        image->SetSprite(sprite);
        image->SetNativeSize();
        partRect->SetAnchoredPosition(at[node->node]);
        partRect->SetLocalEulerAngles({0.0f, 0.0f, turned[node->node]});
        if (node->node[std::string(node->node).size() - 1] == 'L') {
            image->SetColor(fw::Color{kFarShade, kFarShade, kFarShade, 1.0f});
        }
        (figure->*(node->field)) = image;
    }
    return figure;
}

}  // namespace fletchwold
