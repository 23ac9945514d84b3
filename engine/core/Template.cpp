/*
 * Turns a JSON document into a checked tree of nodes, and builds live objects either from such a
 * tree or by copying objects that exist. ParseNode refuses a bad document before anything is
 * built. Both ways of building then share one sequence: create every object in building state,
 * fill in settings and references once their targets exist, and let FinishBuild end the building
 * state and start callbacks. Builder gathers references while it recurses through nested
 * templates; Cloner keeps a map from originals to copies. Bad documents give an error string,
 * while problems met during building give a console warning and leave out the part concerned.
 */
#include "engine/core/Template.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneAccess.h"

namespace engine {

using detail::SceneAccess;

namespace {

constexpr int MaxDepth = 128;  // object nesting and template nesting; deeper documents are refused

// ---- parsing ----

bool ParseNode(const nlohmann::json& j, Template::Node& node, const std::string& where, int depth, std::string& error) {
    // The place is spelled as steps from the root, such as '/children/0/children/2'; the root
    // itself has an empty where and is shown as '/'.
    auto fail = [&](const std::string& problem) {
        error = "at '" + (where.empty() ? std::string("/") : where) + "': " + problem;
        return false;
    };
    if (depth > MaxDepth) return fail("nested too deeply");
    if (!j.is_object()) return fail("an object entry must be a JSON object");
    if (auto it = j.find("template"); it != j.end()) {
        if (!it->is_string() || it->get<std::string>().empty()) return fail("\"template\" must be a path");
        node.templatePath = it->get<std::string>();
    }
    if (auto it = j.find("name"); it != j.end()) {
        if (!it->is_string()) return fail("\"name\" must be a string");
        node.name = it->get<std::string>();
        node.hasName = true;
    }
    if (auto it = j.find("active"); it != j.end()) {
        if (!it->is_boolean()) return fail("\"active\" must be true or false");
        node.active = it->get<bool>();
        node.hasActive = true;
    }
    if (auto it = j.find("rect"); it != j.end()) {
        if (!it->is_object()) return fail("\"rect\" must be an object");
        // Kept as JSON, as are position, scale and rotation below, because null then marks an
        // absent key without a separate flag.
        node.rect = *it;
    }
    for (const char* key : {"position", "scale"})
        if (auto it = j.find(key); it != j.end()) {
            if (!it->is_array() || it->size() < 2 || it->size() > 3 ||
                !std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_number(); }))
                return fail(std::string("\"") + key + "\" must be [x, y] or [x, y, z]");
            (std::string_view(key) == "position" ? node.position : node.scale) = *it;
        }
    if (auto it = j.find("rotation"); it != j.end()) {
        if (!it->is_number()) return fail("\"rotation\" must be a number of degrees");
        node.rotation = *it;
    }
    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) return fail("\"components\" must be an array");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& c = (*it)[i];
            // An entry that is not an object gets the end iterator, and the test below checks
            // is_object first, so type is read only when it points at a real member.
            auto type = c.is_object() ? c.find("type") : c.end();
            if (!c.is_object() || type == c.end() || !type->is_string())
                return fail("components[" + std::to_string(i) + "] needs a string \"type\"");
            node.components.push_back({type->get<std::string>(), c});
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) return fail("\"children\" must be an array");
        // Sized once before the recursion, so the reference to children[i] stays valid while that
        // child is parsed.
        node.children.resize(it->size());
        for (std::size_t i = 0; i < it->size(); ++i)
            if (!ParseNode((*it)[i], node.children[i], where + "/children/" + std::to_string(i), depth + 1, error))
                return false;
    }
    return true;
}

// "UI/Popup" gives "Popup"; a path without a slash is returned whole.
std::string LastStep(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ---- building ----

class Builder {
public:
    // References from the whole build, nested templates included. They wait here because one may
    // name an object that comes later in the tree.
    std::vector<detail::PendingRef> refs;

    // Builds one template file, and re-enters through BuildNode for each nested one. Null means
    // the file was refused here or its root node could not be built.
    GameObject* Build(const Template& source, GameObject* parent, int depth) {
        // Only templates still under construction are on the stack, so the same item used twice as
        // siblings is fine. If A nests B and B nests A, the stack holds A and B when A comes up
        // again, and that inner A is refused.
        if (std::find(stack.begin(), stack.end(), source.path()) != stack.end() || depth > MaxDepth) {
            Console::Warning("Template '" + source.path() + "' includes itself; the inner copy is left out");
            return nullptr;
        }
        stack.push_back(source.path());
        GameObject* root = BuildNode(source, source.root(), parent, nullptr, depth);
        stack.pop_back();
        return root;
    }

private:
    std::vector<std::string> stack;  // template paths being built, for cycles
    // Lives as long as the Builder, so each build warns at most once about rects.
    bool warnedRect = false;

    // Creates the object for one node, then applies its own keys, then its children. fileRoot is
    // null only for the top node of a file, which then becomes the root for everything written in
    // that file.
    GameObject* BuildNode(const Template& source, const Template::Node& node, GameObject* parent,
                          GameObject* fileRoot, int depth) {
        GameObject* object = nullptr;
        if (!node.templatePath.empty()) {
            // The local pointer keeps the nested template alive until its objects are built and
            // the overrides applied.
            auto nested = Resources::LoadTemplate(node.templatePath);
            if (!nested) return nullptr;  // Resources gave the one warning
            object = Build(*nested, parent, depth + 1);
            if (!object) return nullptr;
            // Without a "name" key the nested template's own root name stays.
            if (node.hasName) object->name = node.name;
        } else {
            object = &SceneAccess::NewObject(node.hasName ? node.name : LastStep(source.path()), parent, true);
        }
        // For a nested template this is the root of the outer file, since the override keys are
        // written there; the nested file's own nodes were already built against their own root.
        GameObject& root = fileRoot ? *fileRoot : *object;
        if (node.hasActive) object->SetActive(node.active);  // building: no callbacks yet
        ApplyTransform(node, *object);
        if (!node.rect.is_null()) ApplyRect(source, node.rect, *object, root);
        bool merge = !node.templatePath.empty();
        // Overrides adjust components the nested root already has. A plain node creates one
        // component per entry, so two entries of the same type give two components.
        for (const auto& entry : node.components) ApplyComponent(source, entry, *object, root, merge);
        // The result is ignored on purpose: a child that cannot be built is left out and its
        // siblings still follow.
        for (const auto& child : node.children) BuildNode(source, child, object, &root, depth + 1);
        return object;
    }

    // Absent keys leave the transform as it is, which preserves a nested root's values. A present
    // key replaces the whole vector: position [4, 7] sets z to 0 and scale [2, 2] sets z to 1,
    // even where the nested template had another z.
    static void ApplyTransform(const Template::Node& node, GameObject& object) {
        Transform& t = object.transform();
        auto vec = [](const nlohmann::json& j, float z) {
            return Vector3(j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : z);
        };
        if (!node.position.is_null()) t.localPosition = vec(node.position, 0);
        if (!node.scale.is_null()) t.localScale = vec(node.scale, 1);
        if (!node.rotation.is_null()) t.localRotation = node.rotation.get<float>();
    }

    void ApplyRect(const Template& source, const nlohmann::json& rect, GameObject& object, GameObject& root) {
        if (!ComponentRegistry::Find("RectTransform")) {
            if (!warnedRect)
                Console::Warning("Template '" + source.path() +
                                 "': \"rect\" needs the component type 'RectTransform', which is not registered; "
                                 "rects are left out");
            warnedRect = true;
            return;
        }
        // Copied because the template is shared and immutable, and the type has to be added to
        // make it look like an ordinary component entry. Merging reuses a RectTransform that a
        // nested template already made.
        nlohmann::json settings = rect;
        settings["type"] = "RectTransform";
        ApplyComponent(source, {"RectTransform", settings}, object, root, true);
    }

    void ApplyComponent(const Template& source, const Template::ComponentEntry& entry, GameObject& object,
                        GameObject& root, bool mergeIntoExisting) {
        const ComponentType* type = ComponentRegistry::Find(entry.type);
        if (!type) {
            Console::Warning("Template '" + source.path() + "': '" + object.Path() + "' names the component type '" +
                             entry.type + "', which is not registered; that component is left out");
            return;
        }
        Component* component = nullptr;
        if (mergeIntoExisting) {
            for (int i = 0; i < object.componentCount() && !component; ++i) {
                Component* existing = object.GetComponentAt(i);
                // Compares the exact dynamic type, so a derived component does not match, and the
                // first match in component order wins.
                if (std::type_index(typeid(*existing)) == type->type) component = existing;
            }
        }
        if (!component) component = &type->create(object);
        detail::SettingsContext context;
        context.templatePath = source.path();
        context.typeName = type->name;
        context.objectPath = object.Path();
        context.root = &root;
        context.refs = &refs;
        type->apply(*component, entry.settings, context);
    }
};

// Must run after the whole tree is built and before FinishBuild, so that Awake and OnEnable find
// their references set.
void ResolveRefs(Builder& builder) {
    for (const auto& ref : builder.refs) detail::ResolveRef(ref);
}

}  // namespace

std::shared_ptr<const Template> Template::Parse(std::string_view text, std::string path, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of a
    // throw.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "is not valid JSON";
        return nullptr;
    }
    return FromJson(json, std::move(path), error);
}

std::shared_ptr<const Template> Template::FromJson(const nlohmann::json& json, std::string path, std::string& error) {
    auto result = std::make_shared<Template>();
    std::string problem;
    if (!ParseNode(json, result->rootNode, "", 0, problem)) {
        error = "is not a template: " + problem;
        return nullptr;
    }
    result->assetPath = std::move(path);
    // Reads assetPath, not path, which has just been moved from.
    result->rootName = result->rootNode.hasName ? result->rootNode.name : LastStep(result->assetPath);
    return result;
}

namespace detail {

// The stack is empty at the start, so a null result means the root node itself nests a template
// that could not be loaded or built.
GameObject* BuildTemplate(const Template& source) {
    Builder builder;
    GameObject* root = builder.Build(source, nullptr, 0);
    if (root) ResolveRefs(builder);
    return root;
}

// Building state must end first, and active flags must be settled over the subtree before
// reconciling, which acts on them.
void FinishBuild(GameObject& root) {
    SceneAccess::SetBuilding(root, false);
    SceneAccess::RecomputeActive(root);
    SceneAccess::ReconcileSubtree(root);
}

}  // namespace detail

GameObject* Instantiate(const Template& source, GameObject* parent) {
    if (parent && (!parent->IsAlive() || SceneAccess::IsDestroying(*parent))) {
        Console::Warning("Instantiate('" + source.path() + "'): the parent '" + parent->name +
                         "' is destroyed; nothing is built");
        return nullptr;
    }
    Builder builder;
    GameObject* root = builder.Build(source, parent, 0);
    if (!root) return nullptr;
    ResolveRefs(builder);
    detail::FinishBuild(*root);
    return root;
}

namespace {

// Copies in two passes: CloneTree makes all objects and components, then CopySettings fills them.
// By the second pass the map is complete, so a reference to a later sibling can also be redirected
// to its copy.
struct Cloner {
    detail::CloneMap map;
    std::vector<std::pair<const Component*, Component*>> components;
    std::vector<std::string> warnedTypes;

    // The original tree is listed before anything is made, so a parent inside it cannot be copied into itself.
    GameObject& CloneTree(const GameObject& original, GameObject* parent) {
        std::vector<std::pair<const GameObject*, int>> order;  // object, index of its parent in `order`
        // Parents are listed before their children, so copies[parentIndex] exists when needed. A
        // with children B and D, and C under B, gives (A, -1), (B, 0), (C, 1), (D, 0).
        List(original, -1, order);
        std::vector<GameObject*> copies;
        for (auto [source, parentIndex] : order) {
            GameObject* under = parentIndex < 0 ? parent : copies[static_cast<std::size_t>(parentIndex)];
            copies.push_back(&CloneObject(*source, under));
        }
        return *copies.front();
    }

    static void List(const GameObject& object, int parentIndex, std::vector<std::pair<const GameObject*, int>>& out) {
        int self = static_cast<int>(out.size());
        out.emplace_back(&object, parentIndex);
        for (int i = 0; i < object.childCount(); ++i) List(*object.GetChild(i), self, out);
    }

    GameObject& CloneObject(const GameObject& original, GameObject* parent) {
        GameObject& copy = SceneAccess::NewObject(original.name, parent, true);
        map.clones[&original] = &copy;
        // Transforms need their own entry, because a reference may point at the transform instead
        // of its object.
        map.clones[&original.transform()] = &copy.transform();
        const Transform& from = original.transform();
        Transform& to = copy.transform();
        to.localPosition = from.localPosition;
        to.localRotation = from.localRotation;
        to.localScale = from.localScale;
        // Takes the object's own flag, so an original that is inactive only through its parent
        // gives a copy that can be active elsewhere.
        copy.SetActive(original.activeSelf());  // building: no callbacks yet
        for (int i = 0; i < original.componentCount(); ++i) {
            const Component* c = original.GetComponentAt(i);
            // Destroyed components are passed over without a warning.
            if (!c->IsAlive()) continue;
            const ComponentType* type = ComponentRegistry::Find(typeid(*c));
            if (!type) {
                std::string name(c->TypeName());
                if (std::find(warnedTypes.begin(), warnedTypes.end(), name) == warnedTypes.end())
                    Console::Warning("Instantiate('" + original.Path() + "'): the component type '" + name +
                                     "' is not registered, so copies leave it out");
                warnedTypes.push_back(name);
                continue;
            }
            Component& made = type->create(copy);
            made.SetEnabled(c->enabled());
            map.clones[c] = &made;
            components.emplace_back(c, &made);
        }
        return copy;
    }

    // Requires a finished CloneTree. Values are copied in the order the components were created.
    void CopySettings() {
        for (auto [from, to] : components)
            if (const ComponentType* type = ComponentRegistry::Find(typeid(*from))) type->copy(*from, *to, map);
    }
};

}  // namespace

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    if (!original.IsAlive() || SceneAccess::IsBuilding(original)) {
        Console::Warning("Instantiate of '" + original.name + "': the original is destroyed or still being built");
        return nullptr;
    }
    if (parent && (!parent->IsAlive() || SceneAccess::IsDestroying(*parent))) {
        Console::Warning("Instantiate('" + original.Path() + "'): the parent '" + parent->name +
                         "' is destroyed; nothing is built");
        return nullptr;
    }
    Cloner cloner;
    GameObject& copy = cloner.CloneTree(original, parent);
    cloner.CopySettings();
    detail::FinishBuild(copy);
    return &copy;
}

GameObject* Instantiate(std::string_view templatePath, GameObject* parent) {
    // Held here so the template outlives the build and the callbacks that run inside it.
    auto source = Resources::LoadTemplate(templatePath);
    return source ? Instantiate(*source, parent) : nullptr;
}

}  // namespace engine
