/*
 * Runs the power-up meter as a cycle of states: a random tool from the stock is picked, four
 * charge steps fill the meter, the tool is used, and four more steps drain it before the next
 * pick. UpDateToolsCharge drives the steps from outside, and scheduled calls carry the cycle
 * across the pauses between states. m_PowerState decides what a step does, and m_PowerValue counts
 * up while charging and back down while cooling. With no usable tool the cycle rests until a stock
 * change message arrives.
 */
#include "round/ToolsPowerUICtrl.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/MessageManger.h"
#include "framework/ProjectMessage.h"
#include "framework/SchudleManger.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "player/PlayerDataMannager.h"
#include "round/BingoGameUiCtrl.h"
#include "round/BingoToolUiCtrl.h"
#include "round/CallNumberManager.h"
#include "round/RoundWindows.h"

void ToolsPowerUICtrl::DeclareHandlers(engine::HandlerList<ToolsPowerUICtrl>& list) {
    list.Public("OnPlayerPowerDataChange", &ToolsPowerUICtrl::OnPlayerPowerDataChange,
                ClientServerLib::InnerMsgHanderAttribute(ProjectMessage::PlayerPowerDataChange));
}

// Parts that are not found leave their references null, and later methods check for that. Both
// sliders start hidden until a state shows its own.
void ToolsPowerUICtrl::Awake() {
    s_instance = engine::Ref<ToolsPowerUICtrl>(this);
    m_Power = &gameObject();
    engine::Transform& root = transform();
    if (engine::Transform* icon = root.Find("Background/Image")) {
        _powerIcon = &icon->gameObject();
        m_PowerIcon = icon->gameObject().GetComponent<engine::Image>();
    }
    if (engine::Transform* noPower = root.Find("Background/NoPower"))
        m_NoPowerImage = noPower->gameObject().GetComponent<engine::Image>();
    if (engine::Transform* tips = root.Find("PowerTip")) m_PowerTips = &tips->gameObject();
    if (engine::Transform* charge = root.Find("PowerUp"))
        m_ChargingSlider = charge->gameObject().GetComponent<engine::Slider>();
    if (engine::Transform* cool = root.Find("Cooling"))
        m_CoolDownSlider = cool->gameObject().GetComponent<engine::Slider>();
    if (engine::Slider* s = m_ChargingSlider.Get()) s->gameObject().SetActive(false);
    if (engine::Slider* s = m_CoolDownSlider.Get()) s->gameObject().SetActive(false);
    if (engine::Transform* add = root.Find("PowerTip/NoPower/AddPowerButton"))
        if (auto* button = add->gameObject().GetComponent<engine::Button>())
            button->onClick.AddListener([this] { OnClickAddPower(); }, this);
}

void ToolsPowerUICtrl::Start() {
    MessageManger::instance()->AddEvent(this);
    InitCanuseTools();
}

// ---- picking a tool ----

std::vector<BingoNodeType> ToolsPowerUICtrl::GetRandCanUseType() const {
    // Collects every usable type rather than one random pick. A type enters once per stock key
    // whatever its count, so holding five of one tool and one of another gives both the same
    // chance.
    std::vector<BingoNodeType> types;
    const Hashtable* stock = PlayerDataMannager::allToolsData();
    if (!stock || !stock->is_object()) return types;
    for (auto it = stock->begin(); it != stock->end(); ++it) {
        const BingoNodeType type = PlayerDataMannager::ToolsKeyToType(it.key());
        if (type == BingoNodeType::None || type == BingoNodeType::AddTime) continue;
        if (PlayerDataMannager::GetToolsCount(type) > 0) types.push_back(type);
    }
    return types;
}

void ToolsPowerUICtrl::InitCanuseTools() {
    PlayerDataMannager::SaveToolsData();  // creates the stock when there is none yet
    m_CanUseTools = GetRandCanUseType();
    if (m_CanUseTools.empty()) {
        m_CurrentUseToolsType = BingoNodeType::None;
        ShowNoPower();
        return;
    }
    // This relies on Range leaving out its upper bound: three types must give index 0, 1 or 2.
    m_CurrentUseToolsType = m_CanUseTools[engine::Random::Range(0, static_cast<int>(m_CanUseTools.size()))];
    ShowPowerCharge();
}

void ToolsPowerUICtrl::ShowNoPower() {
    // In this state UpDateToolsCharge does nothing; OnPlayerPowerDataChange is what starts the
    // cycle again.
    m_PowerState = PowerTipType::NoPower;
    if (engine::Slider* s = m_ChargingSlider.Get()) s->gameObject().SetActive(false);
    if (engine::Slider* s = m_CoolDownSlider.Get()) s->gameObject().SetActive(false);
    ShowNoPowerIcon();
    ShowPowerTip(PowerTipType::NoPower);
}

void ToolsPowerUICtrl::ShowPowerCharge() {
    m_PowerState = PowerTipType::Charging;
    if (engine::Slider* s = m_ChargingSlider.Get()) {
        s->gameObject().SetActive(true);
        s->SetValueWithoutNotify(0);
    }
    if (engine::Slider* s = m_CoolDownSlider.Get()) s->gameObject().SetActive(false);
    ShowPowerTip(PowerTipType::Charging);
    // The icon takes the on-card tint here and turns white in ShowPowerUp, when the tool is used.
    ChangePowerIcon(m_CurrentUseToolsType);
    m_PowerValue = 0;
}

void ToolsPowerUICtrl::ShowPowerTip(PowerTipType type) {
    engine::GameObject* tips = m_PowerTips.Get();
    if (!tips) return;
    // The enum value serves as the child index, so the children of PowerTip must stand in
    // PowerTipType order. Reordering either one shows the wrong tip.
    for (int i = 0; i < tips->transform().childCount(); ++i)
        tips->transform().GetChild(i)->gameObject().SetActive(i == static_cast<int>(type));
}

void ToolsPowerUICtrl::ChangePowerIcon(BingoNodeType type) {
    BingoToolUiCtrl* layer = BingoToolUiCtrl::instance();
    engine::GameObject* flyTemplate = layer ? layer->GetFlyObj(type) : nullptr;
    engine::Image* source = flyTemplate ? flyTemplate->GetComponentInChildren<engine::Image>(true) : nullptr;
    engine::Image* icon = m_PowerIcon.Get();
    if (!source || !icon) return;  // a tool without a fly template keeps the icon it has
    m_CurrentType = type;
    icon->sprite = source->sprite;
    icon->spritePath = source->spritePath;
    // Must follow the sprite change, since the native size comes from the sprite.
    icon->SetNativeSize();
    icon->color = PlayerDataMannager::ToolsOnGirdColor;
}

// Shared by the no-power and cooling states, which show the same picture.
void ToolsPowerUICtrl::ShowNoPowerIcon() {
    engine::Image* icon = m_PowerIcon.Get();
    engine::Image* noPower = m_NoPowerImage.Get();
    if (!icon || !noPower) return;
    icon->sprite = noPower->sprite;
    icon->spritePath = noPower->spritePath;
    icon->SetNativeSize();
    icon->color = PlayerDataMannager::ToolsOnGirdColor;
}

void ToolsPowerUICtrl::ChangeToolsIcon(BingoNodeType type) {
    ChangePowerIcon(type);
}

// ---- charging and cooling ----

void ToolsPowerUICtrl::UpDateToolsCharge() {
    // An empty call list counts as finished too, so the meter stands still before the balls are
    // loaded as well as after the last one. Steps already scheduled still run.
    if (CallNumberManager* caller = CallNumberManager::instance(); caller && caller->CallNumberIsFinish())
        return;
    if (m_PowerState == PowerTipType::Charging) {
        ++m_PowerValue;
        // Each step is a quarter of the meter: the first slides to 0.25, the fourth to 1.
        LerpSlider(m_ChargingSlider.Get(), m_PowerValue * 0.25f, 1.0f);
        SoundManager::instance()->PlayBingoSound(SoundType::powerup_charge);
        if (m_PowerValue >= 4) {
            // Changed now and not in ShowPowerUp, so that further steps during the wait match
            // neither branch and cannot schedule the use twice.
            m_PowerState = PowerTipType::PowerUp;
            // The delay equals the slide time, so the meter looks full when the tool is used. Both
            // delays count from this moment, so cooling starts one second after the use.
            SchudleManger::instance()->Schudle(SchudleManger::Action(this, &ToolsPowerUICtrl::ShowPowerUp),
                                               1.0f, this);
            SchudleManger::instance()->Schudle(SchudleManger::Action(this, &ToolsPowerUICtrl::ShowCoolDown),
                                               2.0f, this);
        }
        return;
    }
    // Once drained, later daubs wait for the new pick: the meter never goes below empty.
    if (m_PowerState != PowerTipType::CoolDown || m_PowerValue <= 0) return;
    // The value is still 4 from charging, so the first cooling step gives 3 and a target of 0.75,
    // and the fourth gives 0.
    --m_PowerValue;
    LerpSlider(m_CoolDownSlider.Get(), m_PowerValue * 0.25f, 1.0f);
    if (m_PowerValue == 0)
        SchudleManger::instance()->Schudle(SchudleManger::Action(this, &ToolsPowerUICtrl::InitCanuseTools),
                                           1.0f, this);
}

void ToolsPowerUICtrl::ShowPowerUp() {
    // Set outright, as the last slide may still be a frame short of full.
    if (engine::Slider* s = m_ChargingSlider.Get()) s->SetValueWithoutNotify(1);
    ShowPowerTip(PowerTipType::PowerUp);
    if (engine::Image* icon = m_PowerIcon.Get()) icon->color = engine::Color::White();
    // Uses the type chosen in InitCanuseTools, which stays unchanged through charging. Without a
    // game screen the use is skipped and the cycle goes on.
    if (BingoGameUiCtrl* screen = BingoGameUiCtrl::instance()) screen->GameUseTool(m_CurrentUseToolsType);
}

void ToolsPowerUICtrl::ShowCoolDown() {
    m_PowerState = PowerTipType::CoolDown;
    if (engine::Slider* s = m_ChargingSlider.Get()) s->gameObject().SetActive(false);
    if (engine::Slider* s = m_CoolDownSlider.Get()) {
        s->gameObject().SetActive(true);
        // Starts full to match m_PowerValue, which is still 4.
        s->SetValueWithoutNotify(1);
    }
    ShowNoPowerIcon();
    ShowPowerTip(PowerTipType::CoolDown);
}

void ToolsPowerUICtrl::LerpSlider(engine::Slider* slider, float target, float time) {
    // A time of zero would make SlideTo divide by zero.
    if (!slider || time <= 0) return;
    StartRoutine(SlideTo(slider, target, time));
}

// Takes a Ref instead of a raw pointer because the slider may be destroyed between frames; the
// loop reads it anew each time and ends when it is gone. Sliding from 0.25 to 0.5 in one second,
// it stands at 0.375 after half a second.
engine::Routine ToolsPowerUICtrl::SlideTo(engine::Ref<engine::Slider> slider, float target, float time) {
    const double start = engine::Time::time;
    const float from = slider ? slider->value() : 0;
    while (engine::Slider* s = slider.Get()) {
        // Subtracted as doubles before narrowing, which keeps short spans exact even when the
        // running time has grown large.
        const float elapsed = static_cast<float>(engine::Time::time - start);
        const float t = std::min(elapsed / time, 1.0f);
        s->SetValueWithoutNotify(from + (target - from) * t);
        // Tested after the write, so the last value written has t capped at 1 and lands on the
        // target.
        if (elapsed > time) co_return;
        co_await engine::NextFrame();
    }
}

// ---- messages and buttons ----

void ToolsPowerUICtrl::OnPlayerPowerDataChange(int, const std::any&) {
    // Other states ignore the change, so a running charge keeps its tool; the next pick reads the
    // stock afresh.
    if (m_PowerState == PowerTipType::NoPower) InitCanuseTools();
}

void ToolsPowerUICtrl::OnClickAddPower() {
    SoundManager::instance()->PlayBingoSound(SoundType::click);
    RoundWindows::ShowCharge(2);  // the power-up tab
}
