#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string>

namespace fw::tools {

// Flows pictures left to right in rows across the sheet, under labelled sections.
class SheetLayout {
  public:
    SheetLayout(SDL_Renderer* renderer, TTF_Font* titleFont, TTF_Font* captionFont, int width)
        : renderer_(renderer), titleFont_(titleFont), captionFont_(captionFont), width_(width) {}

    void section(const std::string& title);
    // Reserves a w x h cell (wrapping to a new row when needed) and returns its top-left corner.
    SDL_Point cell(int w, int h);
    // Draws a texture into the next cell, shrunk to fit `maxHeight` (never enlarged), with a caption.
    SDL_Rect place(SDL_Texture* texture, int w, int h, int maxHeight, const std::string& caption = "");
    void newRow();
    void text(const std::string& s, int x, int y, SDL_Color colour, bool title = false);
    int bottom() const { return y_ + rowHeight_; }

  private:
    static constexpr int kGap = 12;
    static constexpr int kMargin = 24;

    SDL_Renderer* renderer_;
    TTF_Font* titleFont_;
    TTF_Font* captionFont_;
    int width_;
    int x_ = kMargin;
    int y_ = kMargin;
    int rowHeight_ = 0;
};

}  // namespace fw::tools
