/*
 * Checks the energy refill dialog through its gem button: what a purchase costs and gives, that it
 * closes even when the gems fall short, and when it names low energy as the reason.
 */
#include "menus/dialog_more_energy.h"

#include "engine/ui/text.h"
#include "menu_fixture.h"

namespace fletchwold {
namespace {

using DialogMoreEnergyTest = MenuFixture;

TEST_F(DialogMoreEnergyTest, TwentyGemsRefillToThirtyAndTheDialogClosesEitherWay) {
    struct Case {
        int gems;
        int energy;
        int expectedGems;
        int expectedEnergy;
        const char* toast;
    };
    // The price is a flat 20 gems and fills energy to 30, so 50 gems at 29 energy leave 30 gems
    // for one point gained.
    for (const Case& c :
         {Case{20, 5, 0, 30, ""}, Case{19, 5, 19, 5, "Not enought gem"}, Case{50, 29, 30, 30, ""}}) {
        Player().Gem = c.gems;
        Player().Energy = c.energy;
        DialogMoreEnergy* dialog = Dialogs().DialogMoreEnergy();
        dialog->Show();
        Click(dialog->ButtonGem);
        EXPECT_EQ(Player().Gem, c.expectedGems);
        EXPECT_EQ(Player().Energy, c.expectedEnergy);
        EXPECT_FALSE(Active(dialog));
        EXPECT_EQ(ToastText(), c.toast);
        // Without this, the second case's message could still be up when the third expects none.
        Dialogs().Toast()->Hide();
    }
}

TEST_F(DialogMoreEnergyTest, SaysEnergyIsShortOnlyWhenABattleCannotBePaid) {
    // 2 and 3 sit on either side of the three energy a battle costs.
    for (const int energy : {0, 2, 3, 30}) {
        Player().Energy = energy;
        DialogMoreEnergy* dialog = Dialogs().DialogMoreEnergy();
        dialog->Show();
        ASSERT_TRUE(dialog->TextReason);
        EXPECT_EQ(dialog->TextReason->gameObject()->activeSelf(), energy < 3) << energy;
        EXPECT_EQ(dialog->TextReason->text(), "Not enough energy");
        dialog->Hide();
    }
}

}  // namespace
}  // namespace fletchwold
