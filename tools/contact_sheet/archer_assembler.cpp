/*
 * Draws a jointed archer by first turning the joint tree into world placements for the chosen
 * pose, then painting the parts by their drawing order, and last adding the bowstring and, in a
 * drawn pose, the arrow. Placement and painting are separate passes because the parent-to-child
 * order differs from the back-to-front order. World coordinates have y up, and toScreen is the one
 * place where positions are flipped, mirrored and scaled.
 */
#include "tools/contact_sheet/archer_assembler.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "battle/archer_rig.h"

namespace fw::tools {

namespace {
struct Placed {
    double x = 0, y = 0, angle = 0;  // world pixels, y up; degrees counter-clockwise
};

// Rotates the local offset by the parent's angle before adding it, and sums the angles. A parent
// at (10, 0) turned 90 degrees puts a child with offset (5, 0) at (10, 5).
Placed place(const Placed& parent, double x, double y, double angle) {
    const double a = parent.angle * M_PI / 180.0;
    return {parent.x + x * std::cos(a) - y * std::sin(a), parent.y + x * std::sin(a) + y * std::cos(a),
            parent.angle + angle};
}
}  // namespace

std::string ArcherAssembler::spriteOf(const RigJoint& joint, int outfit, int bow) const {
    if (joint.part == "bow") return "Sprites/Bow/" + std::to_string(bow);
    const int set = fletchwold::ArcherRig::SetOf(joint.node, outfit);
    return "Sprites/Archer/" + std::to_string(set) + "/" + joint.part;
}

void ArcherAssembler::draw(SDL_Renderer* renderer, int outfit, int bow, const std::string& pose, float x,
                           float y, float scale, bool mirrored) const {
    std::map<std::string, Placed> world;
    for (const RigJoint& j : catalogue_.joints()) {
        // A parent must be listed before its children: looking up one not yet placed would insert
        // a default placement at the origin.
        const Placed parent = j.parent == "-" ? Placed{} : world[j.parent];
        world[j.node] = place(parent, j.x, j.y, catalogue_.poseAngle(pose, j.node));
    }
    const Catalogue::Point* ground = catalogue_.point("Ground");
    const double groundY = ground ? ground->y : 0.0;
    const float side = mirrored ? -1.0f : 1.0f;
    auto toScreen = [&](const Placed& p) {
        return SDL_FPoint{x + side * float(p.x) * scale, y - float(p.y - groundY) * scale};
    };

    std::vector<const RigJoint*> order;
    for (const RigJoint& j : catalogue_.joints()) order.push_back(&j);
    // Stable, so parts with equal order keep their catalogue sequence.
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->order < b->order; });
    for (const RigJoint* j : order) {
        const std::string path = spriteOf(*j, outfit, bow);
        const SpriteEntry* e = catalogue_.find(path);
        SDL_Texture* texture = sprites_.get(path);
        // A missing sprite leaves out just this part; its children were already placed in the
        // first pass.
        if (!e || !texture) continue;
        const SDL_FPoint at = toScreen(world[j->node]);
        const float w = e->width * scale, h = e->height * scale;
        // Pivots count from the bottom left, SDL from the top left. Mirroring swaps the sides too:
        // pivotX 0.25 on a 40 pixel sprite gives 10, or 30 when mirrored.
        const float px = float(mirrored ? 1.0 - e->pivotX : e->pivotX) * w, py = float(1.0 - e->pivotY) * h;
        const SDL_FRect dst{at.x - px, at.y - py, w, h};
        const SDL_FPoint centre{px, py};
        // The far limbs sit in shade, so the near ones read in front.
        const bool far = j->node.back() == 'L';
        SDL_SetTextureColorMod(texture, far ? 200 : 255, far ? 200 : 255, far ? 214 : 255);
        // SDL turns clockwise for positive angles, hence the minus sign; mirroring reverses the
        // sense again.
        SDL_RenderCopyExF(renderer, texture, nullptr, &dst, -side * world[j->node].angle, &centre,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        // The tint belongs to the texture, which comes from the shared cache, so it must be reset
        // for later users.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
    }

    const auto* top = catalogue_.point("StringTop");
    const auto* bottom = catalogue_.point("StringBottom");
    const auto* rest = catalogue_.point("StringRest");
    if (!top || !bottom || !rest) return;
    const Placed& bowAt = world["Bow"];
    const bool drawn = catalogue_.poseAngle(pose, "ArmL") != 0.0;
    // The hand is 23 pixels down the arm in the arm's own frame, so it follows the arm's rotation.
    // Inserting into the map here would not invalidate bowAt.
    const Placed pull = drawn ? place(world["ArmL"], 0, -23, 0) : place(bowAt, rest->x, rest->y, 0);
    const std::string arrowPath = "Sprites/Arrow/" + std::to_string(bow);
    const SpriteEntry* arrow = catalogue_.find(arrowPath);
    SDL_Texture* arrowTexture = sprites_.get(arrowPath);
    if (drawn && arrow && arrowTexture) {
        // Nocked: the arrow's tail sits in the string hand, along the bow's aim.
        const double along = arrow->width * arrow->pivotX - 4.0;
        // The arrow is turned about its middle, so its middle is what gets placed. With width 60
        // and pivotX 0.5 that is 26 pixels ahead of the hand.
        const Placed centre = place({pull.x, pull.y, bowAt.angle}, along, 0, 0);
        const SDL_FPoint c = toScreen(centre);
        const float w = arrow->width * scale, h = arrow->height * scale;
        const SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
        SDL_RenderCopyExF(renderer, arrowTexture, nullptr, &dst, -side * bowAt.angle, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    const SDL_FPoint a = toScreen(place(bowAt, top->x, top->y, 0));
    const SDL_FPoint m = toScreen(pull);
    const SDL_FPoint b = toScreen(place(bowAt, bottom->x, bottom->y, 0));
    SDL_SetRenderDrawColor(renderer, 251, 241, 216, 255);
    // Two lines one pixel apart make the string thicker.
    for (float d : {-0.5f, 0.5f}) {
        SDL_RenderDrawLineF(renderer, a.x + d, a.y, m.x + d, m.y);
        SDL_RenderDrawLineF(renderer, m.x + d, m.y, b.x + d, b.y);
    }
}

}  // namespace fw::tools
