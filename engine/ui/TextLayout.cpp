/*
 * Breaks text into measured lines and strips markup tags. Break cuts the text at line feeds,
 * cleans each paragraph of tabs and carriage returns, and hands it to one LineBreaker, which
 * appends to the shared Result. Within a paragraph, words gather in a pending line that is pushed
 * when the next word would pass the width; a word too wide by itself goes through Split.
 * StripRichText is separate and has to run before Break if tags are not to be measured.
 */
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {

// Length in bytes of the UTF-8 sequence starting at s[i] (1 for a stray continuation byte).
size_t CodePointLength(std::string_view s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xC3 means 2, 0xE2 means 3, 0xF0 means 4. Other
    // bytes count as 1, so malformed text still advances.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) n = s.size() - i;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return k;
    // A sequence cut short by the end of the text or by a non-continuation byte yields the shorter
    // length, so the following character is not swallowed.
    return n;
}

// Keeps references to the face and the result, so both must outlive it. The pending line, current,
// is what Paragraph and Split share.
class LineBreaker {
public:
    LineBreaker(const FontFace& face, float maxWidth, TextLayout::Result& out)
        : face(face), maxWidth(maxWidth), out(out) {}

    void Paragraph(std::string_view text, bool wrap) {
        current.clear();
        if (!wrap) {
            Push(std::string(text));
            return;
        }
        size_t i = 0;
        while (i < text.size()) {
            size_t spaceEnd = i;
            while (spaceEnd < text.size() && text[spaceEnd] == ' ') ++spaceEnd;
            size_t wordEnd = spaceEnd;
            while (wordEnd < text.size() && text[wordEnd] != ' ') ++wordEnd;
            const std::string_view spaces = text.substr(i, spaceEnd - i);
            const std::string_view word = text.substr(spaceEnd, wordEnd - spaceEnd);
            i = wordEnd;
            if (word.empty()) {  // trailing spaces: keep them only if they still fit
                if (face.Width(current + std::string(spaces)) <= maxWidth) current += spaces;
                break;
            }
            // Spaces are taken together with the word after them and measured as one string; if
            // that does not fit, they are dropped along with the break.
            std::string candidate = current + std::string(spaces) + std::string(word);
            if (face.Width(candidate) <= maxWidth) {
                current = std::move(candidate);
                continue;
            }
            if (!current.empty()) {
                Push(std::move(current));
                // A moved-from string has unspecified contents, so it is emptied explicitly before
                // reuse.
                current.clear();
            }
            if (face.Width(word) <= maxWidth) {
                current = std::string(word);
            } else {
                Split(word);
            }
        }
        // Runs even when the pending line is empty, so a blank line in the text takes up a line in
        // the layout.
        Push(std::move(current));
    }

private:
    // Cuts a word wider than a line into pieces of as many code points as fit (at least one).
    void Split(std::string_view word) {
        out.splitWord = true;
        size_t start = 0;
        while (start < word.size()) {
            // The first code point is accepted without measuring; otherwise a width narrower than
            // one glyph would loop forever.
            size_t end = start + CodePointLength(word, start);
            while (end < word.size()) {
                const size_t next = end + CodePointLength(word, end);
                if (face.Width(word.substr(start, next - start)) > maxWidth) break;
                end = next;
            }
            if (end >= word.size()) {
                // The last piece stays pending instead of being pushed, so the next words can
                // continue on the same line.
                current = std::string(word.substr(start));
                return;
            }
            Push(std::string(word.substr(start, end - start)));
            start = end;
        }
    }

    void Push(std::string line) {
        TextLine l;
        l.width = face.Width(line);
        l.text = std::move(line);
        if (l.width > out.widest) out.widest = l.width;
        out.lines.push_back(std::move(l));
    }

    const FontFace& face;
    float maxWidth;
    TextLayout::Result& out;
    std::string current;
};

}  // namespace

TextLayout::Result TextLayout::Break(const FontFace& face, std::string_view text, float maxWidth, bool wrap) {
    Result result;
    if (wrap && !(maxWidth > 0.0f)) {
        // Nothing fits a rect without width; keep the lines whole instead of one glyph each.
        wrap = false;
        // Marks the layout as not fitting, so automatic sizing ends at its smallest size.
        result.splitWord = !text.empty();
    }
    LineBreaker breaker(face, maxWidth, result);
    std::string paragraph;
    size_t start = 0;
    // The <= lets a trailing line feed produce a last empty line: "a\n" gives two lines.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        paragraph.clear();
        for (char c : text.substr(start, end - start))
            if (c != '\r') paragraph += c == '\t' ? ' ' : c;
        breaker.Paragraph(paragraph, wrap);
        start = end + 1;
    }
    // The loop runs once even for empty text and pushes a blank line, which is removed here so
    // that empty text has no height.
    if (text.empty()) result.lines.clear();
    return result;
}

std::string TextLayout::StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                // Tags are matched exactly, with lower-case names and without checking that they
                // pair up. The length tests demand a value, so "<color=>" stays as text.
                const bool known = tag == "b" || tag == "/b" || tag == "i" || tag == "/i" ||
                                   tag == "/color" || tag == "/size" ||
                                   (tag.starts_with("color=") && tag.size() > 6) ||
                                   (tag.starts_with("size=") && tag.size() > 5);
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only the '<' is copied when a tag is unknown, and scanning resumes right after it, so in
        // "<<b>" the inner tag is still removed.
        out += text[i++];
    }
    return out;
}

}  // namespace engine
