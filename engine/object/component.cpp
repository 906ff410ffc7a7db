/*
 * Keeps a component's enabled flag and leaves the resulting enable or disable work to the World,
 * from whose registry a registered component removes itself on destruction.
 */
#include "engine/object/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/object/game_object.h"
#include "engine/object/world.h"

namespace fw {

Component::~Component() {
    if (registryIndex_ >= 0) {
        if (World* world = World::CurrentOrNull()) world->Unregister(*this);
    }
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so a component that is not yet awake or sits on an inactive
    // object changes state without a call to the World.
    if (!awoken_ || !IsAlive() || !gameObject_->activeInHierarchy()) return;
    if (enabled) {
        World::Current().EnableComponent(*this);
    } else {
        World::Current().DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject_ && gameObject_->activeInHierarchy();
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    // Inspection shows the class as the game names it, without its namespace.
    const auto colon = name.rfind("::");
    // For "fw::Camera" the last "::" is at 2, so substr(4) gives "Camera".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace fw
