/*
 * Converts object paths between text and segments: Parse cuts the text at each '/' and has
 * ReadSegment split off an optional "@N", and ToString joins the segments again.
 */
#include "app/driver/object_path.h"

#include <charconv>

namespace fletchwold {
namespace {

/// Splits "Name@N" into its name and N; a name without an all-digit suffix after its last '@' is taken
/// as written. False when the suffix does not fit a size_t or leaves no name.
bool ReadSegment(std::string_view text, ObjectPath::Segment& segment) {
    const size_t at = text.rfind('@');
    // Without the npos test, at + 1 would wrap to 0 and a plain name such as "123" would be read
    // as an index.
    const std::string_view digits = at == std::string_view::npos ? std::string_view{} : text.substr(at + 1);
    // Only the last '@' counts: "A@1@2" is the name "A@1" with N = 2, while "Tab@home" and "Tab@"
    // stay whole names.
    const bool indexed = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (!indexed) {
        segment.name = std::string(text);
        return !text.empty();
    }
    size_t nth = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), nth);
    if (error != std::errc() || end != digits.data() + digits.size() || at == 0) return false;
    segment.name = std::string(text.substr(0, at));
    segment.nth = nth;
    return true;
}

}  // namespace

std::optional<ObjectPath> ObjectPath::Parse(std::string_view text) {
    ObjectPath path;
    size_t start = 0;
    while (true) {
        const size_t slash = text.find('/', start);
        const std::string_view part =
            text.substr(start, slash == std::string_view::npos ? slash : slash - start);
        Segment segment;
        // One bad segment rejects the whole path. Empty parts are bad, so "", "A//B" and "A/" all
        // fail, and a parsed path has at least one segment.
        if (!ReadSegment(part, segment)) return std::nullopt;
        path.segments_.push_back(std::move(segment));
        if (slash == std::string_view::npos) return path;
        start = slash + 1;
    }
}

std::vector<std::string> ObjectPath::names() const {
    std::vector<std::string> names;
    for (const Segment& segment : segments_) names.push_back(segment.name);
    return names;
}

std::string ObjectPath::ToString() const {
    std::string out;
    for (const Segment& segment : segments_) {
        // Parsed names are never empty, so an empty result means the first segment. N is printed
        // as a number: "A@07" comes back as "A@7".
        if (!out.empty()) out += '/';
        out += segment.name;
        if (segment.nth) out += '@' + std::to_string(*segment.nth);
    }
    return out;
}

}  // namespace fletchwold
