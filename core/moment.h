#pragma once
#include <cstdint>
#include <optional>

namespace fletchwold {

/// The two ways the saved game stores a point in time, both in 100-nanosecond ticks since
/// 0001-01-01 00:00:00, read through fw::Clock::Current():
/// - a local tick count: the local wall-clock date and time, no flags;
/// - a tagged UTC tick count: the UTC instant's ticks with bit 63 set and bit 62 clear, so the stored
///   signed value is negative. Special values (0, -1) are the caller's to test before decoding.
class Moment {
  public:
    /// Now, as a local tick count.
    static int64_t LocalNow();
    /// Now, as a tagged UTC tick count.
    static int64_t TaggedNow();
    /// A local tick count as a tagged UTC tick count.
    static int64_t EncodeTagged(int64_t localTicks);
    /// A tagged UTC tick count (top two bits masked off, whatever they hold) as a local tick count.
    static int64_t DecodeTagged(int64_t tagged);
    /// DecodeTagged, or nothing when the masked ticks lie past the last instant of year 9999 (no
    /// calendar date). A plain tick count without the tag decodes as itself.
    static std::optional<int64_t> TryDecodeTagged(int64_t tagged);

    /// The ticks of 9999-12-31 23:59:59.9999999, the last instant a moment can name.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
};

}  // namespace fletchwold
