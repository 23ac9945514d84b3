#pragma once
// Assets by path from the assets folder (beside the executable, or --assets): text, bytes, JSON and templates
// here, other kinds (sprites, audio) through Load<T> with their own decoder. Paths use '/' and carry no
// extension ("GameData/GameLevelData"). Loads are synchronous and cached; a missing or malformed asset gives
// null and one warning naming the path (once per path); UnloadUnused drops what nothing else holds.
// Any thread (one lock); decoders run under it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Template;

class Resources {
public:
    static void SetRoot(std::filesystem::path assetsFolder);  // also drops the cache
    static std::filesystem::path Root();

    // ".json", ".txt", ".xml", ".bytes" tried in that order.
    static std::shared_ptr<const std::string> LoadText(std::string_view path);
    // ".bytes" first, then the text extensions.
    static std::shared_ptr<const std::vector<std::uint8_t>> LoadBytes(std::string_view path);
    // A text asset parsed as JSON; malformed JSON is a malformed asset.
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);
    // ".tpl.json" (Template.h).
    static std::shared_ptr<const Template> LoadTemplate(std::string_view path);

    // Decodes the first existing file of path + one of the extensions; the decoder returns null and sets
    // `error` for a malformed file. Cached per (T, path).
    using Decoder = std::function<std::shared_ptr<const void>(const std::filesystem::path& file, std::string& error)>;
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path, std::initializer_list<std::string_view> extensions,
                                         std::function<std::shared_ptr<const T>(const std::filesystem::path& file,
                                                                                std::string& error)> decode) {
        return std::static_pointer_cast<const T>(LoadAny(
            typeid(T), path, extensions,
            [&decode](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<const void> {
                return decode(file, error);
            }));
    }
    // The file an asset path names (the first existing extension), or empty; for loaders that stream.
    static std::filesystem::path Locate(std::string_view path, std::initializer_list<std::string_view> extensions);

    static void UnloadUnused();  // drops cached assets that only the cache holds
    static void UnloadAll();     // the whole cache, and forgets which paths were warned about
    static std::size_t CachedCount();
    // Files decoded since the start (cache misses that found a file), for tests and benchmarks of what loads
    // when.
    static std::uint64_t LoadCount();

private:
    static std::shared_ptr<const void> LoadAny(const std::type_info& kind, std::string_view path,
                                               std::initializer_list<std::string_view> extensions,
                                               const Decoder& decode);
};

}  // namespace engine
