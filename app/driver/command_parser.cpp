/*
 * Turns one line of driver input into a checked DriverCommand or a one-line error. Parse splits
 * the line with Tokenize, looks the first word up in the grammar table, checks the number of words
 * and then calls that entry's read function to fill the command. The read functions index the
 * words without checking, so they depend on the word count having been tested first. The same
 * table supplies the usage lines, which keeps the help and the errors in step with what is
 * accepted.
 */
#include "app/driver/command_parser.h"

#include <cmath>
#include <map>

#include "app/iso_date_time.h"
#include "app/number_text.h"

namespace fletchwold {
namespace {

using Kind = DriverCommand::Kind;
using Words = std::vector<std::string>;

CommandParser::Result Fail(std::string error) {
    CommandParser::Result result;
    result.error = std::move(error);
    return result;
}

CommandParser::Result Ok(DriverCommand command) {
    CommandParser::Result result;
    result.command = std::move(command);
    return result;
}

// A bad path leaves command.path empty and fills the error, which Parse hands back in place of the
// command.
bool ReadPath(const std::string& word, DriverCommand& command, std::string& error) {
    command.path = ObjectPath::Parse(word);
    if (!command.path) error = "bad path '" + word + "': names separated by '/' must not be empty";
    return command.path.has_value();
}

bool ReadSeconds(const std::string& word, double& seconds, std::string& error) {
    const auto value = NumberText::ParseDecimal(word);
    // Both ends are allowed: "0" and "86400" pass, "-1" and "86401" do not. The limit is also
    // spelled out in the message and has to be changed there too.
    if (!value || *value < 0.0 || *value > CommandParser::kMaxSeconds) {
        error = "bad number of seconds '" + word + "': expected a decimal from 0 to 86400";
        return false;
    }
    seconds = *value;
    return true;
}

// Takes words 1 and 2, so it fits only commands with exactly two arguments.
bool ReadPoint(const Words& words, DriverCommand& command, std::string& error) {
    const auto x = NumberText::ParseDecimal(words[1]);
    const auto y = NumberText::ParseDecimal(words[2]);
    if (!x || !y) {
        error = "bad coordinates '" + words[1] + " " + words[2] + "': expected two decimal numbers";
        return false;
    }
    command.x = *x;
    command.y = *y;
    return true;
}

// How each command word reads its arguments. `arity` counts the words after the command word.
struct Grammar {
    Kind kind;
    // The numbers of arguments accepted, without the command word; {0, 1} means a single optional
    // one.
    std::vector<size_t> arities;
    const char* usage;
    bool (*read)(const Words& words, DriverCommand& command, std::string& error);
};

bool NoArguments(const Words&, DriverCommand&, std::string&) { return true; }
bool PathArgument(const Words& w, DriverCommand& c, std::string& e) { return ReadPath(w[1], c, e); }
bool TextArgument(const Words& w, DriverCommand& c, std::string&) {
    c.text = w[1];
    return true;
}
// Shared by the commands that registered handlers carry out. The handler is named by text, and
// args holds the words after it, so "ad finish close" gives the text "ad" and the args "finish"
// and "close".
bool ServiceArguments(const Words& w, DriverCommand& c, std::string& e) {
    c.text = w[0];
    c.args.assign(w.begin() + 1, w.end());
    // The fixed words of each service command are checked here, so a handler sees only valid forms.
    const auto oneOf = [&](const std::string& word, std::initializer_list<const char*> choices) {
        for (const char* choice : choices) {
            if (word == choice) return true;
        }
        e = "bad word '" + word + "' in " + w[0];
        return false;
    };
    // `ads` alone lists the network's state.
    if (w[0] == "ads") return w.size() == 1 || oneOf(w[1], {"fill", "nofill", "fail"});
    // The && stops at the first bad word, so the error names that one.
    if (w[0] == "ad") return oneOf(w[1], {"finish"}) && oneOf(w[2], {"reward", "close"});
    // Word 2, the product, is passed on unchecked because it is not one of a fixed set.
    if (w[0] == "store") return oneOf(w[1], {"finish"}) && oneOf(w[3], {"ok", "fail"});
    // The remaining service commands have no fixed words; an optional folder for rebuild goes
    // through as it is.
    return true;
}

const std::map<std::string, Grammar>& Grammars() {
    static const std::map<std::string, Grammar> grammars = {
        {"step",
         {Kind::Step,
          {1},
          "step S",
          [](const Words& w, DriverCommand& c, std::string& e) { return ReadSeconds(w[1], c.seconds, e); }}},
        {"until",
         {Kind::Until,
          {3},
          "until PATH active|inactive TIMEOUT",
          [](const Words& w, DriverCommand& c, std::string& e) {
              // Checked before anything is stored, since the line below would read every word but
              // "active" as inactive.
              if (w[2] != "active" && w[2] != "inactive") {
                  e = "bad state '" + w[2] + "': expected active or inactive";
                  return false;
              }
              c.untilActive = w[2] == "active";
              return ReadPath(w[1], c, e) && ReadSeconds(w[3], c.seconds, e);
          }}},
        {"tap", {Kind::Tap, {1}, "tap PATH", PathArgument}},
        {"press", {Kind::Press, {2}, "press X Y", ReadPoint}},
        {"move", {Kind::Move, {2}, "move X Y", ReadPoint}},
        {"release", {Kind::Release, {2}, "release X Y", ReadPoint}},
        {"touches",
         {Kind::Touches,
          {1},
          "touches N",
          [](const Words& w, DriverCommand& c, std::string& e) {
              const auto n = NumberText::ParseInteger(w[1]);
              // The range test comes before the cast to int below, so an oversized number is
              // refused and not cut down.
              if (!n || *n < 0 || *n > CommandParser::kMaxTouches) {
                  e = "bad finger count '" + w[1] + "': expected an integer from 0 to 10";
                  return false;
              }
              c.count = static_cast<int>(*n);
              return true;
          }}},
        {"get", {Kind::Get, {1}, "get PATH", PathArgument}},
        {"find", {Kind::Find, {1}, "find NAME", TextArgument}},
        {"tree",
         {Kind::Tree,
          {0, 1},
          "tree [PATH]",
          [](const Words& w, DriverCommand& c, std::string& e) {
              // Without a path the command keeps an empty one; the size test also keeps w[1] from
              // being read when it is not there.
              return w.size() == 1 || ReadPath(w[1], c, e);
          }}},
        {"inspect", {Kind::Inspect, {1}, "inspect PATH", PathArgument}},
        {"scene", {Kind::Scene, {0}, "scene", NoArguments}},
        {"world2screen", {Kind::WorldToScreen, {2}, "world2screen X Y", ReadPoint}},
        {"pause", {Kind::Pause, {0}, "pause", NoArguments}},
        {"resume", {Kind::Resume, {0}, "resume", NoArguments}},
        {"quit", {Kind::Quit, {0}, "quit", NoArguments}},
        {"stored", {Kind::Stored, {1}, "stored KEY", TextArgument}},
        {"clock",
         {Kind::Clock,
          {1},
          "clock +S or clock YYYY-MM-DDTHH:MM:SS",
          [](const Words& w, DriverCommand& c, std::string& e) {
              // The sign chooses the form: "+90" is read as 90 seconds forward. "+-5" fails,
              // because ReadSeconds refuses negative numbers, so the relative form cannot turn the
              // clock back.
              if (!w[1].empty() && w[1][0] == '+') return ReadSeconds(w[1].substr(1), c.seconds, e);
              c.clockTicks = IsoDateTime::ParseTicks(w[1]);
              if (!c.clockTicks) e = "bad clock '" + w[1] + "': expected +S or YYYY-MM-DDTHH:MM:SS";
              return c.clockTicks.has_value();
          }}},
        {"screenshot", {Kind::Screenshot, {1}, "screenshot FILE", TextArgument}},
        {"ads", {Kind::Service, {0, 1}, "ads [fill|nofill|fail]", ServiceArguments}},
        {"ad", {Kind::Service, {2}, "ad finish reward|close", ServiceArguments}},
        {"store", {Kind::Service, {3}, "store finish PRODUCT ok|fail", ServiceArguments}},
        {"events", {Kind::Service, {0}, "events", ServiceArguments}},
        {"notifications", {Kind::Service, {0}, "notifications", ServiceArguments}},
        {"rebuild", {Kind::Service, {0, 1}, "rebuild [DIR]", ServiceArguments}},
        {"state", {Kind::Service, {0}, "state", ServiceArguments}},
        {"help", {Kind::Help, {0}, "help", NoArguments}},
    };
    return grammars;
}

}  // namespace

std::vector<std::string> CommandParser::Usages() {
    std::vector<std::string> usages;
    // The map is ordered by command word, so the list comes out alphabetically.
    for (const auto& [word, grammar] : Grammars()) usages.emplace_back(grammar.usage);
    return usages;
}

// Splits at spaces and tabs, with double quotes around a word that contains them: tap "Main
// Menu/Play" gives two words. A quote has this meaning only at the start of a word; inside an
// unquoted one it is an ordinary character. Returns nullopt for a bad quote and an empty list for
// a blank line.
std::optional<std::vector<std::string>> CommandParser::Tokenize(std::string_view line) {
    Words words;
    size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // Trailing blanks end here too, without adding an empty word.
        if (i == line.size()) return words;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash escapes only a quote or another backslash; before anything else it
                // stays in the word, so "a\b" keeps all three characters.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                } else {
                    word += c;
                }
            }
            // A closing quote must end the word, so `"a"b` is not silently read as two words.
            if (!closed || (i < line.size() && line[i] != ' ' && line[i] != '\t')) return std::nullopt;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        // An empty pair of quotes reaches this point as well and counts as an empty word.
        words.push_back(std::move(word));
    }
}

CommandParser::Result CommandParser::Parse(std::string_view line) {
    // Lines with Windows endings keep a carriage return after being split at the newline; left in
    // place, it would become part of the last word.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto words = Tokenize(line);
    if (!words) return Fail("unclosed or misplaced quote");
    // An empty quoted first word is not blank: index 0 of an empty string reads the terminating
    // null, and the word then fails as an unknown command.
    if (words->empty() || (*words)[0][0] == '#') {
        Result result;
        result.blank = true;
        return result;
    }
    const auto found = Grammars().find((*words)[0]);
    if (found == Grammars().end()) return Fail("unknown command '" + (*words)[0] + "'");
    const Grammar& grammar = found->second;
    bool arityOk = false;
    // The command word is counted in size, hence the plus one: until takes 3 arguments and needs 4
    // words.
    for (const size_t arity : grammar.arities) arityOk = arityOk || words->size() == arity + 1;
    if (!arityOk) return Fail(std::string("usage: ") + grammar.usage);
    DriverCommand command;
    command.kind = grammar.kind;
    std::string error;
    // A command that is only partly filled when reading fails is dropped here, and just the error
    // goes out.
    if (!grammar.read(*words, command, error)) return Fail(error);
    return Ok(std::move(command));
}

}  // namespace fletchwold
