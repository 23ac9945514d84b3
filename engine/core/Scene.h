#pragma once
// Scenes: a scene is a template (Template.h) whose top object names the scene and whose children become the
// scene's root objects. LoadScene replaces every root object except the persistent ones (DontDestroyOnLoad).
// Main thread only; inside a frame the load waits for the end of the frame (engine/README.md, "One frame").

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Object;

class SceneManager {
public:
    // "Start" loads the template "Scenes/Start"; a name with a '/' is taken as the template path. Outside a frame
    // the scene is loaded before this returns (Awake and OnEnable included); inside one, after this frame's
    // destroys. False (and the old scene kept) when the template is missing or malformed.
    static bool LoadScene(std::string_view name);
    static const std::string& ActiveSceneName();  // "" before the first load
    // The object's root (and so the whole tree) survives scene loads. For a component, its object's root.
    static void DontDestroyOnLoad(Object& target);
    static std::vector<GameObject*> GetRootObjects();  // in order, persistent ones included

    // Engine side: the load requested during this frame (Engine::Frame), and the state back to none (Reset).
    static void LoadPendingScene();
    static void ResetState();
};

}  // namespace engine
