#pragma once

namespace fletchwold {

/// The toast's tunables file (Tunables "toast"): the pill's size, the message's inset and font size.
inline constexpr const char* kToastTunables = "toast";

/// Registers "Prefabs/Toast": the short message of a refused action.
void RegisterToastTemplate();

}  // namespace fletchwold
