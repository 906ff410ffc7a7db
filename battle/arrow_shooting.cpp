#include "battle/arrow_shooting.h"

namespace fletchwold {

fw::Routine ArrowShooting::_MakeAShot(fw::Ref<fw::Transform> /*gun*/, float timeDelay, bool /*isSound*/) {
    // The shot is the archer's own (its OnStartShoot); the bow's timer fires nothing itself.
    co_await fw::WaitForSeconds{timeDelay};
}

}  // namespace fletchwold
