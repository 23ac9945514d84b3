#pragma once
// The settings a layout pass read that have no setter of their own (texts and sprites that are measured, the
// settings of layout groups, fitters and layout elements): the pass records each part it reads with its
// signature, and the next frames compare them to tell whether the layout must run again. Also the hash that
// those signatures are made with. Internal to engine/ui; main thread.

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/core/Fields.h"

namespace engine {
class Component;
}  // namespace engine

namespace engine::detail {

class UiPart;

// FNV-1a over values, strings and field tables; kinds it cannot read (callbacks, handles) add nothing.
class LayoutHash {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    template <class T> LayoutHash& Add(const T& v) {
        if constexpr (std::is_same_v<T, std::string>) {
            std::size_t n = v.size();
            Bytes(&n, sizeof n);
            Bytes(v.data(), n);
        } else if constexpr (HasFields<T>) {
            LayoutHash& self = *this;  // through a name: clang calls a `this` used only in a dependent call unused
            ForEachField(v, [&self](std::string_view, const auto& member) { self.Add(member); });
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                             (std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>)) {
            Bytes(&v, sizeof v);
        } else if constexpr (std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>) {
            Bytes(&v, sizeof v);  // float aggregates (vectors, colours): no padding
        }
        return *this;
    }
    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 1469598103934665603ull;
};

class LayoutWatch {
public:
    static void BeginPass();      // forgets the last pass's parts and records the next
    static void BeginMorePass();  // a pass over some subtrees: records their parts beside those already watched
    static void EndPass();
    // Called by whatever reads a part's settings during a pass; outside a pass it does nothing.
    static void Read(const Component& component, const UiPart& part);
    // A part read by a pass has other settings now. Parts that are gone are dropped: their leaving is a
    // structure change, which the layout tells on its own.
    static bool AnyChanged();
    static std::size_t WatchedCount();
};

}  // namespace engine::detail
