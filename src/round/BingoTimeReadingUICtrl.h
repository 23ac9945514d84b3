#pragma once
// Base of the round-flow overlay over the game screen: the 3-2-1 countdown, the ready-go banner, the
// bonus-pool tip that pauses the round, the game-over flow, the rocket (its button, its offer, its flight and
// sweep) and the buy-time panel that only this base opens. The room's reading overlay derives from it. A
// component of the overlay's object; the static instance is the one created last while it lives. Main thread
// only; every delayed step is tied to the overlay, so a countdown, tip or game over of a closed screen never
// calls back.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class BingoGirdNode;

class BingoTimeReadingUICtrl : public engine::Component {
public:
    static BingoTimeReadingUICtrl* instance() { return s_instance.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

    // The countdown ("All/Read123", a frame a second) for 4 s, then the callback; the ready-go banner for 1
    // s.
    void ShowReading123(std::function<void()> callback);
    void ShowReadGo(std::function<void()> callback);
    engine::GameObject* TempObjs() const { return m_TempObjs.Get(); }  // "TempObjs"

    // "round_over" after 0.5 s and the game-over tip ("GameOverTip") for 3 s, then the callback.
    virtual void DoGameOver(std::function<void()> callback = {});
    // Pauses the round (state Stop) and shows "BounsPoolTip"; its close runs the callback and resumes.
    // Without a tip in the template the callback runs at once and the round goes on. Nothing once the round
    // is over.
    virtual void ShowBoundPoolTip(std::function<void()> callback);
    void OnClickStartNow();  // the tip's button
    // A rocket from start to end (world) over time seconds; the listed cells below it are daubed, with their
    // rewards, and become bingo highlights as it passes.
    virtual void ShowHuoJianAnimation(engine::Vector3 start, engine::Vector3 end, float time,
                                      std::vector<BingoGirdNode*> cells = {});
    // The pool diamond's flight from a cell to the pool counter, which the room's overlay shows.
    virtual void ShowFlyDiamon(engine::Vector3 from) { (void)from; }

    // The rocket button ("HuoJianEffect/HuoJian") opens the offer ("BuyHuoJian"); accepting fires the
    // screen's rocket. Nothing once the round is over.
    void ShowBuyHuoButton();
    void HideenBuyHuoJianButton();
    void OnClickShowBuyHuoJian();
    void OnClickBuyHuoJian();
    void BuyHuoJianSucess();
    // The buy-time panel ("BuyTime"), opened only by this base's decline of the rocket offer.
    void ShowBuyTime();
    void HideenBuyTime();
    void OnClickBuy10Btn();
    void OnClickBuy20Btn();
    void OnClickBuyClose();

protected:
    virtual void ChildAwake() {}
    virtual void ChildStart() {}
    virtual void ChildUpdate() {}
    virtual void OnNoBuyHuoJian();  // the rocket offer declined

    engine::GameObject* FindPart(std::string_view path) const;
    void Bind(std::string_view path, std::function<void()> action);

    engine::Ref<engine::GameObject> m_GameOverTip;
    engine::Ref<engine::GameObject> m_BuyHouJian;

private:
    engine::Routine Sweep(engine::Vector3 start, engine::Vector3 end, float time,
                          std::vector<BingoGirdNode*> cells);

    void FinishReading123(std::function<void()> callback);
    void BuyTime(std::int32_t price);

    static inline engine::Ref<BingoTimeReadingUICtrl> s_instance;
    engine::Ref<engine::GameObject> m_BoundsPoolTip;
    engine::Ref<engine::GameObject> m_TempObjs;
    engine::Ref<engine::GameObject> m_all;         // "All", the countdown layer
    engine::Ref<engine::GameObject> m_Reading123;  // "All/Read123"
    engine::Ref<engine::GameObject> m_ReadGo;      // "All/ReadGo"
    engine::Ref<engine::GameObject> m_BuyTime;
    engine::Ref<engine::Text> m_BuyTimeCoinText;  // "BuyTime/content/CoinText"
    engine::Ref<engine::GameObject>
        m_HuoJianAnimation;                          // "HuoJianEffect/HuoJianAnimation", the flying rocket
    engine::Ref<engine::Button> m_BuyHuoJianButton;  // "HuoJianEffect/HuoJian"
    std::function<void()> m_BoundsPoolClose;
};
