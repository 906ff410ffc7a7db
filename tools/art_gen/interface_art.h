#pragma once

#include "tools/art_gen/art_context.h"

namespace fw::tools {

// The screens' pieces (Sprites/UI/...): panels and frames, buttons, sliders, the balance bar and its
// currency icons, switches, badges, toast, loading overlay, rank tiles and glows, stars, skill buttons
// and the glyph icons put on buttons.
class InterfaceArt {
  public:
    static void paint(ArtContext& ctx);

  private:
    static void paintPanels(ArtContext& ctx);
    static void paintControls(ArtContext& ctx);
    static void paintRanks(ArtContext& ctx);
    static void paintGlyphs(ArtContext& ctx);
    static void paintCurrencies(ArtContext& ctx);
    static void paintSkills(ArtContext& ctx);
};

}  // namespace fw::tools
