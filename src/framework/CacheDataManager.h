#pragma once
// An in-memory cache of objects that expire: each key lives outTime seconds (whole seconds) from when it was
// cached or last reset. One entry is checked per frame, round and round, so the cost does not grow with the
// size. Scene singleton; main thread. Nothing in the game calls it yet.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/SingleObject.h"

class CacheDataManager : public SingleObject<CacheDataManager> {
public:
    struct CacheObject {
        std::string key;
        std::any obj;
        std::int64_t outTime = 0;  // life span in ticks; below one tick never expires
        std::int64_t addTime = 0;  // ticks of the local clock when the life span started
    };

    // A new key gets obj and the life span; an existing one the new obj (and a new start with isResetTime).
    void Cache(std::string_view key, std::any obj, double outTime, bool isResetTime);
    std::any GetCacheObj(std::string_view key, std::any defaultValue = {}) const;
    // Replaces the cached object by function(current object).
    void Opration(std::string_view key, const std::function<std::any(const std::any&)>& function);
    bool ExitsKey(std::string_view key) const;
    void RemoveBykey(std::string_view key);
    void Clearn();
    static bool isInit() { return false; }  // nothing ever sets it

    void Update() override;  // checks one entry

private:
    std::map<std::string, CacheObject, std::less<>> _cacheObjects;
    std::vector<std::string> _cacheKeys;  // in the order first cached
    std::size_t _nowCheckIndex = 0;
};
