#pragma once
// The tutorial battle of a first start, reached through the real "Load" scene in a headless game
// stepped frame by frame, for tests of the Play scene and of the dialogs over it.
#include <gtest/gtest.h>

#include "battle/play_controller.h"
#include "engine/app/random.h"
#include "engine/object/world.h"
#include "tests/support/headless_game.h"

namespace fletchwold {

class FirstBattleTest : public HeadlessGame {
  protected:
    /// Starts a new game and steps until its tutorial battle has run `settleFrames` frames.
    void EnterFirstBattle(int settleFrames) {
        fw::Random::Seed(11);
        ASSERT_TRUE(engine_.scenes().LoadNow("Load"));
        for (int frame = 0; frame < 240 && engine_.scenes().current() != "Play"; ++frame)
            engine_.StepFrames(1);
        ASSERT_EQ(engine_.scenes().current(), "Play");
        engine_.StepFrames(settleFrames);
        match = fw::World::Current().FindObjectOfType<PlayController>();
        ASSERT_NE(match, nullptr);
    }

    PlayController* match = nullptr;
};

}  // namespace fletchwold
