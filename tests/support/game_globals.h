#pragma once

namespace fletchwold {

/// Every process-wide setting of the engine, the outside services' stand-ins and the game, in one
/// place: a test that changes any of them puts them all back with one call, so the next test (or the
/// next run in the same test) starts from what a fresh start of the process would see. (Gravity and
/// the collision matrix belong to a physics system, and go with its engine.)
class GameGlobals {
  public:
    /// Back to a fresh process: no store, clock, data folder override, installed interface or service;
    /// the default screen, seed, time and assets folder; logging on, to no sink; a new saved game
    /// in memory and a battle, store and advertising network that never started (the local store ready,
    /// the simulated network filling).
    static void Reset();
};

}  // namespace fletchwold
