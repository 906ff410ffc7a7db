#pragma once
#include <glm/glm.hpp>
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fw {
class Collider2D;
}

namespace fletchwold {

/// Keeps an object turning towards a heading and bounces that heading off bodies tagged "Block". It only
/// turns the object; another component moves it along its up axis.
class AutoMoving : public BaseController {
  public:
    /// The object's collider (kept for the scene; the bounce reads the contact instead).
    fw::Ref<fw::Collider2D> Collider2D;
    /// Fraction of the way to the heading covered per second of game time.
    float SpeedRotate = 15.0f;

    /// Takes the object's current rotation as the heading.
    void StartGame();

    std::string TypeName() const override { return "AutoMoving"; }

  protected:
    void Start() override { StartGame(); }
    void Update() override;
    void OnCollisionEnter2D(const fw::Collision2D& collision) override;

  private:
    /// The heading as Euler angles in degrees.
    glm::vec3 _direction{0.0f};
};

}  // namespace fletchwold
