#pragma once
// The project's helper functions: objects from templates, countdown text, text-to-number and text-to-colour
// parsing, On/Off button state, file access times kept in the stored preferences, and the head pictures
// (loading by code, taking a photo, uploading it) with their local cache. Static; main thread.
// Head-picture names from outside reach a file path, a preference key or a URL only when they pass HeadPicCode.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Sprite;
class Template;
}  // namespace engine

struct ProjectCommonFunction {
    // ---- objects ----
    // A copy under parent (local placement from the template), set active or not.
    static engine::GameObject* CreateObj(const engine::GameObject& original, engine::GameObject* parent, bool active);
    static engine::GameObject* CreateObj(const engine::GameObject& original, engine::GameObject* parent,
                                         engine::Vector3 position, bool active);  // at a world position
    static engine::GameObject* CreateLocalObj(const engine::GameObject& original, engine::GameObject* parent,
                                              engine::Vector3 localPosition, bool active);
    static engine::GameObject* CreateObj(const engine::Template& source, engine::GameObject* parent, bool active);

    // ---- texts and numbers ----
    // total - (now - start) as hours:minutes:seconds, the hours counting days too; 00:00:00 once it has run out.
    static std::string GetSusPlusTime(engine::TimeSpan total, engine::DateTime start, engine::DateTime now);
    // "[-][d.]hh:mm[:ss[.fraction]]"; zero for empty text or text that does not parse.
    static engine::TimeSpan StringToTimeSpan(std::string_view text);
    // None for empty text; a part that is not a number gives 0, a fraction is cut toward zero.
    static std::optional<std::vector<std::int32_t>> StringToIntArrary(std::string_view text, char separator);
    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name; white when it does not parse.
    static engine::Color HexStringToColor(std::string_view text);
    static void UpdateButton(engine::GameObject* button, bool isOn);       // "On" shown, "Off" hidden, or the reverse
    static void UpdateTogleButton(engine::GameObject* button, bool isOn);  // "On" only

    // ---- file access times (string preferences keyed by file name, local ticks as decimal text) ----
    static void SetFileLastAccessTime(std::string_view name, engine::DateTime time);
    static engine::DateTime GetFileLastAccessTime(std::string_view name);  // MinValue when unknown
    // Deletes the folder's files last used more than interval ago (files never used included).
    static void DeleteTimeOutFile(const std::filesystem::path& folder, engine::TimeSpan interval);
    // The first 8 bytes as a little-endian integer; -1 for a missing or shorter file.
    static std::int64_t GetFileVersion(const std::filesystem::path& path);

    // ---- head pictures ----
    using SpriteCallback = std::function<void(std::shared_ptr<const engine::Sprite>)>;
    using CodeCallback = std::function<void(bool ok, std::string code)>;

    // The sprite of a head-picture code ("0" + built-in number, or "1" + cached or downloadable file name); an
    // empty code is the player's own. A code that is not well formed, or an image that does not decode, gives
    // the default built-in picture; a failed download calls nothing.
    static void LoadHeadPic(SpriteCallback callback, std::string code);
    // Takes or picks a photo and stores it as a custom picture: (true, "1" + name) when stored.
    static void LocalCoustomHeadPic(CodeCallback callback);
    // The same, uploaded to the resource server first: (true, code) or (false, "") with an error tip.
    static void CoustomHeadPic(CodeCallback callback);

    static std::string headPicLocalCacheDir();  // the cache folder + "headPic/"
    static std::string gameTempTextureDir();    // the temporary folder + "GameTempTexturePath/"

    // Image files from outside larger than this, or wider or taller than MaxHeadPicSide, are not decoded.
    static constexpr std::size_t MaxHeadPicBytes = 2u << 20;
    static constexpr int MaxHeadPicSide = 2048;
    // The width and height a PNG or JPEG header gives; none for anything else.
    static std::optional<std::pair<int, int>> ImageSize(const std::vector<std::uint8_t>& bytes);
    // A sprite of the whole image with its pivot in the middle; none when the bytes are not a capped image.
    static std::shared_ptr<const engine::Sprite> DecodeHeadPic(const std::vector<std::uint8_t>& bytes);

    // Services of the layers above, replaced by them at start-up (player data, native bridge, web requests).
    static inline std::function<std::string()> ownHeadPicCode;
    static inline std::function<std::shared_ptr<const engine::Sprite>(int number)> loadBuiltInHeadPic;
    // Takes or picks a photo into file and reports whether it is there.
    static inline std::function<void(int type, std::string file, std::function<void(bool ok)> done)> takePhoto;
    static std::string DownloadHeadPicUrl(std::string_view fileName);
    static std::string UploadHeadPicUrl();
};
