#pragma once

#include <string>

namespace fw::tools {

// Builds the "d" attribute of an SVG path in absolute coordinates.
class PathBuilder {
  public:
    PathBuilder& moveTo(double x, double y);
    PathBuilder& lineTo(double x, double y);
    PathBuilder& quadTo(double cx, double cy, double x, double y);
    PathBuilder& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    PathBuilder& arcTo(double rx, double ry, double rotation, bool large, bool sweep, double x, double y);
    PathBuilder& close();
    const std::string& str() const { return d_; }

  private:
    PathBuilder& add(char command, std::initializer_list<double> values);
    std::string d_;
};

}  // namespace fw::tools
