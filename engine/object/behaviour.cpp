/*
 * Forwards routine calls to the current World's routines, passing this behaviour as owner so that
 * StopAllRoutines can select its own.
 */
#include "engine/object/behaviour.h"

#include "engine/object/world.h"

namespace fw {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return World::Current().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { World::Current().routines().Stop(handle); }

void Behaviour::StopAllRoutines() { World::Current().routines().StopOwner(this); }

}  // namespace fw
