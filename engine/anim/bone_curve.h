#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/anim/pose.h"

namespace fw {

/// The keyframes of one bone: local rotation about z (degrees) and optionally local position, each
/// interpolated linearly between keys placed at normalized times (0 to 1); before the first key and after
/// the last the nearest key holds.
class BoneCurve {
  public:
    explicit BoneCurve(std::string bone) : bone_(std::move(bone)) {}

    const std::string& bone() const { return bone_; }
    /// A key at `normalizedTime`; a key already at that time is replaced.
    void AddRotationKey(float normalizedTime, float degrees);
    void AddPositionKey(float normalizedTime, const glm::vec2& position);

    /// Writes this bone's values at `normalizedTime` into `pose`.
    void Sample(float normalizedTime, Pose& pose) const;

  private:
    template <class T>
    struct Key {
        float time;
        T value;
    };
    template <class T>
    static void AddKey(std::vector<Key<T>>& keys, float time, const T& value);
    template <class T>
    static T Interpolate(const std::vector<Key<T>>& keys, float time);

    std::string bone_;
    std::vector<Key<float>> rotation_;
    std::vector<Key<glm::vec2>> position_;
};

}  // namespace fw
