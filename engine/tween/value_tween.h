#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/tween/tween.h"

namespace fw {

/// A tween of one value from where it is when the tween starts to an end value, read and written
/// through a getter and a setter. Made for float, int (rounded to the nearest), glm::vec2, glm::vec3
/// and Color (channels kept within 0 and 1). The setter is not called once the target is gone.
template <class T>
class ValueTween : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    /// `duration` in seconds; negative counts as 0 (the end value is set at the first step).
    ValueTween(Getter getter, Setter setter, T endValue, float duration);

    double LoopDuration() const override { return duration_; }

  protected:
    void Startup() override;
    void Render(int loop, double from, double to) override;
    void RewindToStart() override;

    T start_{};
    T end_{};

  private:
    Getter getter_;
    Setter setter_;
    double duration_;
};

extern template class ValueTween<float>;
extern template class ValueTween<int>;
extern template class ValueTween<glm::vec2>;
extern template class ValueTween<glm::vec3>;
extern template class ValueTween<Color>;

}  // namespace fw
