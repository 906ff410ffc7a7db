#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

/// The placement a clip gives to named bones at one moment: a local rotation about z (degrees) and,
/// optionally, a local position (x, y). Bones the pose leaves out keep what they have.
class Pose {
  public:
    struct Bone {
        std::string name;
        std::optional<float> rotationZ;
        std::optional<glm::vec2> position;
    };

    void SetRotation(std::string_view bone, float degrees) { Entry(bone).rotationZ = degrees; }
    void SetPosition(std::string_view bone, const glm::vec2& position) { Entry(bone).position = position; }

    /// The bone's entry, or null when the pose does not place it.
    const Bone* Find(std::string_view bone) const;
    /// Every bone named so far; entries emptied by Clear have neither value.
    const std::vector<Bone>& bones() const { return bones_; }
    /// Forgets the values but keeps the names, so that posing every frame allocates nothing.
    void Clear();

  private:
    Bone& Entry(std::string_view bone);

    std::vector<Bone> bones_;
};

}  // namespace fw
