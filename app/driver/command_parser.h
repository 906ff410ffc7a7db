#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/driver_command.h"

namespace fletchwold {

/// Turns one line of driver input into a DriverCommand, or into a one-sentence error. Pure: it touches
/// no engine state, so every malformed line can be tried against it.
///
/// Words are separated by spaces or tabs. A word may be written in double quotes to hold spaces
/// (`find "Main Camera"`); inside quotes \" and \\ stand for " and \. Numbers are strict (NumberText).
class CommandParser {
  public:
    struct Result {
        std::optional<DriverCommand> command;  ///< set when the line is a valid command
        std::string error;                     ///< set when it is not
        bool blank = false;                    ///< an empty line or a "#" comment: nothing to answer
    };

    /// Longest span one `step`, `until` or `clock +S` may cover, in seconds (a day), so a typo cannot
    /// hang the driver for hours.
    static constexpr double kMaxSeconds = 86400.0;
    /// Most extra fingers `touches` accepts.
    static constexpr int kMaxTouches = 10;

    static Result Parse(std::string_view line);
    /// The form of every command ("step S", "tap PATH", ...), sorted by command word; what `help` answers.
    static std::vector<std::string> Usages();
    /// The words of a line; none when a quote is not closed.
    static std::optional<std::vector<std::string>> Tokenize(std::string_view line);
};

}  // namespace fletchwold
