#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/base_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace fw {
class Camera;
class LineRenderer;
class SpriteRenderer;
}  // namespace fw

namespace fletchwold {

class Character;
class PlayController;

/// The aiming input: press anywhere on the battlefield, drag away from where the arrow should go as if
/// drawing a bow, release to shoot. The bow arm follows the drag, a row of dots previews the flight and
/// the drag's length sets the shot's strength. The object carries a collider over the play area and
/// sits at the world origin, so Distance measures a drag's length. Main thread only; the gesture
/// steps are the engine's pointer messages.
class CharacterController : public BaseController {
  public:
    fw::Ref<fletchwold::PlayController> PlayController;
    /// The archer that is aimed (the player).
    fw::Ref<fletchwold::Character> Character;
    /// The trajectory dots, in order of flight time.
    std::vector<fw::Ref<fw::GameObject>> Dots;
    /// Marker where the press began, and at the pointer.
    fw::Ref<fw::SpriteRenderer> SpriteRendererBegin;
    fw::Ref<fw::SpriteRenderer> SpriteRendererEnd;
    /// Two-point line from the begin marker to the end marker.
    fw::Ref<fw::LineRenderer> AimLine;

    /// Seconds of flight between two dots.
    static constexpr float kDotInterval = 0.05f;
    /// Strength per world unit of drag, and its limits.
    static constexpr float kStrengthPerUnit = 100.0f;
    static constexpr float kMinStrength = 50.0f;
    static constexpr float kMaxStrength = 400.0f;
    /// Drags shorter than this change no aim; releases after a drag no longer than kCancelDrag shoot
    /// nothing.
    static constexpr float kMinAimDrag = 0.1f;
    static constexpr float kCancelDrag = 0.5f;
    /// The pose of a press: the drawn bow, aimed 18 degrees up.
    static constexpr float kPressFireTime = 0.6f;
    /// The physics steps per second that a launch force acts for (one step).
    static constexpr float kStepsPerSecond = 60.0f;

    /// Hides the dots, both markers and the line (not the press itself).
    void ResetGame();
    /// The shot's strength: the drag's length times kStrengthPerUnit, within the limits.
    float CalcuForce() const;
    /// Looses the archer's shot at the current strength.
    void Shoot();
    /// Distance in the plane from this object's world position to `position`.
    float Distance(const glm::vec2& position) const;
    /// The pointer as a world point relative to the camera's position.
    glm::vec2 InputPossition() const;
    /// Shows every dot at its predicted position, i × kDotInterval seconds into the flight.
    void DisplayTrajectory(const glm::vec3& start, const glm::vec3& startVelocity);
    /// start + startVelocity × time + ½ × gravity × time².
    glm::vec3 PlotTrajectoryAtTime(const glm::vec3& start, const glm::vec3& startVelocity, float time) const;
    /// Whether the pointer is over the interface, or more than one finger is down: such presses are
    /// left to the buttons.
    static bool IsPointerOverUIObject();
    /// The normalized time of the "fire" state that aims along `direction`: 0 straight down, 0.5
    /// forward, 1 straight up; aiming backwards gives values below 0 or above 1, passed on as they are.
    static float FireTime(const glm::vec2& direction);

    std::string TypeName() const override { return "CharacterController"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    /// The archer may aim: alive, not stunned, and the match in play.
    bool CanAim() const;
    void ShowGuides(bool shown);
    glm::vec2 DragVector() const;
    void PlayFire(float normalizedTime);

    fw::Ref<fw::Camera> _mainCamera;
    bool _isDown = false;
};

}  // namespace fletchwold
