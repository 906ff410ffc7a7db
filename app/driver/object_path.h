#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fletchwold {

/// The driver's address of an object: names separated by '/', each one matched at any depth below the
/// previous match ("DialogTower/ButtonUpgrade"). A trailing "[i]" is part of the name ("SkillItems[2]").
class ObjectPath {
  public:
    /// None when the text is empty or has an empty name ("a//b", "/a", "a/").
    static std::optional<ObjectPath> Parse(std::string_view text);

    const std::vector<std::string>& names() const { return names_; }
    std::string ToString() const;

  private:
    std::vector<std::string> names_;
};

}  // namespace fletchwold
