#pragma once
// The ship pair of a pirate card (and of the pirate demo panel): the player's ship on the left and the enemy
// on the right, their hit points (an int attached to each ship's object under "hp"), the hit-point bars and
// damage pictures, the shots between them, a sinking, and the side bet's two toggles with the floating bet
// text. The card decides when ships fire and what a bet costs; this component shows it. Owned by its object;
// its tweens, frame-delayed bet check and temporary objects die with it. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/UiEvent.h"
#include "rooms/PirateBattle.h"
#include "rooms/VdioBingoPirateSpecilCtrl_Base.h"

class VideoBingoPirateSpecilCtrl : public VdioBingoPirateSpecilCtrl_Base {
public:
    using ShipPosType = ::ShipPosType;
    static constexpr std::string_view HpKey = "hp";
    static constexpr float SunkIconY = -68;  // local y of a sunk ship's picture
    static constexpr float TipRise = 60;     // the bet text's rise, local units
    static constexpr std::int32_t CheckFrames = 2;

    std::function<void(ShipPosType)> OnWinSelect;  // told when the bet choice changes
    ShipPosType WinSelect() const { return winSelect; }
    std::shared_ptr<Ship_IC> leftShip_ic;
    std::shared_ptr<Ship_IC> righShip_ic;

    engine::Transform* LeftShip() const { return _shipLeft.Get(); }
    engine::Transform* RightShip() const { return _shipRight.Get(); }

    void Awake() override;

    void InitShip(engine::Transform* ship, std::int32_t hp);
    void Init(std::int32_t hp);
    void ReInitHP(std::int32_t hp);
    void ReSetShip();
    static std::int32_t GetShipHp(engine::Transform* ship);  // 0 when none is attached
    static void SetShipHp(engine::Transform* ship, std::int32_t hp);
    void DoAttacK(engine::Transform* attacker, engine::Transform* target, std::int32_t harm);
    bool CanAttack() const;
    // Flashes and shots from each of the attacker's guns (last gun first), then the target's new hit points;
    // a sunk target goes down. callBack runs when it is all over.
    void ShowAttackAnimation(engine::Transform* attacker, engine::Transform* target, std::int32_t harm,
                             std::function<void()> callBack = {});
    void DoShipDrop(engine::Transform* ship, std::function<void()> callback = {});
    // hp -1 means the stored value.
    void ShowShipHp(engine::Transform* ship, std::int32_t hp);

    void OnShipWinSelect(Ship_IC* ship, bool isOk);
    // Reads the toggles two frames later, once per ship pair however often it is asked.
    void CheckSelect();
    void CancelSelect();
    void LockSelect(bool isLock);
    void HiddenUnSlectWinSelect();
    void ShowWinSelectTip(ShipPosType posType, const std::string& text);

    // The key of this pair's pending bet check: its object's instance id, which no other object shares and
    // none reuses, in the negative band that no fixed key of another layer uses.
    std::int32_t SelectCheckKey() const { return -gameObject().GetInstanceID(); }
    // The parts of one of this pair's ships.
    std::shared_ptr<Ship_IC> ShipIc(engine::Transform* ship) const;

private:
    void ReadSelect();
    void SinkIcon(Ship_IC& ship);

    ShipPosType winSelect = ShipPosType::None;
};
