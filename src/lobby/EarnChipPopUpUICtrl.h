#pragma once
// The video half of the earn-chips window (UIType::EarnChipsPopup) and the
// window's open and close: up to perDayWatchTimes rewarded videos a run of the
// app, 2 gems each through the reward pop-up. It follows the rewarded-video
// state (loading, ready, no video) until 5 s pass without a video. The count
// lives for the run, not in storage. Owned by its window; main thread only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class EarnChipPopUpUICtrl : public engine::Component {
public:
    static constexpr int VideoRewardGems = 2;

    static EarnChipPopUpUICtrl* instance() { return _instance.Get(); }
    static int nowWatchVdioTimes() { return lastWatchVdioTimekeytemp; }
    static void nowWatchVdioTimes(int value) { lastWatchVdioTimekeytemp = value; }

    int perDayWatchTimes = 10;
    float m_ShowUiUseTime = 0.5f;  // seconds to open and to close

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void DrawVideoPart(int watched, bool isCanWatch);
    void ShowNoVideo();
    void RefreshVideoPart();
    void OnCheckTimeOut();
    void OnWatch();
    void AfterWatchPress();
    void OnClose();
    static void OnVideoResult(bool rewarded);

    static inline engine::Ref<EarnChipPopUpUICtrl> _instance;
    static inline int lastWatchVdioTimekeytemp = 0;

    engine::Ref<engine::GameObject> m_EarnTip;
    engine::Ref<engine::GameObject> m_EarnTipContent;
    engine::Ref<engine::GameObject> m_NoVido;
    engine::Ref<engine::GameObject> m_LoadingVideo;
    engine::Ref<engine::Text> m_WatchVideoTimes;
    engine::Ref<engine::Button> m_WatchVidoBtn;
    engine::Ref<engine::GameObject> m_NoInstall;
    bool m_IsCheckVideo = false;
    bool m_CurrentAudioLoadState = false;
    PopupView::Once closing;
};
