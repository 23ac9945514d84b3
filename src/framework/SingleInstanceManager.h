#pragma once
// Registry of scene objects by type, for components that may exist more than once and of which the latest is
// wanted (the top bar registers itself when it wakes and unregisters when destroyed). The key is the type argument
// of the call. A plain singleton; main thread only.

#include <map>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "shared/SingleSysObj.h"

class SingleInstanceManager : public ClientServerLib::SingleSysObj<SingleInstanceManager> {
public:
    // Appends a live instance under T; destroyed entries leave the list, the others keep their order.
    template <class T>
    void AddInstance(T* instance);
    // Takes instance (and destroyed entries) out of T's list.
    template <class T>
    void DestroyInstance(T* instance);
    // The entry added last that is still alive, or null.
    template <class T>
    T* GetInstance();

private:
    friend class ClientServerLib::SingleSysObj<SingleInstanceManager>;
    SingleInstanceManager() = default;

    std::map<std::type_index, std::vector<engine::Ref<engine::Object>>> _cacheInstance;
};

// ---- templates ----

template <class T>
void SingleInstanceManager::AddInstance(T* instance) {
    if (!instance || !instance->IsAlive()) return;
    auto& list = _cacheInstance[typeid(T)];
    list.push_back(engine::Ref<engine::Object>(instance));
    std::erase_if(list, [](const engine::Ref<engine::Object>& r) { return !r; });
}

template <class T>
void SingleInstanceManager::DestroyInstance(T* instance) {
    if (!instance) return;
    auto it = _cacheInstance.find(typeid(T));
    if (it == _cacheInstance.end()) return;
    const engine::Object* target = instance;
    std::erase_if(it->second, [target](const engine::Ref<engine::Object>& r) { return !r || r.Get() == target; });
}

template <class T>
T* SingleInstanceManager::GetInstance() {
    auto it = _cacheInstance.find(typeid(T));
    if (it == _cacheInstance.end()) return nullptr;
    for (auto r = it->second.rbegin(); r != it->second.rend(); ++r)
        if (engine::Object* live = r->Get()) return dynamic_cast<T*>(live);
    return nullptr;
}
