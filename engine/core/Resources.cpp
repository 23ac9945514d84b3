/*
 * Turns asset paths into shared, read-only objects and keeps them in one process-wide cache behind
 * one lock. The public loaders hand an extension list and a decoder through Load<T> to LoadAny,
 * which answers from the cache or else checks the path, finds the file, decodes it and stores the
 * result. A failed load is not stored: it gives null, and the next call goes through the same
 * steps again. Unloading gives up only the cache's own reference, so an asset held elsewhere lives
 * on.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Template.h"

namespace engine {

namespace {

struct Cache {
    std::recursive_mutex mutex;  // a decoder may load another asset
    std::filesystem::path root = "assets";
    // The kind is part of the key, so one path loaded as text and as JSON makes two independent
    // entries.
    std::map<std::string, std::shared_ptr<const void>, std::less<>> assets;  // kind + '\n' + path
    // Holds bare paths without the kind: a path that failed as text stays silent when it then
    // fails as JSON.
    std::set<std::string, std::less<>> warned;
    // Only ever grows; neither SetRoot nor UnloadAll resets it.
    std::uint64_t loads = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}


// Asset paths come from code and from template files: anything that could leave the assets folder is refused.
bool IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // Compares whole steps between slashes: "a/../b" is refused at its second step, while "a..b"
    // passes. With a trailing slash, as in "a/", start equals the size; the last step is then
    // empty and the loop ends.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string_view step = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (step == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

void WarnOnce(Cache& cache, std::string_view path, const std::string& message) {
    if (cache.warned.insert(std::string(path)).second) Console::Warning(message);
}

std::filesystem::path LocateLocked(Cache& cache, std::string_view path,
                                   std::initializer_list<std::string_view> extensions) {
    std::error_code ec;
    for (std::string_view ext : extensions) {
        // The extension is appended, not substituted, so "a.b" with ".json" looks for "a.b.json".
        // The error_code overload makes a file that cannot be examined count as absent instead of
        // throwing.
        std::filesystem::path file = cache.root / (std::string(path) + std::string(ext));
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    // Forgiven: a path that already carries its extension.
    std::filesystem::path exact = cache.root / std::string(path);
    if (std::filesystem::is_regular_file(exact, ec)) return exact;
    return {};
}

std::shared_ptr<const std::string> ReadFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the input stream, not text: inserting an empty file sets failbit on text, yet an empty
    // file is a valid, empty asset.
    if (in.bad()) {
        error = "cannot be read";
        return nullptr;
    }
    return std::make_shared<const std::string>(std::move(text).str());
}

}  // namespace

void Resources::SetRoot(std::filesystem::path assetsFolder) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.root = std::move(assetsFolder);
    // Keys hold paths relative to the root, so entries kept from the old folder would answer for
    // files of the new one.
    cache.assets.clear();
    cache.warned.clear();
}

std::filesystem::path Resources::Root() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.root;
}

std::filesystem::path Resources::Locate(std::string_view path, std::initializer_list<std::string_view> extensions) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    // Refuses without a warning, unlike LoadAny.
    if (!IsSafePath(path)) return {};
    return LocateLocked(cache, path, extensions);
}

std::shared_ptr<const void> Resources::LoadAny(const std::type_info& kind, std::string_view path,
                                               std::initializer_list<std::string_view> extensions,
                                               const Decoder& decode) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    std::string key = std::string(kind.name()) + '\n' + std::string(path);
    // A hit may skip the path check because only paths that passed it are ever stored.
    if (auto it = cache.assets.find(key); it != cache.assets.end()) return it->second;
    if (!IsSafePath(path)) {
        WarnOnce(cache, path, "Resources: '" + std::string(path) + "' is not an asset path (no '..', no leading '/')");
        return nullptr;
    }
    std::filesystem::path file = LocateLocked(cache, path, extensions);
    if (file.empty()) {
        WarnOnce(cache, path, "Resources: no asset at '" + std::string(path) + "'");
        return nullptr;
    }
    // Counted before decoding, so a malformed file counts too, again on each retry.
    ++cache.loads;
    std::string error;
    std::shared_ptr<const void> asset;
    try {
        asset = decode(file, error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!asset) {
        WarnOnce(cache, path, "Resources: the asset '" + std::string(path) + "' (" + file.filename().string() + ") " +
                                  (error.empty() ? std::string("is malformed") : error));
        return nullptr;
    }
    cache.assets.emplace(std::move(key), asset);
    return asset;
}

std::shared_ptr<const std::string> Resources::LoadText(std::string_view path) {
    return Load<std::string>(path, {".json", ".txt", ".xml", ".bytes"}, ReadFile);
}

std::shared_ptr<const std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    return Load<std::vector<std::uint8_t>>(
        path, {".bytes", ".json", ".txt", ".xml"}, [](const std::filesystem::path& file, std::string& error) {
            // Calls ReadFile directly, not LoadText, so no second copy of the contents stays
            // cached as text.
            auto text = ReadFile(file, error);
            return text ? std::make_shared<const std::vector<std::uint8_t>>(text->begin(), text->end()) : nullptr;
        });
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
    return Load<nlohmann::json>(path, {".json", ".txt", ".xml", ".bytes"}, [](const std::filesystem::path& file, std::string& error) {
        auto text = ReadFile(file, error);
        if (!text) return std::shared_ptr<const nlohmann::json>();
        auto json = nlohmann::json::parse(*text, nullptr, false);
        // With exceptions turned off, a syntax error comes back as a discarded value. A file
        // holding just null is valid JSON and gives a non-null pointer to a JSON null.
        if (json.is_discarded()) {
            error = "is not valid JSON";
            return std::shared_ptr<const nlohmann::json>();
        }
        return std::make_shared<const nlohmann::json>(std::move(json));
    });
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
    std::string assetPath(path);
    return Load<Template>(path, {".tpl.json"},
                          [&assetPath](const std::filesystem::path& file, std::string& error) {
                              auto text = ReadFile(file, error);
                              if (!text) return std::shared_ptr<const Template>();
                              return Template::Parse(*text, assetPath, error);
                          });
}

namespace {

// Drops what only the cache holds; dropping one asset may release another (a template's parts), so it repeats
// until nothing changes.
void DropUnused() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (auto it = cache.assets.begin(); it != cache.assets.end();) {
            // A count of 1 is the cache's own reference. If X holds Y and Y comes first in the
            // map, pass one keeps Y and erases X, pass two erases Y, and pass three finds nothing
            // and ends the loop.
            if (it->second.use_count() == 1) {
                it = cache.assets.erase(it);
                dropped = true;
            } else {
                ++it;
            }
        }
    }
}

}  // namespace

void Resources::UnloadUnused() {
    // Objects destroyed inside a frame's callbacks (a window closed from a button or a routine) are freed at
    // the frame's end, with what they hold: drop again at the start of the next one, or their assets would
    // stay until some later unload.
    if (MainThread::IsMainThread() && detail::SceneAccess::InCallback()) MainThread::Post(DropUnused);
    // Runs even when a later pass was posted, so whatever is already unreferenced goes now.
    DropUnused();
}

void Resources::UnloadAll() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    // Assets still held stay valid, but loading their path again decodes a separate new object.
    cache.assets.clear();
    cache.warned.clear();
}

std::size_t Resources::CachedCount() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.assets.size();
}

std::uint64_t Resources::LoadCount() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.loads;
}

}  // namespace engine
