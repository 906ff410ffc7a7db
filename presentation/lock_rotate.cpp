/*
 * Sets the identity rotation in LateUpdate, overriding turns made during Update.
 */
#include "presentation/lock_rotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/object/transform.h"

namespace fletchwold {

void LockRotate::LateUpdate() { transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }

}  // namespace fletchwold
