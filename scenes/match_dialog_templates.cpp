/*
 * Hands the dialogs that end or interrupt a battle, and their prize tile, to registration through
 * one static Register call each, keeping no state between calls.
 */
#include "scenes/match_dialog_templates.h"

#include "scenes/dialog_game_over_template.h"
#include "scenes/dialog_pause_template.h"
#include "scenes/dialog_second_chance_template.h"
#include "scenes/dialog_spin_template.h"
#include "scenes/spin_item_template.h"

namespace fletchwold {

void RegisterMatchDialogTemplates() {
    SpinItemTemplate::Register();
    DialogGameOverTemplate::Register();
    DialogPauseTemplate::Register();
    DialogSecondChanceTemplate::Register();
    DialogSpinTemplate::Register();
}

}  // namespace fletchwold
