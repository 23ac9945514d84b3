#pragma once
// A gift-room card: a daub on the top row drops a gift there (three at most),
// every gift falls down its column through the daubed cells, and two gifts on
// the bottom row are the card's bingo: they fly into the big gift of
// "GiftEffct", which opens into the coins the room drew. A component of the
// card's object; its falls, flights and the opening are tied to it. Main thread
// only.

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "rooms/GiftRules.h"
#include "rooms/ThemedPlaneCtrl.h"

class BingoGiftGamePlaneCtrl : public ThemedPlaneCtrl {
public:
    static constexpr std::string_view GiftName = "gift";
    static constexpr float FallTime = 0.5f;
    static constexpr float RocketFallTime = 1.0f;

    std::int32_t maxGiftCount = GiftRules::MaxGiftCount;
    std::int32_t nowGiftCount = 0;                    // gifts made on this card; never goes down
    std::int32_t getGiftCount = 0;                    // gift bingos counted
    engine::Ref<engine::GameObject> _giftOpenEffect;  // "GiftEffct"

    void CreateUseNumbers() override;
    void RocketAnimation(std::function<void()> callback) override;

    void CreateGift(BingoGirdNode* node, engine::GameObject* gift);
    void MoveDownGifts();
    void MoveDownGift(BingoGirdNode* node);
    BingoGirdNode* GetCanMoveNode(BingoGirdNode* node);
    Cells CheckGetBingo();
    // The opening: the first two bottom-row gifts fly into the big gift, which
    // opens on the reward row; callBack 3.8 s after the call.
    void ShowGiftOpenEffect(std::function<void()> callBack, const GiftCollection& reward);
    void ShowRewards(engine::Transform* rewards, const GiftCollection& reward);
    Cells FindGiftNodes();
    static void SetNodeSelect(BingoGirdNode* node);
    void CreateNoBingoNodeKeyNode();
    void CreateHaveBingoNodeKeyNode();

    GiftRules::Grid State() const;

protected:
    void ChildAwake() override;

private:
    void ShowTopLines();
    // Moves the cell's gift object onto target (its mark with it) in seconds,
    // re-parented to target's view.
    void SendGift(BingoGirdNode* from, BingoGirdNode* target, float seconds);
    void MarkKeyCells(const std::vector<std::int32_t>& cells);
};
