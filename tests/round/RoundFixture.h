#pragma once
// Fixtures of the round tests: the player layer's fixtures (clean statics, seeded shared generator, running
// scheduler, drained bus) plus this layer's components, and small helpers that build a card or a grid in code
// the way the game-screen template lays them out, and record the messages the round posts with their frames.

#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handlers.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/MessageManger.h"
#include "framework/ProjectMessage.h"
#include "player/PlayerFixture.h"
#include "round/BingoGamePlaneCtrl.h"
#include "round/BingoTimeGird.h"
#include "round/CallNumberManager.h"
#include "round/RoundComponents.h"
#include "shared/HandlerAttribute.h"

namespace roundtest {

// Every round message as (id, payload as text, frame of delivery).
class RoundProbe : public engine::Component {
public:
    struct Entry {
        int id = 0;
        std::string payload;
        int frame = 0;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> received;

    static void DeclareHandlers(engine::HandlerList<RoundProbe>& list) {
        using ClientServerLib::InnerMsgHanderAttribute;
        list.Public("OnAny", &RoundProbe::OnAny,
                    InnerMsgHanderAttribute(std::vector<int>{
                        ProjectMessage::OnCallNumber, ProjectMessage::OnCallNumberFinish,
                        ProjectMessage::OnGameMainStateChange, ProjectMessage::HavePlayerGetBingo,
                        ProjectMessage::OnUseRocketAniFinish}));
    }
    void OnAny(int id, const std::any& payload) {
        std::string text;
        if (auto* number = std::any_cast<std::int32_t>(&payload)) text = std::to_string(*number);
        received.push_back({id, text, engine::Time::frameCount});
    }
    std::vector<std::int32_t> Balls() const {
        std::vector<std::int32_t> balls;
        for (const Entry& e : received)
            if (e.id == ProjectMessage::OnCallNumber) balls.push_back(std::stoi(e.payload));
        return balls;
    }
    int Count(int id) const {
        int n = 0;
        for (const Entry& e : received) n += e.id == id;
        return n;
    }
};

template <class Base>
class RoundFixtureOf : public Base {
protected:
    RoundFixtureOf() { RegisterRoundComponents(); }

    RoundProbe& Listen() {
        RoundProbe& probe = engine::GameObject::Create("RoundProbe").template AddComponent<RoundProbe>();
        MessageManger::instance()->AddEvent(&probe);
        return probe;
    }
    // Steps until the bus has delivered everything queued.
    void Drain(int limit = 200) {
        for (int i = 0; i < limit && MessageManger::QueuedCount() > 0; ++i) this->Step(1);
    }
};

using RoundFixture = RoundFixtureOf<playertest::PlayerFixture>;

class RoundUiFixture : public RoundFixtureOf<playertest::PlayerUiFixture> {
protected:
    // A card laid out as the game-screen template does: 440 x 540 with a 400 x 400 grid of 80 x 80 cells
    // whose views carry "Text" and "Selectd". Its lower-left cell corner is at `gridCorner` (screen pixels).
    BingoGamePlaneCtrl& MakeCard(engine::Vector2 gridCorner = {440, 160}, std::int32_t id = 1) {
        const engine::Vector2 centre{gridCorner.x + 200 - 640, gridCorner.y + 200 - 360 + 38};
        engine::GameObject& card = CreateRect("Card" + std::to_string(id), *uiRoot, centre, {440, 540});
        card.SetActive(false);
        engine::GameObject& grid = CreateRect("Grid", card, {0, -38}, {400, 400});
        engine::GameObject& item = CreateRect("GirdItem", grid, {0, 0}, {80, 80});
        item.AddComponent<engine::Image>();
        CreateRect("Text", item, {0, 0}, {80, 80}).AddComponent<engine::Text>();
        CreateRect("Selectd", item, {0, 0}, {72, 72}).AddComponent<engine::Image>();
        auto& ctrl = card.AddComponent<BingoGamePlaneCtrl>();
        ctrl.PanalId = id;
        ctrl.InitPlane(5, 5);
        card.SetActive(true);
        return ctrl;
    }
    // Steps until the card has made its grid and numbers (0.1 s after its Start).
    void WaitForNumbers(BingoGamePlaneCtrl& card) {
        for (int i = 0; i < 30 && card.PanelNumber().empty(); ++i) Step(1);
    }
    // The screen position of a cell's middle.
    static engine::Vector2 CellPoint(BingoGamePlaneCtrl& card, int h, int v) {
        engine::Vector3 pos = card.Grid()->GetNode(h, v)->pos;
        return {pos.x, pos.y};
    }
};

}  // namespace roundtest
