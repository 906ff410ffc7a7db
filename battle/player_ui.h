#pragma once
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fw {
class Image;
}

namespace fletchwold {

/// The archer's full-body portrait outside the battle (main menu, equipment and offer dialogs), dressed
/// with the same sprite sets and the same rule as the battle archer. Main thread only.
class PlayerUI : public BaseController {
  public:
    fw::Ref<fw::Image> ImageHead, ImageBody, ImageShoulderL, ImageArmL, ImageShoulderR, ImageArmR, ImageLeg1L,
        ImageLeg2L, ImageFootL, ImageLeg1R, ImageLeg2R, ImageFootR, ImageBow, ImageArrow, ImageHip,
        ImageFrontBody;

    /// Dresses the portrait with the equipped armor and bow of the saved game (0: plain).
    void SetUpOutFit();
    /// Dresses the portrait with outfit set `outfitId` and bow set `bowId`, each image at its sprite's
    /// native size.
    void SetUpOutFit(int outfitId, int bowId);

    int OutFitId() const { return _outFitId; }
    int BowId() const { return _bowId; }

    std::string TypeName() const override { return "PlayerUI"; }
    void Inspect(fw::InspectWriter& out) const override;

  private:
    int _outFitId = 0;
    int _bowId = 0;
};

}  // namespace fletchwold
