/*
 * Keeps one record per asset, keyed by the asset's string form, and a separate list of open assets
 * ordered by their last show. Opening finds or creates the record, loads the window if there is
 * none, and passes through Show, which updates both the window and the list. Closing takes the
 * asset off the list, runs the window's callbacks, then destroys the window with its record or
 * merely hides it. Callbacks can re-enter the manager, so records are looked up again after them.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/EventSystem.h"
#include "framework/ResourceManager.h"
#include "framework/SchudleManger.h"
#include "framework/Util.h"
#include "framework/ui/EngineExtention.h"

engine::Transform* UIManager::UIRoot() {
    // An empty result is not kept as an answer: as long as the cached reference yields nothing,
    // each call searches the scene again.
    if (engine::Transform* root = _UIRoot.Get()) return root;
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::Transform* root = canvas ? canvas->transform().Find("UIRoot") : nullptr;
    _UIRoot = engine::Ref<engine::Transform>(root);
    return root;
}

UIManager::UIItem& UIManager::TakeItem(const GameAsset& asset) {
    std::string key = asset.ToString();
    auto found = m_allUIItem.find(key);
    if (found != m_allUIItem.end()) return found->second;
    UIItem& item = m_allUIItem[key];
    // Only a new record stores the asset. Later opens with the same key keep the first one,
    // including the data that RecomputeMajor reads.
    item.asset = asset;
    return item;
}

bool UIManager::LoadWindow(UIItem& item) {
    // Stays set while the window is built, so wake-up code that calls OpenUI for the same asset
    // returns early and builds no second copy; the outer call then shows the window with the
    // values that inner call stored.
    item.isLoadingAsset = true;
    auto source = ResourceManager::instance()->LoadAsset<engine::Template>(item.asset);
    // Built under its parent, so its wake-up code sees the canvas it will be shown in.
    engine::Transform* parent = item.parent ? item.parent.Get() : UIRoot();
    engine::GameObject* window = source ? engine::Instantiate(*source, parent ? &parent->gameObject() : nullptr) : nullptr;
    item.isLoadingAsset = false;
    item.uiObj = engine::Ref<engine::GameObject>(window);
    return window != nullptr;
}

void UIManager::OpenUI(const GameAsset& asset, ComponentKind type, OpenCallback callback, engine::Transform* parent,
                       bool /*isSpecilUI*/) {
    if (asset.assetName.empty()) return;
    UIItem& item = TakeItem(asset);
    // Overwritten before any early return, so the latest caller's values win even when the window
    // already exists; an empty callback replaces an earlier one.
    item.type = std::move(type);
    item.callBack = std::move(callback);
    item.parent = engine::Ref<engine::Transform>(parent);
    if (item.uiObj) {
        Show(item);
        return;
    }
    if (item.isLoadingAsset) return;
    if (!LoadWindow(item)) {
        // Resources has named the missing template once; nothing is shown and nothing is called back.
        m_allUIItem.erase(asset.ToString());
        return;
    }
    Show(item);
}

void UIManager::Show(UIItem& item) {
    engine::GameObject* window = item.uiObj.Get();
    if (!window) return;
    // Without a live parent, the window goes under the UI root.
    engine::Transform* parent = item.parent ? item.parent.Get() : UIRoot();
    window->SetParent(parent ? &parent->gameObject() : nullptr, false);
    window->SetAsLastSibling();
    window->SetActive(true);
    // Removing before appending keeps an asset in the list once and moves a reopened one to the
    // end, which GetNowUI reports.
    RemoveFromOpenList(item.asset);
    _openUiList.push_back(item.asset);
    RecomputeMajor();
    ++item.showCount;
    EngineExtention::SetUIIsOpen(window, true);
    item.type.AddIfMissing(*window);
    // Copy: the callback may open or close windows, which can move or drop this item.
    OpenCallback callback = item.callBack;
    if (callback) callback(window);
}

void UIManager::RemoveFromOpenList(const GameAsset& asset) {
    std::erase_if(_openUiList, [&](const GameAsset& open) { return open == asset; });
}

// Walks from the newest open window back to the first whose data holds exactly an int; others are
// passed over. With tags 1, none, 3 the result is 3; once the last closes it is 1, and with no tag
// left -1.
void UIManager::RecomputeMajor() {
    nowMajorUIType = -1;
    for (auto it = _openUiList.rbegin(); it != _openUiList.rend(); ++it) {
        if (const int* tag = std::any_cast<int>(&it->data)) {
            nowMajorUIType = *tag;
            return;
        }
    }
}

void UIManager::CloseItem(const std::string& key, bool isDestroy) {
    auto found = m_allUIItem.find(key);
    if (found == m_allUIItem.end()) return;
    RemoveFromOpenList(found->second.asset);
    engine::GameObject* window = found->second.uiObj.Get();
    EngineExtention::SetUIIsOpen(window, false);
    EngineExtention::ExecuteCloseCallback(window);
    // A close callback may have closed or reopened windows; look the item up again.
    found = m_allUIItem.find(key);
    if (found == m_allUIItem.end()) return;
    window = found->second.uiObj.Get();
    if (isDestroy) {
        // The record goes before the window, so code run by the destruction no longer finds it in
        // the map.
        m_allUIItem.erase(found);
        if (window) engine::DestroyImmediate(window);
    } else if (window) {
        window->SetActive(false);
    }
}

void UIManager::Close(const GameAsset& asset, bool isDestroy, bool /*isDestroyAb*/) {
    CloseItem(asset.ToString(), isDestroy);
    RecomputeMajor();
    Util::ClearMemory();
}

void UIManager::DelayColse(const GameAsset& asset, float time, bool isDestroy, bool isDestroyAb) {
    std::string key = asset.ToString();
    auto found = m_allUIItem.find(key);
    // Stays -1 when there is no record, which no real count equals, so a window first opened
    // during the delay is left alone.
    int showCount = -1;
    if (found != m_allUIItem.end()) {
        engine::GameObject* window = found->second.uiObj.Get();
        EngineExtention::SetUIIsOpen(window, false);
        EngineExtention::ExecuteWillCloseCallback(window);
        found = m_allUIItem.find(key);
        if (found != m_allUIItem.end()) showCount = found->second.showCount;
    }
    // The will-close callbacks above have already run, so a zero or negative time skips only the
    // wait. With a positive time the asset stays in the open list until the timer fires.
    if (time <= 0) {
        Close(asset, isDestroy, isDestroyAb);
        return;
    }
    engine::Ref<UIManager> self(this);
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(
        [self, asset, key, showCount, isDestroy, isDestroyAb] {
            UIManager* manager = self.Get();
            if (!manager) return;
            // For example, a window on its first show stores 1; showing it again during the delay
            // makes the count 2, and the timer leaves it open.
            auto item = manager->m_allUIItem.find(key);
            // Shown again since the request: that show is not closed by this old timer.
            if (item != manager->m_allUIItem.end() && item->second.showCount != showCount) return;
            manager->Close(asset, isDestroy, isDestroyAb);
        }, this),
        time, &gameObject());
}

void UIManager::CloseAll(const std::vector<GameAsset>* except, bool isDestroy, bool /*isDestroyAb*/) {
    // Keys are gathered first because CloseItem erases from the map and its callbacks may change
    // it, which would upset a running iteration.
    std::vector<std::string> keys;
    for (const auto& entry : m_allUIItem) {
        const std::string& key = entry.first;  // a named copy: clang 14 cannot capture structured bindings
        bool kept = except && std::any_of(except->begin(), except->end(),
                                          [&](const GameAsset& e) { return e.ToString() == key; });
        if (!kept) keys.push_back(key);
    }
    for (const std::string& key : keys) CloseItem(key, isDestroy);
    RecomputeMajor();
}

std::optional<GameAsset> UIManager::GetNowUI() const {
    if (_openUiList.empty()) return std::nullopt;
    return _openUiList.back();
}

engine::GameObject* UIManager::OpenUISync(const GameAsset& asset, engine::Transform* parent) {
    if (asset.assetName.empty()) return nullptr;
    UIItem& item = TakeItem(asset);
    // Callback and type stay as the last OpenUI left them, so Show runs that opener's callback
    // here too; on a new record both are empty.
    item.parent = engine::Ref<engine::Transform>(parent);
    if (!item.uiObj && !LoadWindow(item)) {
        m_allUIItem.erase(asset.ToString());
        return nullptr;
    }
    engine::GameObject* window = item.uiObj.Get();
    Show(item);
    return window;
}

void UIManager::OpenTempUI(const GameAsset& asset, OpenCallback callback, engine::Transform* parent, bool /*isSpecilUI*/) {
    if (asset.assetName.empty()) return;
    auto source = ResourceManager::instance()->LoadAsset<engine::Template>(asset);
    if (!source) return;
    engine::Transform* under = parent ? parent : UIRoot();
    engine::GameObject* copy = engine::Instantiate(*source, under ? &under->gameObject() : nullptr);
    if (!copy) return;
    copy->SetAsLastSibling();
    copy->SetActive(true);
    if (callback) callback(copy);
}

engine::GameObject* UIManager::FindWindow(const GameAsset& asset) const {
    auto found = m_allUIItem.find(asset.ToString());
    return found == m_allUIItem.end() ? nullptr : found->second.uiObj.Get();
}

std::optional<GameAsset> UIManager::AssetOf(const engine::GameObject* window) const {
    // Needed because a record whose window is gone holds null and would otherwise match a null
    // argument.
    if (!window) return std::nullopt;
    for (const auto& [key, item] : m_allUIItem)
        if (item.uiObj.Get() == window) return item.asset;
    return std::nullopt;
}

// The lock is the event system's global switch, not a count: one unlock undoes any number of
// locks.
bool UIManager::lockUI() const { return !engine::EventSystem::enabled; }
void UIManager::SetLockUI(bool locked) { engine::EventSystem::enabled = !locked; }
