#pragma once
// A TrueType face at one pixel size, through SDL_ttf. Faces are found by name ("DejaVuSans") in the assets' Fonts
// folder, the folders added with AddFolder and then the system font folders (XDG_DATA_DIRS, "fonts" below each);
// shared and cached for the process. Rendered lines are cached too. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
ENGINE_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)

class Font {
public:
    static constexpr std::string_view DefaultName = "DejaVuSans";

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The face `name` (DefaultName when empty) at pixelSize (clamped to 1..512). Null when no file is found; the
    // first miss of each name logs one warning and text in that face is not drawn.
    static std::shared_ptr<Font> Get(std::string_view name, int pixelSize, FontStyle style = FontStyle::Normal);
    // Searched before the system folders, in the order added.
    static void AddFolder(std::string folder);
    // The file a name resolves to, empty when none.
    static std::string FindFile(std::string_view name);

    int PixelSize() const { return pixelSize; }
    int Ascent() const;
    int LineSkip() const;  // baseline to baseline, pixels
    int Height() const;    // ascent + descent, pixels
    int Measure(std::string_view utf8) const;  // advance width, pixels
    // The line in white (tint it when drawing); null for empty text. Cached by face, size and text.
    std::shared_ptr<Texture> Render(std::string_view utf8) const;

private:
    Font(TTF_Font* face, int pixelSize, std::string key);

    TTF_Font* face = nullptr;
    int pixelSize = 0;
    std::string key;  // file, size and style: the cache's prefix for this face
};

}  // namespace engine
