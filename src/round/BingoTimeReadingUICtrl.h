#pragma once
// Base of the round-flow overlay over the game screen: here the game-over flow, the bonus-pool tip that
// pauses the round and the rocket's flight and sweep, which the cards and the game screen call. The room's
// reading overlay derives from it (countdown, banners, the rocket offer and the pool's counter come with it).
// A component of the overlay's object; the static instance is the one created last while it lives. Main
// thread only; every delayed step is tied to the overlay.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class BingoGirdNode;

class BingoTimeReadingUICtrl : public engine::Component {
public:
    static BingoTimeReadingUICtrl* instance() { return s_instance.Get(); }

    void Awake() override;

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

protected:
    virtual void ChildAwake() {}

private:
    engine::Routine Sweep(engine::Vector3 start, engine::Vector3 end, float time,
                          std::vector<BingoGirdNode*> cells);

    static inline engine::Ref<BingoTimeReadingUICtrl> s_instance;
    engine::Ref<engine::GameObject> m_GameOverTip;
    engine::Ref<engine::GameObject> m_BoundsPoolTip;
    std::function<void()> m_BoundsPoolClose;
};
