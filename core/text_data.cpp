/*
 * Fills numbered placeholders in the game's texts with integers and copies everything else through
 * unchanged.
 */
#include "core/text_data.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace fletchwold {

std::string TextData::Format(const std::string& text, std::initializer_list<int64_t> values) {
    const std::vector<int64_t> arguments(values);
    std::string result;
    result.reserve(text.size());
    // One pass over the original text, so a value is never mistaken for a placeholder.
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '{') {
            size_t close = at + 1;
            while (close < text.size() && std::isdigit(static_cast<unsigned char>(text[close]))) ++close;
            // One to three digits count as an index, so from_chars cannot overflow; "{}" and
            // "{1000}" stay ordinary text.
            const bool isPlaceholder =
                close > at + 1 && close - at <= 4 && close < text.size() && text[close] == '}';
            // Starting one past the last argument makes anything that is not a placeholder fail
            // the test below. "{0}/{1}" with the single value 7 becomes "7/{1}".
            size_t index = arguments.size();
            if (isPlaceholder) std::from_chars(text.data() + at + 1, text.data() + close, index);
            if (index < arguments.size()) {
                result += std::to_string(arguments[index]);
                at = close + 1;
                continue;
            }
        }
        result += text[at++];
    }
    return result;
}

}  // namespace fletchwold
