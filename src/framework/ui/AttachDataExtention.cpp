/*
 * Looks up and removes attached values by object and key without creating a container, and words
 * the warning for a typed read that finds another type. A null object or an empty key counts as
 * nothing stored.
 */
#include "framework/ui/AttachDataExtention.h"

#include "engine/core/GameObject.h"
#include "framework/Util.h"

bool AttachDataExtention::HasData(engine::GameObject* obj, std::string_view key) {
    if (!obj || key.empty()) return false;
    auto* map = DataContaner::GetContaner(obj, false);
    return map && map->contains(std::string(key));
}

void AttachDataExtention::RemoveData(engine::GameObject* obj, std::string_view key) {
    if (!obj || key.empty()) return;
    if (auto* map = DataContaner::GetContaner(obj, false)) map->erase(std::string(key));
}

// The type names come from type_info::name(), whose text is implementation-defined.
void AttachDataExtention::WarnType(std::string_view key, const std::type_info& stored, const std::type_info& asked) {
    Util::LogWarning("AttachDataExtention: '" + std::string(key) + "' holds a " + stored.name() +
                             ", read as " + asked.name() + "; the default is used");
}
