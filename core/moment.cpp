/*
 * Converts between the clock's local ticks and the tagged UTC form of the saved game, reading the
 * current clock on each call.
 */
#include "core/moment.h"

#include "engine/app/clock.h"

namespace fletchwold {
namespace {
constexpr uint64_t kLocalTag = uint64_t{1} << 63;
// Keeps the low 62 bits. kMaxTicks, about 3.16e18, is below 2^62, about 4.61e18, so no valid date
// loses a bit.
constexpr uint64_t kTickMask = (uint64_t{1} << 62) - 1;

int64_t TagUtc(int64_t utcTicks) {
    return static_cast<int64_t>((static_cast<uint64_t>(utcTicks) & kTickMask) | kLocalTag);
}
}  // namespace

int64_t Moment::LocalNow() { return fw::Clock::Current().LocalNowTicks(); }

int64_t Moment::TaggedNow() { return TagUtc(fw::Clock::Current().UtcNowTicks()); }

int64_t Moment::EncodeTagged(int64_t localTicks) {
    return TagUtc(fw::Clock::Current().LocalToUtc(localTicks));
}

std::optional<int64_t> Moment::TryDecodeTagged(int64_t tagged) {
    const auto utcTicks = static_cast<int64_t>(static_cast<uint64_t>(tagged) & kTickMask);
    // A stored -1 masks to 2^62 - 1 and yields nothing here, while 0 passes.
    if (utcTicks > kMaxTicks) return std::nullopt;
    return DecodeTagged(tagged);
}

int64_t Moment::DecodeTagged(int64_t tagged) {
    const auto utcTicks = static_cast<int64_t>(static_cast<uint64_t>(tagged) & kTickMask);
    return fw::Clock::Current().UtcToLocal(utcTicks);
}

}  // namespace fletchwold
