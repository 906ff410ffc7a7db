#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/time/routine.h"
#include "menus/popup.h"
#include "menus/spin_type.h"

namespace fw {
class Button;
class RectTransform;
class Text;
}  // namespace fw

namespace fletchwold {

class SpinItem;

/// The lucky spin after the first victory on a stage: ten prize tiles (three gold amounts, four set in
/// the scene, and an armor, a bow and a ring made at every showing), one free spin and, from the second
/// stage on, one more for a rewarded advertisement. A spin walks a highlight over fifteen tiles, slowing
/// down; the last one is the prize, credited at once. Closing it opens the result dialog in the battle.
class DialogSpin : public Popup {
  public:
    using SpinType = fletchwold::SpinType;

    /// The number of tiles, and the first of the three item tiles (armor, bow, ring).
    static constexpr int TileCount = 10;
    static constexpr int ArmorTile = 7;
    static constexpr int BowTile = 8;
    static constexpr int RingTile = 9;
    /// Steps of the highlight in one spin.
    static constexpr int SpinSteps = 15;

    fw::Ref<fw::Button> ButtonSpin, ButtonSpinAds, ButtonClose;
    /// Exactly TileCount tiles.
    std::vector<fw::Ref<SpinItem>> SpinItems;
    /// Optional: the panel's picture, hanging from its top, and its height once no button is left under
    /// the board (the spins are over), so no empty strip is left where the buttons stood.
    fw::Ref<fw::RectTransform> PanelBack;
    float PanelHeightWithoutButtons = 0.0f;
    /// Optional: says what the last spin won; hidden until a spin stops.
    fw::Ref<fw::Text> TextWon;

    /// Makes the item tiles, prices the gold tiles, offers the free spin and places the banner.
    void Show() override;
    /// Closes; in the battle the result dialog follows.
    void Hide() override;
    /// What winning `tile` (at `index`) gives, in words.
    static std::string WonText(const SpinItem& tile, int index);
    /// A tile index drawn uniformly among all but `excetpId` (-1 excludes none); -1 when none is left.
    int RandomUnlock(int excetpId) const;

    /// True while, and after, the spin bought with an advertisement.
    bool IsAdSpin() const { return _isAdSpin; }
    /// The tile the last spin stopped on; -1 before the first spin of a showing.
    int LastResult() const { return _lastResult; }

    std::string TypeName() const override { return "DialogSpin"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;

  private:
    void StartFreeSpin();
    void WatchAdvertisement();
    fw::Routine Spin();
    /// The fixed prizes of the early stages' free spins, else `drawn`.
    int Result(int drawn) const;
    void Credit(int tile);
    SpinItem* Tile(int index) const;
    /// The panel at its full height (`full`) or without the buttons' strip, sliding there.
    void FitPanel(bool full);
    /// Shows what `tile` won, or (-1) nothing.
    void ShowWon(int tile);

    float _panelHeight = 0.0f;  // the full height, read once built
    bool _isAdSpin = false;
    int _lastResult = -1;
    /// Item tiles already credited in this showing: a second win of one gets its own item id.
    std::set<int> _creditedItems;
};

}  // namespace fletchwold
