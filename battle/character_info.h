#pragma once

namespace fletchwold {

/// The values of one archer template: health and its growth per level, and the walking speed.
/// Plain record; the templates in scenes/ hold the numbers.
struct CharacterInfo {
    /// Health at level 0 (a tenth of what the screen shows).
    float Hp = 0.0f;
    /// Health added per level.
    float IncreaseHp = 0.0f;
    /// Walking speed at start, units per second; 0 for an archer that stands still.
    float Speed = 0.0f;
    /// Walking speed gained per second.
    float Acceleration = 0.0f;
    /// Not read by any battle rule.
    int GoldDrop = 9;
};

}  // namespace fletchwold
