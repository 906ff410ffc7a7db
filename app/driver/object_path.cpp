#include "app/driver/object_path.h"

namespace fletchwold {

std::optional<ObjectPath> ObjectPath::Parse(std::string_view text) {
    ObjectPath path;
    size_t start = 0;
    while (true) {
        const size_t slash = text.find('/', start);
        const std::string_view name =
            text.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (name.empty()) return std::nullopt;
        path.names_.emplace_back(name);
        if (slash == std::string_view::npos) return path;
        start = slash + 1;
    }
}

std::string ObjectPath::ToString() const {
    std::string out;
    for (const auto& name : names_) {
        if (!out.empty()) out += '/';
        out += name;
    }
    return out;
}

}  // namespace fletchwold
