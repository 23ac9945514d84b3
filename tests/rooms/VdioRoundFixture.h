#pragma once
// The fixture of whole video-bingo rounds: the rooms UI fixture with a room chosen, the in-round tutorial
// finished (unless a test wants it), the round's cards and bet set, and the game screen opened through the
// room router as the bet screen opens it. Rounds run on the fake clock at 1/30 s; cells are tapped at their
// place on the screen.

#include <string>
#include <vector>

#include "RoomsFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"
#include "framework/ui/UIManager.h"
#include "meta/TouristGuideManager.h"
#include "player/GameTypeMannager.h"
#include "player/TouristGuideStateStore.h"
#include "rooms/VdioBingoGameUICtrl.h"
#include "rooms/VdioBingoReadingUICtrl.h"
#include "rooms/VdioBingoToolsUICtrl.h"
#include "round/BingoGirdNode.h"
#include "round/BingoTimeGird.h"
#include "round/CallNumberManager.h"

class VdioRoundFixture : public RoomsUiFixture {
protected:
    // Seconds from the window's opening to the first ball: the fade and delay (1.1 s), the items (1.5 s) and
    // the 3-2-1 countdown (4 s).
    static constexpr double ToFirstBall = 1.1 + 1.5 + 4.0 + 0.1;

    VdioRoundFixture() {
        TouristGuideManager::SetTouristGuideState(3, TouristGuideCode::FinishTorist);
        VdioBingoGameUICtrl::taskValueUpdates.fill(0);
    }
    ~VdioRoundFixture() override { PlayerDataMannager::gameState(GameState::Init); }

    // Opens the round's screen with cards in a room, as the bet screen does.
    VdioBingoGameUICtrl* OpenRound(int cards = 2, int room = 1) {
        PlayerGlobalData::gameNowPlayLevel = room;
        PlayerDataMannager::ResetOnGameStart();
        PlayerDataMannager::CardCount = cards;
        PlayerDataMannager::PerBitCardCount = 2;
        GameTypeMannager::instance()->OpenBingoMainGame();
        Step(2);
        return Screen();
    }
    // Every room of the table without a jackpot has its own rules; this one plays the classic room's instead.
    static void PlayAsClassicRoom(int room) {
        auto& table = const_cast<Hashtable&>(PlayerGlobalData::gameLevelData());
        table[std::to_string(room)]["theme"] = "VdioBingo";
    }
    static VdioBingoGameUICtrl* Screen() { return VdioBingoGameUICtrl::Instance(); }
    static VdioBingoToolsUICtrl* Tools() {
        return dynamic_cast<VdioBingoToolsUICtrl*>(BingoToolUiCtrl::instance());
    }
    static VdioBingoReadingUICtrl* Reading() { return VdioBingoReadingUICtrl::Instance(); }
    static CallNumberManager& Caller() { return *CallNumberManager::instance(); }
    static BingoGamePlaneCtrl* Card(int index) {
        VdioBingoGameUICtrl* screen = Screen();
        return screen && index < static_cast<int>(screen->Panels.size()) ? screen->Panels[index].Get()
                                                                         : nullptr;
    }
    static BingoGirdNode* Cell(int card, int h, int v) {
        BingoGamePlaneCtrl* c = Card(card);
        return c && c->Grid() ? c->Grid()->GetNode(h, v) : nullptr;
    }
    // Taps a cell where the player sees it.
    bool TapCell(BingoGirdNode* cell) {
        if (!cell || !cell->nodeObj) return false;
        std::optional<engine::Vector2> at = engine::UiSystem::ScreenCenterOf(cell->nodeObj->gameObject());
        if (!at) return false;
        TapPoint(*at);
        return true;
    }
    bool TapPart(const std::string& path) { return Tap(path); }
    // The first cell of a card whose number has (or has not) been called, not daubed, not the centre.
    BingoGirdNode* FindCell(int card, bool called) {
        BingoGamePlaneCtrl* c = Card(card);
        if (!c || !c->Grid()) return nullptr;
        for (const auto& node : c->Grid()->allNewGirdNodes()) {
            if (!node || node->itemState == ItemState::Selected || (node->hori == 2 && node->vert == 2))
                continue;
            if (Caller().IsCalled(node->number) == called) return node.get();
        }
        return nullptr;
    }
    // Daubs every listed cell of a card as a tool does (right, no check), then lets the counts settle.
    void DaubCells(int card, const std::vector<std::pair<int, int>>& cells) {
        for (auto [h, v] : cells)
            if (BingoGirdNode* node = Cell(card, h, v); node && node->itemState == ItemState::UnSelected)
                Card(card)->AutoSelectNode(BingoGamePlaneCtrl::ToolDaub, node, false);
    }
    static std::vector<std::pair<int, int>> Lines(std::initializer_list<int> columns,
                                                  std::initializer_list<int> rows) {
        std::vector<std::pair<int, int>> cells;
        for (int h : columns)
            for (int v = 0; v < 5; ++v) cells.emplace_back(h, v);
        for (int v : rows)
            for (int h = 0; h < 5; ++h) cells.emplace_back(h, v);
        return cells;
    }
    // Calls every remaining ball at once, as if the interval had run out for each.
    void CallAllBalls() {
        while (!Caller().CallNumberIsFinish()) {
            Caller().DoCallNumber();
            Step(1);
        }
        Step(3);  // message 101 delivered
    }
};
