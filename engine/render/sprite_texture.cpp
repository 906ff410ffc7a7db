/*
 * Makes textures on demand and lets the shared cache take them back. Copies share one slot, which
 * moves from waiting to be made, to held and tracked, to released and waiting again. Either a draw
 * through get or a result passed to Fulfil fills it, whichever comes first.
 */
#include "engine/render/sprite_texture.h"

#include <utility>

#include "engine/app/stopwatch.h"
#include "engine/app/time.h"

namespace fw {

namespace {
// The cast comes first so the product is computed in size_t; 1024 x 1024 gives 4194304 bytes.
size_t BytesOf(const Texture& texture) { return static_cast<size_t>(texture.width()) * texture.height() * 4; }
}  // namespace

// The cache's release callback holds a raw pointer to this slot, so the entry has to go before the
// slot does.
SpriteTexture::Slot::~Slot() {
    if (cached) TextureCache::Shared().Forget(*cached);
}

void SpriteTexture::Slot::Keep(std::shared_ptr<Texture> made, double makeSeconds) {
    texture = std::move(made);
    released = false;
    if (texture && remake) {
        drawnIn = TextureCache::drawing();
        cached = TextureCache::Shared().Track(
            BytesOf(*texture), makeSeconds, [this] { Release(); }, Time::unscaledTime(), Time::frameCount());
    }
}

void SpriteTexture::Slot::Release() {
    // Clearing the handle also keeps the destructor from forgetting an entry that is already
    // erased.
    cached.reset();  // the cache has let go of the entry already
    texture.reset();
    toMake = static_cast<bool>(remake);
    released = true;
    requeued = false;
    requeuedThisFrame = false;
}

void SpriteTexture::Slot::HandBack(bool thisFrame) {
    // After a release, a call with false and then one with true both go through, since the second
    // is more urgent; after one with true, nothing more passes until the next release.
    if (!released || !requeue || (requeued && (requeuedThisFrame || !thisFrame))) return;
    requeued = true;
    requeuedThisFrame = thisFrame;
    requeue(thisFrame);
}

SpriteTexture SpriteTexture::Made(std::shared_ptr<Texture> texture) {
    SpriteTexture made;
    if (texture) {
        made.slot_ = std::make_shared<Slot>();
        made.slot_->texture = std::move(texture);
    }
    return made;
}

SpriteTexture SpriteTexture::Deferred(Maker make, Requeue requeue) {
    SpriteTexture deferred;
    deferred.slot_ = std::make_shared<Slot>();
    deferred.slot_->toMake = static_cast<bool>(make);
    deferred.slot_->remake = std::move(make);
    deferred.slot_->requeue = std::move(requeue);
    return deferred;
}

Texture* SpriteTexture::get() const {
    if (!slot_) return nullptr;
    if (slot_->toMake) {
        // Cleared first: a maker runs once, even if it makes nothing.
        slot_->toMake = false;
        // A released one counts whether or not it was handed to the warm-up: this draw came first.
        const bool released = slot_->released;
        const Stopwatch making;
        std::shared_ptr<Texture> made = slot_->remake();
        const double seconds = making.seconds();
        slot_->Keep(std::move(made), seconds);
        if (released) TextureCache::Shared().NoteRemadeOnDraw(seconds);
    } else if (slot_->cached && slot_->drawnIn != TextureCache::drawing()) {
        slot_->drawnIn = TextureCache::drawing();
        TextureCache::Shared().Touch(*slot_->cached, Time::unscaledTime(), Time::frameCount());
    }
    return slot_->texture.get();
}

bool SpriteTexture::pending() const { return slot_ && slot_->toMake; }

void SpriteTexture::Fulfil(std::shared_ptr<Texture> texture, double makeSeconds) const {
    // If a draw made the texture first, the late result is dropped and the tracked one stays.
    if (!pending()) return;
    slot_->toMake = false;
    slot_->Keep(std::move(texture), makeSeconds);
}

void SpriteTexture::Prepare() const {
    if (slot_) slot_->HandBack(false);
}

void SpriteTexture::PrepareToDraw() const {
    if (slot_) slot_->HandBack(true);
}

}  // namespace fw
