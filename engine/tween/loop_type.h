#pragma once

namespace fw {

/// What a tween does at the end of each pass when it has more loops to run.
enum class LoopType {
    Restart,      ///< jump back to the start and play the pass again
    Yoyo,         ///< play the next pass backwards (then forwards again, and so on)
    Incremental,  ///< continue from the end: each pass adds the whole change again (value tweens only)
};

}  // namespace fw
