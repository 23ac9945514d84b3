#pragma once
// Line breaking and rich-text stripping for Text: pure functions over a width measure, so they test without a font.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::string text;
    float width = 0;  // as measured
};

using MeasureText = std::function<float(std::string_view)>;

// Splits at '\n'; with maxWidth > 0 also wraps at spaces, and a word wider than maxWidth breaks between
// characters (whole UTF-8 sequences). Spaces at a wrap point are dropped.
std::vector<TextLine> BreakLines(std::string_view text, float maxWidth, const MeasureText& measure);

// Removes the markup tags <b>, <i>, <color=...>, <size=...> and their closing forms; other '<' stay as written.
std::string StripRichText(std::string_view text);

}  // namespace engine
