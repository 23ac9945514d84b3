#pragma once
// The new-room pop-up: a room became reachable; shows the room's picture and answers Continue (1) or Lobby
// (2) to its opener after it has closed. The first press wins. Opened by the round summary. Main thread only.

#include <functional>

#include "meta/NewThemeOpenUICtrl_Base.h"

class NewThemeOpenUICtrl : public NewThemeOpenUICtrl_Base {
public:
    static constexpr int ContinueAnswer = 1;
    static constexpr int LobbyAnswer = 2;

    static void Show(int room, std::function<void(int)> callback);

    void Awake() override;
    void Start() override;
    void OnContinueClick() override;
    void OnLobbyClick() override;

    int showLevel = 1;
    std::function<void(int)> callback;

private:
    void CloseUI(int answer);
    PopupView::Once answered;
};
