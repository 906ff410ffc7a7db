#pragma once
#include <cstdint>
#include <string>

namespace fletchwold {

/// The short forms in which durations and amounts are shown on screen. Stateless; any input value
/// gives a text (negative durations keep their sign in the seconds part).
class FormatUtil {
  public:
    /// A duration in seconds as the countdown labels show it: "1D 5H", "02H 05M", "02:35", "00:45".
    /// With `isOnlineRW` the clock forms are written in full: "02:05:09", "00:02:35", "00:00:05".
    static std::string FormatTime(int64_t timeSecond, bool isOnlineRW);
    /// Hours (no day part), minutes and seconds as "hh:mm:ss": 100000 s gives "27:46:40".
    static std::string FormatTimeDetail(int64_t timeSecond);
    /// An amount abbreviated with K, M, B or T and cut (never rounded) to one decimal: 1999 gives "1.9K".
    static std::string FormatMoney(int64_t money);
    /// An amount with "," between groups of three digits; negative amounts show as "0".
    static std::string FormatMoneyDetail(int64_t money);
    /// `FormatMoney` above 9999, otherwise `FormatMoneyDetail`.
    static std::string FormatHighScore(int64_t score);
    /// `f` cut down (towards minus infinity) to one decimal place.
    static float Floor2(float f);
};

}  // namespace fletchwold
