// The driver's `rebuild`: a number changed in a template's tunables file shows on the dialog on screen
// without a rebuild of the game or a restart.
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/game_run_test.h"

namespace fletchwold {
namespace {

namespace fs = std::filesystem;

class RebuildCommandTest : public GameRunTest {
  protected:
    /// A copy of the shipped tunables in the data folder, with `from` replaced by `to` in `file`.
    fs::path EditedTunables(const std::string& file, const std::string& from, const std::string& to) {
        const fs::path edited = dataDir_ / "tunables";
        fs::copy(fs::path(FW_ASSETS_DIR) / "Tunables", edited);
        std::ifstream in(edited / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(from), std::string::npos) << from;
        if (text.find(from) != std::string::npos) text.replace(text.find(from), from.size(), to);
        std::ofstream(edited / file) << text;
        return edited;
    }
};

TEST_F(RebuildCommandTest, AChangedLayoutNumberShowsOnTheDialogOnScreen) {
    Run({"step 1"});
    PassTutorial();
    const fs::path edited =
        EditedTunables("dialog_tower.json", "\"panelSize\": [1200, 900]", "\"panelSize\": [1400, 1000]");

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

// The toast is made once for the whole run: a rebuild drops it, so the next message shows the files.
TEST_F(RebuildCommandTest, TheNextToastIsBuiltFromTheChangedFile) {
    Run({"step 1"});
    PassTutorial();
    const fs::path edited =
        EditedTunables("toast.json", "\"panelSize\": [1400, 104]", "\"panelSize\": [1000, 104]");

    const auto answers =
        Run({"step 3", "tap Button2Players", "step 0.5", "get Toast/Group/CanvasGroup",
             "rebuild " + edited.string(), "tap Button2Players", "step 0.5", "get Toast/Group/CanvasGroup"});
    EXPECT_TRUE(Has(answers[3], "\"rect\":[246.25,218.25,787.5,58.5]")) << answers[3];
    EXPECT_TRUE(Has(answers[4], "\"rebuilt\":[]")) << "nothing rebuilt at once: " << answers[4];
    EXPECT_TRUE(Has(answers[7], "\"rect\":[358.75,218.25,562.5,58.5]")) << "1000 of the 1400 wide pill";
}

// The loading overlay is on screen only during a switch: a rebuild between switches shows at the next
// one, and a rebuild during one covers the rest of it without leaving the screen covered after.
TEST_F(RebuildCommandTest, TheLoadingOverlayIsBuiltAgainForTheNextSwitchAndTheOneUnderWay) {
    const fs::path edited =
        EditedTunables("dialog_load.json", "\"spinnerSize\": [128, 128]", "\"spinnerSize\": [256, 256]");
    const auto answers =
        Run({"until DialogLoad active 5", "until DialogLoad inactive 5", "rebuild " + edited.string(),
             "step 1", "tap ButtonPause", "step 1", "tap DialogPause/ButtonExit", "until DialogLoad active 5",
             "get DialogLoad/Spinner", "rebuild", "get DialogLoad/Spinner", "until DialogLoad inactive 5",
             "scene"});
    EXPECT_TRUE(Has(answers[2], "\"rebuilt\":[]")) << "nothing on screen: " << answers[2];
    EXPECT_TRUE(Has(answers[6], "ButtonExit")) << "the battle is left for the menu: " << answers[6];
    EXPECT_TRUE(Has(answers[8], "\"rect\":[568,265.5,144,144]"))
        << "256 units of the 1280 tall canvas: " << answers[8];
    EXPECT_TRUE(Has(answers[9], "\"rebuilt\":[\"Prefabs/DialogLoad\"]")) << answers[9];
    EXPECT_TRUE(Has(answers[10], "\"rect\":[604,301.5,72,72]")) << "the shipped 128 again: " << answers[10];
    EXPECT_TRUE(Has(answers[11], "\"ok\":true")) << "the switch still uncovers the screen: " << answers[11];
    EXPECT_TRUE(Has(answers[12], "\"scene\":\"Main\",\"switching\":false")) << answers[12];
}

}  // namespace
}  // namespace fletchwold
