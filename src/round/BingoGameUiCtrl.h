#pragma once
// Base of every game screen: makes the round's cards from a template, two to a page, each with its planned
// bingo count; places the round-start items (free centre, coins, experience, a box, puzzle pieces, a pool
// diamond); pages between the cards; keeps the ball caller in step with the round state; uses the tools the
// power meter fires; fires the rocket; ends the round with its bingo total; closes itself when the next
// window opens. The room screens derive from it through the virtual operations below. A component of the
// game-screen window; the static instance is the one created last while it lives. Every delayed step, tween
// and handler is tied to it. Main thread only. Child paths and the round's timeline: src/round/README.md.
// Sections: Round | Cards and pages | Tools and rocket | Game over | Messages | Closing

#include <any>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handlers.h"
#include "engine/core/Ref.h"
#include "framework/BingoNodeType.h"
#include "framework/GameAsset.h"
#include "framework/ui/AssetPreload.h"
#include "player/GameState.h"
#include "round/BingoGamePlaneCtrl.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
}  // namespace engine

class BingoGameUiCtrl : public engine::Component {
public:
    static BingoGameUiCtrl* instance() { return s_instance.Get(); }
    // The live screen's ball list; null without a screen.
    static const std::vector<std::int32_t>* RoundCallNumbers();
    // Percent chance of the round-start pool diamond by the diamonds already in the room's pool.
    static constexpr std::array<float, 5> poolBoundDiamonShowPro{100, 30, 10, 2, -1};
    static constexpr std::int32_t CardsPerPage = 2;
    // The numbers the caller can call, the extra balls' included.
    static constexpr std::int32_t HighestBall = 75;

    std::vector<engine::Ref<BingoGamePlaneCtrl>> Panels;  // card PanalId k at index k - 1
    // The round's balls in call order, drawn by the room screen when it is created (extra balls appended).
    std::vector<std::int32_t> callNumbers;
    bool IsAllowChangePage = false;
    std::int32_t PanelCurrentPage = 1;
    std::int32_t PanelMaxPage = 1;

    static void DeclareHandlers(engine::HandlerList<BingoGameUiCtrl>& list);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- Round ----
    virtual void ChildAwake() {}
    virtual void ChildStart() {}
    virtual void ShowReading() {}  // the room's countdown; it calls OnReadingFish when it ends
    virtual void ChildUpdate() {}
    virtual void GameStart();
    void OnReadingFish();  // starts play while the state is still Init

    // ---- Cards and pages ----
    virtual void SetPlaneTargetBingoCount();
    virtual bool OnPanelSelectNumber(BingoGamePlaneCtrl* card, BingoGirdNode* cell, std::int32_t kind);
    virtual void OnSelectRightNode(BingoGamePlaneCtrl* card, BingoGirdNode* cell, std::int32_t kind);
    virtual void OnSelectErrorNode(BingoGamePlaneCtrl* card, BingoGirdNode* cell, std::int32_t kind);
    virtual void OnPlaneBingoCountChange(BingoGamePlaneCtrl* card, const BingoGamePlaneCtrl::Cells& cells,
                                         std::int32_t count);
    virtual std::vector<BingoGamePlaneCtrl*> GetCanOprationPlane();
    bool IsNowPage(std::int32_t index) const;  // 0-based card index
    void ChangePage(std::int32_t page);        // 1-based
    void SetAllowChangePage(bool allow) { IsAllowChangePage = allow; }
    void GusturePageChange(float value);
    BingoGamePlaneCtrl::Cells GetNodesByType(BingoNodeType type);
    BingoGamePlaneCtrl::Cells GetNodesByNumber(std::int32_t number, bool onlyOperable);

    // ---- Tools and rocket ----
    virtual void GameUseTool(BingoNodeType type);
    void AutoSelect(std::int32_t count);
    virtual void UseHuoJian();
    // Extra balls from a cell's item; the room screen appends them to its ball list and the caller.
    virtual void ToolsAddBingoNumber(std::int32_t count) { (void)count; }

    // ---- Game over ----
    virtual void DoGameOver();
    void UpDateAllBingoCount();
    // The round's total by the cards' counts: up to 4 counts as it is; above, 4 while the pattern and special
    // bingos are below 13, 13 at exactly 13, nothing past it.
    static std::int32_t RoundBingoTotal(
        const std::vector<std::pair<std::int32_t, std::int32_t>>& totalAndToolBingos);

    // ---- Messages (handlers of 100, 101, 103, 105, 155) ----
    virtual void OnCallNumber(int id, std::int32_t number);
    virtual void OnCallNumberFinish(int id, const std::any& payload);
    virtual void OnGameMainStateChange(int id, GameState previous);
    virtual void OnCallNumberSpeechChange(int id, const std::any& payload);
    virtual void OnOnUseRocketAniFinish(int id, const std::any& card);

    // What the screen loaded when it started and holds while it lives: the sprites of its window (templates
    // and hidden overlays too) and, in SoundManager's cache, the round's clips.
    const AssetPreload& Preloaded() const { return preload; }

    // ---- Closing ----
    virtual void CloseUI();
    virtual void ColoseGameUI(const GameAsset& next);
    void BackYaZhu();

protected:
    void GameInit();
    void CreatePanel(std::int32_t k);
    void DelayGameStart();
    void GameStartCreateDiamon();
    void GameStartCreteBox();
    void CreateMapSpirte();
    std::int32_t GetCreteMapSpriteCount() const;
    void GameStartCreteZhuanShi();
    void ReBuildPanelGirdPos();
    void SetBackGround();
    void PreloadRound();
    std::int32_t IndexOf(const BingoGamePlaneCtrl* card) const;
    // Runs fn after seconds unless this screen is gone by then.
    void After(float seconds, std::function<void()> fn);
    // Closes this screen's window, whichever entry of the window list opened it.
    void CloseOwnWindow();

    engine::Ref<engine::GameObject> m_PanelTemp;  // "GameContent/CardScrollRect/CardView/CardCotant/Panel"
    engine::Ref<engine::GameObject> m_PanelContainer;  // "GameContent/CardScrollRect/CardView/CardCotant"
    engine::Ref<engine::ScrollRect> m_PanelConainerScroll;  // "GameContent/CardScrollRect"
    engine::Ref<engine::Image> m_Background;                // "UnImprotant/Background"
    AssetPreload preload;

private:
    static inline engine::Ref<BingoGameUiCtrl> s_instance;
};
