/*
 * Turns catalogue text into a table of sprite entries keyed by path. Load hands the whole file to
 * Parse, which replaces the table; Find and paths only read it. A bad sprite line is counted and
 * the parse goes on.
 */
#include "engine/resources/sprite_catalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fw {

void SpriteCatalogue::Parse(const std::string& text) {
    entries_.clear();
    malformedLines_ = 0;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string kind, path;
        if (!(fields >> kind) || kind != "sprite") continue;
        Entry e;
        std::string extra;
        const bool ok =
            static_cast<bool>(fields >> path >> e.size.x >> e.size.y >> e.pivot.x >> e.pivot.y >>
                              e.pixelsPerUnit >> e.border.x >> e.border.y >> e.border.z >> e.border.w);
        // Ten fields must follow the first word: `sprite a 64 32 0.5 0.5 100 0 0 0 0` passes,
        // while an eleventh field or a zero width makes the line malformed.
        if (!ok || (fields >> extra) || e.size.x <= 0 || e.size.y <= 0 || e.pixelsPerUnit <= 0.0f) {
            ++malformedLines_;
            continue;
        }
        // A path listed twice keeps its last well-formed line.
        entries_[path] = e;
    }
}

bool SpriteCatalogue::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Clear();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Parse(text.str());
    return true;
}

const SpriteCatalogue::Entry* SpriteCatalogue::Find(const std::string& path) const {
    const auto it = entries_.find(path);
    // Points into the table, so it is valid only until the next Parse or Clear.
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteCatalogue::paths() const {
    std::vector<std::string> result;
    result.reserve(entries_.size());
    for (const auto& entry : entries_) result.push_back(entry.first);
    std::sort(result.begin(), result.end());
    return result;
}

}  // namespace fw
