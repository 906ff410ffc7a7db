#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fletchwold {

/// Local date and time written as "YYYY-MM-DDTHH:MM:SS" (the `--clock` flag, the driver's `clock`
/// command and its answers), converted to and from tick counts (100 ns since 0001-01-01 00:00:00,
/// proleptic Gregorian, see fw::Clock).
class IsoDateTime {
  public:
    /// Ticks of the written date and time; none unless the text has exactly that form and names a real
    /// moment (years 0001 to 9999, month days by the calendar, leap years included, seconds 00 to 59).
    static std::optional<int64_t> ParseTicks(std::string_view text);
    /// The tick count as "YYYY-MM-DDTHH:MM:SS" (sub-second ticks dropped).
    static std::string FormatTicks(int64_t ticks);
};

}  // namespace fletchwold
