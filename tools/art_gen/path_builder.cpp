/*
 * Turns chained drawing calls into SVG path text: each call goes through add, which appends to one
 * string, so call order is path order.
 */
#include "tools/art_gen/path_builder.h"

#include "tools/art_gen/svg_number.h"

namespace fw::tools {

// moveTo(24, 78) then lineTo(40, 22) gives "M 24 78 L 40 22"; close passes no values and adds a
// bare Z.
PathBuilder& PathBuilder::add(char command, std::initializer_list<double> values) {
    if (!d_.empty()) d_ += ' ';
    d_ += command;
    bool first = true;
    for (double v : values) {
        if (!first) d_ += ' ';
        d_ += svgNumber(v);
        first = false;
    }
    return *this;
}

PathBuilder& PathBuilder::moveTo(double x, double y) { return add('M', {x, y}); }
PathBuilder& PathBuilder::lineTo(double x, double y) { return add('L', {x, y}); }
PathBuilder& PathBuilder::quadTo(double cx, double cy, double x, double y) {
    return add('Q', {cx, cy, x, y});
}
PathBuilder& PathBuilder::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    return add('C', {c1x, c1y, c2x, c2y, x, y});
}
PathBuilder& PathBuilder::arcTo(double rx, double ry, double rotation, bool large, bool sweep, double x,
                                double y) {
    // SVG wants the two flags written as 1 or 0.
    return add('A', {rx, ry, rotation, large ? 1.0 : 0.0, sweep ? 1.0 : 0.0, x, y});
}
PathBuilder& PathBuilder::close() { return add('Z', {}); }

}  // namespace fw::tools
