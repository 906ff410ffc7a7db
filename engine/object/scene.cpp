/*
 * Destroys the roots, and with them their subtrees, in the destructor body.
 */
#include "engine/object/scene.h"

#include "engine/object/game_object.h"

namespace fw {

Scene::~Scene() { roots_.clear(); }

}  // namespace fw
