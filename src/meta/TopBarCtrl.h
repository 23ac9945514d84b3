#pragma once
// The strip at the top of the lobby, the bet screen and the summary (template "Prefabs/Common/TopBar", nested
// in those screens): coins, gems, power-up stock, level with its experience bar and the head picture, with
// the buttons to the charge window, the settings panel, the head-picture picker and back to the lobby.
//
// It is the one place that credits rewards with a visible effect: LerpAddCoin, LerpAddZhuanShi and LerpAddXp
// (and the FlyObjAdd forms) write the player data at once, post no message and then count the display up; the
// ShowAdd forms only count up what a caller has credited already. The change messages 1, 20 and 21 of other
// parts are counted from the old to the new value in 1 s.
// Owned by its screen; what it schedules, tweens and counts dies with it. Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handlers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"
#include "meta/TopBarType.h"

namespace engine {
class GameObject;
class Slider;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class TopBarCtrl : public engine::Component {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<const engine::Sprite>)>;
    using Callback = std::function<void()>;

    static constexpr float ChangeCountTime = 1;  // seconds of a change message's count
    static constexpr float AddTextRise = 50;     // "+n" rises this many of its own vertical units
    static constexpr float AddTextTime = 2;      // seconds of its rise; 1 s of them fading in

    // The top bar registered last that is still alive, or none.
    static TopBarCtrl* instance();

    TopBarType m_TopBartype = TopBarType::Dating;
    ENGINE_FIELDS(TopBarCtrl, m_TopBartype)

    engine::UiEvent<> onClickBackHome;
    SpriteCallback onChangeHeadPic;

    // The parts, found under the bar when it is created (paths in FindObjs).
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> zhuanShiText;
    engine::Ref<engine::Slider> levelSlider;
    engine::Ref<engine::Text> m_PlayerLeveText;
    engine::Ref<engine::Transform> coinPos;
    engine::Ref<engine::Transform> xpPos;
    engine::Ref<engine::Transform> zhuanShiPos;
    engine::Ref<engine::GameObject> m_SetButton;
    engine::Ref<engine::GameObject> m_HomeButton;
    engine::Ref<engine::GameObject> m_DiamonIcon;
    engine::Ref<engine::GameObject> m_CoinIcon;
    engine::Ref<engine::Text> m_CoinAddText;
    engine::Ref<engine::Text> m_DiamonAddText;
    engine::Ref<engine::Transform> m_Power;
    engine::Ref<engine::Text> m_PowerText;
    engine::Ref<engine::GameObject> powerIcon;
    engine::Ref<engine::Text> m_PowerAddText;
    engine::Ref<engine::Transform> _headPic;

    // ---- display ----
    engine::Transform* coinIcon() const;
    engine::Transform* zhanshiIcon() const;
    TopBarType topBarType() const { return m_TopBartype; }
    void topBarType(TopBarType type);
    void InitTopBarToType();
    void InitTopBarData();
    void SpecilInit();
    void SetPlayerHeadImage();
    void DisableButtons();

    // ---- crediting ----
    void LerpAddCoin(int addNumber, float time);
    void LerpAddZhuanShi(int addNumber, float time);
    void LerpAddXp(int addNumber, float time);
    void AddXp(int addNumber);
    // Display only, for amounts already in the records: counts the shown balance from before to before +
    // addNumber (with the rising "+n"), moves the level bar to progress, shows the level.
    void ShowAddCoin(std::int64_t before, std::int64_t addNumber, float time);
    void ShowAddZhuanShi(std::int64_t before, std::int64_t addNumber, float time);
    void ShowXpProgress(float progress, float time);
    void ShowLevel(std::int32_t level);
    void FlyObjAddCoin(int addcount, engine::Vector3 startPos, float time, float delay, int count,
                       Callback callback, engine::Transform* parent);
    void FlyObjAddZhuanShi(int addcount, engine::Vector3 startPos, float time, float delay, int count,
                           Callback callback, engine::Transform* parent);

    // ---- flying icons: count clones of obj fly from startPos to endPos, one every delay seconds ----
    // Shrinking to 0.5; callback after every icon.
    void ShowCotiuneFlayObj(engine::GameObject* obj, engine::Vector3 startPos, engine::Vector3 endPos,
                            float time, float delay, int count, Callback callback, engine::Transform* parent);
    // Scaling to endScale; callback once, when the last icon has arrived.
    void ShowCotiuneFlayObj(engine::GameObject* obj, engine::Vector3 startPos, engine::Vector3 endPos,
                            engine::Vector3 endScale, float time, float delay, int count, Callback callback,
                            engine::Transform* parent);
    // The same under the scene's "UIRoot" when no parent is given; tied to that parent.
    static void ShowFlyObj(engine::GameObject* obj, engine::Vector3 startPos, engine::Vector3 endPos,
                           engine::Vector3 endScale, float time, float delay, int count, Callback callback,
                           engine::Transform* parent);

    // ---- message handlers ----
    static void DeclareHandlers(engine::HandlerList<TopBarCtrl>& list);
    void OnPlayerCoinCountChange(int id, const std::any& before);
    void OnPlayerDiamonCountChange(int id, const std::any& before);
    void OnPlayerPowerDataChange(int id, const std::any& before);
    void OnPlayerHeadPicChange(int id, const std::any& payload);

    // ---- buttons ----
    void OnClickAddCoin();
    void OnClickAddDiamon();
    void OnClickBuyPower();
    void OnClickBuyButton();
    void OnClickHome();
    void OnClickSet();
    void OnClickPic();

    // Formatters of the counting texts: the grouped floor of the value.
    static std::string Format(float value);
    static std::string FormatZhuanshi(float value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindObjs();
    void InitUIEvent();
    void CountChange(engine::Text* text, engine::Text* addText, double before, double after,
                     std::function<std::string()> finalText);
    void CountCredit(engine::Text* text, engine::Text* addText, double before, double after,
                     std::int64_t addNumber, float time, std::function<std::string()> finalText);
    void ShowFlayAddText(engine::Text* addTextTemplate);
    void OnChooseHeadPic(std::shared_ptr<const engine::Sprite> sprite);
    engine::Routine LerpSlider(float target, float time);
    static void FlyIcons(engine::Object* owner, engine::GameObject* obj, engine::GameObject* parent,
                         engine::Vector3 startPos, engine::Vector3 endPos, engine::Vector3 endScale,
                         float time, float delay, int count, Callback callback, bool callbackEveryIcon);
    static std::string GemText();

    engine::RoutineHandle sliderRoutine;
};
