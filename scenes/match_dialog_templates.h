#pragma once

namespace fletchwold {

/// Registers the templates of the dialogs that end or interrupt a battle (result, second chance, pause,
/// lucky spin) and of the prize tile they share with the chest popup.
void RegisterMatchDialogTemplates();

}  // namespace fletchwold
