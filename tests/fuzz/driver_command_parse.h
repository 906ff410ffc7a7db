#pragma once
#include <cmath>
#include <string>
#include <string_view>

#include "app/driver/command_parser.h"

namespace fletchwold {

/// Parses any text as one driver line and says what went wrong beyond a crash: shared by the fuzzer
/// and the corpus replay.
class DriverCommandParse {
  public:
    /// Empty when every promise of the parser held for `line`, else the first one broken.
    static std::string Fault(std::string_view line) {
        const CommandParser::Result result = CommandParser::Parse(line);
        const int outcomes = int(result.command.has_value()) + int(!result.error.empty()) + int(result.blank);
        if (outcomes != 1) return "not exactly one of command, error and blank";
        if (result.command) {
            if (const std::string fault = Malformed(*result.command); !fault.empty()) return fault;
        }
        // The words alone decide: the same words written again, each quoted, read the same.
        const auto words =
            CommandParser::Tokenize(line.substr(0, line.size() - (line.ends_with('\r') ? 1 : 0)));
        if (!words) return result.command || result.blank ? "an unreadable line was accepted" : "";
        const CommandParser::Result again = CommandParser::Parse(Quoted(*words));
        if (again.blank != result.blank || again.error != result.error)
            return "quoting the words changed the answer";
        if (result.command && !Same(*result.command, *again.command))
            return "quoting the words changed the command";
        return "";
    }

  private:
    // What the driver relies on when it runs a command.
    static std::string Malformed(const DriverCommand& command) {
        using Kind = DriverCommand::Kind;
        const bool needsPath = command.kind == Kind::Until || command.kind == Kind::Tap ||
                               command.kind == Kind::Get || command.kind == Kind::Inspect;
        if (needsPath && !command.path) return "a command that addresses an object has no path";
        if (command.path) {
            const auto reparsed = ObjectPath::Parse(command.path->ToString());
            if (!reparsed || reparsed->names() != command.path->names()) return "a path does not read back";
        }
        if (!(command.seconds >= 0.0 && command.seconds <= CommandParser::kMaxSeconds)) {
            return "seconds out of range";
        }
        if (!std::isfinite(command.x) || !std::isfinite(command.y)) return "a coordinate is not finite";
        if (command.count < 0 || command.count > CommandParser::kMaxTouches)
            return "finger count out of range";
        return "";
    }

    static std::string Quoted(const std::vector<std::string>& words) {
        std::string line;
        for (const std::string& word : words) {
            line += line.empty() ? "\"" : " \"";
            for (const char c : word) {
                if (c == '"' || c == '\\') line += '\\';
                line += c;
            }
            line += '"';
        }
        return line;
    }

    static bool Same(const DriverCommand& a, const DriverCommand& b) {
        const auto pathText = [](const DriverCommand& c) {
            return c.path ? c.path->ToString() : std::string("-");
        };
        return a.kind == b.kind && pathText(a) == pathText(b) && a.text == b.text && a.args == b.args &&
               a.seconds == b.seconds && a.x == b.x && a.y == b.y && a.count == b.count &&
               a.untilActive == b.untilActive && a.clockTicks == b.clockTicks;
    }
};

}  // namespace fletchwold
