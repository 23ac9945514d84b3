#pragma once
// Static tables of values by key: one global table and one table per owner object. DTTAttach keys them by scene
// object. Nothing in the game calls them; kept for the screens' tools. Main thread only.
// Owners are held by instance id (never reused), so a destroyed owner's table cannot be mistaken for a new one's.

#include <map>
#include <memory>

#include "engine/core/Object.h"

template <class K, class V>
struct AttachData {
    using Table = std::map<K, V>;

    static Table* GetDic(bool isCreate, const engine::Object* obj = nullptr) {
        if (!obj) {
            if (!allAttaches && isCreate) allAttaches = std::make_unique<Table>();
            return allAttaches.get();
        }
        if (!hasObjAttaches) {
            if (!isCreate) return nullptr;
            hasObjAttaches = std::make_unique<std::map<int, Table>>();
        }
        auto found = hasObjAttaches->find(obj->GetInstanceID());
        if (found != hasObjAttaches->end()) return &found->second;
        if (!isCreate) return nullptr;
        return &(*hasObjAttaches)[obj->GetInstanceID()];
    }
    static void Attach(const K& key, V data, const engine::Object* obj = nullptr) {
        (*GetDic(true, obj))[key] = std::move(data);
    }
    static V GetData(const K& key, const engine::Object* obj = nullptr) {
        Table* table = GetDic(false, obj);
        if (!table) return V{};
        auto found = table->find(key);
        return found == table->end() ? V{} : found->second;
    }
    static bool HasKey(const K& key, const engine::Object* obj = nullptr) {
        Table* table = GetDic(false, obj);
        return table && table->contains(key);
    }
    static void Separate(const K& key, const engine::Object* obj = nullptr) {
        if (Table* table = GetDic(false, obj)) table->erase(key);
    }
    static void Destroy(const engine::Object* obj = nullptr) {
        if (!obj) {
            allAttaches.reset();
            return;
        }
        if (!hasObjAttaches) return;
        hasObjAttaches->erase(obj->GetInstanceID());
        if (hasObjAttaches->empty()) hasObjAttaches.reset();
    }
    static void DestroyAll() {
        allAttaches.reset();
        hasObjAttaches.reset();
    }

    static inline std::unique_ptr<Table> allAttaches;
    static inline std::unique_ptr<std::map<int, Table>> hasObjAttaches;
};

// One value per scene object, keyed by the object's instance id.
template <class V>
struct DTTAttach {
    using Data = AttachData<int, V>;
    static void Attach(const engine::Object& obj, V data, const engine::Object* refence = nullptr) {
        Data::Attach(obj.GetInstanceID(), std::move(data), refence);
    }
    static bool HasKey(const engine::Object& obj, const engine::Object* refence = nullptr) {
        return Data::HasKey(obj.GetInstanceID(), refence);
    }
    static V GetData(const engine::Object& obj, const engine::Object* refence = nullptr) {
        return Data::GetData(obj.GetInstanceID(), refence);
    }
    static void Separate(const engine::Object& obj, const engine::Object* refence = nullptr) {
        Data::Separate(obj.GetInstanceID(), refence);
    }
    static void Destroy(const engine::Object* refence = nullptr) { Data::Destroy(refence); }
    static void DestroyAll() { Data::DestroyAll(); }
};
