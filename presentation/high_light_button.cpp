#include "presentation/high_light_button.h"

#include "engine/object/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace fletchwold {

namespace {
constexpr float kWait = 1.0f;
constexpr float kSwell = 1.07f;
constexpr float kSwellTime = 0.35f;
}  // namespace

void HighLightButton::Start() { StartRoutine(Pulse()); }

fw::Routine HighLightButton::Pulse() {
    while (true) {
        co_await fw::WaitForSeconds{kWait};
        if (!ImageIcon) continue;
        fw::Transform* icon = ImageIcon->transform();
        // The swell runs beside the next wait, so the icon pulses once a second.
        fw::Tweens::CreateSequence()
            .Append(fw::DOScale(icon, kSwell, kSwellTime))
            .Append(fw::DOScale(icon, 1.0f, kSwellTime))
            .SetTarget(icon);
    }
}

}  // namespace fletchwold
