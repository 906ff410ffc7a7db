#pragma once

#include <string>

namespace fw::tools {

// How a shape is filled and outlined. Colours are "#rrggbb" or a gradient's "url(#id)".
struct Paint {
    std::string fill = "none";
    std::string stroke = "none";
    double strokeWidth = 0.0;
    double opacity = 1.0;

    static Paint solid(const std::string& fill, double opacity = 1.0) { return {fill, "none", 0.0, opacity}; }
    static Paint outlined(const std::string& fill, const std::string& ink, double width) {
        return {fill, ink, width, 1.0};
    }
    static Paint line(const std::string& ink, double width, double opacity = 1.0) {
        return {"none", ink, width, opacity};
    }
};

}  // namespace fw::tools
