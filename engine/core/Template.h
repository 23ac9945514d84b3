#pragma once
// A parsed object template (.tpl.json): an immutable tree that Instantiate builds objects from. Cached and shared
// by Resources; any thread may hold one, objects are built on the main thread.
// The format (engine/README.md, "Templates"):
//   {"name": "Popup", "active": true, "rect": {...}, "position": [x, y], "rotation": 0, "scale": [1, 1],
//    "components": [{"type": "Button", "interactable": true}], "children": [ ... ]}
// and, in place of a child, {"template": "UI/Item", "name": ..., "components": [...], ...} to nest another template
// with overrides.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

class Template {
public:
    struct ComponentEntry {
        std::string type;
        nlohmann::json settings;  // the whole entry, "type" included
    };
    struct Node {
        std::string templatePath;  // a nested template when not empty; the keys below then override its root
        std::string name;
        bool hasName = false;
        bool active = true;
        bool hasActive = false;
        nlohmann::json rect;  // settings of the "RectTransform" component; null when absent
        nlohmann::json position, rotation, scale;  // of the Transform; null when absent
        std::vector<ComponentEntry> components;
        std::vector<Node> children;
    };

    // Null with `error` set (naming the place in the document) when the text is not a template.
    static std::shared_ptr<const Template> Parse(std::string_view text, std::string path, std::string& error);
    static std::shared_ptr<const Template> FromJson(const nlohmann::json& json, std::string path, std::string& error);

    const std::string& path() const { return assetPath; }
    // The root's "name", or the last step of the path when it has none; a scene is known by it.
    const std::string& name() const { return rootName; }
    const Node& root() const { return rootNode; }

private:
    std::string assetPath;
    std::string rootName;
    Node rootNode;
};

// Builds the template's tree under parent (a new root when null) and runs Awake and OnEnable depth-first
// before it returns, once every Ref setting is resolved; objects below an inactive parent wait for activation.
// An unknown component type or a bad setting is one warning and the rest still loads.
GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
// Loads the template through Resources; nullptr (and Resources' one warning) when it is missing or malformed.
GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
// A copy of an existing object and its subtree, built the same way: names, active flags, transforms and every
// registered component with its field-table values; Refs into the copied tree point at the copies, others stay.
// A component of an unregistered type is left out with one warning per type.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

namespace detail {
// For SceneManager: builds without running callbacks; the caller moves the objects and then reconciles them.
// The root is a new root object in building state.
GameObject* BuildTemplate(const Template& source);
void FinishBuild(GameObject& root);  // leaves building state; Awake/OnEnable depth-first
}  // namespace detail

}  // namespace engine
