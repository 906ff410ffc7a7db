/*
 * Flows items left to right and wraps them into rows below one another. A cursor and the tallest
 * height in the current row are the shared state: cell() advances them and newRow() folds them
 * into the next row's position.
 */
#include "tools/contact_sheet/sheet_layout.h"

#include <algorithm>

namespace fw::tools {

void SheetLayout::newRow() {
    // An untouched row is left alone, so repeated calls add no blank space.
    if (x_ == kMargin && rowHeight_ == 0) return;
    y_ += rowHeight_ + kGap;
    x_ = kMargin;
    rowHeight_ = 0;
}

void SheetLayout::section(const std::string& title) {
    newRow();
    y_ += kGap;
    text(title, kMargin, y_, {255, 236, 170, 255}, true);
    y_ += 34;
}

SDL_Point SheetLayout::cell(int w, int h) {
    // The second test lets an item wider than the sheet stay at the start of a row.
    if (x_ + w > width_ - kMargin && x_ > kMargin) newRow();
    const SDL_Point at{x_, y_};
    x_ += w + kGap;
    rowHeight_ = std::max(rowHeight_, h);
    return at;
}

SDL_Rect SheetLayout::place(SDL_Texture* texture, int w, int h, int maxHeight, const std::string& caption) {
    // Shrinks tall pictures but does not enlarge small ones.
    const double k = h > maxHeight ? double(maxHeight) / h : 1.0;
    const int dw = std::max(1, int(w * k)), dh = std::max(1, int(h * k));
    const int captionHeight = caption.empty() ? 0 : 16;
    // Allows about 7 pixels per caption byte, so long captions do not run into the next cell.
    const SDL_Point at = cell(std::max(dw, int(caption.size()) * 7), dh + captionHeight);
    const SDL_Rect dst{at.x, at.y, dw, dh};
    if (texture) SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    if (!caption.empty()) text(caption, at.x, at.y + dh + 1, {200, 208, 224, 255});
    return dst;
}

void SheetLayout::text(const std::string& s, int x, int y, SDL_Color colour, bool title) {
    TTF_Font* font = title ? titleFont_ : captionFont_;
    if (!font || s.empty()) return;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, s.c_str(), colour);
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const SDL_Rect dst{x, y, surface->w, surface->h};
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
}

}  // namespace fw::tools
