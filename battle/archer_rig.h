#pragma once

#include <span>
#include <string_view>

namespace fletchwold {

/// The side-view archer's rig, written once: the art generator paints each outfit picture at its part's
/// size and pivot and writes the joints into the art catalogue, the scene builds the archer's bones and
/// colliders from the same rows, and every dresser picks a part's outfit set through SetOf. Plain values
/// only, so the tools may read it too.
class ArcherRig {
  public:
    struct Part {
        const char* node;    // Hip, ShoulderL, Leg2R ...; the scene's bone is "Bone<node>"
        const char* parent;  // null for the root
        const char* sprite;  // the picture of its set: Sprites/Archer/<set>/<sprite>; "bow" is the bow set's
        int x, y;            // the pivot, pixels from the parent's pivot, x right, y up (100 px a unit)
        int order;           // drawing order, higher is nearer
        int width, height;   // the picture's drawn box, pixels (the bow's pictures are the bow set's own)
        int pivotX, pivotY;  // the pivot in that box, pixels from its top-left
        bool firstSetOnly;   // shows outfit 0's picture whatever the outfit
        const char* colliderTag;  // null for no collider
        float mass;
    };

    /// Back to front: "L" is the far side, "R" the near side with the bow.
    static constexpr Part kParts[] = {
        {"Hip", nullptr, "hip", 0, 0, 10, 48, 32, 24, 12, false, "Body", 2.0f},
        {"Body", "Hip", "body", 0, 6, 6, 60, 62, 32, 52, false, "Body", 3.0f},
        {"Head", "Body", "head", 3, 42, 11, 64, 68, 30, 61, false, "Head", 1.5f},
        {"FrontBody", "Body", "front_body", 0, 0, 12, 60, 62, 32, 52, false, nullptr, 0.0f},
        // The far shoulder keeps the plain sleeve under every outfit.
        {"ShoulderL", "Body", "shoulder", -3, 36, 2, 28, 40, 14, 9, true, "Hand", 0.6f},
        {"ArmL", "ShoulderL", "arm", 0, -22, 1, 24, 40, 12, 8, false, "Hand", 0.6f},
        {"ShoulderR", "Body", "shoulder", 2, 35, 15, 28, 40, 14, 9, false, "Hand", 0.6f},
        {"ArmR", "ShoulderR", "arm", 0, -22, 14, 24, 40, 12, 8, false, "Hand", 0.6f},
        {"Bow", "ArmR", "bow", 0, -23, 13, 0, 0, 0, 0, false, nullptr, 0.0f},
        {"Leg1L", "Hip", "upper_leg", -5, -6, 5, 26, 44, 13, 8, false, "Leg", 0.8f},
        {"Leg2L", "Leg1L", "lower_leg", 0, -26, 3, 24, 42, 12, 7, false, "Leg", 0.6f},
        {"FootL", "Leg2L", "foot", 0, -26, 4, 38, 24, 12, 6, false, "Leg", 0.4f},
        {"Leg1R", "Hip", "upper_leg", 5, -6, 9, 26, 44, 13, 8, false, "Leg", 0.8f},
        {"Leg2R", "Leg1R", "lower_leg", 0, -26, 7, 24, 42, 12, 7, false, "Leg", 0.6f},
        {"FootR", "Leg2R", "foot", 0, -26, 8, 38, 24, 12, 6, false, "Leg", 0.4f},
    };

    /// Height of the root's pivot (the hip) above the feet, pixels.
    static constexpr int kHipHeightPx = 72;

    static constexpr std::span<const Part> Parts() { return kParts; }

    /// The row of `node`, or null.
    static constexpr const Part* Find(std::string_view node) {
        for (const Part& part : kParts) {
            if (node == part.node) return &part;
        }
        return nullptr;
    }

    /// The first row showing the picture `sprite`, or null.
    static constexpr const Part* FindSprite(std::string_view sprite) {
        for (const Part& part : kParts) {
            if (sprite == part.sprite) return &part;
        }
        return nullptr;
    }

    /// The outfit set whose picture `node` shows when the archer wears `outfit`.
    static constexpr int SetOf(std::string_view node, int outfit) {
        const Part* part = Find(node);
        return part && part->firstSetOnly ? 0 : outfit;
    }
};

}  // namespace fletchwold
