/*
 * Keeps component types in two maps, name to ComponentType and C++ type to name, and serves
 * creation, naming and settings from them. AddType fills both; a lookup by C++ type goes through
 * the name and then confirms that the name still belongs to that type. The detail functions word
 * the settings warnings and turn a stored path into an object below its root.
 */
#include "engine/core/ComponentRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/Console.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {

struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    // Map nodes do not move on a rehash, so the view NameOf returns stays valid until AddType
    // assigns the same type another name.
    std::unordered_map<std::type_index, std::string> nameOfType;  // registered or demangled, stable storage
};

Registry& TheRegistry() {
    // Built on first use, so registration does not depend on the order of static initialisation.
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentRegistry::AddType(ComponentType type) {
    Registry& r = TheRegistry();
    auto it = r.byName.find(type.name);
    if (it != r.byName.end()) {
        if (it->second.type == type.type) return;
        Console::Warning("ComponentRegistry: '" + type.name + "' was registered for " +
                         ReadableTypeName(it->second.type) + " and is now " + ReadableTypeName(type.type));
    }
    r.nameOfType[type.type] = type.name;
    // The key is copied out first because type, its name included, is moved from in the next call.
    std::string name = type.name;
    r.byName.insert_or_assign(std::move(name), std::move(type));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    Registry& r = TheRegistry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) {
    Registry& r = TheRegistry();
    auto it = r.nameOfType.find(type);
    if (it == r.nameOfType.end()) return nullptr;
    const ComponentType* found = Find(it->second);
    // If "Spinner" was registered for A and then for B, A still maps to "Spinner" but the entry
    // holds B. A then counts as unregistered; returning B's entry would let its callbacks cast an
    // A to B.
    return found && found->type == std::type_index(type) ? found : nullptr;
}

Component* ComponentRegistry::Add(GameObject& object, std::string_view typeName) {
    const ComponentType* type = Find(typeName);
    if (!type) {
        Console::Warning("AddComponent on '" + object.Path() + "': no component type is registered as '" +
                         std::string(typeName) + "'");
        return nullptr;
    }
    return &type->create(object);
}

std::string_view ComponentRegistry::NameOf(const Component& component) {
    Registry& r = TheRegistry();
    std::type_index type = typeid(component);
    auto it = r.nameOfType.find(type);
    // A type that was not registered gets its readable C++ name cached here; a later registration
    // overwrites it.
    if (it == r.nameOfType.end()) it = r.nameOfType.emplace(type, ReadableTypeName(type)).first;
    return it->second;
}

void ComponentRegistry::ApplySettings(Component& component, const nlohmann::json& settings, GameObject* root) {
    const ComponentType* type = Find(typeid(component));
    detail::SettingsContext context;
    context.typeName = NameOf(component);
    context.objectPath = component.gameObject().Path();
    context.root = root ? root : &component.gameObject();
    if (!type) {
        Console::Warning("ApplySettings on " + component.Describe() + ": the type is not registered");
        return;
    }
    if (!settings.is_object()) {
        Console::Warning("ApplySettings on " + component.Describe() + ": the settings are not a JSON object");
        return;
    }
    type->apply(component, settings, context);
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [name, type] : TheRegistry().byName) names.push_back(name);
    return names;
}

namespace detail {

std::string SettingsContext::Where(std::string_view field) const {
    // Reads like: Template 'ui/menu': 'Root/Arm' (Spinner): setting 'speed'. The first part is
    // left out when there is no template path.
    std::string where = templatePath.empty() ? std::string() : "Template '" + std::string(templatePath) + "': ";
    return where + "'" + objectPath + "' (" + std::string(typeName) + "): setting '" + std::string(field) + "'";
}

void SettingsContext::Warn(std::string_view field, std::string_view problem) const {
    Console::Warning(Where(field) + " " + std::string(problem));
}

void ResolveRef(const PendingRef& ref) {
    GameObject* target = nullptr;
    // A null root leaves target null and so ends in the same warning as a path that finds nothing.
    if (ref.root) {
        Transform* t = ref.root->transform().Find(ref.path);
        target = t ? &t->gameObject() : nullptr;
    }
    if (!target) {
        Console::Warning(ref.where + " names '" + ref.path + "', which is not below the template root; left empty");
        return;
    }
    if (!ref.assign(target))
        Console::Warning(ref.where + " names '" + ref.path + "', which lacks the wanted component; left empty");
}

}  // namespace detail

}  // namespace engine
