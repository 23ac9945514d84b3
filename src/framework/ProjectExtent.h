#pragma once
// One controller record per repeated item, kept in the item's attached data under "ic" (or another key).

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "framework/ui/AttachDataExtention.h"

struct ProjectExtent {
    // The record under "ic", made with creator (and attached) when there is none; null without a creator.
    template <class T>
    static std::shared_ptr<T> GetItemCtrl(engine::Transform* transform, const std::function<std::shared_ptr<T>()>& creator = {}) {
        if (!transform) return nullptr;
        engine::GameObject* item = &transform->gameObject();
        if (auto found = AttachDataExtention::GetData<std::shared_ptr<T>>(item, ItemKey)) return found;
        if (!creator) return nullptr;
        std::shared_ptr<T> made = creator();
        AttachDataExtention::AddData(item, ItemKey, made);
        return made;
    }
    template <class T>
    static void SetItemCtrl(engine::Transform* transform, std::shared_ptr<T> value, std::string_view key) {
        if (transform) AttachDataExtention::AddData(&transform->gameObject(), key, std::move(value));
    }

    static constexpr std::string_view ItemKey = "ic";
};
