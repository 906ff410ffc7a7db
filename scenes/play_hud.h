#pragma once
#include <array>

namespace fletchwold {

class PlayController;
class UIPlay;

/// One skill button: which skill (SkillItem's Id), what it costs in mana and its picture.
struct SkillButtonDef {
    int id = 0;
    int price = 0;
    const char* icon = "";
};

/// Builds the battle screen: the canvas "UIPlay" with a top bar (bow picture, stage name, progress,
/// pause) and a bottom bar (archer and tower health, the four skill buttons, mana and the mana bottle),
/// its UIPlay component linked to every widget. Layout numbers are canvas units of the 1280-unit-tall
/// landscape canvas, read from its tunables file (Tunables "play_hud").
class PlayHud {
  public:
    static constexpr const char* kTunables = "play_hud";
    /// Heal 40, repair 30, arrow rain 70, shield 30: the full 90 mana of a plain archer buys two
    /// skills, or the rain alone.
    static std::array<SkillButtonDef, 4> Skills();
    /// The canvas with every widget linked to `match` (and the match to the screen).
    static UIPlay* Build(PlayController* match);
};

}  // namespace fletchwold
