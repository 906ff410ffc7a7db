#pragma once

namespace fletchwold {

/// Registers every scene ("Load", "Main", "Play") and every template of the game with the engine.
/// Call once before the first scene loads.
void RegisterGameScenes();

}  // namespace fletchwold
