/*
 * Sets the transform's rotation to identity at the start and every late update.
 */
#include "engine/render/billboard.h"

#include "engine/object/transform.h"

namespace fw {

void Billboard::Start() { LateUpdate(); }

void Billboard::LateUpdate() { transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }

}  // namespace fw
