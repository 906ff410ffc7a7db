#pragma once
#include <string>

#include "engine/object/ref.h"
#include "menus/popup.h"

namespace fw {
class Button;
}

namespace fletchwold {

/// The battle's pause dialog: resume the battle, or leave it for the menu. Leaving abandons the battle:
/// nothing is paid and the energy spent on it stays spent. It stands for a battle still being fought: when
/// the battle's end is decided under it (the tower's last blast ends it lost) or the battle goes away, the
/// dialog closes.
class DialogPause : public Popup {
  public:
    fw::Ref<fw::Button> ButtonExit, ButtonResume;

    /// Opens the dialog and the banner at the bottom.
    void Show() override;

    std::string TypeName() const override { return "DialogPause"; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Resume();
    void Exit();
};

}  // namespace fletchwold
