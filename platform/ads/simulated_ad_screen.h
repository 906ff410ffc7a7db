#pragma once
#include <string>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace fw {
class Button;
class Text;
}  // namespace fw

namespace fletchwold {

/// The full-screen "advertisement" the simulated network puts on screen: a title, a countdown and a
/// close button. Made from the template at SimulatedAdNetwork::kScreenTemplate; the network fills the
/// texts and listens to the button.
class SimulatedAdScreen : public fw::Behaviour {
  public:
    fw::Ref<fw::Text> TextTitle;
    fw::Ref<fw::Text> TextCountdown;
    fw::Ref<fw::Button> ButtonClose;

    std::string TypeName() const override { return "SimulatedAdScreen"; }
};

}  // namespace fletchwold
