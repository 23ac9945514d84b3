#pragma once
// Typed access to the values attached to a scene object (DataContaner). Reading never adds a container; a value
// stored with another type than the one asked for gives the default and one warning. Main thread only.

#include <any>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Console.h"
#include "framework/ui/DataContaner.h"

struct AttachDataExtention {
    template <class T>
    static void AddData(engine::GameObject* obj, std::string_view key, T data) {
        if (!obj || key.empty()) return;
        if (auto* map = DataContaner::GetContaner(obj, true)) (*map)[std::string(key)] = std::move(data);
    }

    template <class T>
    static T GetData(engine::GameObject* obj, std::string_view key, T defaultValue = T{}) {
        if (!obj || key.empty()) return defaultValue;
        auto* map = DataContaner::GetContaner(obj, false);
        if (!map) return defaultValue;
        auto found = map->find(std::string(key));
        if (found == map->end()) return defaultValue;
        if (const T* value = std::any_cast<T>(&found->second)) return *value;
        WarnType(key, found->second.type(), typeid(T));
        return defaultValue;
    }

    // A pointer to the stored value for in-place changes (lists of callbacks), or null when absent or of
    // another type. Valid until the next write under the key.
    template <class T>
    static T* FindData(engine::GameObject* obj, std::string_view key) {
        if (!obj || key.empty()) return nullptr;
        auto* map = DataContaner::GetContaner(obj, false);
        if (!map) return nullptr;
        auto found = map->find(std::string(key));
        return found == map->end() ? nullptr : std::any_cast<T>(&found->second);
    }

    static bool HasData(engine::GameObject* obj, std::string_view key);
    static void RemoveData(engine::GameObject* obj, std::string_view key);

private:
    static void WarnType(std::string_view key, const std::type_info& stored, const std::type_info& asked);
};
