#pragma once
// Loads assets from the app's built-in resources by path, synchronously. Object templates are cached here under
// bundle key + path (a missing one too, so it keeps giving none); other kinds load through the engine each time
// (the engine keeps its own cache). Scene singleton; main thread.
//     auto popup = ResourceManager::instance()->LoadAsset<engine::Template>(UIType::QuestUI);

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "framework/GameAsset.h"
#include "framework/SingleObject.h"

class ResourceManager : public SingleObject<ResourceManager> {
public:
    // T: engine::Template, std::string (a text asset), std::vector<std::uint8_t> (bytes), nlohmann::json,
    // engine::AudioClip, or a type with a static Load(asset path) such as engine::Sprite. None when missing.
    template <class T>
    std::shared_ptr<const T> LoadAsset(std::string_view abName, std::string_view path);
    template <class T>
    std::shared_ptr<const T> LoadAsset(const GameAsset& asset) {
        return LoadAsset<T>(asset.abName, asset.assetName);
    }

    std::size_t CachedTemplateCount() const { return objCache.size(); }

private:
    static std::shared_ptr<const engine::AudioClip> LoadClip(std::string_view path);

    std::map<std::string, std::shared_ptr<const engine::Template>, std::less<>> objCache;
};

template <class T>
std::shared_ptr<const T> ResourceManager::LoadAsset(std::string_view abName, std::string_view path) {
    if constexpr (std::is_same_v<T, engine::Template>) {
        // Keyed without a separator: ("a", "bc") and ("ab", "c") share an entry.
        std::string key = std::string(abName) + std::string(path);
        if (auto it = objCache.find(key); it != objCache.end()) return it->second;
        auto loaded = engine::Resources::LoadTemplate(path);
        objCache.emplace(std::move(key), loaded);
        return loaded;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return engine::Resources::LoadText(path);
    } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
        return engine::Resources::LoadBytes(path);
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        return engine::Resources::LoadJson(path);
    } else if constexpr (std::is_same_v<T, engine::AudioClip>) {
        return LoadClip(path);
    } else {
        static_assert(requires { T::Load(path); }, "LoadAsset<T>: no loader for this kind of asset");
        return T::Load(path);
    }
}
