// Synthesizes every sound of the game into <assets>/Audios/... at the paths the game plays.
//   fw_sound_gen <assets dir>            write the clips
//   fw_sound_gen --verify <assets dir>   check that the clips on disk are complete, sound-safe and
//   reproducible
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/sound_gen/clip_checker.h"
#include "tools/sound_gen/clip_recipe.h"
#include "tools/sound_gen/clip_renderer.h"

namespace {

using fw::tools::ClipRecipe;

// The extension is appended to the string, so a dot in a recipe path would be kept.
std::filesystem::path fileOf(const std::filesystem::path& root, const ClipRecipe& recipe) {
    return root / (recipe.path + ".wav");
}

// Stops at the first clip that cannot be written; clips written before it stay on disk.
bool writeAll(const std::filesystem::path& root) {
    for (const ClipRecipe& recipe : fw::tools::allRecipes()) {
        const auto bytes = fw::tools::ClipRenderer::render(recipe);
        const auto file = fileOf(root, recipe);
        // An ofstream does not create folders, so they have to exist before the file is opened.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "fw_sound_gen: cannot write %s\n", file.c_str());
            return false;
        }
    }
    return true;
}

// Renders the recipes again and compares them with the files, writing nothing to the assets. The
// result serves as the exit code: 0 when all clips pass, otherwise 1.
int verifyAll(const std::filesystem::path& root) {
    int failed = 0;
    int passed = 0;
    for (const ClipRecipe& recipe : fw::tools::allRecipes()) {
        std::ifstream in(fileOf(root, recipe), std::ios::binary);
        std::vector<std::string> problems;
        if (!in) {
            problems.push_back("missing");
        } else {
            // Reads raw bytes; istreambuf_iterator does not skip whitespace, which would corrupt
            // binary data.
            const std::vector<uint8_t> onDisk{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
            problems = fw::tools::ClipChecker::check(recipe, onDisk, fw::tools::ClipRenderer::render(recipe));
        }
        for (const std::string& p : problems) std::printf("FAIL %s: %s\n", recipe.path.c_str(), p.c_str());
        // Counts clips, not problems: a clip with three FAIL lines adds one to the failures.
        problems.empty() ? ++passed : ++failed;
    }
    std::printf("sounds: %d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

}  // namespace

// Exit codes: 0 for success, 1 for a failed write or check, 2 for wrong usage.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--verify") return verifyAll(argv[2]);
    if (argc == 2) return writeAll(argv[1]) ? 0 : 1;
    std::fprintf(stderr, "usage: fw_sound_gen [--verify] <assets dir>\n");
    return 2;
}
