#pragma once
// An Egyptian-diamonds card: five hidden diamond cells; each daubed diamond
// flies into a slot of the card's relic ("Diamoms", one hidden diamond per
// slot), in a shuffled slot order, and the fifth is the card's bingo. A
// component of the card's object; its flights are tied to it. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "rooms/SpecialCells.h"
#include "rooms/ThemedPlaneCtrl.h"

class BingoDiamonPlaneCtrl : public ThemedPlaneCtrl {
public:
    static constexpr float FlightTime = 1.0f;

    engine::Ref<engine::Transform> diamonList;  // "Diamoms"
    std::int32_t targetDiamonCount = SpecialCells::DiamondCells;
    std::int32_t nowGetDiamonCount = 0;
    std::vector<std::int32_t> diamonListIndex;  // the slot order, a permutation of 0 .. 4
    std::string diamonSpriteName = "diamonsprite";

    void CreateUseNumbers() override;
    void RocketAnimation(std::function<void()> callback) override;

    void InitDiamonListIndex();
    void CreateHaveDiamonNodes();
    // Flies a copy of the next slot's diamond from the cell into the slot, then
    // shows the slot; a relic without that slot shows no flight and calls back at
    // once.
    void ShowGetdiamonAnimation(BingoGirdNode* node, std::function<void()> callback = {});

protected:
    void ChildAwake() override;
};
