#pragma once
// The window manager: opens windows (copies of window templates) under the UI root, keeps one copy per template,
// brings a reopened window to the front and calls its opener back on every show; on close runs the window's close
// callbacks, destroys or hides it and frees unused assets. No modal stack: windows overlap in the order they were
// last shown. A scene singleton on "[GameManager]"; main thread only. Delayed closes run from SchudleManger.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/GameAsset.h"
#include "framework/SingleObject.h"
#include "framework/ui/ComponentKind.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class UIManager : public SingleObject<UIManager> {
public:
    using OpenCallback = std::function<void(engine::GameObject* window)>;

    struct UIItem {
        GameAsset asset;
        OpenCallback callBack;  // the latest opener's
        ComponentKind type;     // added to the window when it lacks one
        engine::Ref<engine::GameObject> uiObj;
        engine::Ref<engine::Transform> parent;  // none: the UI root
        bool isLoadingAsset = false;
        int showCount = 0;  // grows with every show; a delayed close only closes the show it was asked for
    };

    // A missing asset (empty path) does nothing; a template that cannot be loaded shows nothing and does not call
    // back. The load is synchronous: the window is shown and called back before this returns.
    void OpenUI(const GameAsset& asset, ComponentKind type = {}, OpenCallback callback = {},
                engine::Transform* parent = nullptr, bool isSpecilUI = false);
    void Close(const GameAsset& asset, bool isDestroy = true, bool isDestroyAb = true);
    // Marks the window closed now (will-close callbacks) and closes it after time seconds, unless it was shown
    // again meanwhile.
    void DelayColse(const GameAsset& asset, float time, bool isDestroy = true, bool isDestroyAb = true);
    void CloseAll(const std::vector<GameAsset>* except = nullptr, bool isDestroy = true, bool isDestroyAb = true);

    // The active "Canvas" object's child "UIRoot", cached.
    static engine::Transform* UIRoot();
    std::optional<GameAsset> GetNowUI() const;
    int NowMajorUIType() const { return nowMajorUIType; }
    engine::GameObject* OpenUISync(const GameAsset& asset, engine::Transform* parent = nullptr);
    // A fresh copy outside the manager's books; its owner destroys it.
    void OpenTempUI(const GameAsset& asset, OpenCallback callback = {}, engine::Transform* parent = nullptr,
                    bool isSpecilUI = false);
    bool lockUI() const;
    void SetLockUI(bool locked);

    // The window of an asset when it exists, for tests and screens that look a window up.
    engine::GameObject* FindWindow(const GameAsset& asset) const;
    // The asset a window was opened from, when the manager holds it.
    std::optional<GameAsset> AssetOf(const engine::GameObject* window) const;
    const std::vector<GameAsset>& OpenList() const { return _openUiList; }

private:
    UIItem& TakeItem(const GameAsset& asset);
    bool LoadWindow(UIItem& item);
    void Show(UIItem& item);
    void CloseItem(const std::string& key, bool isDestroy);
    void RemoveFromOpenList(const GameAsset& asset);
    void RecomputeMajor();

    static inline engine::Ref<engine::Transform> _UIRoot;
    std::map<std::string, UIItem> m_allUIItem;
    std::vector<GameAsset> _openUiList;
    int nowMajorUIType = -1;
};
