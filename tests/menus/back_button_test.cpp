// What the back key (Escape, a phone's back button) does to the dialogs; the key's way from the input
// system to the registry is tested with the battle's pause.
#include <functional>

#include "engine/ui/button.h"
#include "menu_fixture.h"
#include "menus/dialog_armor.h"
#include "menus/dialog_more_energy.h"
#include "menus/dialog_offer.h"
#include "menus/dialog_setting.h"
#include "menus/dialog_shop.h"
#include "menus/dialog_spin.h"
#include "menus/dialog_start_game.h"
#include "menus/dialog_tower.h"
#include "menus/dialog_world_map.h"
#include "menus/toast.h"

namespace fletchwold {
namespace {

// Drives the dialogs through OnBackButton itself, so no key event is needed and the checks start
// at the dialog registry.
class BackButtonTest : public MenuFixture {
  protected:
    /// Opens `dialog` and lets its opening play out.
    void Open(Popup* dialog, const std::function<void()>& show) {
        // An ASSERT returns from the function it stands in, so a null dialog ends this helper but
        // not the test that called it.
        ASSERT_NE(dialog, nullptr);
        show();
        engine_.StepFrames(30);
    }
    // The result of OnBackButton is dropped here; the test that reaches the bare menu calls it
    // directly to read it.
    void PressBack() {
        Dialogs().OnBackButton();
        engine_.StepFrames(1);
    }
};

TEST_F(BackButtonTest, ClosesEachDialogAsItsCloseButtonWould) {
    struct Case {
        const char* name;
        std::function<Popup*(DialogManager&)> dialog;
        // Kept apart from the getter because the stage start dialog is shown with an argument, 0
        // here, which Popup's plain Show() cannot pass.
        std::function<void(Popup*)> show;
    };
    const auto plain = [](Popup* dialog) { dialog->Show(); };
    const Case cases[] = {
        {"more energy", [](DialogManager& d) { return d.DialogMoreEnergy(); }, plain},
        {"shop", [](DialogManager& d) { return d.DialogShop(); }, plain},
        {"settings", [](DialogManager& d) { return d.DialogSetting(); }, plain},
        {"tower", [](DialogManager& d) { return d.DialogTower(); }, plain},
        {"offer", [](DialogManager& d) { return d.DialogOffer(); }, plain},
        {"armor", [](DialogManager& d) { return d.DialogArmor(); }, plain},
        {"world map", [](DialogManager& d) { return d.DialogWorldMap(); }, plain},
        {"stage start", [](DialogManager& d) { return d.DialogStartGame(); },
         [](Popup* dialog) { static_cast<DialogStartGame*>(dialog)->Show(0); }},
    };
    for (const Case& c : cases) {
        Popup* dialog = c.dialog(Dialogs());
        Open(dialog, [&] { c.show(dialog); });
        ASSERT_TRUE(Active(dialog)) << c.name;
        PressBack();
        EXPECT_FALSE(Active(dialog)) << c.name;
        // A failed EXPECT lets the loop go on, so whatever a case left open is closed before the
        // next one starts.
        Dialogs().HideAllDialog();
    }
}

TEST_F(BackButtonTest, ClosesOnlyTheTopDialogAndPassesOverTheToast) {
    DialogTower* tower = Dialogs().DialogTower();
    DialogShop* shop = Dialogs().DialogShop();
    Open(tower, [&] { tower->Show(); });
    Open(shop, [&] { shop->Show(); });
    // The toast goes up last, yet the top dialog is still the shop: the first press closes the
    // shop and the second the tower.
    Dialogs().Toast()->Show("hello");
    EXPECT_EQ(Dialogs().TopDialog(), shop);
    PressBack();
    EXPECT_FALSE(Active(shop));
    EXPECT_TRUE(Active(tower)) << "the dialog under it stays";
    PressBack();
    EXPECT_FALSE(Active(tower));
    EXPECT_EQ(Dialogs().TopDialog(), nullptr);
    EXPECT_FALSE(Dialogs().OnBackButton()) << "the menu itself has nothing to go back from";
}

TEST_F(BackButtonTest, DoesNothingWhileTheCloseButtonCannotBePressed) {
    DialogMoreEnergy* energy = Dialogs().DialogMoreEnergy();
    Open(energy, [&] { energy->Show(); });
    // The same press is tried with the button off and then on, so the button's state is what
    // decides between the two outcomes.
    energy->ButtonClose->SetInteractable(false);
    PressBack();
    EXPECT_TRUE(Active(energy));
    energy->ButtonClose->SetInteractable(true);
    PressBack();
    EXPECT_FALSE(Active(energy));
}

}  // namespace
}  // namespace fletchwold
