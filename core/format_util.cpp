/*
 * Turns durations and amounts into short display text. Durations are split by division into their
 * parts, and in the countdown form the largest non-zero part picks the layout. Amounts are either
 * grouped with commas as integers or scaled to a unit as a float, cut to one decimal and written
 * without an exponent; the high-score form chooses between the two.
 */
#include "core/format_util.h"

#include <cmath>

#include "core/float_text.h"

namespace fletchwold {
namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;

// Clock fields are at least two characters wide; a negative seconds value keeps its sign unpadded.
std::string PadTwo(int64_t value) {
    std::string text = std::to_string(value);
    if (text.size() == 1) text.insert(0, "0");
    return text;
}

}  // namespace

std::string FormatUtil::FormatTime(int64_t timeSecond, bool isOnlineRW) {
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = timeSecond;
    // A part is split off only when it fills at least one whole unit, so a negative duration
    // passes all three tests untouched: -5 ends as "00:-5" in the short form.
    if (timeSecond >= kSecondsPerDay) {
        days = timeSecond / kSecondsPerDay;
        seconds = timeSecond % kSecondsPerDay;
    }
    if (seconds >= kSecondsPerHour) {
        hours = seconds / kSecondsPerHour;
        seconds %= kSecondsPerHour;
    }
    if (seconds >= kSecondsPerMinute) {
        minutes = seconds / kSecondsPerMinute;
        seconds %= kSecondsPerMinute;
    }

    // From one day on the flag has no effect and minutes and seconds are dropped: 93784 s is 1 day
    // and 7384 s, shown as "1D 2H".
    if (days >= 1) return std::to_string(days) + "D " + std::to_string(hours) + "H";
    const std::string secondText = PadTwo(seconds);
    const std::string minuteText = PadTwo(minutes);
    const std::string hourText = PadTwo(hours);
    if (hours == 0 && minutes == 0) return (isOnlineRW ? "00:00:" : "00:") + secondText;
    if (hours == 0) return (isOnlineRW ? "00:" : "") + minuteText + ":" + secondText;
    if (isOnlineRW) return hourText + ":" + minuteText + ":" + secondText;
    return hourText + "H " + minuteText + "M";
}

std::string FormatUtil::FormatTimeDetail(int64_t timeSecond) {
    const int64_t hours = timeSecond / kSecondsPerHour;
    const int64_t rest = timeSecond % kSecondsPerHour;
    return PadTwo(hours) + ":" + PadTwo(rest / kSecondsPerMinute) + ":" + PadTwo(rest % kSecondsPerMinute);
}

std::string FormatUtil::FormatMoney(int64_t money) {
    // A negative amount meets none of the thresholds below and stays without a unit.
    float x = static_cast<float>(money);
    const char* unit = "";
    if (x >= 1e12f) {
        x /= 1e12f;
        unit = "T";
    } else if (x >= 1e9f) {
        x /= 1e9f;
        unit = "B";
    } else if (money >= 1'000'000) {
        x /= 1e6f;
        unit = "M";
    } else if (money >= 1'000) {
        x /= 1e3f;
        unit = "K";
    }
    // Fixed writes the shortest digits, so a whole result has no decimal: 2000 gives "2K", not
    // "2.0K".
    return FloatText::Fixed(Floor2(x)) + unit;
}

std::string FormatUtil::FormatMoneyDetail(int64_t money) {
    const std::string digits = std::to_string(money < 0 ? 0 : money);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come, so groups line up from the right: 1234567 gets its
        // commas at i = 1 and i = 4. The i > 0 test keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string FormatUtil::FormatHighScore(int64_t score) {
    // The switch falls between 9999, shown as "9,999", and 10000, shown as "10K".
    return score > 9999 ? FormatMoney(score) : FormatMoneyDetail(score);
}

float FormatUtil::Floor2(float f) { return std::floor(f * 10.0f) / 10.0f; }

}  // namespace fletchwold
