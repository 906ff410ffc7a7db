#pragma once

namespace fletchwold {

class IngameEffect;

/// The battle's effect templates at the paths of BattleEffectPaths, drawn from the flip-books of
/// "Sprites/Effects/": the strike, head-shot and death bursts the actors copy, the blade slash, the
/// firework burst, the stun and poison markers, the healing and repair bursts and the two texts. Every
/// burst removes itself once its flip-book has played; the markers loop until the effect factory's timer
/// or their actor's death removes them.
class EffectTemplates {
  public:
    /// Registers every template (again: replaces them).
    static void Register();
    /// The battle's effect factory on a new object "IngameEffect", linked to the templates.
    static IngameEffect* BuildIngameEffect();
};

}  // namespace fletchwold
