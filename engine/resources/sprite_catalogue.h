#pragma once
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace fw {

/// What the art catalogue says about each sprite: its picture size and the placement data an editor
/// would hold (pivot, pixels per unit, nine-slice borders). Read from the text the art generator writes:
/// one `sprite <path> <width> <height> <pivot x> <pivot y> <pixels per unit> <left> <bottom> <right> <top>`
/// line per sprite; comments (#) and the other kinds of line (the rig's joints, points, poses) are skipped.
class SpriteCatalogue {
  public:
    struct Entry {
        glm::ivec2 size{0, 0};  ///< picture size in pixels
        glm::vec2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100.0f;
        glm::vec4 border{0, 0, 0, 0};  ///< left, bottom, right, top in pixels
    };

    /// Replaces the content with the sprite lines of `text`; malformed sprite lines are skipped and
    /// counted.
    void Parse(const std::string& text);
    /// Reads a catalogue file; a missing file leaves the catalogue empty and returns false.
    bool Load(const std::string& file);
    void Clear() { entries_.clear(); }

    /// The entry for a resource path ("Sprites/Archer/3/head"), or null.
    const Entry* Find(const std::string& path) const;
    /// Every catalogued resource path, sorted.
    std::vector<std::string> paths() const;
    size_t size() const { return entries_.size(); }
    int malformedLines() const { return malformedLines_; }

  private:
    std::unordered_map<std::string, Entry> entries_;
    int malformedLines_ = 0;
};

}  // namespace fw
