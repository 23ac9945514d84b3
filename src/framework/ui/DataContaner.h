#pragma once
// Values of any type attached to one scene object under a text key (AttachDataExtention reads and writes them).
// Added on demand by the first write and destroyed with its object; main thread only. A static cache maps
// objects to their containers to spare the component search; emptying it loses no data.

#include <any>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class DataContaner : public engine::Component {
public:
    using Map = std::unordered_map<std::string, std::any>;

    // The object's map, or null when it has none and isForce is false (isForce adds a container).
    static Map* GetContaner(engine::GameObject* obj, bool isForce = false);
    static void ClearnCahce();
    static std::size_t CacheCount() { return _allContaner.size(); }

    static constexpr std::size_t _cacheMaxCount = 500;

    void OnDestroy() override;

private:
    Map _contaner;
    // Keyed by instance id, which is never reused, so a destroyed object's entry can never match a new object.
    static inline std::unordered_map<int, DataContaner*> _allContaner;
};
