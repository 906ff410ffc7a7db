/*
 * Turns the words of the command line into an AppConfig in one pass from left to right. Flags that
 * stand alone are tried first through Switch; the others take the following word as their value,
 * which is checked before the next flag is read. The first problem ends the pass with an error,
 * and the config returned with it may be partly filled, so the error has to be looked at first.
 */
#include "app/command_line.h"

#include <set>

#include "app/iso_date_time.h"
#include "app/number_text.h"

namespace fletchwold {
namespace {

// Writes the config only when both sides are good. "1280x720" splits at the first x into 1280 and
// 720; "32x720" fails, since 32 is below the minimum of 64.
bool ParseWindowSize(const std::string& text, AppConfig& config) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const auto width = NumberText::ParseUnsigned(text.substr(0, x));
    const auto height = NumberText::ParseUnsigned(text.substr(x + 1));
    // Compared as 64-bit numbers before the casts below, so a huge value is refused instead of
    // being cut down to an int that looks valid.
    const auto inRange = [](uint64_t side) {
        return side >= CommandLine::kMinWindowSide && side <= CommandLine::kMaxWindowSide;
    };
    if (!width || !height || !inRange(*width) || !inRange(*height)) return false;
    config.windowWidth = static_cast<int>(*width);
    config.windowHeight = static_cast<int>(*height);
    return true;
}

// The flag of a setting that a flag alone switches on, or null.
bool* Switch(AppConfig& config, const std::string& flag) {
    if (flag == "--fullscreen") return &config.fullscreen;
    if (flag == "--headless") return &config.headless;
    if (flag == "--drive") return &config.drive;
    return nullptr;
}

}  // namespace

std::string CommandLine::Usage() {
    // The default size is written out by hand here and must be kept the same as in AppConfig.
    return "Usage: fletchwold [flags]\n"
           "  --help                      show this help and exit\n"
           "  --data-dir DIR              keep the saved game and other files in DIR\n"
           "  --window WxH                window (or headless screen) size in pixels, default 1280x720\n"
           "  --fullscreen                open the window full screen\n"
           "  --headless                  no window and no sound; frames of exactly 1/60 s\n"
           "  --seed N                    seed of every random draw (default: from the clock)\n"
           "  --drive                     automation driver: commands on standard input, JSON answers\n"
           "  --clock YYYY-MM-DDTHH:MM:SS local device time at start (with --drive)\n"
           "  --ads fill|nofill|fail      what the simulated ad network does\n"
           "  --store ready|offline       whether the simulated store initialises\n";
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result result;
    AppConfig& config = result.config;
    std::set<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        const auto fail = [&](const std::string& why) {
            result.error = "fletchwold: " + why + " (see --help)";
            return result;
        };
        // Only flags enter the set, not values: in "--data-dir --seed" the second word is the
        // folder's name, and a later --seed is still accepted.
        if (!seen.insert(flag).second) return fail("flag " + flag + " given twice");
        if (flag == "--help") {
            // Reading goes on after --help, so a later mistake still sets the error and both
            // fields can be filled.
            result.help = true;
            continue;
        }
        if (bool* switchedOn = Switch(config, flag)) {
            *switchedOn = true;
            continue;
        }
        // A new flag with a value needs a place in this list and a branch of its own below; with
        // only the first, it would be read as --store.
        const bool takesValue = flag == "--data-dir" || flag == "--window" || flag == "--seed" ||
                                flag == "--clock" || flag == "--ads" || flag == "--store";
        if (!takesValue) return fail("unknown flag '" + flag + "'");
        if (i + 1 >= args.size()) return fail("flag " + flag + " needs a value");
        // Moves the index past the value, so the loop does not take it for a flag.
        const std::string& value = args[++i];
        if (flag == "--data-dir") {
            if (value.empty()) return fail("--data-dir needs a folder");
            config.dataDir = value;
        } else if (flag == "--window") {
            if (!ParseWindowSize(value, config))
                return fail("bad --window '" + value + "', expected WxH such as 1280x720");
        } else if (flag == "--seed") {
            config.seed = NumberText::ParseUnsigned(value);
            if (!config.seed) return fail("bad --seed '" + value + "', expected a whole number");
        } else if (flag == "--clock") {
            config.clockLocalTicks = IsoDateTime::ParseTicks(value);
            if (!config.clockLocalTicks)
                return fail("bad --clock '" + value + "', expected YYYY-MM-DDTHH:MM:SS");
        } else if (flag == "--ads") {
            if (value == "fill") {
                config.ads = AppConfig::AdsMode::Fill;
            } else if (value == "nofill") {
                config.ads = AppConfig::AdsMode::NoFill;
            } else if (value == "fail") {
                config.ads = AppConfig::AdsMode::Fail;
            } else {
                return fail("bad --ads '" + value + "', expected fill, nofill or fail");
            }
        } else {
            if (value == "ready") {
                config.store = AppConfig::StoreMode::Ready;
            } else if (value == "offline") {
                config.store = AppConfig::StoreMode::Offline;
            } else {
                return fail("bad --store '" + value + "', expected ready or offline");
            }
        }
    }
    return result;
}

}  // namespace fletchwold
