#include "engine/render/sprite_texture.h"

#include <utility>

namespace fw {

SpriteTexture SpriteTexture::Made(std::shared_ptr<Texture> texture) {
    SpriteTexture made;
    if (texture) made.slot_ = std::make_shared<Slot>(Slot{std::move(texture), nullptr});
    return made;
}

SpriteTexture SpriteTexture::Deferred(Maker make) {
    SpriteTexture deferred;
    deferred.slot_ = std::make_shared<Slot>(Slot{nullptr, std::move(make)});
    return deferred;
}

Texture* SpriteTexture::get() const {
    if (!slot_) return nullptr;
    if (slot_->make) {
        // Taken out first: a maker runs once, even if it makes nothing.
        Maker make = std::move(slot_->make);
        slot_->make = nullptr;
        slot_->texture = make();
    }
    return slot_->texture.get();
}

bool SpriteTexture::pending() const { return slot_ && slot_->make; }

void SpriteTexture::Fulfil(std::shared_ptr<Texture> texture) const {
    if (!pending()) return;
    slot_->make = nullptr;
    slot_->texture = std::move(texture);
}

}  // namespace fw
