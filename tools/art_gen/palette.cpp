/*
 * Reads named colours from a text file into a map and hands them out by name; one malformed line
 * refuses the whole file, and looking up a missing name ends the program.
 */
#include "tools/art_gen/palette.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fw::tools {

namespace {
bool isHexColour(const std::string& s) {
    if (s.size() != 7 || s[0] != '#') return false;
    for (size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}
}  // namespace

std::optional<Palette> Palette::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    Palette palette;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Cuts a trailing comment, which needs a space before its slashes; without one, find gives
        // npos and substr keeps the whole line.
        std::istringstream fields(line.substr(0, line.find(" //")));
        std::string name, colour;
        if (!(fields >> name) || name[0] == '/') continue;
        if (!(fields >> colour) || !isHexColour(colour)) {
            error = path + ":" + std::to_string(number) + ": expected 'name #rrggbb'";
            return std::nullopt;
        }
        // A repeated name keeps its last colour, and text after the colour is ignored.
        palette.colours_[name] = colour;
    }
    return palette;
}

const std::string& Palette::operator[](const std::string& name) const {
    const auto it = colours_.find(name);
    if (it == colours_.end()) {
        std::fprintf(stderr, "fw_art_gen: palette has no colour '%s'\n", name.c_str());
        std::abort();
    }
    return it->second;
}

}  // namespace fw::tools
