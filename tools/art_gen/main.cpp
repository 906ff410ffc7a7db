// Paints every sprite of the game as SVG from the shared palette, and writes the sprite catalogue.
//   fw_art_gen <palette.txt> <assets dir>
#include <cstdio>
#include <string>

#include "tools/art_gen/archer_art.h"
#include "tools/art_gen/art_context.h"
#include "tools/art_gen/art_writer.h"
#include "tools/art_gen/battlefield_art.h"
#include "tools/art_gen/effects_art.h"
#include "tools/art_gen/equipment_art.h"
#include "tools/art_gen/interface_art.h"
#include "tools/art_gen/palette.h"
#include "tools/art_gen/reward_art.h"
#include "tools/art_gen/team_marks_art.h"

// Returns 2 for a wrong number of arguments, 1 when the palette cannot be loaded or the output
// cannot be written, and 0 on success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fw_art_gen <palette.txt> <assets dir>\n");
        return 2;
    }
    std::string error;
    const auto palette = fw::tools::Palette::load(argv[1], error);
    if (!palette) {
        std::fprintf(stderr, "fw_art_gen: %s\n", error.c_str());
        return 1;
    }
    fw::tools::ArtWriter writer(argv[2]);
    fw::tools::ArtContext ctx{*palette, writer};
    // The painters return nothing, so a failure in one does not stop the next.
    fw::tools::ArcherArt::paint(ctx);
    fw::tools::TeamMarksArt::paint(ctx);
    fw::tools::EquipmentArt::paint(ctx);
    fw::tools::BattlefieldArt::paint(ctx);
    fw::tools::InterfaceArt::paint(ctx);
    fw::tools::RewardArt::paint(ctx);
    fw::tools::EffectsArt::paint(ctx);
    // Comes after every painter so that the catalogue can cover their sprites. Write errors are
    // asked for once, here; if the catalogue itself fails, ok() is not called, and either case
    // ends with the same message and code.
    if (!writer.writeCatalogue("catalogue.txt") || !writer.ok()) {
        std::fprintf(stderr, "fw_art_gen: could not write every sprite\n");
        return 1;
    }
    return 0;
}
