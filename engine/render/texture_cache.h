#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>

namespace fw {

/// Keeps the textures of screens not shown for a while within a byte budget. Every texture that can be
/// made again (a catalogued picture, whose file stays known) is tracked with its size, how long it took to
/// make and when it was last drawn; at the end of a frame, once the textures not drawn for `idleSeconds`
/// add up to more than `idleBudgetBytes`, the quickest of them to make again are released until the rest
/// fit (the least recently drawn first among equals). The budget so keeps the slow ones: one picture
/// cannot be made in parts, so a screen coming back with its sky released would stall the frame that
/// needs it for as long as the sky takes. A texture drawn in the current frame is never released. What
/// happens to a released texture is its owner's business (a sprite's goes back to being made on demand).
/// Times are whatever clock the caller passes, so the policy runs on a fake one in tests. Main thread only.
class TextureCache {
  public:
    struct Settings {
        /// Bytes of idle textures kept: enough for a dialog's pictures, so one reopened soon after a
        /// battle needs nothing made again.
        size_t idleBudgetBytes = size_t{4} << 20;
        /// Seconds without a draw after which a texture counts as idle: longer than a scene change, so
        /// the pictures of the screen being left are not released while the next one loads.
        double idleSeconds = 10.0;
    };
    /// Lets a texture go; called by Trim, after which the entry is gone (no Forget for it).
    using Release = std::function<void()>;

  private:
    struct Entry {
        size_t bytes;
        double makeSeconds;
        double lastDrawn;
        uint64_t lastFrame;
        Release release;
    };

  public:
    /// A tracked texture's place in the cache; valid until Forget or its release.
    using Handle = std::list<Entry>::iterator;

    TextureCache() = default;
    explicit TextureCache(const Settings& settings) : settings_(settings) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The cache the sprites' textures share. Never destroyed, so textures let go at exit can still
    /// forget themselves.
    static TextureCache& Shared();

    /// Starts a frame's drawing: a texture asked for many times in one drawing (a sliced sprite asks per
    /// vertex) records one draw, by comparing this cheap count.
    static void BeginDrawing() { ++drawing_; }
    static uint64_t drawing() { return drawing_; }

    const Settings& settings() const { return settings_; }
    void Configure(const Settings& settings) { settings_ = settings; }

    /// Starts tracking a texture just made, which took `makeSeconds`, counted as drawn at `now` in `frame`.
    Handle Track(size_t bytes, double makeSeconds, Release release, double now, uint64_t frame);
    /// Records a draw.
    void Touch(Handle handle, double now, uint64_t frame);
    /// Stops tracking (the texture went by other means).
    void Forget(Handle handle);
    /// Releases the idle textures quickest to make again beyond the budget; the bytes released.
    size_t Trim(double now, uint64_t frame);

    /// Counts a released texture made again by a draw, which waited `seconds` for it: its screen came
    /// back before the warm-up got to it.
    void NoteRemadeOnDraw(double seconds);
    struct Remakes {
        int count = 0;
        double seconds = 0.0;
    };
    /// The remakes on the draw since the last call.
    Remakes TakeRemadeOnDraw();
    /// Every remake on the draw since the start (the driver's `state` reports it).
    const Remakes& remadeOnDrawSoFar() const { return remadeOnDrawSoFar_; }

    size_t trackedCount() const { return entries_.size(); }
    size_t trackedBytes() const { return trackedBytes_; }

  private:
    Settings settings_;
    /// Least recently drawn first.
    std::list<Entry> entries_;
    size_t trackedBytes_ = 0;
    Remakes remadeOnDraw_;
    Remakes remadeOnDrawSoFar_;
    static inline uint64_t drawing_ = 1;
};

}  // namespace fw
