#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/art_gen/paint.h"

namespace fw::tools {

struct GradientStop {
    double offset;
    std::string colour;
    double opacity = 1.0;
};

// One self-contained SVG sprite, limited to what the game's rasterizer draws: basic shapes and paths,
// solid and gradient paint, group transforms and opacity. Coordinates are pixels, y pointing down.
class SvgDocument {
  public:
    SvgDocument(int width, int height) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // Gradients span the shape's bounding box (0..1); each returns the paint to use as a fill.
    std::string linearGradient(double x1, double y1, double x2, double y2,
                               const std::vector<GradientStop>& stops);
    std::string radialGradient(double cx, double cy, double r, const std::vector<GradientStop>& stops);

    void path(const std::string& d, const Paint& paint);
    void rect(double x, double y, double w, double h, double radius, const Paint& paint);
    void circle(double cx, double cy, double r, const Paint& paint);
    void ellipse(double cx, double cy, double rx, double ry, const Paint& paint);
    void polygon(const std::vector<std::pair<double, double>>& points, const Paint& paint);
    void line(double x1, double y1, double x2, double y2, const Paint& paint);

    void beginGroup(const std::string& transform, double opacity = 1.0);
    void endGroup();

    std::string str() const;

  private:
    void shape(const std::string& tag, const std::string& geometry, const Paint& paint);

    int width_;
    int height_;
    int nextGradient_ = 0;
    std::string defs_;
    std::string body_;
};

}  // namespace fw::tools
