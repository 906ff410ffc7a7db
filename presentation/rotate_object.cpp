/*
 * Advances the z rotation by Speed times the frame time, whatever the frame rate.
 */
#include "presentation/rotate_object.h"

#include "engine/app/time.h"
#include "engine/object/transform.h"

namespace fletchwold {

void RotateObject::Update() { transform()->Rotate({0.0f, 0.0f, Speed * fw::Time::deltaTime()}); }

}  // namespace fletchwold
