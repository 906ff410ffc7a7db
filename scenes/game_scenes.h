#pragma once

namespace fletchwold {

/// Registers every scene ("Load", "Main", "Play") and every template of the game with the engine.
/// Installs the links the lower layers call up through (GameLinks). Call once before the first scene
/// loads.
void RegisterGameScenes();

}  // namespace fletchwold
