/*
 * Gives rule tests a fresh set of globals, with the fixture itself as the toast sink, and
 * references to the live game that DataManager works on, so a test can set up state directly and
 * then call Rules().
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_manager.h"
#include "core/preference.h"
#include "core/toast_sink.h"
#include "engine/app/manual_clock.h"
#include "engine/object/installed.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "tests/support/game_globals.h"

namespace fletchwold {

/// A new game in an in-memory store, a clock the test moves, and the toasts the rules show.
class DataManagerFixture : public ::testing::Test, public ToastSink {
  protected:
    void SetUp() override {
        GameGlobals::Reset();
        fw::KeyValueStore::SetCurrent(&store_);
        fw::Clock::SetCurrent(&clock_);
        fw::Installed<ToastSink>::Install(this);
    }

    // The store, the clock and the fixture are installed by address, so the globals are reset
    // while these objects still exist.
    void TearDown() override { GameGlobals::Reset(); }

    void ShowToast(const std::string& message) override { toasts_.push_back(message); }

    static DataManager& Rules() { return DataManager::Instance(); }
    static DataGame& Game() { return Preference::Instance().DataGame; }
    static PlayerInfo& Player() { return Game().PlayerInfo; }

    fw::MemoryKeyValueStore store_;
    fw::ManualClock clock_;
    std::vector<std::string> toasts_;
};

}  // namespace fletchwold
