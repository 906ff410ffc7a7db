/*
 * Assembles a complete archer under an existing root: bones with sprites and kinematic collider
 * bodies, then the bow, health bar, weapon and animator. Assemble fixes the order, because later
 * steps use what earlier ones made: bones hang from bones already built, the bow needs the bow and
 * forearm bones, and the outfit comes last. The clips compute their poses from normalized time and
 * reach the bones by name, so BoneName has to be used both where bones are created and where they
 * are posed.
 */
#include "scenes/archer_template.h"

#include <memory>
#include <vector>

#include "battle/archer_rig.h"
#include "battle/archer_wardrobe.h"
#include "battle/arrow.h"
#include "battle/arrow_shooting.h"
#include "battle/hp_bar.h"
#include "battle/physics_layers.h"
#include "battle/weapon.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/templates.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/color.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "scenes/hp_bar_template.h"
#include "scenes/projectile_templates.h"

namespace fletchwold {

namespace {

constexpr float kPx = 0.01f;  // the rig is drawn at 100 pixels per world unit

/// The ragdoll part pushed on death comes first.
const char* const kBodyPartOrder[] = {"Body",  "Head",  "Hip",   "ShoulderL", "ArmL",  "ShoulderR", "ArmR",
                                      "Leg1L", "Leg2L", "FootL", "Leg1R",     "Leg2R", "FootR"};
constexpr float kColliderShrink = 0.85f;
/// The far limbs sit in shade, so the near ones read in front.
constexpr fw::Color kFarShade = fw::Color::FromBytes(200, 200, 214);

// The bow: its string ends and the rest of the nocked arrows, pixels from the bow's pivot.
constexpr glm::vec2 kStringTop{-15, 57};
constexpr glm::vec2 kStringBottom{-15, -57};
constexpr glm::vec2 kDrawHand{0, -23};  // on the far forearm
constexpr glm::vec2 kArrowRest{-6, 0};
/// Slots 1 and 2 (the extra arrows) fan out above and below the main arrow, degrees.
constexpr float kExtraArrowSpread = 7.0f;
constexpr float kStringWidth = 0.02f;
constexpr fw::Color kStringColour = fw::Color::FromBytes(251, 241, 216);

// The health bar over the head.
constexpr float kHpBarHeight = 2.05f;
constexpr glm::vec2 kHpBarSize{1.04f, 0.2f};

// Poses, degrees counter-clockwise. The drawn bow keeps the far hand on the string: the far arm follows
// the bow arm and the forearm folds back to the chest.
constexpr float kBowAgainstArm = -90.0f;
constexpr float kDrawShoulderLag = -2.0f;
constexpr float kDrawForearm = 168.0f;
// One leg bone's angle in the standing pose that the idle, fire and fight clips share; the walk
// clip sets these bones itself.
struct Stance {
    const char* bone;
    float degrees;
};
const Stance kStance[] = {{"Leg1L", -10}, {"Leg2L", 6},  {"FootL", 4},
                          {"Leg1R", 12},  {"Leg2R", -8}, {"FootR", -4}};

std::string BoneName(const char* bone) { return std::string("Bone") + bone; }

/// The bow arm at `shoulder` degrees (0 straight down, 90 ahead, 180 straight up), the string drawn.
void PoseBowArm(fw::Pose& pose, float shoulder) {
    // At a shoulder of 90 the far shoulder gets 88 and its forearm folds 168 from there; moving
    // only the near arm would pull the bow away from the drawing hand.
    pose.SetRotation(BoneName("ShoulderR"), shoulder);
    pose.SetRotation(BoneName("ArmR"), 0.0f);
    pose.SetRotation(BoneName("Bow"), kBowAgainstArm);
    pose.SetRotation(BoneName("ShoulderL"), shoulder + kDrawShoulderLag);
    pose.SetRotation(BoneName("ArmL"), kDrawForearm);
}

void PoseStance(fw::Pose& pose) {
    for (const Stance& s : kStance) pose.SetRotation(BoneName(s.bone), s.degrees);
}

std::shared_ptr<fw::AnimationClip> FireClip() {
    // Held wherever it is played: the aim is the normalized time.
    auto clip = std::make_shared<fw::AnimationClip>(1.0f, false);
    // A time of 0.5 points the arm straight ahead at 90 degrees, so an aim angle divided by 180 is
    // the time to play the state at.
    clip->SetSampler([](fw::Pose& pose, float t) {
        PoseBowArm(pose, 180.0f * t);
        PoseStance(pose);
    });
    return clip;
}

std::shared_ptr<fw::AnimationClip> IdleClip() {
    auto clip = std::make_shared<fw::AnimationClip>(2.0f, true);
    clip->SetSampler([](fw::Pose& pose, float t) {
        // One full sine wave per loop, so the last pose meets the first without a jump; the bow
        // arm sways between 82 and 86 degrees.
        const float breath = std::sin(t * 6.2831853f);
        PoseBowArm(pose, 84.0f + 2.0f * breath);
        PoseStance(pose);
        pose.SetRotation(BoneName("Body"), 1.5f * breath);
    });
    return clip;
}

std::shared_ptr<fw::AnimationClip> WalkClip() {
    auto clip = std::make_shared<fw::AnimationClip>(0.8f, true);
    clip->SetSampler([](fw::Pose& pose, float t) {
        // The legs swing in opposition: a quarter of the way through, Leg1L is at 24 degrees and
        // Leg1R at -24.
        const float swing = std::sin(t * 6.2831853f);
        PoseBowArm(pose, 70.0f + 4.0f * swing);
        pose.SetRotation(BoneName("Leg1L"), 24.0f * swing);
        pose.SetRotation(BoneName("Leg2L"), -12.0f - 10.0f * swing);
        pose.SetRotation(BoneName("FootL"), 6.0f * swing);
        pose.SetRotation(BoneName("Leg1R"), -24.0f * swing);
        pose.SetRotation(BoneName("Leg2R"), -12.0f + 10.0f * swing);
        pose.SetRotation(BoneName("FootR"), -6.0f * swing);
        // The absolute value lifts the hip twice per cycle, once for each stride, by up to 0.03.
        pose.SetPosition(BoneName("Hip"), {0.0f, ArcherTemplate::kHipHeight + 0.03f * std::fabs(swing)});
    });
    return clip;
}

std::shared_ptr<fw::AnimationClip> FightClip() {
    // A downward cut with the bow's edge; the strike lands halfway.
    auto clip = std::make_shared<fw::AnimationClip>(0.6f, true);
    clip->SetSampler([](fw::Pose& pose, float t) {
        // Rises from 0 to 1 in the first half and falls back in the second, so the arm goes from
        // 165 degrees to 40 and returns to 165 for the next loop.
        const float cut = t < 0.5f ? t / 0.5f : 1.0f - (t - 0.5f) / 0.5f;
        PoseBowArm(pose, 165.0f - 125.0f * cut);
        PoseStance(pose);
        pose.SetRotation(BoneName("Body"), -8.0f * cut);
    });
    clip->AddEvent(0.5f, std::string(ArcherTemplate::FIGHT_EVENT));
    return clip;
}

std::shared_ptr<fw::AnimationClip> DeadClip() {
    // Poses nothing: the ragdoll moves the limbs.
    return std::make_shared<fw::AnimationClip>(0.5f, false);
}

void AddAnimator(fw::GameObject& root, Character& archer) {
    auto* animator = root.AddComponent<fw::Animator>();
    animator->AddState({.name = "idle", .clip = IdleClip()});
    animator->AddState({.name = "walk", .clip = WalkClip()});
    animator->AddState({.name = "fight", .clip = FightClip()});
    animator->AddState({.name = "fire", .clip = FireClip(), .speed = 0.0f});
    animator->AddState({.name = "dead", .clip = DeadClip()});
    // The fire state gets no transition here: it has to be played directly, at the time that
    // encodes the aim.
    for (const char* state : {"idle", "walk", "fight", "dead"}) animator->AddAnyStateTransition(state, state);
    archer.Animator = animator;
}

fw::Transform* Child(const std::string& name, fw::Transform* parent, const glm::vec2& pixels) {
    fw::GameObject* o = fw::GameObject::Create(name, parent);
    o->transform()->SetLocalPosition(glm::vec3(pixels * kPx, 0.0f));
    return o->transform();
}

/// A collider part named after its tag, on the bone's own kinematic body: the picture's box, a little
/// smaller, around the picture's centre.
fw::Rigidbody2D* AddLimbBody(fw::Transform* bone, const ArcherRig::Part& part, int layer) {
    auto* body = bone->gameObject()->AddComponent<fw::Rigidbody2D>();
    // Kinematic, so the animated bone moves the body and not gravity or contacts.
    body->SetIsKinematic(true);
    body->SetMass(part.mass);
    fw::GameObject* limb = fw::GameObject::Create(part.colliderTag, bone);
    limb->SetTag(part.colliderTag);
    limb->SetLayer(layer);
    auto* box = limb->AddComponent<fw::BoxCollider2D>();
    const glm::vec2 size(part.width, part.height);
    // The rig measures pivotY down from the picture's top, while offsets here run upwards: a part
    // 40 pixels high with pivotY 10 has its pivot 30 above the bottom, which puts the box centre
    // 10 pixels below the bone.
    const glm::vec2 pivotFromBottomLeft(part.pivotX, part.height - part.pivotY);
    box->SetSize(size * kPx * kColliderShrink);
    box->SetOffset((size * 0.5f - pivotFromBottomLeft) * kPx);
    return body;
}

// Hangs the arrow slots, the template arrow and the string's end points on the bow, but the pull
// point on the drawing forearm, so that point travels with the hand as the arms are posed.
void AddBow(Character& archer, fw::Transform* bow, fw::Transform* drawHand, InGameType side) {
    for (int i = 0; i < 3; ++i) {
        fw::Transform* slot = Child("Arrows[" + std::to_string(i) + "]", bow, kArrowRest);
        const float spread = i == 0 ? 0.0f : (i == 1 ? kExtraArrowSpread : -kExtraArrowSpread);
        slot->SetLocalEulerAngles({0.0f, 0.0f, spread});
        auto* nocked = slot->gameObject()->AddComponent<fw::SpriteRenderer>();
        // Rig parts take even sorting orders, so the odd number after the bow's fits between it
        // and the next part.
        nocked->SetSortingOrder(2 * ArcherRig::Find("Bow")->order + 1);  // over the bow, under the bow hand
        if (i > 0) slot->gameObject()->SetActive(false);
        archer.Arrows.emplace_back(slot);
    }
    if (fw::GameObject* temp = fw::Instantiate(ProjectileTemplates::ARROW, bow)) {
        temp->SetName("ArrowTemp");
        temp->transform()->SetLocalPosition(glm::vec3(kArrowRest * kPx, 0.0f));
        // The layer is chosen by the side to be hit, so an enemy's arrow gets the layer for
        // hitting the player.
        temp->SetLayer(PhysicsLayers::ProjectileLayerFor(side == InGameType::ENEMY ? InGameType::PLAYER
                                                                                   : InGameType::ENEMY));
        temp->SetActive(false);
        archer.ArrowTemp = temp->GetComponent<Arrow>();
    }
    archer.LineTransforms = {Child("StringTop", bow, kStringTop), Child("StringPull", drawHand, kDrawHand),
                             Child("StringBottom", bow, kStringBottom)};
    fw::GameObject* string = fw::GameObject::Create("BowString", archer.transform());
    auto* line = string->AddComponent<fw::LineRenderer>();
    line->SetPositionCount(3);
    line->SetStartWidth(kStringWidth);
    line->SetEndWidth(kStringWidth);
    line->SetColor(kStringColour);
    // Drawn to the far hand at the chest, the string would cross the face: it passes behind the head (and
    // the chest piece), over the torso.
    line->SetSortingOrder(2 * ArcherRig::Find("Head")->order - 1);
    archer.BowString = line;
}

void AddWeapon(Character& archer, const ArcherDef& def) {
    fw::GameObject* o = fw::GameObject::Create("Weapon", archer.transform());
    auto* weapon = o->AddComponent<Weapon>();
    weapon->Character = &archer;
    weapon->WeaponInfo = def.WeaponInfo;
    weapon->InGameTarget = def.Side == InGameType::ENEMY ? InGameType::PLAYER : InGameType::ENEMY;
    if (def.HasBowTimer) {
        auto* timer = o->AddComponent<ArrowShooting>();
        timer->DelayShooting = def.DelayShooting;
        weapon->CharacterShooting.emplace_back(timer);
    }
    archer.Weapons.emplace_back(weapon);
}

}  // namespace

void ArcherTemplate::Assemble(Character& archer, const ArcherDef& def) {
    fw::GameObject* root = archer.gameObject();
    // A negative x scale mirrors everything parented under the root, so the rig needs no
    // left-facing version: Scale 1.2 facing left gives (-1.2, 1.2, 1).
    root->transform()->SetLocalScale({def.FacingLeft ? -def.Scale : def.Scale, def.Scale, 1.0f});
    archer.InGameType = def.Side;
    archer.CharacterInfo = def.CharacterInfo;
    archer.DeadEffect = def.DeadEffect;
    archer.HitEffect = def.HitEffect;
    const int limbLayer = def.Side == InGameType::ENEMY ? PhysicsLayers::ENEMY : PhysicsLayers::PLAYER;

    fw::Transform* skeleton = fw::GameObject::Create("TBody", root->transform())->transform();
    archer.TBody = skeleton;
    std::vector<std::pair<std::string, fw::Transform*>> bones;
    auto find = [&](const std::string& bone) -> fw::Transform* {
        for (const auto& [name, t] : bones) {
            if (name == bone) return t;
        }
        return nullptr;
    };
    std::vector<std::pair<std::string, fw::Rigidbody2D*>> bodies;
    for (const ArcherRig::Part& part : ArcherRig::Parts()) {
        // The rig has to list a parent before its children; otherwise find returns null and the
        // bone would not be attached to the skeleton.
        fw::Transform* parent = part.parent ? find(part.parent) : skeleton;
        // The root bone's height is in world units, so it is divided by kPx for Child to multiply
        // back: a hip at 0.9 with RootAboveFeet 0.5 gives 40 pixels, then 0.4 units.
        const glm::vec2 at =
            part.parent ? glm::vec2(part.x, part.y) : glm::vec2(0.0f, (kHipHeight - def.RootAboveFeet) / kPx);
        fw::Transform* bone = Child(BoneName(part.node), parent, at);
        bones.emplace_back(part.node, bone);
        auto* sr = bone->gameObject()->AddComponent<fw::SpriteRenderer>();
        sr->SetSortingOrder(2 * part.order);
        // Part names ending in L are the far limbs.
        if (std::string(part.node).back() == 'L') sr->SetColor(kFarShade);
        const ArcherWardrobe::Part* dressed = ArcherWardrobe::Find(part.node);
        // The wardrobe entry holds a pointer to a Character member, which decides the field that
        // receives this renderer; parts without one stay unlinked.
        if (dressed && dressed->archer) archer.*dressed->archer = sr;
        if (part.colliderTag) bodies.emplace_back(part.node, AddLimbBody(bone, part, limbLayer));
    }
    // Reorders the bodies from rig order to kBodyPartOrder; a name without a body is skipped, and
    // a body missing from that list would not reach BodyPart.
    for (const char* name : kBodyPartOrder) {
        for (const auto& [bone, body] : bodies) {
            if (bone == name) archer.BodyPart.emplace_back(body);
        }
    }
    AddBow(archer, find("Bow"), find("ArmL"), def.Side);
    // Taking off RootAboveFeet keeps the bar 2.05 above the feet wherever the root sits: with 0.8
    // it is 1.25 above the root.
    archer.HpBar = HpBarTemplate::Build(root->transform(), {0.0f, kHpBarHeight - def.RootAboveFeet, 0.0f},
                                        kHpBarSize, def.HpFill);
    AddWeapon(archer, def);
    AddAnimator(*root, archer);
    archer.Animator->Play("idle", 0, 0.0f);
    // Dressing waits until the loop above has linked the sprite renderers and AddBow has filled
    // the arrow slots.
    archer.SetUpOutFit(def.OutfitId, def.BowId);
}

}  // namespace fletchwold
