#include "engine/render/texture_cache.h"

#include <utility>

namespace fw {

TextureCache& TextureCache::Shared() {
    static TextureCache* const shared = new TextureCache();  // NOLINT: outlives every static texture
    return *shared;
}

TextureCache::Handle TextureCache::Track(size_t bytes, Release release, double now, uint64_t frame) {
    trackedBytes_ += bytes;
    return entries_.insert(entries_.end(), Entry{bytes, now, frame, std::move(release)});
}

void TextureCache::Touch(Handle handle, double now, uint64_t frame) {
    if (handle->lastFrame == frame) return;  // drawn already this frame: in place at the back
    handle->lastDrawn = now;
    handle->lastFrame = frame;
    entries_.splice(entries_.end(), entries_, handle);
}

void TextureCache::Forget(Handle handle) {
    trackedBytes_ -= handle->bytes;
    entries_.erase(handle);
}

size_t TextureCache::Trim(double now, uint64_t frame) {
    // The idle textures are the front of the list, the least recently drawn first.
    size_t idleBytes = 0;
    for (const Entry& entry : entries_) {
        if (entry.lastFrame == frame || now - entry.lastDrawn < settings_.idleSeconds) break;
        idleBytes += entry.bytes;
    }
    size_t released = 0;
    while (idleBytes > settings_.idleBudgetBytes) {
        Entry entry = std::move(entries_.front());
        entries_.pop_front();
        trackedBytes_ -= entry.bytes;
        idleBytes -= entry.bytes;
        released += entry.bytes;
        entry.release();
    }
    return released;
}

void TextureCache::NoteRemadeOnDraw(double seconds) {
    ++remadeOnDraw_.count;
    remadeOnDraw_.seconds += seconds;
}

TextureCache::Remakes TextureCache::TakeRemadeOnDraw() { return std::exchange(remadeOnDraw_, Remakes{}); }

}  // namespace fw
