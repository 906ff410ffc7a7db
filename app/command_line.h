#pragma once
#include <string>
#include <vector>

#include "app/app_config.h"

namespace fletchwold {

/// Reads the executable's flags. A flag may be given once; values follow as the next word.
class CommandLine {
  public:
    struct Result {
        AppConfig config;
        bool help = false;  ///< --help: print Usage() and stop
        std::string error;  ///< one line, empty when the flags are fine
    };

    static Result Parse(const std::vector<std::string>& args);
    /// The help text, one flag a line.
    static std::string Usage();

    /// Largest window side accepted by --window, in pixels.
    static constexpr int kMaxWindowSide = 16384;
    /// Smallest one: the interface needs room to be laid out.
    static constexpr int kMinWindowSide = 64;
};

}  // namespace fletchwold
