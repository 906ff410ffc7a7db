// Writes the saved-game document of a game played for a while (tests/core/used_game.h) with `items` items
// (default 2,000) to standard output: the save the memory measurements start from.
#include <cstdio>
#include <cstdlib>

#include "core/data_game_document.h"
#include "tests/core/used_game.h"

int main(int argc, char** argv) {
    const int items = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (items < 0) {
        std::fputs("usage: fw_used_game_save [items]\n", stderr);
        return 2;
    }
    std::fputs(fletchwold::DataGameDocument::Write(fletchwold::UsedGame(items)).c_str(), stdout);
    return 0;
}
