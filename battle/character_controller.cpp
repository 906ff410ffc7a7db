/*
 * Turns a press, drag and release of the pointer into an aimed bow shot. The press puts both guide
 * markers at one point, and the drag moves the end marker; the vector between the markers is the
 * shared state from which strength and aim are worked out. While dragging, the archer's fire
 * animation is posed to match the angle and dots preview the flight. The release shoots or
 * cancels, then hides the guides. CanAim is the gate in front of each of these steps.
 */
#include "battle/character_controller.h"

#include <algorithm>

#include "battle/arrow.h"
#include "battle/character.h"
#include "battle/play_controller.h"
#include "battle/tut_group.h"
#include "core/utilss.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"

namespace fletchwold {

namespace {
constexpr const char* kFireState = "fire";
}

void CharacterController::Awake() { _mainCamera = fw::Camera::main(); }

// Asks for the mouse pointer first, then for the first finger by its id. More than one touch also
// counts as covered, so a second finger cannot begin a drag.
bool CharacterController::IsPointerOverUIObject() {
    const fw::EventSystem* events = fw::EventSystem::current();
    if (events && events->IsPointerOverGameObject()) return true;
    const int touches = fw::Input::touchCount();
    if (touches > 0 && events && events->IsPointerOverGameObject(fw::Input::GetTouch(0).fingerId))
        return true;
    return touches > 1;
}

// Maps -90 to 90 degrees onto 0 to 1 of the fire animation. An angle of 45 gives 135 / 180 = 0.75;
// 315 is first brought to -45 and gives 0.25.
float CharacterController::FireTime(const glm::vec2& direction) {
    float angle = Utilss::AngleBetweenVectors(direction, glm::vec2(1.0f, 0.0f));
    if (angle > 180.0f) angle -= 360.0f;
    return (angle + 90.0f) / 180.0f;
}

// Measured from this object's own position, so a drag vector's distance equals its length when
// this object stands at the origin.
float CharacterController::Distance(const glm::vec2& position) const {
    const glm::vec3 own = transform()->position();
    return glm::distance(glm::vec2(own.x, own.y), position);
}

glm::vec2 CharacterController::InputPossition() const {
    fw::Camera* camera = _mainCamera ? _mainCamera.Get() : fw::Camera::main();
    if (!camera) return glm::vec2(0.0f);
    const glm::vec2 screen = fw::Input::mousePosition();
    const glm::vec3 world = camera->ScreenToWorldPoint(glm::vec3(screen, 0.0f));
    const glm::vec3 eye = camera->transform()->position();
    // Relative to the camera, so a camera that moves during a drag adds nothing to it: an eye at x
    // 3 and a pointer at x 5 give 2.
    return glm::vec2(world.x - eye.x, world.y - eye.y);
}

glm::vec2 CharacterController::DragVector() const {
    if (!SpriteRendererBegin || !SpriteRendererEnd) return glm::vec2(0.0f);
    const glm::vec3 drag =
        SpriteRendererEnd->transform()->position() - SpriteRendererBegin->transform()->position();
    return glm::vec2(drag.x, drag.y);
}

float CharacterController::CalcuForce() const {
    // Even a tiny drag yields kMinStrength, so cancelling a shot is left to the check in
    // OnMouseUp.
    return std::clamp(Distance(DragVector()) * kStrengthPerUnit, kMinStrength, kMaxStrength);
}

void CharacterController::Shoot() {
    if (Character) Character->OnShoot(CalcuForce());
}

glm::vec3 CharacterController::PlotTrajectoryAtTime(const glm::vec3& start, const glm::vec3& startVelocity,
                                                    float time) const {
    const glm::vec3 gravity(fw::Physics2D::gravity(), 0.0f);
    // With velocity (10, 5) and gravity (0, -9.81), one second moves the dot by (10, 0.095).
    return start + startVelocity * time + 0.5f * gravity * time * time;
}

void CharacterController::DisplayTrajectory(const glm::vec3& start, const glm::vec3& startVelocity) {
    for (size_t i = 0; i < Dots.size(); ++i) {
        fw::GameObject* dot = Dots[i].Get();
        if (!dot) continue;
        dot->SetActive(true);
        // Dot 0 lies on the start. An empty entry leaves a gap, since time follows the index.
        dot->transform()->SetPosition(
            PlotTrajectoryAtTime(start, startVelocity, static_cast<float>(i) * kDotInterval));
    }
}

void CharacterController::ShowGuides(bool shown) {
    if (SpriteRendererBegin) SpriteRendererBegin->gameObject()->SetActive(shown);
    if (SpriteRendererEnd) SpriteRendererEnd->gameObject()->SetActive(shown);
    if (AimLine) AimLine->gameObject()->SetActive(shown);
}

void CharacterController::ResetGame() {
    for (const fw::Ref<fw::GameObject>& dot : Dots) {
        if (dot) dot->SetActive(false);
    }
    ShowGuides(false);
}

bool CharacterController::CanAim() const {
    const fletchwold::Character* archer = Character.Get();
    return archer && !archer->IsDead && !archer->IsStun() && PlayController &&
           PlayController->GameStatus == GameStatus::PLAY;
}

// Uses Character unchecked, so call it only after CanAim has passed.
void CharacterController::PlayFire(float normalizedTime) {
    if (fw::Animator* animator = Character->Animator.Get()) animator->Play(kFireState, 0, normalizedTime);
}

void CharacterController::OnMouseDown() {
    if (!CanAim() || IsPointerOverUIObject()) return;
    if (fletchwold::TutGroup* hint = PlayController->TutGroup.Get()) hint->Hide();
    // Set only for a press that may aim; drags and releases that began over the UI find it false
    // and do nothing.
    _isDown = true;
    const glm::vec3 at(InputPossition(), 0.0f);
    if (SpriteRendererBegin) SpriteRendererBegin->transform()->SetPosition(at);
    // Both markers start together, so the drag begins at zero instead of keeping the previous
    // shot's length.
    if (SpriteRendererEnd) SpriteRendererEnd->transform()->SetPosition(at);
    if (AimLine) {
        AimLine->SetPositionCount(2);
        AimLine->SetPosition(0, at);
        AimLine->SetPosition(1, at);
    }
    ShowGuides(true);
    PlayFire(kPressFireTime);
}

void CharacterController::OnMouseDrag() {
    if (!CanAim() || !_isDown) return;
    const glm::vec3 at(InputPossition(), 0.0f);
    // The end marker has to move first, because DragVector and CalcuForce read the drag from it.
    if (SpriteRendererEnd) SpriteRendererEnd->transform()->SetPosition(at);
    const glm::vec2 drag = DragVector();
    // Too short a drag has no usable direction; the pose, line and dots stay as they were.
    if (Distance(drag) < kMinAimDrag) return;
    if (AimLine) AimLine->SetPosition(1, at);
    // The bow points against the drag, as a string is drawn away from the target.
    PlayFire(FireTime(glm::normalize(-drag)));

    const fletchwold::Arrow* arrow = Character->ArrowTemp.Get();
    const fw::Rigidbody2D* body = arrow ? arrow->Body.Get() : nullptr;
    if (!body) return;
    // The shot pushes each arrow with this force for one physics step, hence the division by the step
    // rate: the dots then lie on the real flight.
    const glm::vec2 force = Character->GetForce(0, CalcuForce());
    // At 50 steps per second, a force of 500 on a mass of 2 gives 5 units per second. Only slot 0
    // is previewed.
    const glm::vec2 velocity = force / body->mass() / kStepsPerSecond;
    DisplayTrajectory(arrow->transform()->position(), glm::vec3(velocity, 0.0f));
}

void CharacterController::OnMouseUp() {
    if (!CanAim() || !_isDown) return;
    _isDown = false;
    // The shot comes before the idle trigger because OnShoot reads the slots' facing from the
    // drawn pose.
    if (Distance(DragVector()) > kCancelDrag) Shoot();
    ResetGame();
    if (fw::Animator* animator = Character->Animator.Get()) animator->SetTrigger("idle");
}

void CharacterController::Inspect(fw::InspectWriter& out) const {
    out.Field("IsDown", _isDown);
    // Recomputed from the markers, which keep their places when hidden, so after a release it
    // still reflects the last drag.
    out.Field("Strength", CalcuForce());
}

}  // namespace fletchwold
