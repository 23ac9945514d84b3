/*
 * Looks an object's container up in the static cache first, then among its components, and creates
 * one when asked to. The cache holds plain pointers it does not own, so a container must take its
 * own entry out in OnDestroy.
 */
#include "framework/ui/DataContaner.h"

#include "engine/core/GameObject.h"

DataContaner::Map* DataContaner::GetContaner(engine::GameObject* obj, bool isForce) {
    if (!obj || !obj->IsAlive()) return nullptr;
    auto cached = _allContaner.find(obj->GetInstanceID());
    if (cached != _allContaner.end()) return &cached->second->_contaner;
    // The check runs before the insert, so the cache can reach 501 entries; the next miss then
    // empties it whole.
    if (_allContaner.size() > _cacheMaxCount) _allContaner.clear();
    DataContaner* container = obj->GetComponent<DataContaner>();
    if (!container && isForce) container = &obj->AddComponent<DataContaner>();
    if (!container) return nullptr;
    _allContaner[obj->GetInstanceID()] = container;
    return &container->_contaner;
}

void DataContaner::ClearnCahce() { _allContaner.clear(); }

void DataContaner::OnDestroy() {
    _contaner.clear();
    auto cached = _allContaner.find(gameObject().GetInstanceID());
    if (cached != _allContaner.end() && cached->second == this) _allContaner.erase(cached);
}
