/*
 * Collects SVG text as shapes are drawn. Gradient calls write to defs_ and return a reference to
 * be used as a Paint fill, while shapes and groups append to body_, so later calls paint over
 * earlier ones. str puts the two together under one root element. Groups are not tracked, so each
 * beginGroup needs its endGroup before str is called.
 */
#include "tools/art_gen/svg_document.h"

#include <algorithm>

#include "tools/art_gen/svg_number.h"

namespace fw::tools {

namespace {
// Starts with a space so that calls can be chained straight after a tag name.
std::string attr(const char* name, double v) { return std::string(" ") + name + "=\"" + svgNumber(v) + "\""; }

std::string stopsXml(const std::vector<GradientStop>& stops) {
    std::string xml;
    for (const GradientStop& s : stops) {
        xml += "<stop offset=\"" + svgNumber(s.offset) + "\" stop-color=\"" + s.colour + "\"";
        // The rasterizer drops a gradient whose first stop is fully clear, so clear stops are written as
        // the faintest visible-to-nobody opacity instead.
        if (s.opacity < 1.0) xml += attr("stop-opacity", std::max(s.opacity, 0.01));
        xml += "/>";
    }
    return xml;
}
}  // namespace

std::string SvgDocument::linearGradient(double x1, double y1, double x2, double y2,
                                        const std::vector<GradientStop>& stops) {
    // Both gradient kinds draw from one counter, giving g0, g1 and so on, so ids don't clash
    // within a document. In another document the same reference would name a different gradient or
    // none.
    const std::string id = "g" + std::to_string(nextGradient_++);
    defs_ += "<linearGradient id=\"" + id + "\"" + attr("x1", x1) + attr("y1", y1) + attr("x2", x2) +
             attr("y2", y2) + ">" + stopsXml(stops) + "</linearGradient>\n";
    return "url(#" + id + ")";
}

std::string SvgDocument::radialGradient(double cx, double cy, double r,
                                        const std::vector<GradientStop>& stops) {
    const std::string id = "g" + std::to_string(nextGradient_++);
    defs_ += "<radialGradient id=\"" + id + "\"" + attr("cx", cx) + attr("cy", cy) + attr("r", r) +
             attr("fx", cx) + attr("fy", cy) + ">" + stopsXml(stops) + "</radialGradient>\n";
    return "url(#" + id + ")";
}

void SvgDocument::shape(const std::string& tag, const std::string& geometry, const Paint& paint) {
    body_ += "<" + tag + geometry + " fill=\"" + paint.fill + "\"";
    // Without both an ink and a width the stroke is left out, which SVG takes as none. Round caps
    // reach half the width past a line's ends: 3 px for a width of 6.
    if (paint.stroke != "none" && paint.strokeWidth > 0.0) {
        body_ += " stroke=\"" + paint.stroke + "\"" + attr("stroke-width", paint.strokeWidth) +
                 " stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    }
    // Applies to fill and stroke together, so the fill's edge doesn't show through the stroke.
    if (paint.opacity < 1.0) body_ += attr("opacity", paint.opacity);
    body_ += "/>\n";
}

void SvgDocument::path(const std::string& d, const Paint& paint) { shape("path", " d=\"" + d + "\"", paint); }

void SvgDocument::rect(double x, double y, double w, double h, double radius, const Paint& paint) {
    std::string g = attr("x", x) + attr("y", y) + attr("width", w) + attr("height", h);
    if (radius > 0.0) g += attr("rx", radius) + attr("ry", radius);
    shape("rect", g, paint);
}

void SvgDocument::circle(double cx, double cy, double r, const Paint& paint) {
    shape("circle", attr("cx", cx) + attr("cy", cy) + attr("r", r), paint);
}

void SvgDocument::ellipse(double cx, double cy, double rx, double ry, const Paint& paint) {
    shape("ellipse", attr("cx", cx) + attr("cy", cy) + attr("rx", rx) + attr("ry", ry), paint);
}

void SvgDocument::polygon(const std::vector<std::pair<double, double>>& points, const Paint& paint) {
    std::string list;
    for (const auto& [x, y] : points) list += (list.empty() ? "" : " ") + svgNumber(x) + "," + svgNumber(y);
    shape("polygon", " points=\"" + list + "\"", paint);
}

void SvgDocument::line(double x1, double y1, double x2, double y2, const Paint& paint) {
    shape("line", attr("x1", x1) + attr("y1", y1) + attr("x2", x2) + attr("y2", y2), paint);
}

// Shapes drawn until endGroup take this transform, inside that of any enclosing group. The opacity
// is applied to the finished group, so overlapping shapes in it don't show through one another.
void SvgDocument::beginGroup(const std::string& transform, double opacity) {
    body_ += "<g";
    if (!transform.empty()) body_ += " transform=\"" + transform + "\"";
    if (opacity < 1.0) body_ += attr("opacity", opacity);
    body_ += ">\n";
}

void SvgDocument::endGroup() { body_ += "</g>\n"; }

std::string SvgDocument::str() const {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width_) +
                      "\" height=\"" + std::to_string(height_) + "\" viewBox=\"0 0 " +
                      std::to_string(width_) + " " + std::to_string(height_) + "\">\n";
    if (!defs_.empty()) svg += "<defs>\n" + defs_ + "</defs>\n";
    return svg + body_ + "</svg>\n";
}

}  // namespace fw::tools
