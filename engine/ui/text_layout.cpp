/*
 * Breaks styled runs into measured lines. Build cuts each run into words, stretches of spaces and
 * line breaks, and feeds them in text order to a LineBuilder, which holds spaces back until it
 * knows whether a word follows them on the same line. Finish closes the last line and moves the
 * result out, so it is called once, at the end.
 */
#include "engine/ui/text_layout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/font_cache.h"

namespace fw {
namespace {

// Measures `text` in the font of `style`, whose own text is ignored. A missing font or a failed
// measurement counts as width 0, so the layout carries on.
float MeasureWidth(const TextRun& style, const std::string& text) {
    TTF_Font* font = FontCache::Get(style.size, style.bold);
    int w = 0, h = 0;
    if (font == nullptr || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

class LineBuilder {
  public:
    LineBuilder(float maxWidth, float lineSpacing, int basePixelSize)
        : maxWidth_(maxWidth), lineSpacing_(lineSpacing), basePixelSize_(basePixelSize) {}

    void AddWord(const TextRun& style, const std::string& word) {
        const float w = MeasureWidth(style, word);
        // With a limit of 100, 60 used and a space of 5, a word of 35 still fits and one of 40
        // wraps. Without the hasWord_ test, a word wider than the limit would leave an empty line
        // before it.
        if (maxWidth_ > 0.0f && hasWord_ && x_ + pendingSpace_ + w > maxWidth_) EndLine();
        // Indentation at the start of the text or after '\n' is kept; spaces at a wrap are
        // dropped.
        if (hasWord_ || !wrapped_) {
            // Spaces held back are drawn only when a word follows on the same line.
            for (const auto& [spaceStyle, spaces] : pendingSpaces_)
                Put(spaceStyle, spaces, MeasureWidth(spaceStyle, spaces));
        }
        pendingSpaces_.clear();
        pendingSpace_ = 0.0f;
        Put(style, word, w);
        hasWord_ = true;
    }
    void AddSpaces(const TextRun& style, const std::string& spaces) {
        // Kept with their style, since font and size decide how wide spaces are.
        pendingSpaces_.emplace_back(style, spaces);
        pendingSpace_ += MeasureWidth(style, spaces);
    }
    void Break() {
        pendingSpaces_.clear();
        pendingSpace_ = 0.0f;
        EndLine();
        // Must follow EndLine, which marks the next line as wrapped.
        wrapped_ = false;
    }
    std::vector<TextLayout::Line> Finish() {
        // Closes a line even when it is empty, so empty text gives one line and a final '\n' adds
        // one.
        EndLine();
        return std::move(lines_);
    }

  private:
    void Put(const TextRun& style, const std::string& text, float width) {
        // Neighbouring pieces of the same style share a segment, whose width is the sum of theirs.
        if (!line_.segments.empty() && line_.segments.back().style.SameStyle(style)) {
            line_.segments.back().style.text += text;
            line_.segments.back().width += width;
        } else {
            TextRun run = style;
            run.text = text;
            line_.segments.push_back({run, x_, width});
        }
        x_ += width;
        TTF_Font* font = FontCache::Get(style.size, style.bold);
        if (font != nullptr) {
            // The largest ascent and height among the styles on the line win.
            line_.ascent = std::max(line_.ascent, static_cast<float>(TTF_FontAscent(font)));
            line_.height = std::max(line_.height, TTF_FontLineSkip(font) * lineSpacing_);
        }
    }
    void EndLine() {
        if (line_.segments.empty()) {  // an empty line is as tall as the base font
            if (TTF_Font* font = FontCache::Get(basePixelSize_, false)) {
                line_.ascent = static_cast<float>(TTF_FontAscent(font));
                line_.height = TTF_FontLineSkip(font) * lineSpacing_;
            }
        }
        line_.width = x_;
        lines_.push_back(std::move(line_));
        // Moving leaves the plain numbers behind, so without this the next line would start with
        // the old ascent and height.
        line_ = {};
        x_ = 0.0f;
        hasWord_ = false;
        wrapped_ = true;
    }

    float maxWidth_;
    float lineSpacing_;
    int basePixelSize_;
    std::vector<TextLayout::Line> lines_;
    TextLayout::Line line_;
    float x_ = 0.0f;
    bool hasWord_ = false;
    bool wrapped_ = false;  // the current line began by wrapping, so leading spaces are dropped
    std::vector<std::pair<TextRun, std::string>> pendingSpaces_;
    float pendingSpace_ = 0.0f;
};

}  // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, int basePixelSize, float pixelsPerUnit,
                             float maxWidth, float lineSpacing) {
    LineBuilder builder(maxWidth, lineSpacing, basePixelSize);
    for (const TextRun& run : runs) {
        TextRun style = run;
        style.text.clear();
        // A run size of 20 at 1.5 pixels per unit becomes 30; the base size is in pixels already
        // and isn't scaled again.
        style.size = run.size > 0 ? std::max(1, static_cast<int>(std::lround(run.size * pixelsPerUnit)))
                                  : basePixelSize;
        size_t i = 0;
        while (i < run.text.size()) {
            const char c = run.text[i];
            if (c == '\n') {
                builder.Break();
                ++i;
                continue;
            }
            // Only ' ' counts as a space, so a tab is part of a word. Both separators are ASCII,
            // so the byte scan never splits a UTF-8 character.
            const bool space = c == ' ';
            size_t end = i;
            while (end < run.text.size() && run.text[end] != '\n' && (run.text[end] == ' ') == space) ++end;
            const std::string piece = run.text.substr(i, end - i);
            if (space)
                builder.AddSpaces(style, piece);
            else
                builder.AddWord(style, piece);
            i = end;
        }
    }
    TextLayout layout;
    layout.lines_ = builder.Finish();
    return layout;
}

float TextLayout::width() const {
    float w = 0.0f;
    for (const Line& line : lines_) w = std::max(w, line.width);
    return w;
}

// Line spacing is already part of each line's height.
float TextLayout::height() const {
    float h = 0.0f;
    for (const Line& line : lines_) h += line.height;
    return h;
}

}  // namespace fw
