#pragma once
// The power meter of the game screen: picks a random owned power-up when the round's screen starts, charges a
// quarter per right daub, fires the tool through the game screen at the fourth, then cools down over four
// more right daubs and picks again. Without an owned tool it shows the no-power tip, whose button opens the
// charge window on its power-up tab. Owned by the game screen's window; its steps are tied to it. Main thread
// only. States and their order: src/round/README.md, "Power meter".

#include <any>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handlers.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/BingoNodeType.h"

namespace engine {
class GameObject;
class Image;
class Slider;
}  // namespace engine

enum class PowerTipType { NoPower = 0, Charging = 1, CoolDown = 2, PowerUp = 3, None = 4 };

class ToolsPowerUICtrl : public engine::Component {
public:
    // The meter created last while it lives.
    static ToolsPowerUICtrl* instance() { return s_instance.Get(); }

    static void DeclareHandlers(engine::HandlerList<ToolsPowerUICtrl>& list);

    virtual void UpDateToolsCharge();
    void OnPlayerPowerDataChange(int id, const std::any& payload);
    void OnClickAddPower();
    void ChangeToolsIcon(BingoNodeType type);

    engine::GameObject* powerIcon() const { return _powerIcon.Get(); }  // "Background/Image"
    PowerTipType powerState() const { return m_PowerState; }
    int powerValue() const { return m_PowerValue; }
    BingoNodeType currentUseToolsType() const { return m_CurrentUseToolsType; }

    void Awake() override;
    void Start() override;

private:
    void InitCanuseTools();
    std::vector<BingoNodeType> GetRandCanUseType() const;
    void ShowNoPower();
    void ShowPowerCharge();
    void ShowPowerUp();
    void ShowCoolDown();
    void ShowPowerTip(PowerTipType type);
    void ChangePowerIcon(BingoNodeType type);
    void ShowNoPowerIcon();
    void LerpSlider(engine::Slider* slider, float target, float time);
    engine::Routine SlideTo(engine::Ref<engine::Slider> slider, float target, float time);

    static inline engine::Ref<ToolsPowerUICtrl> s_instance;
    engine::Ref<engine::GameObject> m_Power;
    engine::Ref<engine::GameObject> _powerIcon;
    engine::Ref<engine::Image> m_PowerIcon;
    engine::Ref<engine::Image> m_NoPowerImage;
    engine::Ref<engine::GameObject> m_PowerTips;
    engine::Ref<engine::Slider> m_ChargingSlider;
    engine::Ref<engine::Slider> m_CoolDownSlider;
    PowerTipType m_PowerState = PowerTipType::None;
    std::vector<BingoNodeType> m_CanUseTools;
    BingoNodeType m_CurrentUseToolsType = BingoNodeType::None;
    BingoNodeType m_CurrentType = BingoNodeType::None;
    int m_PowerValue = 0;  // charge steps, 0 to 4; counts down during the cool-down
};
