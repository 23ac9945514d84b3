#pragma once
// The UI parts of each object, remembered between passes: the layout, draw and raycast passes visit every UI
// object several times a frame, and a dynamic_cast per component per visit was most of their cost. An entry is
// checked against the object's current components (pointer and life token) on each use and rebuilt when they
// changed, so added, removed and destroyed components are seen at once. Internal to engine/ui; main thread.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UiPart.h"

namespace engine {
class Component;
class GameObject;
class RectTransform;
}  // namespace engine

namespace engine::detail {

struct UiPartEntry {
    struct Part {
        UiPart* part;
        Component* component;  // the same object, as a component
    };
    std::vector<Component*> components;  // as seen when built, for the check
    std::vector<std::shared_ptr<LifeToken>> tokens;
    std::vector<Part> parts;  // in component order
    RectTransform* rect = nullptr;
};

// The object's parts; valid until the next call for any object.
const UiPartEntry& UiPartsOf(const GameObject& object);
RectTransform* RectTransformOf(const GameObject& object);
void ClearUiPartCache();

}  // namespace engine::detail
