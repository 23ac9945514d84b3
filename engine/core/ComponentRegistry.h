#pragma once
// Component types by name, with their settings: what templates and AddComponent(name) create. Each layer
// registers its types from one registration function called at start-up (static initialisers in a static
// library may never be linked in):
//     engine::ComponentRegistry::Register<Spinner>("Spinner");   // Spinner declares ENGINE_FIELDS(Spinner, ...)
// A type without a field table takes no settings. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SettingsCodec.h"

namespace engine {

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    // Adds the component; Awake/OnEnable run as for AddComponent<T> (the template builder holds them back).
    std::function<Component&(GameObject& object)> create;
    // Applies template settings (the component's JSON object, "type" included) through the field table.
    std::function<void(Component& component, const nlohmann::json& settings, detail::SettingsContext& context)>
        apply;
    // Copies the field-table values of one component of this type to another (cloning an object).
    std::function<void(const Component& from, Component& to, const detail::CloneMap& map)> copy;
};

class ComponentRegistry {
public:
    // Registering a name again with the same type does nothing; with another type it warns and replaces it.
    template <class T> static void Register(std::string name);

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    static Component* Add(GameObject& object, std::string_view typeName);  // nullptr and a warning if unknown
    // The registered name of the component's type, or its C++ name when it was never registered.
    static std::string_view NameOf(const Component& component);
    // Applies settings outside a template; Ref paths are relative to `root` (the object itself when null).
    static void ApplySettings(Component& component, const nlohmann::json& settings, GameObject* root = nullptr);
    static std::vector<std::string> Names();  // sorted

private:
    static void AddType(ComponentType type);
};

template <class T> void ComponentRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "Register<T> needs T derived from engine::Component");
    ComponentType type;
    type.name = std::move(name);
    type.type = typeid(T);
    type.create = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
    type.apply = [](Component& component, const nlohmann::json& settings, detail::SettingsContext& context) {
        if constexpr (HasFields<T>) {
            detail::ApplyFields(static_cast<T&>(component), settings, context, "", true);
        } else {
            for (auto it = settings.begin(); it != settings.end(); ++it)
                if (it.key() != "type") context.Warn(it.key(), "is given, but this type takes no settings; ignored");
        }
    };
    type.copy = [](const Component& from, [[maybe_unused]] Component& to, [[maybe_unused]] const detail::CloneMap& map) {
        if constexpr (HasFields<T>) detail::CopyFields(static_cast<const T&>(from), static_cast<T&>(to), map);
        else (void)from;
    };
    AddType(std::move(type));
}

}  // namespace engine
