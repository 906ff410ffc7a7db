#pragma once
#include <cstdint>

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
};

}  // namespace fletchwold
