#pragma once

namespace fletchwold {

/// Registers "Prefabs/Toast": the short message of a refused action.
void RegisterToastTemplate();

}  // namespace fletchwold
