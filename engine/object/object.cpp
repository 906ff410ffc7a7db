/*
 * Creates the shared life token and clears it on destruction.
 */
#include "engine/object/object.h"

namespace fw {

Object::Object() : life_(std::make_shared<detail::LifeToken>(detail::LifeToken{this})) {}

Object::~Object() { life_->object = nullptr; }

}  // namespace fw
