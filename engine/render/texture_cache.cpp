#include "engine/render/texture_cache.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace fw {

TextureCache& TextureCache::Shared() {
    static TextureCache* const shared = new TextureCache();  // NOLINT: outlives every static texture
    return *shared;
}

TextureCache::Handle TextureCache::Track(size_t bytes, double makeSeconds, Release release, double now,
                                         uint64_t frame) {
    trackedBytes_ += bytes;
    return entries_.insert(entries_.end(), Entry{bytes, makeSeconds, now, frame, std::move(release)});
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
    Handle idleEnd = entries_.begin();
    for (; idleEnd != entries_.end(); ++idleEnd) {
        if (idleEnd->lastFrame == frame || now - idleEnd->lastDrawn < settings_.idleSeconds) break;
        idleBytes += idleEnd->bytes;
    }
    if (idleBytes <= settings_.idleBudgetBytes) return 0;
    std::vector<Handle> idle;
    for (Handle entry = entries_.begin(); entry != idleEnd; ++entry) idle.push_back(entry);
    // The list is in drawing order; among those last drawn in the same frame (one screen's pictures) the
    // quickest to make go first.
    std::stable_sort(idle.begin(), idle.end(), [](Handle a, Handle b) {
        return a->lastFrame != b->lastFrame ? a->lastFrame < b->lastFrame : a->makeSeconds < b->makeSeconds;
    });
    size_t released = 0;
    for (size_t next = 0; idleBytes > settings_.idleBudgetBytes; ++next) {
        Entry entry = std::move(*idle[next]);
        entries_.erase(idle[next]);
        trackedBytes_ -= entry.bytes;
        idleBytes -= entry.bytes;
        released += entry.bytes;
        entry.release();
    }
    return released;
}

void TextureCache::NoteRemadeOnDraw(double seconds) {
    for (Remakes* tally : {&remadeOnDraw_, &remadeOnDrawSoFar_}) {
        ++tally->count;
        tally->seconds += seconds;
    }
}

TextureCache::Remakes TextureCache::TakeRemadeOnDraw() { return std::exchange(remadeOnDraw_, Remakes{}); }

}  // namespace fw
