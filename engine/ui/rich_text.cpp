/*
 * Splits tagged text into runs of one style in a single scan from left to right, with a stack of
 * open tags. Parse collects characters in `pending` and, at each tag it recognises, hands them to
 * Append under the tags open so far before it changes the stack. StripTags goes through Parse too,
 * so both agree on what counts as a tag.
 */
#include "engine/ui/rich_text.h"

#include <cstdlib>

namespace fw {
namespace {

enum class TagKind { Color, Size, Bold };

struct OpenTag {
    TagKind kind;
    Color color;
    int size = 0;
};

bool ParseSize(const std::string& digits, int& out) {
    // The limit of three digits keeps the value below 1000 and within the range of atoi. Signs
    // fail the digit test, and zero is refused at the end.
    if (digits.empty() || digits.size() > 3) return false;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
    }
    out = std::atoi(digits.c_str());
    return out > 0;
}

/// Reads the inside of a start tag ("color=#FF0000", "size=32", "b"); false if it is not one.
bool ParseStartTag(const std::string& body, OpenTag& tag) {
    if (body == "b") {
        tag = {TagKind::Bold, {}, 0};
        return true;
    }
    // A search with rfind from position 0 can match only at the start, so this is a prefix test.
    if (body.rfind("color=", 0) == 0) {
        const std::string value = body.substr(6);
        tag = {TagKind::Color, {}, 0};
        return !value.empty() && value[0] == '#' && Color::FromHex(value.c_str(), tag.color);
    }
    if (body.rfind("size=", 0) == 0) {
        tag = {TagKind::Size, {}, 0};
        return ParseSize(body.substr(5), tag.size);
    }
    return false;
}

bool ParseEndTag(const std::string& body, TagKind& kind) {
    if (body == "/b")
        kind = TagKind::Bold;
    else if (body == "/color")
        kind = TagKind::Color;
    else if (body == "/size")
        kind = TagKind::Size;
    else
        return false;
    return true;
}

// The style is rebuilt from the whole stack each time, so closing an inner tag brings back the
// outer one's value with nothing to restore.
TextRun StyleOf(const std::vector<OpenTag>& open) {
    TextRun style;
    for (const OpenTag& tag : open) {  // later (inner) tags win
        switch (tag.kind) {
            case TagKind::Color:
                style.hasColor = true;
                style.color = tag.color;
                break;
            case TagKind::Size:
                style.size = tag.size;
                break;
            case TagKind::Bold:
                style.bold = true;
                break;
        }
    }
    return style;
}

void Append(std::vector<TextRun>& runs, const std::vector<OpenTag>& open, const std::string& text) {
    if (text.empty()) return;
    TextRun run = StyleOf(open);
    // Tags around nothing leave no seam: "a<b></b>c" gives one run, "ac".
    if (!runs.empty() && runs.back().SameStyle(run)) {
        runs.back().text += text;
        return;
    }
    run.text = text;
    runs.push_back(std::move(run));
}

}  // namespace

std::vector<TextRun> RichText::Parse(const std::string& text) {
    std::vector<TextRun> runs;
    std::vector<OpenTag> open;
    std::string pending;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        const size_t close = text.find('>', i + 1);
        const size_t nextOpen = text.find('<', i + 1);
        // With another '<' before the next '>', this one cannot start a tag. Only this character
        // becomes text and the scan goes on behind it, so in "a < <b>x</b>" the bold tag is still
        // found.
        if (close == std::string::npos || (nextOpen != std::string::npos && nextOpen < close)) {
            pending += text[i++];  // a lone '<'
            continue;
        }
        const std::string body = text.substr(i + 1, close - i - 1);
        OpenTag tag{};
        TagKind endKind{};
        if (ParseStartTag(body, tag)) {
            // The pending text was written before this tag, so it is flushed before the tag joins
            // the stack.
            Append(runs, open, pending);
            pending.clear();
            open.push_back(tag);
        } else if (ParseEndTag(body, endKind)) {
            // Searches from the innermost tag outwards, and crossed tags are allowed: in
            // "<b><size=20>x</b>y" the bold ends while y keeps size 20.
            auto it = open.rbegin();
            while (it != open.rend() && it->kind != endKind) ++it;
            if (it == open.rend()) {
                pending += text.substr(i, close - i + 1);  // nothing to close: shown as written
            } else {
                Append(runs, open, pending);
                pending.clear();
                // The base of a reverse iterator points one past its element, so one more step
                // gives the forward iterator to the matched tag itself.
                open.erase(std::next(it).base());
            }
        } else {
            pending += text.substr(i, close - i + 1);
        }
        i = close + 1;
    }
    // Text after the last tag is still waiting here.
    Append(runs, open, pending);
    return runs;
}

std::string RichText::StripTags(const std::string& text) {
    std::string plain;
    for (const TextRun& run : Parse(text)) plain += run.text;
    return plain;
}

}  // namespace fw
