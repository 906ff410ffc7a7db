/*
 * Checks the link between the tunables files and the templates built from them: keys on both sides
 * match, an edited file takes effect at the next build, and short lists or absent files still give
 * usable dialogs. Tests edit a temporary copy of the shipped files and point Tunables at it with
 * Reload. Values are taken in when a template is built, so a dialog that already exists must be
 * destroyed before a changed file can show.
 */
#include "scenes/tunables.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/app/log.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menu_fixture.h"
#include "menus/chest_item.h"
#include "menus/dialog_armor.h"
#include "menus/dialog_craft.h"
#include "menus/dialog_game_over.h"
#include "menus/dialog_load.h"
#include "menus/dialog_more_energy.h"
#include "menus/dialog_offer.h"
#include "menus/dialog_open_chest.h"
#include "menus/dialog_pause.h"
#include "menus/dialog_property_detail.h"
#include "menus/dialog_second_chance.h"
#include "menus/dialog_setting.h"
#include "menus/dialog_shop.h"
#include "menus/dialog_spin.h"
#include "menus/dialog_start_game.h"
#include "menus/dialog_tower.h"
#include "menus/dialog_world_map.h"
#include "menus/gold_product_item.h"
#include "platform/ads/simulated_ad_network.h"
#include "scenes/dialog_armor_template.h"
#include "scenes/dialog_craft_template.h"
#include "scenes/dialog_game_over_template.h"
#include "scenes/dialog_load_template.h"
#include "scenes/dialog_more_energy_template.h"
#include "scenes/dialog_offer_template.h"
#include "scenes/dialog_open_chest_template.h"
#include "scenes/dialog_pause_template.h"
#include "scenes/dialog_property_detail_template.h"
#include "scenes/dialog_second_chance_template.h"
#include "scenes/dialog_setting_template.h"
#include "scenes/dialog_shop_template.h"
#include "scenes/dialog_spin_template.h"
#include "scenes/dialog_start_game_template.h"
#include "scenes/dialog_tower_template.h"
#include "scenes/dialog_world_map_template.h"
#include "scenes/main_scene.h"
#include "scenes/match_dialog_templates.h"
#include "scenes/menu_widgets.h"
#include "scenes/play_hud.h"
#include "scenes/simulated_ad_template.h"
#include "scenes/spin_item_template.h"
#include "scenes/toast_template.h"

namespace fletchwold {
namespace {

namespace fs = std::filesystem;

class TunablesTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        RegisterMatchDialogTemplates();  // the battle's dialogs are built from tunables too
        DialogLoadTemplate::Register();  // in place of the hub's stand-in
        // Starts each test with no file read, so the keys and problems reported later come from
        // what the test itself builds. The test of missing files relies on this when it expects an
        // empty list from its first reload.
        Tunables::Reload();
    }
    void TearDown() override {
        // Tunables goes back to its default files before the directory it may be pointing at is
        // deleted.
        Tunables::Reload();
        fs::remove_all(edited_);
        MenuFixture::TearDown();
    }
    /// A copy of the shipped tunables with `from` replaced by `to` in the file of `name`.
    fs::path EditedCopy(const std::string& name, const std::string& from, const std::string& to) {
        // Each call starts again from the shipped files, so edits do not add up. The old copy must
        // go first, because fs::copy without options fails on a file that already exists.
        fs::remove_all(edited_);
        fs::copy(fs::path(fw::Resources::root()) / "Tunables", edited_);
        const fs::path file = edited_ / (name + ".json");
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Finds the first occurrence alone, so the text passed in has to be specific enough to hit
        // the intended key.
        const size_t at = text.find(from);
        // If the shipped file no longer contains the text, the test fails here by name, and the
        // copy is written back unchanged.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the caller reloads.
        std::ofstream(file) << text;
        return edited_;
    }

    // The process id keeps test processes running side by side out of each other's copy. Tests in
    // one process share the path, which is why it is cleared before and after use.
    const fs::path edited_ = fs::path(::testing::TempDir()) / ("fw_tunables_" + std::to_string(::getpid()));
};

// A key nobody reads is a number someone edits in vain; a key read but absent builds with a zero.
TEST_F(TunablesTest, EveryTemplateReadsEveryKeyOfItsFileAndEveryKeyItReadsIsThere) {
    // Pairs each tunables file with an action that makes its template read it. An ASSERT inside an
    // action leaves that lambda only, so the loop still goes on to the checks and the remaining
    // rows.
    const struct {
        const char* tunables;
        std::function<void()> build;
    } kTemplates[] = {
        {DialogTowerTemplate::kTunables, [this] { ASSERT_NE(Dialogs().DialogTower(), nullptr); }},
        {DialogShopTemplate::kTunables, [this] { ASSERT_NE(Dialogs().DialogShop(), nullptr); }},
        {DialogPauseTemplate::kTunables, [this] { ASSERT_NE(Dialogs().DialogPause(), nullptr); }},
        {DialogSettingTemplate::kTunables, [this] { ASSERT_NE(Dialogs().DialogSetting(), nullptr); }},
        {DialogMoreEnergyTemplate::kTunables, [this] { ASSERT_NE(Dialogs().DialogMoreEnergy(), nullptr); }},
        {DialogSecondChanceTemplate::kTunables,
         [this] { ASSERT_NE(Dialogs().DialogSecondChance(), nullptr); }},
        {DialogOfferTemplate::kTunables, [this] { ASSERT_NE(Dialogs().DialogOffer(), nullptr); }},
        {PlayHud::kTunables, [] { ASSERT_NE(PlayHud::Build(nullptr), nullptr); }},
        {kMainSceneTunables,
         [this] {
             // Takes the place of the fixture's recording "Main" scene, which reads no tunables.
             RegisterMainScene();
             ASSERT_TRUE(engine_.scenes().LoadNow("Main"));
         }},
        {DialogGameOverTemplate::kTunables, [this] { ASSERT_NE(Dialogs().DialogGameOver(), nullptr); }},
        {DialogWorldMapTemplate::kTunables, [this] { ASSERT_NE(Dialogs().DialogWorldMap(), nullptr); }},
        {DialogOpenChestTemplate::kTunables, [this] { ASSERT_NE(Dialogs().DialogOpenChest(), nullptr); }},
        {DialogSpinTemplate::kTunables, [this] { ASSERT_NE(Dialogs().DialogSpin(), nullptr); }},
        {DialogCraftTemplate::kTunables,
         [this] {
             // Opening the dialog does not create an orb, so the keys the orbs use would count as
             // unread without the extra instance made and destroyed here.
             ASSERT_NE(Dialogs().DialogCraft(), nullptr);
             // The orbs are built when an evolution plays.
             fw::Destroy(fw::Instantiate("Prefabs/Effect/Orb0", nullptr));
         }},
        {DialogPropertyDetailTemplate::kTunables,
         [this] { ASSERT_NE(Dialogs().DialogPropertyDetail(), nullptr); }},
        {DialogArmorTemplate::kTunables, [this] { ASSERT_NE(Dialogs().DialogArmor(), nullptr); }},
        {DialogStartGameTemplate::kTunables, [this] { ASSERT_NE(Dialogs().DialogStartGame(), nullptr); }},
        {DialogLoadTemplate::kTunables,
         [this] {
             // The hub's start built its stand-in: build the game's own.
             fw::Destroy(Dialogs().DialogLoad()->gameObject());
             ASSERT_NE(Dialogs().DialogLoad(), nullptr);
         }},
        {kToastTunables,
         [] {
             RegisterToastTemplate();  // in place of the hub's stand-in
             fw::Destroy(fw::Instantiate("Prefabs/Toast", nullptr));
         }},
        {MenuWidgets::kFrameTunables, [this] { ASSERT_NE(Dialogs().DialogArmor(), nullptr); }},
        // The menu's bar is the one with the buttons that buy more.
        {MenuWidgets::kBalanceTunables,
         [this] {
             RegisterMainScene();
             ASSERT_TRUE(engine_.scenes().LoadNow("Main"));
         }},
        {SpinItemTemplate::kTunables, [this] { ASSERT_NE(Dialogs().DialogSpin(), nullptr); }},
        {kSimulatedAdTunables,
         [] {
             RegisterSimulatedAdTemplates();
             // The full screen and the banner share one file, so both have to be built before its
             // keys can all have been read.
             fw::Destroy(fw::Instantiate(SimulatedAdNetwork::kScreenTemplate, nullptr));
             fw::Destroy(fw::Instantiate(SimulatedAdNetwork::kBannerTemplate, nullptr));
         }},
    };
    for (const auto& t : kTemplates) {
        // Adds the file's name to a failure message, since the checks below look the same for each
        // row.
        SCOPED_TRACE(t.tunables);
        t.build();
        // Nothing in this loop reloads the tunables, so the rows that ask for DialogArmor or
        // DialogSpin a second time still find the reads recorded by the first.
        const Tunables& values = Tunables::Of(t.tunables);
        EXPECT_EQ(values.problem(), "");
        // The two lists cover opposite mistakes: a key in the file that no code asked for, and a
        // key the code asked for that the file lacks.
        EXPECT_EQ(values.UnreadKeys(), std::vector<std::string>());
        EXPECT_EQ(values.MissingKeys(), std::vector<std::string>());
    }
}

TEST_F(TunablesTest, AChangedFileShowsAtTheNextBuildOfItsTemplate) {
    // The tower dialog has not been built in this test yet, so its first build already uses the
    // edited size and nothing needs destroying.
    Tunables::Reload(EditedCopy(DialogTowerTemplate::kTunables, "[1200, 900]", "[1000, 800]"));
    EXPECT_EQ(Dialogs().DialogTower()->Group->sizeDelta(), glm::vec2(1000.0f, 800.0f));

    Tunables::Reload(
        EditedCopy(DialogShopTemplate::kTunables, "\"commonChestGold\": 1000", "\"commonChestGold\": 777"));
    EXPECT_EQ(Dialogs().DialogShop()->CommonChest->Price, 777) << "the balance values come from the file too";

    // The shop was built for the price check above. It has to go before the next call can build
    // one with the moved button.
    fw::Destroy(Dialogs().DialogShop()->gameObject());
    // This copy is made from the shipped files again, so the price of 777 is gone and just the
    // button position differs.
    Tunables::Reload(EditedCopy(DialogShopTemplate::kTunables, "\"smallButtonPosition\": [0, -80]",
                                "\"smallButtonPosition\": [0, -60]"));
    const GoldProductItem* pack = Dialogs().DialogShop()->GoldProductItemps.back().Get();
    EXPECT_EQ(fw::UI::RectOf(pack->Button->gameObject())->anchoredPosition(), glm::vec2(0.0f, -60.0f))
        << "so do the numbers inside the cards";

    // The overlay already exists from the fixture's start, so it is destroyed to force a build
    // from the edited file.
    fw::Destroy(Dialogs().DialogLoad()->gameObject());
    Tunables::Reload(EditedCopy(DialogLoadTemplate::kTunables, "[128, 128]", "[200, 160]"));
    const fw::Transform* spinner = Dialogs().DialogLoad()->Group->transform()->Find("Spinner");
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(fw::UI::RectOf(spinner->gameObject())->sizeDelta(), glm::vec2(200.0f, 160.0f));

    // A taller toast scales its pill's art up with it, so the pill's ends stay round.
    RegisterToastTemplate();
    // The pill grows from 104 to 128 high. Its art is then laid out at 700 x 64 and scaled by 2,
    // which covers exactly 1400 x 128.
    Tunables::Reload(EditedCopy(kToastTunables, "[1400, 104]", "[1400, 128]"));
    fw::GameObject* toast = fw::Instantiate("Prefabs/Toast", nullptr);
    const fw::Transform* group = toast->transform()->Find("Group");
    // Each step passes a null on, so a renamed or missing child ends at the assertion below and
    // not in a null dereference.
    const fw::Transform* message = group ? group->Find("CanvasGroup") : nullptr;
    const fw::Transform* back = message ? message->Find("ImageBack") : nullptr;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->localScale(), glm::vec3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(fw::UI::RectOf(back->gameObject())->sizeDelta(), glm::vec2(700.0f, 64.0f));
    // This toast was instantiated directly and not through the registry, so the test removes it
    // itself.
    fw::Destroy(toast);
}

// The lists a template walks by a count of the rules must not be read past their end when a file is short.
TEST_F(TunablesTest, AShortListBuildsItsTemplateWithTheRestAtRest) {
    fw::Log::SetEnabled(false);
    // Closes the list after its first point and opens a second key for the points that follow. The
    // file stays valid JSON, but "stages" now holds one entry.
    Tunables::Reload(EditedCopy(DialogWorldMapTemplate::kTunables, "\"stages\": [[-760, -300],",
                                "\"stages\": [[-760, -300]], \"unused\": ["));
    ASSERT_NE(Dialogs().DialogWorldMap(), nullptr);
    // Cuts a list of five numbers down to one, so the dialog has to build its other four places
    // without a value from the file.
    Tunables::Reload(EditedCopy(DialogOpenChestTemplate::kTunables, "[-1, 0, 1, -2, 2]", "[1]"));
    ASSERT_NE(Dialogs().DialogOpenChest(), nullptr);
}

TEST_F(TunablesTest, AMissingFileIsReportedAndItsTemplateStillBuilds) {
    // The directory exists but is empty, so each file looked up in it is missing.
    fs::create_directories(edited_);
    fw::Log::SetEnabled(false);
    // Reload reports on files that have been asked for. SetUp has just reloaded and no template
    // has been built since, so there is nothing to report.
    const std::vector<std::string> problems = Tunables::Reload(edited_);
    EXPECT_TRUE(problems.empty()) << "nothing was read yet";
    ASSERT_NE(Dialogs().DialogTower(), nullptr);
    // The failed read does not stop the build; it is kept as a text on the tunables object, where
    // it can be checked afterwards.
    EXPECT_NE(Tunables::Of(DialogTowerTemplate::kTunables).problem().find("cannot be read"),
              std::string::npos);
    // The tower's file is the one read since the last reload, hence a single problem, although the
    // directory lacks all the others too.
    EXPECT_EQ(Tunables::Reload(edited_).size(), 1u) << "a reload reports the files it cannot use";

    // Without its numbers the loading overlay still covers a scene switch and takes every pointer.
    fw::Destroy(Dialogs().DialogLoad()->gameObject());
    // Rebuilt while Tunables still points at the empty directory, so whatever holds for this
    // overlay cannot have come from a file.
    DialogLoad* overlay = Dialogs().DialogLoad();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->BackgroundBlur->raycastTarget());
    // An upper anchor of (1, 1) ties the dimmer to the far corner of its parent, so its reach does
    // not depend on a size from the file.
    EXPECT_EQ(fw::UI::RectOf(overlay->BackgroundBlur->gameObject())->anchorMax(), glm::vec2(1.0f));
}

}  // namespace
}  // namespace fletchwold
