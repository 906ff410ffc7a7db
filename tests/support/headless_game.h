#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_systems.h"
#include "engine/app/engine.h"
#include "engine/render/null/null_renderer.h"
#include "engine/storage/memory_key_value_store.h"
#include "scenes/game_scenes.h"
#include "tests/support/game_globals.h"

namespace fletchwold {

/// The game as the app builds it, headless: every global fresh (GameGlobals), a new saved game in an
/// in-memory store, the game's own engine systems (GameSystems) with the null renderer and the
/// recording audio, and every scene and template registered. Nothing is loaded: a test loads the
/// scene it starts from. Everything goes back to a fresh process after the test.
class HeadlessGame : public ::testing::Test {
  protected:
    HeadlessGame() : engineOwner_(FreshEngine()), engine_(*engineOwner_) {
        fw::KeyValueStore::SetCurrent(&store_);
        GameSystems::AddTo(engine_, fw::NullRenderer::Create(), nullptr);
        RegisterGameScenes();
    }
    ~HeadlessGame() override {
        engineOwner_.reset();
        GameGlobals::Reset();
    }

    /// Steps frames of 1/60 s for `seconds` of game time.
    void Step(double seconds) { engine_.StepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    /// Steps frames until `done` holds or `seconds` have passed; false on timeout.
    template <class Fn>
    bool StepUntil(Fn&& done, double seconds) {
        for (int frame = static_cast<int>(seconds * 60.0 + 0.5); frame > 0 && !done(); --frame) {
            engine_.StepFrames(1);
        }
        return done();
    }

    fw::MemoryKeyValueStore store_;
    std::unique_ptr<fw::Engine> engineOwner_;
    fw::Engine& engine_;

  private:
    /// The globals go back to a fresh process before the engine exists (it reads the time).
    static std::unique_ptr<fw::Engine> FreshEngine() {
        GameGlobals::Reset();
        return std::make_unique<fw::Engine>();
    }
};

}  // namespace fletchwold
