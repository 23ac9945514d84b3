#pragma once
// A label: UTF-8 text in a TrueType face (DejaVuSans unless `font` names another), drawn at the screen's pixel
// size so it stays sharp at any canvas scale. Lines break at '\n' and, with horizontalOverflow Wrap, at spaces
// to fit the rectangle; with verticalOverflow Truncate the lines that do not fit are left out (the first line
// is always kept). Markup tags (<b>, <color=...>, <size=...>) are removed when richText is on.
// A missing font warns once and draws nothing. Owned by its GameObject.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };
ENGINE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)

enum class HorizontalWrapMode { Wrap, Overflow };
ENGINE_ENUM(HorizontalWrapMode, Wrap, Overflow)
enum class VerticalWrapMode { Truncate, Overflow };
ENGINE_ENUM(VerticalWrapMode, Truncate, Overflow)

class Text : public Graphic {
public:
    std::string text;
    std::string font;  // face name; empty for Font::DefaultName
    int fontSize = 14;  // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool richText = true;
    bool resizeTextForBestFit = false;  // the largest size in [min, max] at which the text fits
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    ENGINE_FIELDS_WITH_BASE(Text, Graphic, text, font, fontSize, fontStyle, alignment, horizontalOverflow,
                            verticalOverflow, lineSpacing, richText, resizeTextForBestFit, resizeTextMinSize,
                            resizeTextMaxSize)

    void Draw(const UiDrawContext& context) override;
    float preferredWidth() const override;   // the widest line, unwrapped
    float preferredHeight() const override;  // all lines, wrapped at the current width
    void SetNativeSize() override;           // the preferred size
    std::uint64_t LayoutSignature() const override;

    // The text as drawn: markup removed when richText is on.
    std::string ShownText() const;
    // The font size Draw uses: fontSize, or the best fit for the rectangle at `pixelsPerUnit`.
    int EffectiveFontSize(float pixelsPerUnit) const;

private:
    struct FitMemo {
        std::string text;
        float width = -1, height = -1, scale = -1;
        int size = 0;
    };
    mutable FitMemo fit;
    // The lines Draw broke the text into last, for a text that stays the same from frame to frame; the face is
    // held so that its address cannot come back as another face's.
    struct LinesMemo {
        std::string text;  // as set, markup and all
        bool richText = true;
        std::shared_ptr<Font> face;
        float wrap = -1;
        std::vector<TextLine> lines;
    };
    LinesMemo drawn;
};

}  // namespace engine
