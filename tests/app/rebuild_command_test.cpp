// The driver's `rebuild`: a number changed in a template's tunables file shows on the dialog on screen
// without a rebuild of the game or a restart.
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/game_run_test.h"

namespace fletchwold {
namespace {

namespace fs = std::filesystem;

class RebuildCommandTest : public GameRunTest {};

TEST_F(RebuildCommandTest, AChangedLayoutNumberShowsOnTheDialogOnScreen) {
    Run({"step 1"});
    PassTutorial();
    const fs::path edited = dataDir_ / "tunables";
    fs::copy(fs::path(FW_ASSETS_DIR) / "Tunables", edited);
    std::ifstream in(edited / "dialog_tower.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string from = "\"panelSize\": [1200, 900]";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "\"panelSize\": [1400, 1000]");
    std::ofstream(edited / "dialog_tower.json") << text;

    const auto answers =
        Run({"step 3", "tap ButtonTower", "step 1", "get DialogTower/Group", "rebuild " + edited.string(),
             "step 1", "get DialogTower/Group", "rebuild nowhere"});
    EXPECT_TRUE(Has(answers[3], "\"rect\":[302.5,106.875,675,506.25]")) << answers[3];
    EXPECT_TRUE(Has(answers[4], "\"rebuilt\":[\"Prefabs/DialogTower\"]")) << answers[4];
    EXPECT_TRUE(Has(answers[6], "\"rect\":[246.25,78.75,787.5,562.5]"))
        << "1400 x 1000 of the 1200 x 900 panel";
    EXPECT_TRUE(Has(answers[7], "cannot be read"))
        << "a folder without the files is reported: " << answers[7];
}

}  // namespace
}  // namespace fletchwold
