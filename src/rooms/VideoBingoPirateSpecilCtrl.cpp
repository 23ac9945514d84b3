/*
 * Holds the hit points of two ships, draws their fights and turns two toggles into one bet choice.
 * The hit points are data on each ship's object and change at once; ShowAttackAnimation reads them
 * again near its end, so the picture trails the numbers. A toggle change only schedules
 * ReadSelect, which compares both toggles with winSelect and reports a difference through
 * OnWinSelect. Awake must run before InitShip, because a ship without its item is skipped.
 */
#include "rooms/VideoBingoPirateSpecilCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ProjectExtent.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/AttachDataExtention.h"
#include "framework/ui/EngineExtention.h"

namespace {

void SetActive(engine::Transform* t, bool active) {
    if (t) t->gameObject().SetActive(active);
}

void PlayIcon(engine::Transform* icon) {
    if (icon) AnimationExtent::OrderPlay(icon->gameObject().GetComponent<engine::Animation>());
}

}  // namespace

void VideoBingoPirateSpecilCtrl::Awake() {
    VdioBingoPirateSpecilCtrl_Base::Awake();
    for (engine::Transform* ship : {_shipLeft.Get(), _shipRight.Get()}) {
        if (!ship) continue;
        // ShipIc looks items up without a way to create them, so they are made here. The two
        // members keep them by side for the bet code, which has no ship transform at hand.
        auto ic =
            ProjectExtent::GetItemCtrl<Ship_IC>(ship, [ship] { return std::make_shared<Ship_IC>(ship); });
        (ship == _shipLeft.Get() ? leftShip_ic : righShip_ic) = ic;
    }
}

std::shared_ptr<VideoBingoPirateSpecilCtrl::Ship_IC> VideoBingoPirateSpecilCtrl::ShipIc(
    engine::Transform* ship) const {
    return ProjectExtent::GetItemCtrl<Ship_IC>(ship);
}

// ---- hit points ----

std::int32_t VideoBingoPirateSpecilCtrl::GetShipHp(engine::Transform* ship) {
    // A missing ship or one that was never set up reads as 0, the same as a sunk one.
    return ship ? AttachDataExtention::GetData<std::int32_t>(&ship->gameObject(), HpKey, 0) : 0;
}

void VideoBingoPirateSpecilCtrl::SetShipHp(engine::Transform* ship, std::int32_t hp) {
    if (ship) AttachDataExtention::AddData<std::int32_t>(&ship->gameObject(), HpKey, hp);
}

// Sets the stored number and clears the toggle, but does not redraw the bar; ReInitHP does that.
void VideoBingoPirateSpecilCtrl::InitShip(engine::Transform* ship, std::int32_t hp) {
    std::shared_ptr<Ship_IC> ic = ShipIc(ship);
    if (!ic) return;
    SetShipHp(ship, hp);
    if (engine::Toggle* toggle = ic->winSelect.Get()) {
        // Clearing without notice keeps the set-up itself from scheduling a bet check.
        toggle->SetIsOnWithoutNotify(false);
        // One listener per toggle however often a ship is set up again (the demo panel replays).
        if (!ic->listening) {
            engine::Ref<VideoBingoPirateSpecilCtrl> self(this);
            toggle->onValueChanged.AddListener(
                [self](bool) {
                    if (auto* pair = self.Get()) pair->CheckSelect();
                },
                this);
            ic->listening = true;
        }
    }
}

void VideoBingoPirateSpecilCtrl::Init(std::int32_t hp) {
    InitShip(LeftShip(), hp);
    InitShip(RightShip(), hp);
}

// Restores numbers, bar points and ship picture only. A ship that has sunk also needs ReSetShip,
// which lifts its icon and shows its bar again.
void VideoBingoPirateSpecilCtrl::ReInitHP(std::int32_t hp) {
    for (engine::Transform* ship : {LeftShip(), RightShip()}) {
        SetShipHp(ship, hp);
        ShowShipHp(ship, -1);
    }
}

void VideoBingoPirateSpecilCtrl::ReSetShip() {
    for (engine::Transform* ship : {LeftShip(), RightShip()}) {
        std::shared_ptr<Ship_IC> ic = ShipIc(ship);
        if (!ic) continue;
        if (engine::Transform* icon = ic->shipIcon.Get()) icon->localPosition = {0, 0, 0};
        SetActive(ic->hPSlider.Get(), true);
    }
}

// Changes the number and draws nothing, so callers can test for sinking on the next line and start
// the animation separately.
void VideoBingoPirateSpecilCtrl::DoAttacK(engine::Transform* attacker, engine::Transform* target,
                                          std::int32_t harm) {
    (void)attacker;
    if (!target) return;
    SetShipHp(target, PirateBattle::DoAttack(GetShipHp(target), harm));
}

bool VideoBingoPirateSpecilCtrl::CanAttack() const {
    return GetShipHp(LeftShip()) > 0 && GetShipHp(RightShip()) > 0;
}

// ---- display ----

void VideoBingoPirateSpecilCtrl::ShowShipHp(engine::Transform* ship, std::int32_t hp) {
    std::shared_ptr<Ship_IC> ic = ShipIc(ship);
    if (!ic) return;
    if (hp == -1) hp = GetShipHp(ship);
    // With 2 hit points, children 0 and 1 of the bar are on and the rest are off.
    if (engine::Transform* bar = ic->hPSlider.Get())
        EngineExtention::OprationChilds(&bar->gameObject(),
                                        [hp](int i, engine::GameObject* point) { point->SetActive(i < hp); });
    // The icon's children are told apart by name, not by order: index 2 shows the child called "2"
    // and hides the others.
    const std::string picture = std::to_string(PirateBattle::ShipIconIndex(hp));
    if (engine::Transform* icon = ic->shipIcon.Get())
        EngineExtention::OprationChilds(&icon->gameObject(), [&picture](int, engine::GameObject* state) {
            state->SetActive(state->name == picture);
        });
}

void VideoBingoPirateSpecilCtrl::SinkIcon(Ship_IC& ship) {
    if (engine::Transform* icon = ship.shipIcon.Get()) engine::LocalMoveYTo(*icon, SunkIconY, 1.0f);
    SetActive(ship.hPSlider.Get(), false);
}

// Each gun flashes, fires 0.2 s later, and its shot flies for 0.3 s; the next gun flashes as this
// one fires. With two guns the shots leave at 0.2 and 0.4 s, the target is redrawn at 0.4 s, and
// the callback comes at 0.7 s, as the last shot lands. If either ship has no item, the callback
// runs at once.
void VideoBingoPirateSpecilCtrl::ShowAttackAnimation(engine::Transform* attacker, engine::Transform* target,
                                                     std::int32_t harm, std::function<void()> callBack) {
    (void)harm;
    std::shared_ptr<Ship_IC> from = ShipIc(attacker);
    std::shared_ptr<Ship_IC> to = ShipIc(target);
    if (!from || !to) {
        if (callBack) callBack();
        return;
    }
    engine::Ref<VideoBingoPirateSpecilCtrl> self(this);
    engine::Sequence sequence;
    sequence.SetTarget(gameObject());
    std::vector<engine::Ref<engine::Transform>> guns;
    if (engine::Transform* starts = from->bullectStarts.Get())
        EngineExtention::OprationChilds(&starts->gameObject(), [&guns](int, engine::GameObject* gun) {
            guns.emplace_back(&gun->transform());
        });
    for (const engine::Ref<engine::Transform>& gun : guns) {
        // The flash does not exist until its step runs, so the steps share a holder that the first
        // fills and the shot's landing empties of its object.
        auto flash = std::make_shared<engine::Ref<engine::GameObject>>();
        sequence.AppendCallback([self, gun, flash] {
            auto* pair = self.Get();
            engine::Transform* at = gun.Get();
            if (!pair || !at || !pair->_explode || !pair->_tempContanter) return;
            *flash = ProjectCommonFunction::CreateObj(
                pair->_explode->gameObject(), &pair->_tempContanter->gameObject(), at->position(), true);
        });
        sequence.AppendInterval(0.2f);
        sequence.AppendCallback([self, gun, to, flash] {
            auto* pair = self.Get();
            engine::Transform* at = gun.Get();
            engine::Transform* aim = to->shipIcon.Get();
            if (!pair || !at || !aim || !pair->_bullect || !pair->_tempContanter) return;
            engine::GameObject* shot = ProjectCommonFunction::CreateObj(
                pair->_bullect->gameObject(), &pair->_tempContanter->gameObject(), at->position(), true);
            if (!shot) return;
            engine::Ref<engine::GameObject> shotRef(shot);
            engine::MoveTo(shot->transform(), aim->position(), 0.3f).OnComplete([shotRef, flash] {
                if (auto* s = shotRef.Get()) engine::Destroy(s);
                if (auto* f = flash->Get()) engine::Destroy(f);
            });
        });
    }
    sequence.AppendCallback([self, target = engine::Ref<engine::Transform>(target), to] {
        auto* pair = self.Get();
        if (!pair) return;
        // The number is read now and not when the attack began, so when attacks overlap the bar
        // shows the latest state.
        pair->ShowShipHp(target.Get(), -1);
        PlayIcon(to->shipIcon.Get());
        if (GetShipHp(target.Get()) == 0) pair->SinkIcon(*to);
    });
    sequence.AppendInterval(0.3f);
    if (callBack) sequence.OnComplete(std::move(callBack));
}

// The callback runs on every path, so a rocket waiting for it can go on: at once when the item or
// icon is missing, otherwise after the one-second sinking.
void VideoBingoPirateSpecilCtrl::DoShipDrop(engine::Transform* ship, std::function<void()> callback) {
    std::shared_ptr<Ship_IC> ic = ShipIc(ship);
    if (!ic) {
        if (callback) callback();
        return;
    }
    // The 0 is passed outright, so the ship is drawn as sunk whatever number is stored.
    ShowShipHp(ship, 0);
    SetActive(ic->hPSlider.Get(), false);
    PlayIcon(ic->shipIcon.Get());
    engine::Transform* icon = ic->shipIcon.Get();
    if (!icon) {
        if (callback) callback();
        return;
    }
    engine::Tween sink = engine::LocalMoveYTo(*icon, SunkIconY, 1.0f);
    if (callback) sink.OnComplete(std::move(callback));
}

// ---- the side bet ----

void VideoBingoPirateSpecilCtrl::OnShipWinSelect(Ship_IC* ship, bool isOk) {
    (void)ship;
    (void)isOk;
    CheckSelect();
}

// Requests share one key, and one made while another is pending is dropped. Moving the bet from
// one ship to the other, which can change both toggles, therefore ends in one reading of their
// settled state.
void VideoBingoPirateSpecilCtrl::CheckSelect() {
    SchudleManger::instance()->NextFrameCallOnce(
        SelectCheckKey(), CheckFrames, SchudleManger::Action(this, &VideoBingoPirateSpecilCtrl::ReadSelect));
}

void VideoBingoPirateSpecilCtrl::ReadSelect() {
    auto isOn = [](const std::shared_ptr<Ship_IC>& ic) {
        return ic && ic->winSelect && ic->winSelect->isOn();
    };
    // Left is tested first and wins if both toggles are on.
    ShipPosType choice = isOn(leftShip_ic)   ? ShipPosType::Left
                         : isOn(righShip_ic) ? ShipPosType::Right
                                             : ShipPosType::None;
    // An unchanged choice is not reported, so extra checks cost no second stake.
    if (choice == winSelect) return;
    // Stored before the handler runs, because the handler can call HiddenUnSlectWinSelect or
    // CancelSelect, and both read winSelect.
    winSelect = choice;
    if (OnWinSelect) OnWinSelect(choice);
}

void VideoBingoPirateSpecilCtrl::CancelSelect() {
    for (const auto& ic : {leftShip_ic, righShip_ic})
        if (ic && ic->winSelect) ic->winSelect->SetIsOnWithoutNotify(false);
    // The choice goes back at once: called from the check itself (a refused stake), a new check under the
    // same key would be dropped, and the refused choice would stay to be paid at the end.
    if (winSelect != ShipPosType::None) {
        // Cleared before the report, so a handler that looks at the choice already sees None. For
        // a refused Left, both toggles are off and winSelect is None by the time the outer
        // OnWinSelect returns.
        winSelect = ShipPosType::None;
        if (OnWinSelect) OnWinSelect(ShipPosType::None);
    }
    CheckSelect();
}

void VideoBingoPirateSpecilCtrl::LockSelect(bool isLock) {
    // Only the player's input is blocked; the toggles keep their state, and ReadSelect still finds
    // the chosen one on.
    for (const auto& ic : {leftShip_ic, righShip_ic})
        if (ic && ic->winSelect) ic->winSelect->interactable = !isLock;
}

void VideoBingoPirateSpecilCtrl::HiddenUnSlectWinSelect() {
    auto show = [](const std::shared_ptr<Ship_IC>& ic, bool shown) {
        if (ic && ic->winSelect) ic->winSelect->gameObject().SetActive(shown);
    };
    // Visibility follows winSelect and not the toggles, so with None both are hidden.
    show(leftShip_ic, winSelect == ShipPosType::Left);
    show(righShip_ic, winSelect == ShipPosType::Right);
}

void VideoBingoPirateSpecilCtrl::ShowWinSelectTip(ShipPosType posType, const std::string& text) {
    const std::shared_ptr<Ship_IC>& ic = posType == ShipPosType::Left ? leftShip_ic : righShip_ic;
    // The line above picks the right ship for None as well, so None has to be ruled out here.
    if (posType == ShipPosType::None || !ic || !ic->winSelect || !_winSelectTip || !_tempContanter) return;
    engine::GameObject* tip =
        ProjectCommonFunction::CreateObj(_winSelectTip->gameObject(), &_tempContanter->gameObject(),
                                         ic->winSelect->transform().position(), true);
    if (!tip) return;
    engine::Text* label = tip->GetComponentInChildren<engine::Text>(true);
    if (label) label->text = text;
    engine::Ref<engine::GameObject> tipRef(tip);
    engine::Ref<engine::Text> labelRef(label);
    SchudleManger::instance()->NextFrame(SchudleManger::Action::Function(
        [tipRef, labelRef] {
            engine::GameObject* shown = tipRef.Get();
            if (!shown) return;
            // The start height is read in this later step, once the tip has been placed. The tip
            // rises for 1.0 s and its text fades from 0.5 to 1.0 s, so it is destroyed just as the
            // rise ends.
            engine::LocalMoveYTo(shown->transform(), shown->transform().localPosition.y + TipRise, 1.0f);
            engine::Text* words = labelRef.Get();
            // The fade's end is what removes the tip, so a tip without a text has to be destroyed
            // here or it would stay on screen.
            if (!words) {
                engine::Destroy(shown);
                return;
            }
            engine::FadeTo(*words, 0, 0.5f).SetDelay(0.5f).OnComplete([tipRef] {
                if (auto* gone = tipRef.Get()) engine::Destroy(gone);
            });
        },
        tip));
}
