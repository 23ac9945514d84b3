#pragma once
// The rate-the-game question (Yes/No), window UIType::GameRateUI2. Yes opens
// the game's store page and keeps the pop-up: when the app gets the focus back
// (the player returns from the store), it pays m_RateGetCoin coins through the
// reward pop-up and closes. No declines and closes. Owned by its window; main
// thread only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ui/PopupView.h"

namespace engine {
class GameObject;
}

class RateGameUI2Ctrl : public engine::Component {
public:
    int m_RateGetCoin = 1000;

    void Awake() override;
    void Start() override;

private:
    void OnYes();
    void OnNo();
    void OnFocus(bool hasFocus);
    void CloseUI();

    engine::Ref<engine::GameObject> m_Content;
    PopupView::Once closing;  // the close runs once: a focus gain during it pays nothing more
};
