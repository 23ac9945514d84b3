/*
 * Runs the timed steps of a bingo round: a method shows a part of the overlay, schedules its end
 * on SchudleManger and hands control back through the caller's callback. Awake looks the parts up
 * by path and wires the buttons, so it has to run first. The round state in PlayerDataMannager
 * links the steps: the pool tip sets Stop, its close sets PlayIng, and GameOver blocks both the
 * tip and the rocket offer. The rocket's effect on the cells is a separate routine that advances
 * once a frame.
 */
#include "round/BingoTimeReadingUICtrl.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/SchudleManger.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIAnimation.h"
#include "framework/ui/UIType.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "round/BingoGameUiCtrl.h"
#include "round/BingoGirdNode.h"
#include "round/BingoTimeGird.h"

namespace {

engine::GameObject* Child(const engine::Component& owner, std::string_view path) {
    // A path that is not found gives null, so callers have to test the result.
    engine::Transform* found = owner.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

void Play(std::string_view name) {
    SoundManager::instance()->PlayBingoSound(name);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool isShown) {
    if (engine::GameObject* o = go.Get()) o->SetActive(isShown);
}

}  // namespace

engine::GameObject* BingoTimeReadingUICtrl::FindPart(std::string_view path) const {
    return Child(*this, path);
}

// A path without an object, or an object without a Button, is passed over silently, so a template
// may leave a button out.
void BingoTimeReadingUICtrl::Bind(std::string_view path, std::function<void()> action) {
    engine::GameObject* go = Child(*this, path);
    if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr)
        button->onClick.AddListener(std::move(action), this);
}

void BingoTimeReadingUICtrl::Awake() {
    s_instance = engine::Ref<BingoTimeReadingUICtrl>(this);
    // The paths must match the template's object names letter for letter; the spelling of the
    // fields sometimes differs from them.
    m_GameOverTip = engine::Ref<engine::GameObject>(Child(*this, "GameOverTip"));
    m_BoundsPoolTip = engine::Ref<engine::GameObject>(Child(*this, "BounsPoolTip"));
    m_TempObjs = engine::Ref<engine::GameObject>(Child(*this, "TempObjs"));
    m_all = engine::Ref<engine::GameObject>(Child(*this, "All"));
    m_Reading123 = engine::Ref<engine::GameObject>(Child(*this, "All/Read123"));
    m_ReadGo = engine::Ref<engine::GameObject>(Child(*this, "All/ReadGo"));
    m_BuyTime = engine::Ref<engine::GameObject>(Child(*this, "BuyTime"));
    if (engine::GameObject* coin = Child(*this, "BuyTime/content/CoinText"))
        m_BuyTimeCoinText = coin->GetComponent<engine::Text>();
    m_BuyHouJian = engine::Ref<engine::GameObject>(Child(*this, "BuyHuoJian"));
    m_HuoJianAnimation = engine::Ref<engine::GameObject>(Child(*this, "HuoJianEffect/HuoJianAnimation"));
    if (engine::GameObject* rocket = Child(*this, "HuoJianEffect/HuoJian"))
        m_BuyHuoJianButton = rocket->GetComponent<engine::Button>();
    Bind("BuyTime/content/Buy10Btn", [this] { OnClickBuy10Btn(); });
    Bind("BuyTime/content/Buy20Btn", [this] { OnClickBuy20Btn(); });
    Bind("BuyTime/content/CloseBtn", [this] { OnClickBuyClose(); });
    Bind("BounsPoolTip/Content/StartNow", [this] { OnClickStartNow(); });
    Bind("BuyHuoJian/content/Buy", [this] { OnClickBuyHuoJian(); });
    Bind("BuyHuoJian/content/NoBuy",
         [this] { OnNoBuyHuoJian(); });  // virtual: the room overlay's decline runs
    Bind("HuoJianEffect/HuoJian", [this] { OnClickShowBuyHuoJian(); });
    for (const engine::Ref<engine::GameObject>* hidden :
         {&m_BuyTime, &m_GameOverTip, &m_Reading123, &m_ReadGo, &m_all})
        SetShown(*hidden, false);
    if (auto* tip = m_BoundsPoolTip.Get()) tip->SetActive(false);
    // Runs last, so a derived overlay finds the parts looked up, the buttons bound and the panels
    // hidden.
    ChildAwake();
}

void BingoTimeReadingUICtrl::Start() {
    ChildStart();
}

void BingoTimeReadingUICtrl::Update() {
    ChildUpdate();
}

// ---- Countdown and banner ----

void BingoTimeReadingUICtrl::ShowReading123(std::function<void()> callback) {
    Play(SoundType::go321);
    SetShown(m_all, true);
    SetShown(m_Reading123, true);
    // The flip-book is added for one countdown and removed in FinishReading123, so each countdown
    // starts with a new component at index 0.
    if (engine::GameObject* countdown = m_Reading123.Get()) {
        auto& flipBook = countdown->AddComponent<UIAnimation>();
        flipBook.m_TimeInterval = 1.0f;
        flipBook.ShowIndex(0);
    }
    // At one frame a second, 4 s leaves room for four frames; a change of m_TimeInterval needs a
    // matching change here.
    SchudleManger::instance()->Schudle(
        SchudleManger::Action::Function([this, callback] { FinishReading123(callback); }, this), 4.0f, this);
}

void BingoTimeReadingUICtrl::FinishReading123(std::function<void()> callback) {
    // DestroyImmediate takes the component off before the callback runs, so a callback that starts
    // another countdown does not meet the old flip-book.
    if (engine::GameObject* countdown = m_Reading123.Get())
        if (auto* flipBook = countdown->GetComponent<UIAnimation>()) engine::DestroyImmediate(flipBook);
    SetShown(m_Reading123, false);
    SetShown(m_all, false);
    // Called after the layer is hidden: a callback that calls ShowReadGo shows m_all again, and
    // hiding it later would blank the new banner.
    if (callback) callback();
}

void BingoTimeReadingUICtrl::ShowReadGo(std::function<void()> callback) {
    Play(SoundType::ready_go);
    SetShown(m_all, true);
    SetShown(m_ReadGo, true);
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(
                                           [this, callback] {
                                               SetShown(m_ReadGo, false);
                                               SetShown(m_all, false);
                                               // Same order as in FinishReading123: the shared
                                               // layer is off before the callback may switch it on.
                                               if (callback) callback();
                                           },
                                           this),
                                       1.0f, this);
}

void BingoTimeReadingUICtrl::DoGameOver(std::function<void()> callback) {
    // Tied to this overlay, not to the sound manager: an abandoned round says nothing in the lobby.
    SchudleManger::instance()->Schudle(
        SchudleManger::Action::Function([] { Play(SoundType::round_over); }, this), 0.5f, this);
    // The tip appears at once; the sound at 0.5 s and the callback at 3 s are both counted from
    // this same call.
    if (auto* tip = m_GameOverTip.Get()) tip->SetActive(true);
    engine::Ref<BingoTimeReadingUICtrl> self(this);
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(
                                           [self, callback = std::move(callback)] {
                                               auto* overlay = self.Get();
                                               // With the overlay gone, the callback is dropped as
                                               // well.
                                               if (!overlay) return;
                                               if (auto* tip = overlay->m_GameOverTip.Get())
                                                   tip->SetActive(false);
                                               if (callback) callback();
                                           },
                                           this),
                                       3.0f, this);
}

void BingoTimeReadingUICtrl::ShowBoundPoolTip(std::function<void()> callback) {
    // The callback is dropped here, not run, so a caller cannot rely on it after the end of the
    // round.
    if (PlayerDataMannager::gameState() == GameState::GameOver) return;
    engine::GameObject* tip = m_BoundsPoolTip.Get();
    // Tested before the state becomes Stop: in this class only the tip's button leads back to
    // PlayIng, so a pause without a tip would have no way out.
    if (!tip) {
        if (callback) callback();
        return;
    }
    SoundManager::instance()->PlayBingoSound(SoundType::bonus_get);
    PlayerDataMannager::gameState(GameState::Stop);
    tip->SetActive(true);
    // There is one slot, so a further call replaces a callback that is still waiting.
    m_BoundsPoolClose = std::move(callback);
}

void BingoTimeReadingUICtrl::OnClickStartNow() {
    engine::GameObject* tip = m_BoundsPoolTip.Get();
    if (!tip || !tip->activeSelf()) return;
    SoundManager::instance()->PlayBingoSound(SoundType::close_menu);
    if (engine::Transform* content = tip->transform().Find("Content"))
        engine::ScaleTo(*content, engine::Vector3{0, 0, 1}, 0.3f).SetEase(engine::Ease::Linear);
    engine::Ref<BingoTimeReadingUICtrl> self(this);
    SchudleManger::instance()->Schudle(
        SchudleManger::Action::Function(
            [self] {
                auto* overlay = self.Get();
                if (!overlay) return;
                // The tip is hidden before its content returns to full scale, so it does not flash
                // up again, and the next showing starts at full size.
                if (auto* shown = overlay->m_BoundsPoolTip.Get()) {
                    shown->SetActive(false);
                    if (engine::Transform* content = shown->transform().Find("Content"))
                        content->localScale = {1, 1, 1};
                }
                // The callback is moved out and the slot cleared before the call. The tip stays
                // active while it shrinks, so a second press can schedule this step again; it then
                // finds nothing to call.
                auto close = std::move(overlay->m_BoundsPoolClose);
                overlay->m_BoundsPoolClose = nullptr;
                // Runs while the state is still Stop. If the callback sets another state, such as
                // GameOver, the test below leaves it alone.
                if (close) close();
                // Only a paused round resumes: one over meanwhile stays over.
                if (PlayerDataMannager::gameState() == GameState::Stop)
                    PlayerDataMannager::gameState(GameState::PlayIng);
            },
            this),
        0.3f, this);
}

void BingoTimeReadingUICtrl::ShowHuoJianAnimation(engine::Vector3 start, engine::Vector3 end, float time,
                                                  std::vector<BingoGirdNode*> cells) {
    // The visible rocket and its effect are independent: without a template or a copy, the sweep
    // below still marks the cells.
    if (engine::GameObject* source = m_HuoJianAnimation.Get())
        if (engine::GameObject* rocket = ProjectCommonFunction::CreateObj(*source, &gameObject(), true)) {
            rocket->transform().SetPosition(start);
            engine::MoveTo(rocket->transform(), end, time).SetEase(engine::Ease::Linear);
            engine::Destroy(rocket, time + 0.2f);
        }
    StartRoutine(Sweep(start, end, time, std::move(cells)));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
engine::Routine BingoTimeReadingUICtrl::Sweep(engine::Vector3 start, engine::Vector3 end, float time,
                                              std::vector<BingoGirdNode*> cells) {
    // The cells are found again each frame through their grids, which may go with their card meanwhile.
    struct Target {
        engine::Ref<BingoTimeGird> grid;
        std::int32_t h = 0;
        std::int32_t v = 0;
    };
    std::vector<Target> targets;
    // The raw cell pointers are read only here. From then on a cell is known by its grid, hori and
    // vert; null cells and cells without an owner are left out.
    for (BingoGirdNode* cell : cells)
        if (cell && cell->Owner())
            targets.push_back({engine::Ref<BingoTimeGird>(cell->Owner()), cell->hori, cell->vert});
    const double begin = engine::Time::time;
    while (true) {
        // A time of 0 or less gives 1 at once, so the whole sweep is done in a single pass.
        const float t =
            time > 0 ? std::min(1.0f, static_cast<float>(engine::Time::time - begin) / time) : 1.0f;
        // With start.y 100, end.y 500 and half the time gone, the height is 300: a cell at 250 is
        // marked, one at exactly 300 waits for a later frame.
        const float height = start.y + (end.y - start.y) * t;
        for (const Target& target : targets) {
            BingoTimeGird* grid = target.grid.Get();
            BingoGirdNode* cell = grid ? grid->GetNode(target.h, target.v) : nullptr;
            // The type test lets each cell be handled once, since a marked cell is already
            // BingoEffect in the next frame.
            if (!cell || cell->itemType == BingoNodeType::BingoEffect || cell->pos.y >= height) continue;
            // The daub comes before the type change, so this call still sees the cell's own item
            // type.
            cell->SetNodeSelectd(true, true);
            cell->SetNodeItemType(BingoNodeType::BingoEffect, true);
        }
        // Tested after the cells, so the last pass runs at the full height before the routine
        // ends.
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame();
    }
}

// ---- Rocket button and offer ----

void BingoTimeReadingUICtrl::ShowBuyHuoButton() {
    if (engine::Button* button = m_BuyHuoJianButton.Get()) button->gameObject().SetActive(true);
}

void BingoTimeReadingUICtrl::HideenBuyHuoJianButton() {
    if (engine::Button* button = m_BuyHuoJianButton.Get()) button->gameObject().SetActive(false);
}

void BingoTimeReadingUICtrl::OnClickShowBuyHuoJian() {
    Play(SoundType::click);
    // The sound comes before the test: a press after the end of the round is heard but opens
    // nothing.
    if (PlayerDataMannager::gameState() == GameState::GameOver) return;
    SetShown(m_BuyHouJian, true);
    if (engine::GameObject* content = Child(*this, "BuyHuoJian/content"))
        content->transform().localScale = {1, 1, 1};
}

void BingoTimeReadingUICtrl::OnNoBuyHuoJian() {
    Play(SoundType::close_menu);
    SetShown(m_BuyHouJian, false);
    // Declining leads on to the buy-time panel; an override replaces this whole step, including
    // the hiding of the offer.
    ShowBuyTime();
}

void BingoTimeReadingUICtrl::OnClickBuyHuoJian() {
    Play(SoundType::click);
    // Tested again because the round can end while the offer is open.
    if (PlayerDataMannager::gameState() == GameState::GameOver) return;
    BuyHuoJianSucess();
}

void BingoTimeReadingUICtrl::BuyHuoJianSucess() {
    // Clears both panels and the button before the rocket starts. No price is taken here, and
    // without a game screen only the hiding happens.
    HideenBuyTime();
    Play(SoundType::click);
    SetShown(m_BuyHouJian, false);
    HideenBuyHuoJianButton();
    if (BingoGameUiCtrl* screen = BingoGameUiCtrl::instance()) screen->UseHuoJian();
}

// ---- Buy-time panel ----

void BingoTimeReadingUICtrl::ShowBuyTime() {
    SetShown(m_BuyTime, true);
    // Written on opening only; coins that change while the panel is open do not update the text.
    if (engine::Text* text = m_BuyTimeCoinText.Get()) text->text = std::to_string(PlayerGD::r().CoinCount);
}

void BingoTimeReadingUICtrl::HideenBuyTime() {
    SetShown(m_BuyTime, false);
}

void BingoTimeReadingUICtrl::OnClickBuy10Btn() {
    BuyTime(PlayerDataMannager::costBuyTime10);
}

void BingoTimeReadingUICtrl::OnClickBuy20Btn() {
    BuyTime(PlayerDataMannager::costBuyTime20);
}

// The panel grants no time; it takes the price when the coins cover it.
void BingoTimeReadingUICtrl::BuyTime(std::int32_t price) {
    // A balance equal to the price is enough: 50 coins at a price of 50 leave 0. A refusal keeps
    // the panel open and the coins unchanged.
    if (PlayerGD::r().CoinCount < price) {
        Play(SoundType::daub_wrong);  // a refused action
        return;
    }
    Play(SoundType::click);
    PlayerGD::w().CoinCount -= price;
    HideenBuyTime();
    Play(SoundType::add_time);
    // A purchase withdraws the rocket button too, as accepting the rocket does.
    HideenBuyHuoJianButton();
}

void BingoTimeReadingUICtrl::OnClickBuyClose() {
    Play(SoundType::click);
    if (BingoGameUiCtrl* screen = BingoGameUiCtrl::instance()) screen->ColoseGameUI(UIType::BingoTimeSumary);
}
