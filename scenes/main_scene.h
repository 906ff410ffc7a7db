#pragma once

namespace fletchwold {

/// Registers the "Main" scene: the main menu with its top bar (currencies, settings), bottom bar (the
/// progression buttons and the campaign), right button column, the archer between two rocking wings,
/// and the badges. The dialogs it opens are RegisterMenuTemplates' templates.
void RegisterMainScene();

}  // namespace fletchwold
