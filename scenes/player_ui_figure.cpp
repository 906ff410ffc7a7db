#include "scenes/player_ui_figure.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/archer_rig.h"
#include "battle/archer_wardrobe.h"
#include "battle/player_ui.h"
#include "engine/object/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace fletchwold {

namespace {
/// One joint of the portrait: the rig's, or the nocked arrow, with its turn from the parent's in the
/// standing pose (degrees, anticlockwise). Offsets are rig pixels, one canvas unit each at scale 1.
struct Joint {
    const char* node;
    const char* parent;  // "" for the root
    std::string sprite;
    glm::vec2 offset;
    float order;
    float turn;
};

// Standing, the hero holds the bow across the body, its lower limb ahead of the legs and its upper one at
// the back of the shoulder, so it crosses neither the legs nor the face.
constexpr std::pair<const char*, float> kStandingTurns[] = {
    {"ShoulderR", 38.0f}, {"ArmR", 22.0f}, {"Bow", -20.0f}};

// The arrow lies on the bow at its rest point, drawn over the bow.
constexpr glm::vec2 kArrowOnBow{23.0f, 0.0f};
constexpr float kArrowOverBow = 0.5f;

float StandingTurn(std::string_view node) {
    for (const auto& [turned, degrees] : kStandingTurns) {
        if (node == turned) return degrees;
    }
    return 0.0f;
}

// The rig's joints in its order (parents first), each showing the plain set's picture, and the arrow
// after its bow.
std::vector<Joint> Joints() {
    std::vector<Joint> joints;
    for (const ArcherRig::Part& part : ArcherRig::Parts()) {
        const bool bow = std::string_view(part.node) == "Bow";
        joints.push_back({part.node,
                          part.parent ? part.parent : "",
                          bow ? std::string("Sprites/Bow/0") : std::string("Sprites/Archer/0/") + part.sprite,
                          {part.x, part.y},
                          static_cast<float>(part.order),
                          StandingTurn(part.node)});
        if (bow) {
            joints.push_back({"Arrow", part.node, "Sprites/Arrow/0", kArrowOnBow,
                              static_cast<float>(part.order) + kArrowOverBow, 0.0f});
        }
    }
    return joints;
}

// The hip stands this far above the feet.
constexpr float kHipHeight = static_cast<float>(ArcherRig::kHipHeightPx);
// The far limbs are shaded so the near ones read in front.
constexpr float kFarShade = 0.8f;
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
    const std::vector<Joint> joints = Joints();
    for (const Joint& node : joints) {
        const float parentTurn = *node.parent ? turned[node.parent] : 0.0f;
        const float radians = glm::radians(parentTurn);
        const glm::vec2 offset{node.offset.x * std::cos(radians) - node.offset.y * std::sin(radians),
                               node.offset.x * std::sin(radians) + node.offset.y * std::cos(radians)};
        at[node.node] = (*node.parent ? at[node.parent] : glm::vec2(0.0f)) + offset;
        turned[node.node] = parentTurn + node.turn;
    }
    std::vector<const Joint*> drawing;
    for (const Joint& node : joints) drawing.push_back(&node);
    std::stable_sort(drawing.begin(), drawing.end(),
                     [](const Joint* a, const Joint* b) { return a->order < b->order; });
    for (const Joint* node : drawing) {
        fw::GameObject* part = fw::UI::CreateObject(std::string("Image") + node->node, root->transform());
        auto* image = part->AddComponent<fw::Image>();
        image->SetRaycastTarget(false);
        fw::SpritePtr sprite = fw::Resources::LoadSprite(node->sprite);
        fw::RectTransform* partRect = fw::UI::RectOf(part);
        if (sprite) partRect->SetPivot(sprite->pivot);
        image->SetSprite(sprite);
        image->SetNativeSize();
        partRect->SetAnchoredPosition(at[node->node]);
        partRect->SetLocalEulerAngles({0.0f, 0.0f, turned[node->node]});
        if (node->node[std::string(node->node).size() - 1] == 'L') {
            image->SetColor(fw::Color{kFarShade, kFarShade, kFarShade, 1.0f});
        }
        figure->*ArcherWardrobe::Find(node->node)->portrait = image;
    }
    return figure;
}

}  // namespace fletchwold
