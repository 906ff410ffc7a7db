#pragma once

namespace fletchwold {

/// What the simulated advertising network does with load requests: every one loads after a short delay
/// (`Fill`), none ever loads (`NoFill`), or every one fails after the delay (`Fail`).
enum class AdFillMode { Fill, NoFill, Fail };

}  // namespace fletchwold
