#pragma once

#include "tools/art_gen/art_context.h"
#include "tools/art_gen/map_theme.h"
#include "tools/art_gen/svg_document.h"

namespace fw::tools {

// The battle scene: sky and ground of every map (Sprites/Battle/Map<i>/...), the tower, the moving
// obstacle, the shield, the enemies' ground patch, health bar pieces, the arrow trail and the bullet.
class BattlefieldArt {
  public:
    static void paint(ArtContext& ctx);
    // The scenery behind a battle or a world map page, over the whole document.
    static void paintLandscape(ArtContext& ctx, SvgDocument& svg, const MapTheme& theme, unsigned seed);

  private:
    static void paintGround(ArtContext& ctx, const MapTheme& theme, int map);
    static void paintTower(ArtContext& ctx);
    static void paintProps(ArtContext& ctx);
};

}  // namespace fw::tools
