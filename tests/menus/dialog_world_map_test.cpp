/*
 * Checks the world map and the start dialog it leads to, from paging and picking a stage to paying
 * energy and loading the play scene. Stages are numbered from 0 across ten maps of ten, so stage
 * 26 is map 2, item 6, shown as 3 - 7. The map opens at the furthest open stage and highlights it;
 * clicking an open stage closes the map and shows the start dialog for it. Tests set progress by
 * writing the saved stage list before they call Show, and set the player's energy before they
 * click fight.
 */
#include "menus/dialog_world_map.h"

#include "core/moment.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu_fixture.h"
#include "menus/balance_group.h"
#include "menus/dialog_more_energy.h"
#include "menus/dialog_start_game.h"
#include "menus/stage_item.h"

namespace fletchwold {
namespace {

class DialogWorldMapTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        map_ = Dialogs().DialogWorldMap();
    }
    std::vector<StageInfo>& Stages() { return Preference::Instance().DataGame.ListStages; }
    void OpenStagesUpTo(int last) {
        for (int i = 0; i <= last; ++i) Stages()[i].IsOpen = true;
    }
    /// Positions (0 to 9) of the items whose highlight is shown.
    std::vector<int> Focused() const {
        std::vector<int> focused;
        for (const auto& item : map_->StageItems) {
            if (item->ImageFocus->gameObject()->activeSelf()) focused.push_back(item->Id);
        }
        return focused;
    }
    // Counts visible stars, lit or black, so a locked stage gives 0 and an open one 3.
    static int StarsShown(const StageItem& item) {
        int shown = 0;
        for (const auto& star : item.ImageStars) shown += star->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }

    DialogWorldMap* map_ = nullptr;
};

TEST_F(DialogWorldMapTest, ANewGameOpensOnTheFirstMapWithTheFirstStageHighlighted) {
    map_->Show();
    EXPECT_EQ(map_->TextMapName->text(), "MAP 1");
    EXPECT_EQ(Focused(), std::vector<int>{0});
    EXPECT_EQ(map_->StageItems[0]->TextStage->text(), "1 - 1");
    EXPECT_EQ(StarsShown(*map_->StageItems[0]), 3);
    EXPECT_EQ(map_->StageItems[0]->ImageStars[0]->sprite(), map_->StageItems[0]->StarBlack);
    EXPECT_EQ(StarsShown(*map_->StageItems[1]), 0);
    EXPECT_FALSE(Shown(map_->ButtonBack));
    EXPECT_TRUE(Shown(map_->ButtonNext));
}

TEST_F(DialogWorldMapTest, PagingStaysWithinTheTenMapsAndTheHighlightOnItsOwnMap) {
    OpenStagesUpTo(99);
    // Stage 95 is item 5 of map 9, so its first star must be lit and its second black.
    Stages()[95].MissionsStatus = {true, false, true};
    map_->Show();
    EXPECT_EQ(map_->MapId, 9);
    EXPECT_EQ(map_->TextMapName->text(), "MAP 10");
    EXPECT_FALSE(Shown(map_->ButtonNext));
    EXPECT_EQ(Focused(), std::vector<int>{9});
    EXPECT_EQ(map_->StageItems[5]->ImageStars[0]->sprite(), map_->StageItems[5]->StarNormal);
    EXPECT_EQ(map_->StageItems[5]->ImageStars[1]->sprite(), map_->StageItems[5]->StarBlack);
    Click(map_->ButtonNext);
    EXPECT_EQ(map_->MapId, 9);
    Click(map_->ButtonBack);
    EXPECT_EQ(map_->MapId, 8);
    // The highlight belongs to stage 99, so map 8 has none.
    EXPECT_TRUE(Focused().empty());
    EXPECT_EQ(map_->StageItems[1]->TextStage->text(), "9 - 2");
    EXPECT_EQ(map_->StageItems[9]->TextStage->text(), "BOSS");  // the template's label
    // Jumps to the first map to check that paging back stops at 0 as well.
    map_->SetMapInfo(0);
    Click(map_->ButtonBack);
    EXPECT_EQ(map_->MapId, 0);
}

TEST_F(DialogWorldMapTest, ALockedStageToastsAndAnyOpenOneStartsItsDialog) {
    OpenStagesUpTo(12);
    map_->Show();
    // The furthest open stage is 12, so the map opens on 12 / 10 = 1.
    EXPECT_EQ(map_->MapId, 1);
    Click(map_->StageItems[3]->Button);  // stage 13, one beyond
    EXPECT_EQ(ToastText(), "You must unlock level in order!");
    EXPECT_TRUE(Active(map_));
    Click(map_->ButtonBack);
    Click(map_->StageItems[4]->Button);  // stage 4, played again
    EXPECT_FALSE(Active(map_));
    DialogStartGame* start = Dialogs().DialogStartGame();
    EXPECT_TRUE(Active(start));
    EXPECT_EQ(start->TextMapName->text(), "MAP 1 - 5");
}

TEST_F(DialogWorldMapTest, ContinueOpensTheFurthestStageFromAnyMap) {
    OpenStagesUpTo(26);
    map_->Show();
    // Pages away from the furthest stage's map, so Continue cannot pass by using the map in view.
    map_->SetMapInfo(0);
    Click(map_->ButtonContinue);
    EXPECT_FALSE(Active(map_));
    EXPECT_EQ(Dialogs().DialogStartGame()->TextMapName->text(), "MAP 3 - 7");
}

// Reuses the stage helpers; the inherited SetUp also fetches the map, which these tests leave
// closed.
class DialogStartGameTest : public DialogWorldMapTest {};

TEST_F(DialogStartGameTest, CompletedMissionsShowALitStarAndNoGoldLine) {
    OpenStagesUpTo(3);
    Stages()[3].MissionsStatus = {true, false, true};
    DialogStartGame* start = Dialogs().DialogStartGame();
    start->Show(3);
    // The head shot target is looked up, so the expected text below follows the game data.
    const auto targets = DataManager::Instance().GetMissionRequire(3);
    for (int i = 0; i < 3; ++i) {
        const bool done = Stages()[3].MissionsStatus[i];
        EXPECT_EQ(start->ImageStarMission[i]->sprite(), done ? start->StarNormal : start->StarBlack) << i;
        // The parent of the gold text is what gets switched off, which hides the whole line and
        // not just the number.
        EXPECT_EQ(start->TextGoldMission[i]->transform()->parent()->gameObject()->activeSelf(), !done) << i;
    }
    EXPECT_EQ(start->TextMission[0]->text(), "Kill All enemies");
    EXPECT_EQ(start->TextMission[1]->text(),
              "Made <color=#A0EFFF><size=44>" + std::to_string(targets[1]) + "</size></color> head shots");
    EXPECT_EQ(start->TextGoldMission[1]->text(), "+400");
}

TEST_F(DialogStartGameTest, FightWithTwoEnergyOpensTheEnergyDialogAndSpendsNothing) {
    Player().Energy = 2;
    DialogStartGame* start = Dialogs().DialogStartGame();
    start->Show(0);
    Click(start->ButtonFight);
    // Two is one short of the battle's cost: nothing is spent and the start dialog stays open
    // along with the energy dialog.
    EXPECT_EQ(Player().Energy, 2);
    EXPECT_TRUE(Active(start));
    EXPECT_TRUE(Active(Dialogs().DialogMoreEnergy()));
    EXPECT_TRUE(LoadedScenes() == std::vector<std::string>{"Main"});
}

TEST_F(DialogStartGameTest, FightWithThreeEnergySpendsExactlyThreeAndPlaysThatStage) {
    OpenStagesUpTo(7);
    Player().Energy = 3;
    DialogStartGame* start = Dialogs().DialogStartGame();
    start->Show(7);
    Click(start->ButtonFight);
    EXPECT_EQ(Player().Energy, 0);
    EXPECT_FALSE(Active(start));
    EXPECT_EQ(DataManager::Instance().MatchData.Stage, 7);
    // The scene change takes frames, so the test steps until Play is the only scene loaded, with a
    // limit on the wait.
    ASSERT_TRUE(StepUntil([&] { return LoadedScenes() == std::vector<std::string>{"Play"}; }, 2.0f));
}

TEST_F(DialogStartGameTest, TheFramedDialogsCurrencyBarIsRefreshedOnceItHasOpened) {
    Player().Energy = 20;
    Player().TimeEnergy = Moment::TaggedNow();
    DialogStartGame* start = Dialogs().DialogStartGame();
    start->Show(0);
    engine_.StepFrames(2);
    Player().Energy = 17;  // spent while the frame slides in
    // This makes 17 frames, about 0.28 s, and the bar must still show the amount from the opening;
    // the next eight reach 0.42 s, by when it must have refreshed.
    engine_.StepFrames(15);
    EXPECT_EQ(start->BalanceGroup->TextEnergy->text(), "20/30");
    engine_.StepFrames(8);  // 0.35 s after the opening effect
    EXPECT_EQ(start->BalanceGroup->TextEnergy->text(), "17/30");
}

}  // namespace
}  // namespace fletchwold
