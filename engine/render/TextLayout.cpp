/*
 * Breaks text into measured lines and strips rich-text tags. BreakLines cuts at newlines and hands
 * each paragraph that is not empty to WrapParagraph, which fills lines greedily and asks the
 * caller's measure for the width of each candidate line as a whole. StripRichText works apart from
 * that; BreakLines passes tags to the measure like other text.
 */
#include "engine/render/TextLayout.h"

#include <array>

namespace engine {

namespace {

// The high bits of the lead byte give the length: 0xE2 >> 4 is 0xE, so three bytes.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte stands alone
}

// Breaks one paragraph (no '\n') into lines no wider than maxWidth.
void WrapParagraph(std::string_view para, float maxWidth, const MeasureText& measure, std::vector<TextLine>& out) {
    // A paragraph that fits keeps its spaces as written; one that wraps loses leading spaces and
    // has runs of them reduced to one.
    if (maxWidth <= 0 || measure(para) <= maxWidth) {
        out.push_back({std::string(para), measure(para)});
        return;
    }
    std::string line;
    std::size_t i = 0;
    while (i < para.size()) {
        std::size_t wordEnd = para.find(' ', i);
        if (wordEnd == std::string_view::npos) wordEnd = para.size();
        std::string_view word = para.substr(i, wordEnd - i);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (measure(candidate) <= maxWidth) {
            line = std::move(candidate);
        } else {
            if (!line.empty()) {
                out.push_back({line, measure(line)});
                line.clear();
            }
            // A word too long for a line of its own breaks between characters.
            std::size_t c = 0;
            while (c < word.size()) {
                // The minimum keeps a sequence cut short at the end of the word from reaching past
                // it.
                std::size_t len = std::min(Utf8Length(static_cast<unsigned char>(word[c])), word.size() - c);
                std::string next = line + std::string(word.substr(c, len));
                // A character wider than maxWidth still gets a line, since an empty line accepts
                // anything. At 10 per character and maxWidth 30, "abcdefg" puts out "abc" and
                // "def" and keeps "g" for the next word to join.
                if (!line.empty() && measure(next) > maxWidth) {
                    out.push_back({line, measure(line)});
                    line = std::string(word.substr(c, len));
                } else {
                    line = std::move(next);
                }
                c += len;
            }
        }
        i = wordEnd;
        while (i < para.size() && para[i] == ' ') ++i;
    }
    if (!line.empty()) out.push_back({line, measure(line)});
}

bool StartsWithTag(std::string_view rest, std::string_view& tag) {
    static constexpr std::array<std::string_view, 8> Tags = {"<b>", "</b>", "<i>", "</i>", "</color>", "</size>",
                                                            "<color=", "<size="};
    for (std::string_view t : Tags) {
        if (rest.substr(0, t.size()) != t) continue;
        if (t.back() == '=') {
            // A tag with a value runs to the first '>'; without one, its '<' is plain text.
            std::size_t close = rest.find('>');
            if (close == std::string_view::npos) return false;
            tag = rest.substr(0, close + 1);
        } else {
            tag = t;
        }
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextLine> BreakLines(std::string_view text, float maxWidth, const MeasureText& measure) {
    std::vector<TextLine> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view para = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (para.empty())
            lines.push_back({});
        else
            WrapParagraph(para, maxWidth, measure, lines);
        // Tested after the push, so "a\n" gives two lines, the second empty, and empty text gives
        // one.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::string_view tag;
        if (text[i] == '<' && StartsWithTag(text.substr(i), tag)) {
            i += tag.size();
            continue;
        }
        out += text[i++];
    }
    return out;
}

}  // namespace engine
