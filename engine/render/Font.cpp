/*
 * Turns a font name, size and style into a shared SDL_ttf face, and text into cached white
 * textures. Get resolves the name through FindFile, opens the face and keeps it; Render then looks
 * a line up by the face's key plus its text and rasterizes it only on a miss. The file, face and
 * line caches share one static state without locks, so calls must stay on one thread.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/Console.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

struct LineEntry {
    std::shared_ptr<Texture> texture;
    std::uint64_t lastUse = 0;
    std::size_t bytes = 0;  // of its pixels
};

struct FontState {
    std::vector<std::string> folders;
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> files;   // name -> file ("" when missing)
    std::map<std::string, std::shared_ptr<Font>, std::less<>> faces;  // open for the process
    std::unordered_map<std::string, LineEntry> lines;
    std::size_t lineBytes = 0;  // the pixels of every cached line
    // A logical clock: Render stamps a line with the next value on each use, so a smaller stamp
    // means a line unused for longer.
    std::uint64_t useCounter = 0;
    std::set<std::string, std::less<>> warned;
    bool ttfReady = false;
    bool ttfFailed = false;
};

FontState& State() {
    static FontState state;
    return state;
}

// Lines are mostly counters: each value shown once (a tweened total, a countdown) is a line of its own, so the
// cache is bounded by its pixels as well, or a long run would keep tens of megabytes of values gone by.
constexpr std::size_t MaxCachedLines = 4096;
// 2 MiB at four bytes a pixel: a 200 x 20 line takes 16000 bytes, so about 131 of them reach the
// limit long before the line count does.
constexpr std::size_t MaxCachedLineBytes = std::size_t{2} << 20;

std::vector<std::string> SystemFolders() {
    std::vector<std::string> folders;
    const char* xdg = std::getenv("XDG_DATA_DIRS");
    std::string dirs = xdg && *xdg ? xdg : "/usr/local/share:/usr/share";
    std::size_t start = 0;
    // Empty entries are skipped, so "/a::/b" gives "/a/fonts" and "/b/fonts".
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        if (end > start) folders.push_back(dirs.substr(start, end - start) + "/fonts");
        start = end + 1;
    }
    return folders;
}

// Tries the file directly in the folder before walking the tree below it, so a top-level file wins
// over a nested one. Filesystem errors go into ec: a missing or unreadable folder gives an empty
// result instead of an exception.
std::string SearchFolder(const std::string& folder, const std::string& fileName) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return {};
    fs::path direct = fs::path(folder) / fileName;
    if (fs::is_regular_file(direct, ec)) return direct.string();
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().filename() == fileName) return it->path().string();
    }
    return {};
}

// Starts SDL_ttf on first need. A failure is remembered, so it is neither retried nor logged
// again.
bool EnsureTtf() {
    FontState& s = State();
    if (s.ttfReady) return true;
    if (s.ttfFailed) return false;
    if (TTF_Init() != 0) {
        s.ttfFailed = true;
        Console::Warning(std::string("Font: SDL_ttf did not start (") + TTF_GetError() + "); no text is drawn");
        return false;
    }
    s.ttfReady = true;
    return true;
}

}  // namespace

Font::Font(TTF_Font* face, int pixelSize, std::string key) : face(face), pixelSize(pixelSize), key(std::move(key)) {}

// The static state holds faces until the process exits, when SDL_ttf may already have shut down;
// closing a face after that is not allowed, hence the TTF_WasInit test.
Font::~Font() {
    if (face && TTF_WasInit()) TTF_CloseFont(face);
}

// Clearing the resolved names also lets the new folder take precedence over a system font found
// earlier. Faces already open stay in use. A folder added twice leaves the cache alone.
void Font::AddFolder(std::string folder) {
    FontState& s = State();
    if (std::find(s.folders.begin(), s.folders.end(), folder) != s.folders.end()) return;
    s.folders.push_back(std::move(folder));
    s.files.clear();  // a new folder may now hold a name that was missing
}

std::string Font::FindFile(std::string_view name) {
    FontState& s = State();
    if (auto it = s.files.find(name); it != s.files.end()) return it->second;
    std::string found;
    // The assets' own fonts first, then the ones added, then the system's.
    std::vector<std::string> folders{(Resources::Root() / "Fonts").string()};
    for (auto& f : s.folders) folders.push_back(f);
    for (auto& f : SystemFolders()) folders.push_back(f);
    // The extension is the outer loop, so a .ttf in any folder, even a system one, is taken before
    // a .otf in the assets.
    for (const char* ext : {".ttf", ".otf"}) {
        for (const auto& folder : folders) {
            found = SearchFolder(folder, std::string(name) + ext);
            if (!found.empty()) break;
        }
        if (!found.empty()) break;
    }
    // Misses are stored too, which spares a walk through every font folder each time an absent
    // font is asked for.
    s.files.emplace(std::string(name), found);
    return found;
}

std::shared_ptr<Font> Font::Get(std::string_view name, int pixelSize, FontStyle style) {
    if (name.empty()) name = DefaultName;
    pixelSize = std::clamp(pixelSize, 1, 512);
    FontState& s = State();
    // Built after the defaults and the clamp, so sizes 600 and 512 share a face; bold DejaVuSans
    // at 24 gives "DejaVuSans#24#1".
    std::string faceKey = std::string(name) + "#" + std::to_string(pixelSize) + "#" +
                          std::to_string(static_cast<int>(style));
    if (auto it = s.faces.find(faceKey); it != s.faces.end()) return it->second;
    if (!EnsureTtf()) return nullptr;

    // A bold or italic face file is preferred to a synthesized style.
    bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    std::string suffix = bold && italic ? "-BoldOblique" : bold ? "-Bold" : italic ? "-Oblique" : "";
    std::string file = suffix.empty() ? "" : FindFile(std::string(name) + suffix);
    // Stays normal when a styled file was found; synthesizing on top of it would embolden or slant
    // the glyphs twice.
    int synth = TTF_STYLE_NORMAL;
    if (file.empty()) {
        file = FindFile(name);
        synth = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    }
    if (file.empty()) {
        if (s.warned.emplace(std::string(name)).second)
            Console::Warning("Font '" + std::string(name) +
                             "' is not in the assets' Fonts folder nor in the system fonts; its text is not drawn");
        return nullptr;
    }
    TTF_Font* face = TTF_OpenFont(file.c_str(), pixelSize);
    if (!face) {
        // Shares the warned names with the missing-file case and ignores size and style, so one
        // name logs once whichever way it fails.
        if (s.warned.emplace(std::string(name)).second)
            Console::Warning("Font '" + std::string(name) + "' could not be opened (" + TTF_GetError() +
                             "); its text is not drawn");
        return nullptr;
    }
    TTF_SetFontStyle(face, synth);
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    // The constructor is private, so make_shared cannot be used here.
    auto font = std::shared_ptr<Font>(new Font(face, pixelSize, file + "#" + faceKey));
    s.faces[faceKey] = font;
    return font;
}

int Font::Ascent() const { return TTF_FontAscent(face); }
int Font::LineSkip() const { return TTF_FontLineSkip(face); }
int Font::Height() const { return TTF_FontHeight(face); }

int Font::Measure(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    // SDL_ttf wants a terminated string, which a string_view does not promise.
    std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::shared_ptr<Texture> Font::Render(std::string_view utf8) const {
    if (utf8.empty()) return nullptr;
    FontState& s = State();
    std::string cacheKey = key;
    cacheKey += '\n';
    cacheKey += utf8;
    auto it = s.lines.find(cacheKey);
    if (it != s.lines.end()) {
        it->second.lastUse = ++s.useCounter;
        return it->second.texture;
    }
    // Checked before the new line is added, so the total can pass the byte limit by that line
    // until the next miss.
    if (!s.lines.empty() && (s.lines.size() >= MaxCachedLines || s.lineBytes >= MaxCachedLineBytes)) {
        // Drop the older half; lines still on screen come back on their next draw.
        std::vector<std::uint64_t> uses;
        uses.reserve(s.lines.size());
        for (auto& [k, e] : s.lines) uses.push_back(e.lastUse);
        // Finds the median stamp without a full sort: for stamps 3, 9, 5, 7 the cut is 7, so 3 and
        // 5 go. A lone entry is its own cut and stays.
        std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2), uses.end());
        std::uint64_t cut = uses[uses.size() / 2];
        std::erase_if(s.lines, [cut, &s](const auto& kv) {
            if (kv.second.lastUse >= cut) return false;
            // Keeps the byte total in step with the map. A texture someone still holds outlives
            // its entry through the shared_ptr.
            s.lineBytes -= kv.second.bytes;
            return true;
        });
    }
    std::string text(utf8);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    std::shared_ptr<Texture> texture;
    if (surface) {
        texture = Texture::FromSurface(surface);
        SDL_FreeSurface(surface);
    }
    const std::size_t bytes =
        texture ? static_cast<std::size_t>(texture->Width()) * static_cast<std::size_t>(texture->Height()) * 4 : 0;
    s.lineBytes += bytes;
    // A failed rendering is stored as a null texture of 0 bytes, so the same text is not attempted
    // again until its entry is dropped.
    s.lines[cacheKey] = LineEntry{texture, ++s.useCounter, bytes};
    return texture;
}

}  // namespace engine
