#pragma once
// Reads component settings from template JSON into the fields of a field table (engine/core/Fields.h).
// Values: numbers, bools, strings, enums (integers, or value names when the enum has ENGINE_ENUM), Vector2/3
// ([x, y(, z)] or {"x", "y", "z"}), Color ([r, g, b(, a)], "#rrggbb(aa)" or {"r", ...}), Rect ([x, y, w, h]),
// nested field-table structs (objects), std::vector of any of these, and Ref<GameObject>, Ref<Transform> or
// Ref<T component> written as a path relative to the template root ("" is the root itself), resolved once the
// whole tree is built, and std::shared_ptr<const Template> written as a template path (loaded at once).
// The same tables drive CopyFields, which clones a component's settings (Instantiate of an object). A bad value keeps the field's default and gives one warning naming the template,
// the object, the type and the field. Main thread only.

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"

namespace engine::detail {

// A Ref field waiting for the tree: `assign` gets the object at `path` below `root` (nullptr when absent) and
// returns false when the object lacks the wanted component.
struct PendingRef {
    GameObject* root = nullptr;
    std::string path;
    std::function<bool(GameObject* target)> assign;
    std::string where;  // SettingsContext::Where of the field, for messages
};

struct SettingsContext {
    std::string_view templatePath;  // for messages
    std::string_view typeName;
    std::string objectPath;
    GameObject* root = nullptr;           // what Ref paths are relative to
    std::vector<PendingRef>* refs = nullptr;  // null: Refs are resolved at once
    std::string Where(std::string_view field) const;  // "Template 'T': 'A/B' (Type): setting 'field'"
    void Warn(std::string_view field, std::string_view problem) const;
};

// Assigns a pending Ref now (used when no tree is being built, and by the builder once the tree stands).
void ResolveRef(const PendingRef& ref);

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class V> bool Decode(const nlohmann::json& j, V& out, SettingsContext& ctx, const std::string& field);

template <class T> void ApplyFields(T& object, const nlohmann::json& settings, SettingsContext& ctx,
                                    const std::string& prefix, bool warnUnknown);

inline bool ReadFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

// Reads the named components of an array or an object into floats; `required` of them must be present.
inline bool ReadFloats(const nlohmann::json& j, float* out, std::initializer_list<const char*> names,
                       std::size_t required) {
    std::size_t count = names.size();
    if (j.is_array()) {
        if (j.size() < required || j.size() > count) return false;
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!ReadFloat(j[i], out[i])) return false;
        return true;
    }
    if (j.is_object()) {
        std::size_t i = 0;
        for (const char* name : names) {
            auto it = j.find(name);
            if (it != j.end() && !ReadFloat(*it, out[i])) return false;
            if (it == j.end() && i < required) return false;
            ++i;
        }
        return true;
    }
    return false;
}

template <class V> bool Decode(const nlohmann::json& j, V& out, SettingsContext& ctx, const std::string& field) {
    if constexpr (std::is_same_v<V, bool>) {
        if (j.is_boolean()) return out = j.get<bool>(), true;
        if (j.is_number_integer() && (j.get<long long>() == 0 || j.get<long long>() == 1))
            return out = j.get<long long>() == 1, true;
        return false;
    } else if constexpr (std::is_integral_v<V>) {
        if (!j.is_number()) return false;
        if (j.is_number_float()) {
            double d = j.get<double>();
            if (std::trunc(d) != d) return false;
        }
        if (j.is_number_unsigned()) {
            auto u = j.get<unsigned long long>();
            if (u > static_cast<unsigned long long>(std::numeric_limits<V>::max())) return false;
            return out = static_cast<V>(u), true;
        }
        long double v = j.is_number_float() ? static_cast<long double>(j.get<double>())
                                            : static_cast<long double>(j.get<long long>());
        if (v < static_cast<long double>(std::numeric_limits<V>::lowest()) ||
            v > static_cast<long double>(std::numeric_limits<V>::max()))
            return false;
        return out = static_cast<V>(v), true;
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!j.is_number()) return false;
        return out = j.get<V>(), true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!j.is_string()) return false;
        return out = j.get<std::string>(), true;
    } else if constexpr (std::is_enum_v<V>) {
        using U = std::underlying_type_t<V>;
        if constexpr (HasEnumValues<V>) {
            if (j.is_string()) {
                for (const auto& value : EnumValuesOf<V>())
                    if (value.name == j.get<std::string>()) return out = value.value, true;
                return false;
            }
        }
        U raw{};
        if (!Decode(j, raw, ctx, field)) return false;
        return out = static_cast<V>(raw), true;
    } else if constexpr (std::is_same_v<V, Vector2>) {
        float f[2] = {out.x, out.y};
        if (!ReadFloats(j, f, {"x", "y"}, 2)) return false;
        return out = Vector2(f[0], f[1]), true;
    } else if constexpr (std::is_same_v<V, Vector3>) {
        float f[3] = {out.x, out.y, 0};
        if (!ReadFloats(j, f, {"x", "y", "z"}, 2)) return false;
        return out = Vector3(f[0], f[1], f[2]), true;
    } else if constexpr (std::is_same_v<V, Color>) {
        if (j.is_string()) {
            auto c = Color::FromHex(j.get<std::string>());
            if (!c) return false;
            return out = *c, true;
        }
        float f[4] = {out.r, out.g, out.b, 1};
        if (!ReadFloats(j, f, {"r", "g", "b", "a"}, 3)) return false;
        return out = Color(f[0], f[1], f[2], f[3]), true;
    } else if constexpr (std::is_same_v<V, Rect>) {
        float f[4] = {out.x, out.y, out.width, out.height};
        if (!ReadFloats(j, f, {"x", "y", "width", "height"}, 4)) return false;
        return out = Rect(f[0], f[1], f[2], f[3]), true;
    } else if constexpr (IsVector<V>::value) {
        if (!j.is_array()) return false;
        V values(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!Decode(j[i], values[i], ctx, field + "[" + std::to_string(i) + "]")) return false;
        out = std::move(values);
        return true;
    } else if constexpr (IsRef<V>::value) {
        using Target = typename IsRef<V>::Target;
        if (j.is_null()) return out.Reset(), true;
        if (!j.is_string()) return false;
        PendingRef ref;
        ref.root = ctx.root;
        ref.path = j.get<std::string>();
        ref.where = ctx.Where(field);
        V* slot = &out;  // fields live in the component, which stays put while the tree is built
        ref.assign = [slot](GameObject* target) {
            if (!target) return true;
            if constexpr (std::is_same_v<Target, GameObject> || std::is_same_v<Target, Object>) {
                *slot = V(target);
            } else if constexpr (std::is_same_v<Target, Transform>) {
                *slot = V(&target->transform());
            } else {
                // Target must be a complete type where Register<T> is called: include its header there.
                static_assert(std::is_base_of_v<Component, Target>,
                              "a Ref setting names a GameObject, a Transform or a Component type");
                auto* component = target->GetComponent<Target>();
                if (!component) return false;
                *slot = V(component);
            }
            return true;
        };
        if (ctx.refs) ctx.refs->push_back(std::move(ref));
        else ResolveRef(ref);
        return true;
    } else if constexpr (std::is_same_v<V, std::shared_ptr<const Template>>) {
        if (j.is_null()) return out.reset(), true;
        if (!j.is_string()) return false;
        out = Resources::LoadTemplate(j.get<std::string>());  // a missing one is Resources' one warning
        return true;
    } else if constexpr (HasFields<V>) {
        if (!j.is_object()) return false;
        ApplyFields(out, j, ctx, field + ".", true);
        return true;
    } else {
        ctx.Warn(field, "has a type that templates cannot set");
        return true;  // warned already
    }
}

// Sets each field of object that settings names; with warnUnknown, a key no field has is one warning.
template <class T> void ApplyFields(T& object, const nlohmann::json& settings, SettingsContext& ctx,
                                    const std::string& prefix, bool warnUnknown) {
    std::size_t matched = 0;
    ForEachField<T>([&](const auto& f) {
        auto it = settings.find(std::string(f.name));
        if (it == settings.end()) return;
        ++matched;
        std::string field = prefix + std::string(f.name);
        if (!Decode(*it, f.Get(object), ctx, field)) ctx.Warn(field, "has a value of the wrong kind: " + it->dump());
    });
    std::size_t keys = settings.size() - (prefix.empty() && settings.contains("type") ? 1 : 0);
    if (!warnUnknown || matched == keys) return;
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        if (prefix.empty() && it.key() == "type") continue;
        bool known = false;
        ForEachField<T>([&](const auto& f) { known = known || f.name == it.key(); });
        if (!known) ctx.Warn(prefix + it.key(), "is not a setting of this type; ignored");
    }
}

// ---- copies (Instantiate of an existing object) ----

// Originals (objects, transforms, components) to their clones; a Ref into the cloned tree is pointed at the clone,
// any other Ref is copied as it is.
struct CloneMap {
    std::unordered_map<const Object*, Object*> clones;
    template <class T> T* Map(T* original) const {
        auto it = clones.find(original);
        return it == clones.end() ? original : dynamic_cast<T*>(it->second);
    }
};

template <class T> void CopyFields(const T& from, T& to, const CloneMap& map);

template <class V> void CopyValue(const V& from, V& to, const CloneMap& map) {
    if constexpr (IsRef<V>::value) {
        to = V(map.Map(from.Get()));
    } else if constexpr (IsVector<V>::value) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], map);
    } else if constexpr (HasFields<V>) {
        CopyFields(from, to, map);
    } else if constexpr (std::is_copy_assignable_v<V>) {
        to = from;
    }
}

template <class T> void CopyFields(const T& from, T& to, const CloneMap& map) {
    ForEachField<T>([&](const auto& f) { CopyValue(f.Get(from), f.Get(to), map); });
}

}  // namespace engine::detail
