/*
 * Adds up frame time in Update and steps through the sprites, at most one frame per update because
 * the timer restarts from zero.
 */
#include "battle/sprite_sheet_eff.h"

#include "engine/app/time.h"
#include "engine/object/inspect_writer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace fletchwold {

void SpriteSheetEff::Update() {
    // Also keeps the modulo below from dividing by zero.
    if (Sprites.empty()) return;
    _time += fw::Time::deltaTime();
    if (_time < Speed) return;
    _time = 0.0f;
    // With three sprites the index runs 1, 2, 0, 1.
    _currentSprite = (_currentSprite + 1) % static_cast<int>(Sprites.size());
    const fw::SpritePtr& frame = Sprites[static_cast<size_t>(_currentSprite)];
    if (SpriteRenderer) SpriteRenderer->SetSprite(frame);
    if (Image) Image->SetSprite(frame);
}

void SpriteSheetEff::Inspect(fw::InspectWriter& out) const {
    out.Field("currentSprite", _currentSprite);
    out.Field("frames", static_cast<int>(Sprites.size()));
    out.Field("Speed", Speed);
}

}  // namespace fletchwold
