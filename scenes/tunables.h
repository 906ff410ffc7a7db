#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/json/json_value.h"

namespace fletchwold {

/// The numbers a template is built with (sizes, positions, font sizes, captions and the balance values
/// the rules leave open), kept in one JSON object per template: `<assets>/Tunables/<name>.json`. The
/// builders keep the object tree, the names and the field wiring, and read every number here, so a
/// changed file shows at the next build of the template: at start, or at once with the driver's
/// `rebuild`.
///
/// A file that is missing or not a JSON object, or a key it lacks, is logged as an error naming the
/// file and the key, and reads as 0 (or an empty text): the shipped files are complete, which a test
/// checks both ways (every key read, every read key present). Main thread only.
class Tunables {
  public:
    /// The values of the template `name` ("dialog_tower"), read from its file at the first use.
    static const Tunables& Of(const std::string& name);
    /// Forgets every file read so far and reads them from `folder` from now on (empty: the assets'
    /// Tunables folder). The problems of the files read again at once are returned, one sentence each.
    static std::vector<std::string> Reload(const std::filesystem::path& folder = {});
    /// The names of the templates whose files were read so far.
    static std::vector<std::string> Loaded();

    float Number(const std::string& key) const;
    int Integer(const std::string& key) const;
    /// A pair of numbers ([x, y]).
    glm::vec2 Vec2(const std::string& key) const;
    /// A list of pairs of numbers ([[x, y], ...]).
    std::vector<glm::vec2> Vec2s(const std::string& key) const;
    std::string Text(const std::string& key) const;
    /// A list of whole numbers.
    std::vector<int> Integers(const std::string& key) const;

    /// Keys of the file that no read asked for, and keys read that the file lacks.
    std::vector<std::string> UnreadKeys() const;
    std::vector<std::string> MissingKeys() const;
    /// Why the file could not be used, or empty.
    const std::string& problem() const { return problem_; }

  private:
    Tunables(std::string name, const std::filesystem::path& file);
    const JsonValue* Find(const std::string& key) const;

    std::string name_;
    std::string file_;
    std::optional<JsonValue> values_;
    std::string problem_;
    mutable std::set<std::string> read_;
    mutable std::set<std::string> missing_;
};

}  // namespace fletchwold
