#pragma once
// The reward pop-up (window UIType::ShowRewardCoinUI, template "Prefabs/Common/ShowRewardCoinUI"): shows an
// amount of coins or gems, credits it by icons flying to the top bar (or straight into the player record when
// no top bar is open at that moment), then shows Sure; Sure closes the pop-up and tells the opener. The
// bonus-notice form shows "+count" and credits nothing. Sure acts once. Owned by its window; its delays die
// with it.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class ShowRewardCoinUICtrl : public engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr int CoinReward = 1;
    static constexpr int DiamonReward = 2;
    static constexpr int HourlyBoundsReward = 3;
    static constexpr int MaxFlyIcons = 5;
    static constexpr float FlyDelay = 0.3f;     // after the scale-in, before the icons fly
    static constexpr float FlyTime = 0.5f;      // seconds of one icon's flight
    static constexpr float FlyInterval = 0.2f;  // seconds between icons
    static constexpr float NoticeSureDelay = 1;

    static void ShowRewardCoin(int count, Callback callback);
    static void ShowRewardDiamon(int count, Callback callback);
    static void ShowRewardHourilyBounds(int count, Callback callback);

    float m_OpenUIUseTime = 0.3f;  // seconds of the scale-in and scale-out
    Callback callback;
    int _rewardType = CoinReward;

    void Awake() override;
    void Start() override;

    void ShowEarnRelust(int count);
    void ShowHourlyBounds(int count);
    void OnClickSure();

private:
    static void Show(int type, int count, Callback callback);
    void Credit(int count);
    void ShowSure();

    engine::Ref<engine::Text> m_ReulstRwardCount;
    engine::Ref<engine::Button> m_ReulstSureButton;
    engine::Ref<engine::Transform> m_Content;
    engine::Ref<engine::GameObject> _diamonObj;
    engine::Ref<engine::GameObject> _coinObj;
    engine::Ref<engine::GameObject> _hourBounsObj;
    bool sured = false;
};
