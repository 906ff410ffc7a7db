#pragma once

namespace fletchwold {

/// Registers "Prefabs/DialogLoad": the loading overlay that covers every scene switch.
void RegisterDialogLoadTemplate();

}  // namespace fletchwold
