#pragma once

namespace fw {

/// A picture uploaded to a renderer. Created and owned by a Renderer backend (shared by the sprites cut
/// from it); only the renderer that made it can draw it.
class Texture {
  public:
    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }

  protected:
    Texture(int width, int height) : width_(width), height_(height) {}

  private:
    int width_;
    int height_;
};

}  // namespace fw
