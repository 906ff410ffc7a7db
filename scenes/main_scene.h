#pragma once

namespace fletchwold {

/// Registers the "Main" scene: the main menu with its top bar (currencies, settings), bottom bar (the
/// progression buttons and the campaign), right button column, the archer between two rocking wings,
/// and the badges, laid out by its tunables file. The dialogs it opens are RegisterMenuTemplates'
/// templates.
void RegisterMainScene();
/// The main menu's tunables (Tunables "main_scene").
inline constexpr const char* kMainSceneTunables = "main_scene";

}  // namespace fletchwold
