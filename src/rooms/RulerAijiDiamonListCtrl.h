#pragma once
// The relic of the Egyptian-diamonds demo: its children are diamond slots that fill, in a shuffled order, as
// diamonds fly in from daubed cells; once every slot is taken further diamonds are refused until the relic is
// reset (the content's clip may call the action "ResetAllDiamon" on the relic's object). Main thread.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class RulerBingoGridNode;

class RulerAijiDiamonListCtrl : public engine::Component {
public:
    static constexpr float FlySeconds = 1.0f;

    std::int32_t targetDiamonCount = 5;
    ENGINE_FIELDS(RulerAijiDiamonListCtrl, targetDiamonCount)

    std::vector<engine::Ref<engine::GameObject>> alldiamons;  // the slots, in child order
    std::int32_t nowDiamonCount = 0;                          // diamonds placed
    std::vector<std::int32_t> diamonListIndex;                // the order in which slots fill

    void Awake() override;

    // A diamond flies from the cell into the next slot; false when no slot is left.
    bool AddDiamon(RulerBingoGridNode* node);
    void ResetAllDiamon();
    void InitDiamonListIndex();
};
