#pragma once
// Base of the managers that live as components in the scene. instance() finds the live one, or adds one to the
// persistent object "[GameManager]" (made when missing), so no manager is placed or wired by hand and no user
// keeps a pointer to one past the call. Main thread only.
//     class SchudleManger : public SingleObject<SchudleManger> { ... };   SchudleManger::instance()->NextFrame(...)

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

template <class T>
class SingleObject : public engine::Component {
public:
    static constexpr std::string_view HolderName = "[GameManager]";

    // The live T: the cached one, else one on an active object of the scene, else a new one on "[GameManager]"
    // (its Awake runs inside this call). A destroyed singleton is replaced by a fresh one on the next call.
    static T* instance() {
        if (T* live = m_Instance.Get()) return live;
        T* found = FindInScene();
        if (!found) {
            engine::GameObject* holder = engine::GameObject::Find(HolderName);
            if (!holder) {
                holder = &engine::GameObject::Create(std::string(HolderName));
                engine::SceneManager::DontDestroyOnLoad(*holder);  // only a holder made here is marked
            }
            found = &holder->AddComponent<T>();
        }
        m_Instance = engine::Ref<T>(found);
        return found;
    }

    // The live singleton if there is one, without making it.
    static T* Existing() {
        if (T* live = m_Instance.Get()) return live;
        return FindInScene();
    }

protected:
    static inline engine::Ref<T> m_Instance;

private:
    static T* FindInScene() {
        for (engine::GameObject* root : engine::SceneManager::GetRootObjects()) {
            if (!root || !root->IsAlive()) continue;
            if (T* t = root->GetComponentInChildren<T>(false)) return t;
        }
        return nullptr;
    }
};
