#pragma once

namespace fletchwold {

/// Registers the battle scene "Play" and the battle's own templates (arrow and bullet, the two enemies,
/// the tutorial hint) with the engine.
void RegisterPlayScene();

}  // namespace fletchwold
