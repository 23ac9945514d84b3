/*
 * Replaces the current root objects with the children of a template. Outside a frame LoadScene
 * calls LoadNow directly; inside one it only checks the template and stores the path for
 * LoadPendingScene. LoadNow destroys the non-persistent roots, builds the template under a
 * temporary holder, turns the holder's children into roots and then finishes each. The active name
 * and the pending path share one SceneState, which ResetState clears.
 */
#include "engine/core/Scene.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Template.h"

namespace engine {

using detail::SceneAccess;

namespace {

struct SceneState {
    std::string activeName;
    std::string pendingPath;  // requested during a frame
};

SceneState& TheState() {
    static SceneState state;
    return state;
}

std::string TemplatePathOf(std::string_view name) {
    return name.find('/') == std::string_view::npos ? "Scenes/" + std::string(name) : std::string(name);
}

bool LoadNow(const std::string& path) {
    auto source = Resources::LoadTemplate(path);
    if (!source) return false;

    // The old scene leaves first, in root order, with its callbacks; persistent roots stay.
    std::vector<Ref<GameObject>> leaving;
    // Collected first because DestroyNow takes roots out of the list being read. Held as Refs
    // because a callback of one may destroy another before its turn.
    for (auto& root : SceneAccess::Roots())
        if (!root->IsPersistent()) leaving.emplace_back(root.get());
    for (auto& ref : leaving)
        if (GameObject* object = ref.Get()) SceneAccess::DestroyNow(*object);

    GameObject* holder = detail::BuildTemplate(*source);
    if (!holder) return false;
    if (holder->componentCount() > 0)
        Console::Warning("Scene '" + source->name() +
                         "': components on the scene's top object are left out; put them on a child");
    std::vector<GameObject*> roots;
    // Detach removes the child, so the next one moves to place 0: children A, B, C become roots in
    // that order.
    while (holder->childCount() > 0) {
        GameObject* child = holder->GetChild(0);
        SceneAccess::AttachAsRoot(SceneAccess::Detach(*child));
        roots.push_back(child);
    }
    // The empty holder never woke up: it leaves without callbacks.
    SceneAccess::DestroyNow(*holder);
    // Set before FinishBuild, so code that runs during it already reads the new name.
    TheState().activeName = source->name();
    for (GameObject* root : roots) detail::FinishBuild(*root);
    return true;
}

}  // namespace

bool SceneManager::LoadScene(std::string_view name) {
    std::string path = TemplatePathOf(name);
    if (Engine::InFrame()) {
        // Checked now so the caller learns of a missing scene at once.
        if (!Resources::LoadTemplate(path)) return false;
        // A later request in the same frame replaces this one.
        TheState().pendingPath = path;
        return true;
    }
    return LoadNow(path);
}

void SceneManager::LoadPendingScene() {
    std::string path = std::move(TheState().pendingPath);
    // Cleared before the load, so a request stored while loading is kept for the next call.
    TheState().pendingPath.clear();
    if (!path.empty()) LoadNow(path);
}

const std::string& SceneManager::ActiveSceneName() { return TheState().activeName; }

void SceneManager::DontDestroyOnLoad(Object& target) {
    GameObject* object = dynamic_cast<GameObject*>(&target);
    if (auto* component = dynamic_cast<Component*>(&target)) object = &component->gameObject();
    if (auto* transform = dynamic_cast<Transform*>(&target)) object = &transform->gameObject();
    // Objects of other kinds leave the pointer null and are ignored.
    if (!object || !object->IsAlive()) return;
    // The flag goes on the root because LoadNow looks at roots alone when it picks what leaves.
    SceneAccess::SetPersistent(object->root(), true);
}

std::vector<GameObject*> SceneManager::GetRootObjects() {
    std::vector<GameObject*> roots;
    for (auto& root : SceneAccess::Roots())
        if (!SceneAccess::IsBuilding(*root)) roots.push_back(root.get());
    return roots;
}

void SceneManager::ResetState() { TheState() = SceneState{}; }

}  // namespace engine
