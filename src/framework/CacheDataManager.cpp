/*
 * Keeps each cached object in a map and its key in a parallel list, which Update walks one
 * position per call to find entries whose life span has run out. Adding, removing and clearing
 * change both containers together; a key left only in the list would make the lookup in Update
 * throw.
 */
#include "framework/CacheDataManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DateTime.h"

namespace {
std::int64_t NowTicks() { return engine::DateTime::Now().Ticks(); }
}  // namespace

void CacheDataManager::Cache(std::string_view key, std::any obj, double outTime, bool isResetTime) {
    if (key.empty()) return;
    // For a key already cached, outTime is ignored: the entry keeps the life span it was first
    // given.
    if (auto it = _cacheObjects.find(key); it != _cacheObjects.end()) {
        it->second.obj = std::move(obj);
        if (isResetTime) it->second.addTime = NowTicks();
        return;
    }
    const double whole = std::trunc(outTime);
    // Ticks are 10,000,000 to the second: 2.9 becomes 2 and then 20,000,000. Above 9.2e11 seconds
    // the product would near the 64-bit limit, so the span is capped. A time of 0.5 becomes 0,
    // which Update treats as never expiring.
    const std::int64_t span = whole > 9.2e11 ? INT64_MAX : static_cast<std::int64_t>(whole) * 10'000'000;
    _cacheObjects.emplace(std::string(key), CacheObject{std::string(key), std::move(obj), span, NowTicks()});
    _cacheKeys.emplace_back(key);
}

std::any CacheDataManager::GetCacheObj(std::string_view key, std::any defaultValue) const {
    auto it = _cacheObjects.find(key);
    return it == _cacheObjects.end() ? defaultValue : it->second.obj;
}

void CacheDataManager::Opration(std::string_view key, const std::function<std::any(const std::any&)>& function) {
    auto it = _cacheObjects.find(key);
    if (it == _cacheObjects.end() || !function) return;
    it->second.obj = function(it->second.obj);
}

bool CacheDataManager::ExitsKey(std::string_view key) const { return _cacheObjects.contains(key); }

void CacheDataManager::RemoveBykey(std::string_view key) {
    auto it = _cacheObjects.find(key);
    if (it == _cacheObjects.end()) return;
    _cacheObjects.erase(it);
    std::erase(_cacheKeys, std::string(key));
}

void CacheDataManager::Clearn() {
    _cacheObjects.clear();
    _cacheKeys.clear();
    _nowCheckIndex = 0;
}

void CacheDataManager::Update() {
    if (_cacheKeys.empty()) return;
    // Wraps the index after the last key, and also brings it back into range when removals have
    // shortened the list.
    _nowCheckIndex %= _cacheKeys.size();
    const std::string key = _cacheKeys[_nowCheckIndex];
    const CacheObject& entry = _cacheObjects.at(key);
    if (entry.outTime >= 1 && NowTicks() - entry.addTime >= entry.outTime) RemoveBykey(key);
    ++_nowCheckIndex;
}
