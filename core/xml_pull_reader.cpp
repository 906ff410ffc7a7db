/*
 * Walks XML text with one cursor, pos_, and reports tags one at a time. Names and plain values are
 * views into that text, while values that need decoding or joining are built in scratch_. A caller
 * starts with ReadRoot, moves through the content with NextTag, ReadText or SkipElement, and ends
 * with ReadEnd once the root has closed. open_ holds the names of the open elements: ReadTag
 * pushes, ReadEndTag checks and pops. A fault comes back as Token::Error or false, with its
 * message in error_.
 */
#include "core/xml_pull_reader.h"

#include "engine/app/utf8.h"

namespace fletchwold {
namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool EndsName(char c) { return IsSpace(c) || c == '/' || c == '>' || c == '='; }

// The code point of a character reference body ("#65", "#x41"); 0 when it is not one.
uint32_t CharacterReference(std::string_view body) {
    if (body.size() < 2 || body[0] != '#') {
        return 0;
    }
    const bool hex = body[1] == 'x';
    const size_t first = hex ? 2 : 1;
    // Eight digits are the most that fit: eight hex digits fill 32 bits exactly, so the sum below
    // cannot overflow.
    if (first == body.size() || body.size() - first > 8) {
        return 0;
    }
    uint32_t code = 0;
    for (size_t i = first; i < body.size(); ++i) {
        const char c = body[i];
        uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<uint32_t>(c - '0');
        } else if (hex && c >= 'a' && c <= 'f') {
            digit = static_cast<uint32_t>(c - 'a' + 10);
        } else if (hex && c >= 'A' && c <= 'F') {
            digit = static_cast<uint32_t>(c - 'A' + 10);
        } else {
            return 0;
        }
        // "#x41" runs 4, then 4 * 16 + 1 = 65, the letter A.
        code = code * (hex ? 16 : 10) + digit;
    }
    return code <= 0x10FFFF ? code : 0;
}
}  // namespace

XmlPullReader::XmlPullReader(std::string_view text, size_t maxDepth) : text_(text), maxDepth_(maxDepth) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
        pos_ = 3;
    }
}

XmlPullReader::Token XmlPullReader::Fail(const std::string& what) {
    // The first fault wins. Callers may fail again while backing out, and the message must still
    // name the original cause and its offset.
    if (error_.empty()) {
        error_ = what + " (at byte " + std::to_string(pos_) + ")";
    }
    return Token::Error;
}

std::string XmlPullReader::Path() const {
    std::string path;
    for (std::string_view name : open_) {
        if (!path.empty()) {
            path += '/';
        }
        path += name;
    }
    return path;
}

XmlPullReader::Token XmlPullReader::ReadRoot() {
    while (true) {
        while (!AtEnd() && IsSpace(text_[pos_])) {
            ++pos_;
        }
        if (AtEnd()) {
            return Fail("no root element");
        }
        if (LooksAt("<?") || LooksAt("<!")) {
            if (!SkipMarkup()) {
                return Token::Error;
            }
            continue;
        }
        // The root must be the first thing that is neither space nor skipped markup, so stray text
        // or an end tag stops the read here.
        if (text_[pos_] != '<' || LooksAt("</")) {
            return Fail("text before the root element");
        }
        return ReadTag();
    }
}

XmlPullReader::Token XmlPullReader::NextTag() {
    while (true) {
        const size_t open = text_.find('<', pos_);
        if (open == std::string_view::npos) {
            pos_ = text_.size();
            return Fail("the document ends inside an element");
        }
        pos_ = open;
        const char next = Ahead(1);
        if (next == '/') {
            return ReadEndTag() ? Token::EndTag : Token::Error;
        }
        if (next == '?' || next == '!') {
            if (!SkipMarkup()) {
                return Token::Error;
            }
            continue;
        }
        return ReadTag();
    }
}

bool XmlPullReader::ReadText(std::string_view& text) {
    // A self-closing tag has no end tag to consume, so the cursor already stands behind the
    // element.
    if (selfClosing_) {
        text = {};
        return true;
    }
    // The common case: plain text straight up to the end tag, read where it lies.
    size_t open = text_.find('<', pos_);
    if (open != std::string_view::npos && open + 1 < text_.size() && text_[open + 1] == '/') {
        const std::string_view raw = text_.substr(pos_, open - pos_);
        // An ampersand means the text differs from its raw bytes, so it goes through the decoding
        // path below; pos_ has not moved yet, so that path starts from the same place.
        if (raw.find('&') == std::string_view::npos) {
            pos_ = open;
            text = raw;
            return ReadEndTag();
        }
    }
    // Collects the value piece by piece: "a<!--x-->b" yields "ab".
    scratch_.clear();
    while (true) {
        open = text_.find('<', pos_);
        if (open == std::string_view::npos) {
            pos_ = text_.size();
            Fail("the document ends inside an element");
            return false;
        }
        if (!Decode(text_.substr(pos_, open - pos_), scratch_)) {
            return false;
        }
        pos_ = open;
        if (LooksAt("</")) {
            text = scratch_;
            return ReadEndTag();
        }
        if (LooksAt("<![CDATA[")) {
            const size_t start = pos_ + 9;
            const size_t close = text_.find("]]>", start);
            if (close == std::string_view::npos) {
                Fail("an unclosed CDATA section");
                return false;
            }
            // CDATA is literal, so it is appended without decoding: "&lt;" inside it stays four
            // characters.
            scratch_.append(text_.substr(start, close - start));
            pos_ = close + 3;
            continue;
        }
        if (LooksAt("<?") || LooksAt("<!--")) {
            if (!SkipMarkup()) {
                return false;
            }
            continue;
        }
        Fail("an element inside a value");
        return false;
    }
}

bool XmlPullReader::SkipElement() {
    if (selfClosing_) {
        return true;
    }
    // The count includes the element being skipped, so the loop ends when its own end tag pops it.
    // At depth 2, a child raises the count to 3 and back to 2, and the element's end tag brings it
    // to 1.
    const size_t depth = open_.size();
    while (open_.size() >= depth) {
        if (NextTag() == Token::Error) {
            return false;
        }
    }
    return true;
}

bool XmlPullReader::ReadEnd() {
    while (true) {
        while (!AtEnd() && IsSpace(text_[pos_])) {
            ++pos_;
        }
        if (AtEnd()) {
            return true;
        }
        // When SkipMarkup fails it has already recorded its own message, which the Fail below
        // leaves in place.
        if (!(LooksAt("<?") || LooksAt("<!--")) || !SkipMarkup()) {
            Fail("content after the root element");
            return false;
        }
    }
}

XmlPullReader::Token XmlPullReader::ReadTag() {
    ++pos_;
    const size_t start = pos_;
    while (!AtEnd() && !EndsName(text_[pos_])) {
        ++pos_;
    }
    if (pos_ == start) {
        return Fail("a tag without a name");
    }
    name_ = text_.substr(start, pos_ - start);
    while (true) {
        while (!AtEnd() && IsSpace(text_[pos_])) {
            ++pos_;
        }
        if (AtEnd()) {
            return Fail("the document ends inside a tag");
        }
        if (text_[pos_] == '>') {
            ++pos_;
            // Tested before the push, so open_ never holds more than maxDepth_ names. With a limit
            // of 3, a fourth nested start tag fails, but a self-closing one passes because it is
            // not pushed.
            if (open_.size() >= maxDepth_) {
                return Fail("nesting deeper than " + std::to_string(maxDepth_));
            }
            selfClosing_ = false;
            open_.push_back(name_);
            return Token::StartTag;
        }
        // A lone '/' without '>' falls through to the attribute code, where it yields an empty
        // name and is refused.
        if (LooksAt("/>")) {
            pos_ += 2;
            // Nothing is pushed here, so the next tag read belongs to the parent element.
            selfClosing_ = true;
            return Token::StartTag;
        }
        // An attribute: name = "value" or 'value'. Attributes carry nothing the game reads.
        const size_t nameStart = pos_;
        while (!AtEnd() && !EndsName(text_[pos_])) {
            ++pos_;
        }
        while (!AtEnd() && IsSpace(text_[pos_])) {
            ++pos_;
        }
        if (pos_ == nameStart || AtEnd() || text_[pos_] != '=') {
            return Fail("a malformed attribute");
        }
        ++pos_;
        while (!AtEnd() && IsSpace(text_[pos_])) {
            ++pos_;
        }
        if (AtEnd() || (text_[pos_] != '"' && text_[pos_] != '\'')) {
            return Fail("an attribute value without quotes");
        }
        // The closing quote must be the same character as the opening one, so a value may contain
        // the other kind.
        const size_t close = text_.find(text_[pos_], pos_ + 1);
        // XML allows no '<' in an attribute value. The test also catches a missing quote that
        // would otherwise pair with one in a later tag.
        if (close == std::string_view::npos ||
            text_.substr(pos_, close - pos_).find('<') != std::string_view::npos) {
            return Fail("an unclosed attribute value");
        }
        pos_ = close + 1;
    }
}

bool XmlPullReader::ReadEndTag() {
    pos_ += 2;
    const size_t start = pos_;
    while (!AtEnd() && !EndsName(text_[pos_])) {
        ++pos_;
    }
    const std::string_view name = text_.substr(start, pos_ - start);
    while (!AtEnd() && IsSpace(text_[pos_])) {
        ++pos_;
    }
    if (AtEnd() || text_[pos_] != '>') {
        Fail("a malformed end tag");
        return false;
    }
    ++pos_;
    // Only the innermost open element may close, which rejects crossed tags such as "<a><b></a>".
    // An empty name matches nothing, since ReadTag never pushes one.
    if (open_.empty() || open_.back() != name) {
        Fail("the end tag </" + std::string(name) + "> closes no open element");
        return false;
    }
    open_.pop_back();
    name_ = name;
    return true;
}

bool XmlPullReader::SkipPast(std::string_view terminator) {
    const size_t found = text_.find(terminator, pos_);
    // pos_ has not moved, so the reported offset is where the unclosed markup begins.
    if (found == std::string_view::npos) {
        Fail("unclosed markup");
        return false;
    }
    pos_ = found + terminator.size();
    return true;
}

// Comments, processing instructions (the declaration among them) and CDATA outside values.
bool XmlPullReader::SkipMarkup() {
    if (LooksAt("<?")) {
        return SkipPast("?>");
    }
    if (LooksAt("<!--")) {
        return SkipPast("-->");
    }
    if (LooksAt("<![CDATA[")) {
        return SkipPast("]]>");
    }
    // Any other "<!" form ends up here.
    Fail("document type declarations are not accepted");
    return false;
}

bool XmlPullReader::Decode(std::string_view raw, std::string& out) {
    while (!raw.empty()) {
        const size_t amp = raw.find('&');
        // Without an ampersand, amp is npos and this appends the whole remainder.
        out.append(raw.substr(0, amp));
        if (amp == std::string_view::npos) {
            return true;
        }
        const size_t semicolon = raw.find(';', amp);
        // A missing semicolon gives an empty body, which matches no entity and ends in the failure
        // below, so the remove_prefix after the chain always has a real position.
        const std::string_view body =
            raw.substr(amp + 1, semicolon == std::string_view::npos ? 0 : semicolon - amp - 1);
        if (body == "lt") {
            out += '<';
        } else if (body == "gt") {
            out += '>';
        } else if (body == "amp") {
            out += '&';
        } else if (body == "apos") {
            out += '\'';
        } else if (body == "quot") {
            // A zero code means the reference was malformed or out of range, so "&#0;" is refused
            // too.
            out += '"';
        } else if (const uint32_t code = CharacterReference(body)) {
            fw::Utf8::Append(out, code);
        } else {
            // ReadText advances pos_ only after Decode succeeds, so the offset marks the start of
            // the text run, not the entity itself.
            Fail("an unknown entity");
            return false;
        }
        raw.remove_prefix(semicolon + 1);
    }
    return true;
}

}  // namespace fletchwold
