#pragma once
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "menus/popup.h"

namespace fletchwold {

/// Opens a chest: the chest squashes, swells and tilts while 3 (common) or 5 (rare, legend) prize cards
/// fly out; every prize is drawn and credited 0.55 s after the opening starts.
class DialogOpenChest : public Popup {
  public:
    using Popup::Show;
    /// Opens chest `typeBox` (0 common, 1 rare, 2 legend).
    void Show(int typeBox);

    std::string TypeName() const override { return "DialogOpenChest"; }
};

}  // namespace fletchwold
