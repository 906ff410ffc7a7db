#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace fw {

/// A headless engine with a tween system, a log of "what@frame" notes and float tweens on plain values.
class TweenFixture : public ::testing::Test {
  protected:
    Engine engine;
    TweenSystem* tweens = engine.AddSystem(std::make_unique<TweenSystem>());
    std::vector<std::string> log;

    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
    std::function<void()> Noting(const std::string& what) {
        return [this, what] { Note(what); };
    }

    /// A linear tween of `*value` to `end` over `seconds`.
    static TweenHandle Linear(float* value, float end, float seconds) {
        return Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }
};

}  // namespace fw
