#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fletchwold {

/// The driver's address of an object: names separated by '/', each one matched at any depth below the
/// previous match ("DialogTower/ButtonUpgrade"). A trailing "[i]" is part of the name ("SkillItems[2]").
/// A trailing "@N" (decimal digits) is not: it picks the N-th match of the name, counted from 0 in
/// hierarchy order, instead of the first ("Enemy@2" is the third object named Enemy), so same-named
/// objects can each be reached. Names holding spaces are written in quotes on the command line.
class ObjectPath {
  public:
    /// One name of the path, with the match it picks.
    struct Segment {
        std::string name;
        /// Which match of `name` (from 0); none for the first one under which the rest matches.
        std::optional<size_t> nth;
        bool operator==(const Segment&) const = default;
    };

    /// None when the text is empty, has an empty name ("a//b", "/a", "a/", "@1") or a bad "@N"
    /// ("Enemy@", "Enemy@x" are plain names; "Enemy@99999999999999999999" is refused).
    static std::optional<ObjectPath> Parse(std::string_view text);

    const std::vector<Segment>& segments() const { return segments_; }
    /// The names alone, without their "@N".
    std::vector<std::string> names() const;
    std::string ToString() const;

  private:
    std::vector<Segment> segments_;
};

}  // namespace fletchwold
