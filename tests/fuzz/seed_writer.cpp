// Writes the stored-game seeds into the folder given: real saves made by the game's own writer.
#include <cstdio>
#include <fstream>
#include <string>

#include "core/data_game_document.h"
#include "tests/core/used_game.h"

namespace {

using fletchwold::DataGame;
using fletchwold::DataGameDocument;

// A save from before the game had all its stages: the load pads it. Small, so fuzzing it is quick.
DataGame FewStages(DataGame game, size_t stages) {
    game.ListStages.resize(stages);
    return game;
}

// The same text as the byte-order-marked UTF-16 another tool would write (our texts are ASCII).
std::string Utf16LittleEndian(const std::string& text) {
    std::string out = "\xFF\xFE";
    for (const char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    DataGame floats = FewStages(fletchwold::UsedGame(2), 4);
    floats.GameConfig.TimeCanWatchAds = 0.25f;
    floats.PlayerInfo.PropertyInfo[0]->CharacterProperty.BonusHp = 60;
    floats.PlayerInfo.PropertyInfo[1]->CharacterProperty.InscreaseBonusMana = 0.25f;
    const std::string smallUsed = DataGameDocument::Write(FewStages(fletchwold::UsedGame(6), 3));
    const struct {
        const char* name;
        std::string text;
    } seeds[] = {
        {"new_game.xml", DataGameDocument::Write(DataGame())},
        {"used_game_12_items.xml", DataGameDocument::Write(fletchwold::UsedGame(12))},
        {"used_game_6_items_3_stages.xml", smallUsed},
        {"new_game_2_stages.xml", DataGameDocument::Write(FewStages(DataGame(), 2))},
        {"floats_4_stages.xml", DataGameDocument::Write(floats)},
        {"used_game_utf16.xml", Utf16LittleEndian(smallUsed)},
    };
    for (const auto& seed : seeds) {
        std::ofstream out(dir + "/" + seed.name, std::ios::binary);
        out << seed.text;
        if (!out) {
            std::fprintf(stderr, "cannot write %s/%s\n", dir.c_str(), seed.name);
            return 1;
        }
    }
    return 0;
}
