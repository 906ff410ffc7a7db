#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fletchwold {

/// Reads an XML document element by element in one pass over UTF-8 text, without building a tree.
/// It checks well-formedness as it goes (matching end tags, quoted attributes, known entities, one
/// root element) and refuses document type declarations, so no entity can expand and nesting is
/// bounded. Attributes are passed over; comments and processing instructions are ignored.
class XmlPullReader {
  public:
    enum class Token { StartTag, EndTag, Error };

    /// `text` must outlive the reader. A UTF-8 byte-order mark is skipped.
    XmlPullReader(std::string_view text, size_t maxDepth);

    /// Moves past the declaration, comments and processing instructions to the root's start tag.
    Token ReadRoot();
    /// The next start or end tag of the current element's content, passing over text, comments,
    /// processing instructions and CDATA between them.
    Token NextTag();
    /// After a start tag: the element's text up to its end tag, entities decoded, CDATA included.
    /// Fails if the element holds an element. Valid until the next call.
    bool ReadText(std::string_view& text);
    /// After a start tag: passes over the whole element.
    bool SkipElement();
    /// After the root's end tag: nothing but comments, processing instructions and space may follow.
    bool ReadEnd();

    /// Name of the last start or end tag.
    std::string_view Name() const { return name_; }
    /// The last start tag closed itself (`<Name />`); it has no content and no end tag to read.
    bool SelfClosing() const { return selfClosing_; }
    /// The open elements, outermost first, joined by '/'.
    std::string Path() const;
    /// What went wrong, with the byte offset.
    const std::string& Error() const { return error_; }

    /// Records a fault found by the caller; returns Token::Error.
    Token Fail(const std::string& what);

  private:
    Token ReadTag();
    bool ReadEndTag();
    bool SkipPast(std::string_view terminator);
    bool SkipMarkup();
    bool Decode(std::string_view raw, std::string& out);
    bool AtEnd() const { return pos_ >= text_.size(); }
    // Hand-rolled: called for every tag, with two- to nine-character patterns.
    bool LooksAt(std::string_view what) const {
        if (text_.size() - pos_ < what.size()) {
            return false;
        }
        for (size_t i = 0; i < what.size(); ++i) {
            if (text_[pos_ + i] != what[i]) {
                return false;
            }
        }
        return true;
    }
    // The character `offset` places ahead, or '\0' past the end.
    char Ahead(size_t offset) const { return pos_ + offset < text_.size() ? text_[pos_ + offset] : '\0'; }

    std::string_view text_;
    size_t pos_ = 0;
    size_t maxDepth_;
    std::vector<std::string_view> open_;
    std::string_view name_;
    bool selfClosing_ = false;
    std::string scratch_;
    std::string error_;
};

}  // namespace fletchwold
