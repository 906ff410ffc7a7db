#pragma once
#include <algorithm>
#include <glm/glm.hpp>

#include "engine/object/component.h"
#include "engine/render/color.h"

namespace fw {

/// An orthographic 2D camera looking down -z from its transform's position (rotation about z is
/// followed). It shows orthographicSize world units above and below its centre; the width follows the
/// screen's aspect, so 1280 x 720 with size 5 shows x from about -8.9 to 8.9 (unless a minimum aspect asks
/// for more).
///
/// Screen points are fw::Screen pixels with the origin at the top-left corner and y down (as the
/// automation driver and pointer input give them); world y is up.
class Camera : public Component {
  public:
    ~Camera() override;

    /// Half the view height in world units; values below 0.001 are raised to it.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    /// The least width / height of the view (0: none). On a screen narrower than that the view keeps the
    /// width this aspect gives at the orthographic size and grows taller instead, so a scene laid out for
    /// a wide screen stays whole on a squarer one; zooming (the orthographic size) works as before.
    float minimumAspect() const { return minimumAspect_; }
    void SetMinimumAspect(float aspect) { minimumAspect_ = std::max(aspect, 0.0f); }
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }

    /// The first enabled camera (on an active object) tagged "MainCamera", else the first enabled camera,
    /// else null. Main thread only.
    static Camera* main();

    /// The width and height of the view in world units, for the current screen size.
    glm::vec2 viewSize() const;
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;
    /// Maps world (x, y, 1) to screen pixels.
    glm::mat3 worldToScreenMatrix() const;

    /// Screen pixel of a world point; z is the point's distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// World point under a screen pixel; z of the result is the camera's z plus `screen.z`.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

    void Inspect(InspectWriter& writer) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float orthographicSize_ = 5.0f;
    float minimumAspect_ = 0.0f;
    Color backgroundColor_ = Color::FromBytes(49, 77, 121);
};

}  // namespace fw
