#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/driver/object_path.h"

namespace fletchwold {

/// One parsed line of the automation driver's input. Which fields are set depends on the kind.
struct DriverCommand {
    enum class Kind {
        Step,     ///< seconds
        Until,    ///< path, untilActive, seconds (timeout)
        Tap,      ///< path
        Press,    ///< x, y
        Move,     ///< x, y
        Release,  ///< x, y
        Touches,  ///< count
        Get,      ///< path
        Find,     ///< text (the name)
        Tree,     ///< path (optional)
        Inspect,  ///< path
        Scene,
        WorldToScreen,  ///< x, y
        Pause,
        Resume,
        Quit,
        Stored,      ///< text (the key)
        Clock,       ///< clockTicks (set) or seconds (advance)
        Screenshot,  ///< text (the file)
        Service,     ///< text (the command word), args: handled by a registered service command
        Help,
    };

    Kind kind = Kind::Scene;
    std::optional<ObjectPath> path;
    std::string text;
    std::vector<std::string> args;
    double seconds = 0.0;
    double x = 0.0;
    double y = 0.0;
    int count = 0;
    bool untilActive = true;
    std::optional<int64_t> clockTicks;
};

}  // namespace fletchwold
