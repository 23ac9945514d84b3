/*
 * Settles a finished bingo round and then plays the result. Start gathers the round's totals,
 * builds the puzzle picture and calls Credit, which writes every gain to the player's data in one
 * go and records in shown what it did. The PayOut routine then replays that record step by step,
 * so the animations change no balance and a screen closed early loses nothing that was credited.
 * The steps that open a window share the flag waiting, which the window's callback clears. The
 * exit buttons appear at the end of the chain, and isLeaving lets only the first exit through.
 */
#include "round/BingoTimeSumaryCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CanSaveEventManager.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ProjectDefine.h"
#include "framework/ResourceManager.h"
#include "framework/SchudleManger.h"
#include "framework/ui/EngineExtention.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/TextNumberLerp.h"
#include "framework/ui/TipUIManagerCtrl.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "meta/ShowRewardCoinUICtrl.h"
#include "meta/TopBarCtrl.h"
#include "net/AdsSuperManager.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"
#include "round/RoundWindows.h"

namespace {

using Action = SchudleManger::Action;

engine::Transform* RowAt(engine::Transform* list, int row) {
    return list ? list->GetChild(row) : nullptr;
}

engine::GameObject* RowIcon(engine::Transform* list, int row) {
    // Each row of the list keeps its icon under the name "tool" and its number under "Count";
    // these names tie the code to the template.
    engine::Transform* found = list && list->GetChild(row) ? list->GetChild(row)->Find("tool") : nullptr;
    return found ? &found->gameObject() : nullptr;
}

engine::Ref<engine::Text> RowCount(engine::Transform* list, int row) {
    engine::Transform* item = RowAt(list, row);
    return item ? EngineExtention::FindPart<engine::Text>(*item, "Count") : engine::Ref<engine::Text>{};
}

std::string Progress(int done, int total) {
    return std::to_string(done) + "/" + std::to_string(total);
}

// Where the icons fly: the bar's icon, else where they start.
engine::Vector3 BarTarget(engine::Transform* (TopBarCtrl::*part)() const, engine::Vector3 fallback) {
    // The accessor is passed as a member pointer, so one function serves both the coin and the gem
    // icon. Without a bar the icons fly to the fallback position.
    TopBarCtrl* bar = TopBarCtrl::instance();
    engine::Transform* target = bar ? (bar->*part)() : nullptr;
    return target ? target->position() : fallback;
}
engine::Vector3 XpTarget(engine::Vector3 fallback) {
    // Kept apart from BarTarget because xpPos is a Ref field of the bar and not an accessor
    // function.
    TopBarCtrl* bar = TopBarCtrl::instance();
    engine::Transform* target = bar ? bar->xpPos.Get() : nullptr;
    return target ? target->position() : fallback;
}

}  // namespace

// ---- creation ----

void BingoTimeSumaryCtrl::Awake() {
    instance = engine::Ref<BingoTimeSumaryCtrl>(this);
    // Has to come before the rest of Awake, which already uses the buttons and the canvas group
    // found here.
    FindObjs();
    if (engine::Button* button = continueButton.Get()) {
        button->onClick.AddListener([this] { OnClickContiuneBtn(); }, this);
        // Both buttons stay hidden until ShowContiuneButton, so they offer no way out during the
        // pay-out.
        button->gameObject().SetActive(false);
    }
    if (engine::Button* button = lobbyButton.Get()) {
        button->onClick.AddListener([this] { OnClickLobbyBtn(); }, this);
        button->gameObject().SetActive(false);
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Set to 0 first so that the fade has a start; the panel reaches full opacity after
        // openUIUseTime.
        group->alpha = 0;
        engine::FadeTo(*group, 1, PlayerDataMannager::openUIUseTime);
    }
}

void BingoTimeSumaryCtrl::FindObjs() {
    engine::Transform& root = transform();
    content = EngineExtention::FindPart<engine::Transform>(root, "Content");
    bingoCount = EngineExtention::FindPart<engine::Text>(root, "Content/BingoCount");
    toolsList = EngineExtention::FindPart<engine::Transform>(root, "Content/ToolsList");
    continueButton = EngineExtention::FindPart<engine::Button>(root, "Content/ContinueButton");
    lobbyButton = EngineExtention::FindPart<engine::Button>(root, "Content/LobbyButton");
    mapSprite = EngineExtention::FindPart<engine::Transform>(root, "Content/MapSprite");
    mapProgress = EngineExtention::FindPart<engine::Text>(root, "Content/MapCollectProgress");
    mapReward = EngineExtention::FindPart<engine::Text>(root, "Content/MapReward");
    spriteBackground = EngineExtention::FindPart<engine::Image>(
        root, "Content/MapSpriteBack/SpriteBackMask/SpriteBackground");
    complishTip = EngineExtention::FindPart<engine::Text>(root, "Content/Background/ComplishTextTipText");
    completeMark = EngineExtention::FindPart<engine::Transform>(root, "Content/MapSpriteBack/ComplishMark");
    betWinObj = EngineExtention::FindPart<engine::Transform>(root, "Content/BetWinObj");
    betWinCount = EngineExtention::FindPart<engine::Text>(root, "Content/BetWinObj/BetWinCount");
    background = EngineExtention::FindPart<engine::Image>(root, "Unimportant/BackGround");
    canvasGroup = engine::Ref<engine::CanvasGroup>(gameObject().GetComponent<engine::CanvasGroup>());
}

void BingoTimeSumaryCtrl::Start() {
    // The order of these calls matters. CheckGetDajiang fills roundCoins and InitUI adds the gems
    // for bingos, both of which Credit reads. CreateMap sets _mapAllCount, which CreditPuzzle
    // needs. InitMap must draw the old piece count before Credit changes it, and PayOut needs the
    // finished record in shown.
    CheckGetDajiang();
    InitGameData();
    if (TopBarCtrl* bar = TopBarCtrl::instance()) {
        bar->topBarType(TopBarType::BingoTime);
        // The bar's buttons are disabled for the pay-out; its way home gets a listener only in
        // ShowContiuneButton.
        bar->DisableButtons();
    }
    InitUI();
    CreateMap();
    InitMap(PlayerDataMannager::ThisLevelCollectPuzzleCount());
    Credit();
    StartRoutine(PayOut());
    SetBackground();
}

void BingoTimeSumaryCtrl::CheckGetDajiang() {
    roundCoins = PlayerGlobalData::getCoinForNowBureau;
    // The jackpot is read here but reset only in Credit. It becomes part of roundCoins, so it is
    // counted up and flown together with the round's coins.
    if (PlayerDataMannager::UserIsGetBigJiangDiao && PlayerGlobalData::GetLevelHasJackpot(-1)) {
        jackpotWon = PlayerDataMannager::DaJiangNumber();
        roundCoins += jackpotWon;
    }
}

void BingoTimeSumaryCtrl::InitGameData() {
    const std::int32_t bet = PlayerDataMannager::PerBitCardCount;
    // Both totals grow by stake. With a bet of 5, 4 cards and 2 bingos, the earned total rises by
    // 10 and the lost total by 20.
    PlayerDataMannager::playerEarnZhuanshiCountForGame(PlayerDataMannager::playerEarnZhuanshiCountForGame() +
                                                       bet * PlayerDataMannager::getAllBingoCount);
    PlayerDataMannager::playerLostZhuanshiCountForGame(PlayerDataMannager::playerLostZhuanshiCountForGame() +
                                                       PlayerDataMannager::CardCount * bet);
}

void BingoTimeSumaryCtrl::InitUI() {
    // Read before Credit can raise the number, so the texts describe the picture as the player
    // left it: the gem reward for a first completion, "+1" for a later one.
    const bool completedBefore = PlayerDataMannager::GetFinishPuzzleTimes(-1) > 0;
    PopupView::SetText(complishTip, spriteComplishTipString.size() > 1
                                        ? spriteComplishTipString[completedBefore ? 1 : 0]
                                        : "");
    PopupView::SetText(mapReward, completedBefore
                                      ? "+1"
                                      : std::to_string(PlayerDataMannager::zizuzirComplishSpriteReward()));
    if (engine::Transform* row = betWinObj.Get())
        row->gameObject().SetActive(PlayerDataMannager::nowBureauBetWin > 0);
    // Adds the gems for the bingos to the round's sum, bet times bingos. Each call adds again, so
    // InitUI must run once and before Credit.
    PlayerGlobalData::getZhuanShiForNowBureau +=
        PlayerDataMannager::PerBitCardCount * PlayerDataMannager::getAllBingoCount;
    if (engine::Transform* mark = completeMark.Get())
        mark->gameObject().SetActive(PlayerDataMannager::PuzzleCollectIsFinish() == 1);
    // The counters start at 0 because StartAddLerpNumber counts them up from there.
    for (int row = CoinRow; row <= BoxRow; ++row) PopupView::SetText(RowCount(toolsList.Get(), row), "0");
    PopupView::SetText(bingoCount, "0");
    PopupView::SetText(betWinCount, "0");
}

void BingoTimeSumaryCtrl::CreateMap() {
    // DoSwapPuzzle calls this method again for the next picture, so the old one is removed first.
    if (engine::GameObject* old = map.Get()) engine::Destroy(old);
    // The type is used as a list index, so it is held within 0 to 4.
    const std::size_t type =
        static_cast<std::size_t>(std::clamp(PlayerDataMannager::NowLevelPuzzleType(), 0, 4));
    const std::int32_t pieces = PlayerDataMannager::PuzzleTypeToCountList[type];
    // The piece count is also the end of the asset name: a picture of 9 pieces loads _mapPath
    // followed by "9".
    auto source = ResourceManager::instance()->LoadAsset<engine::Template>("BigTime",
                                                                           _mapPath + std::to_string(pieces));
    engine::Transform* parent = mapSprite.Get();
    engine::GameObject* made =
        source && parent ? ProjectCommonFunction::CreateObj(*source, &parent->gameObject(), true) : nullptr;
    map = engine::Ref<engine::GameObject>(made);
    // Set even when no picture could be made, because CreditPuzzle calculates with this number.
    _mapAllCount = pieces;
}

void BingoTimeSumaryCtrl::InitMap(int collected) {
    PopupView::SetText(mapProgress, Progress(collected, _mapAllCount));
    engine::GameObject* picture = map.Get();
    engine::Transform* pieces =
        picture && picture->transform().childCount() > 0 ? picture->transform().GetChild(0) : nullptr;
    // The children act as covers: a collected piece is one whose child is hidden. With 3
    // collected, children 0 to 2 are off and the rest stay on.
    for (int i = 0; pieces && i < pieces->childCount(); ++i)
        pieces->GetChild(i)->gameObject().SetActive(i >= collected);
}

void BingoTimeSumaryCtrl::SetBackground() {
    // The same sprite fills the screen's background and the image behind the puzzle.
    auto sprite = PlayerGlobalData::LoadBackgroundSprite(-1);
    if (engine::Image* image = background.Get()) image->sprite = sprite;
    if (engine::Image* image = spriteBackground.Get()) image->sprite = sprite;
}

// ---- the credit ----

void BingoTimeSumaryCtrl::Credit() {
    // The flag is set before any balance changes, so a second call adds nothing.
    if (credited) return;
    credited = true;
    // The balances are noted before the credit, because the top bar later counts up from these old
    // values.
    shown.coinsBefore = PlayerGD::r().CoinCount;
    shown.gemsBefore = PlayerGD::r().DiamonCount;
    shown.gems = std::max(PlayerGlobalData::getZhuanShiForNowBureau, 0);
    shown.betWin = std::max(PlayerDataMannager::nowBureauBetWin, 0);
    // Gems and side bet go into one change; they stay separate in shown, since each has its own
    // row and its own icons. Negative sums count as 0.
    if (shown.gems + shown.betWin > 0) PlayerDataMannager::ChangeDiamon(shown.gems + shown.betWin, false);

    std::int64_t coins = std::max<std::int64_t>(roundCoins, 0);
    // The content of each box is drawn now and kept, so OpenBox shows exactly the amounts already
    // paid. With 1000 round coins and boxes of 200 and 300, the coins credited are 1500.
    for (int i = 0; i < PlayerDataMannager::getBoxForNowBureau; ++i) {
        shown.boxCoins.push_back(engine::Random::Range(150, 400));
        coins += shown.boxCoins.back();
    }
    if (coins > 0) PlayerDataMannager::ChangeCoin(coins, false);
    // The jackpot restarts in the same save that holds its coins.
    if (jackpotWon > 0) PlayerDataMannager::DaJiangNumber(0);

    // Level and XP are noted before the loop changes them; FlyXp starts its bar from here.
    shown.xpLevel = PlayerGlobalData::PlayerCurrentLevel();
    shown.xpBefore = PlayerGlobalData::PlayerXpNumber();
    shown.xp = std::max(PlayerGlobalData::getXpForNowBureau, 0);
    // Spends the XP level by level. With 80 of 100 held and 50 gained, 20 complete the level and
    // the remaining 30 are tested against the next level's need. If that is larger, they are
    // stored and become xpRest.
    for (std::int32_t xp = shown.xp; xp > 0;) {
        const std::int32_t need =
            std::max(PlayerGlobalData::levelUpNeedSpinTimes() - PlayerGlobalData::PlayerXpNumber(), 0);
        // XP equal to the need is not caught here: it completes the level, and the loop ends with
        // xpRest untouched.
        if (xp < need) {
            PlayerGlobalData::PlayerXpNumber(PlayerGlobalData::PlayerXpNumber() + xp);
            shown.xpRest = xp;
            break;
        }
        xp -= need;
        const std::int32_t level = PlayerGlobalData::PlayerCurrentLevel() + 1;
        // The new level is stored before the next pass, which asks for the need again.
        PlayerGlobalData::PlayerCurrentLevel(level);
        PlayerGlobalData::PlayerXpNumber(0);
        shown.levelUps.push_back({need, level});
    }
    // Cleared once spent, so the same XP cannot be credited a second time.
    PlayerGlobalData::getXpForNowBureau = 0;

    // Runs before the save, so the puzzle's progress is stored together with the coins, gems and
    // XP.
    CreditPuzzle();
    // Everything above is in the stored preferences or the player record: one save writes it all.
    PlayerGD::Save();
}

void BingoTimeSumaryCtrl::CreditPuzzle() {
    shown.pieces = std::max(PlayerDataMannager::nowBureauGetPuzzle, 0);
    // Once the puzzle is finished, new pieces are not placed, and shown keeps no first or placed
    // piece for the animation.
    if (shown.pieces == 0 || PlayerDataMannager::PuzzleCollectIsFinish() == 1) return;
    const int total = _mapAllCount;
    const int start = PlayerDataMannager::ThisLevelCollectPuzzleCount();
    const int done = PlayerDataMannager::GetFinishPuzzleTimes(-1);
    // Only as many pieces as the picture has room for. With 7 of 9 collected and 4 won, 2 are
    // placed and 2 stay in nowBureauGetPuzzle; the outer max keeps the number from going below 0.
    const int placed = std::max(0, std::min(shown.pieces, total - start));
    shown.piecesFirst = start;
    shown.piecesPlaced = placed;
    PlayerDataMannager::ThisLevelCollectPuzzleCount(start + placed);
    PlayerDataMannager::nowBureauGetPuzzle -= placed;
    // A picture that is still incomplete ends here, and completions stays unset, which tells
    // FlyMapSprite that no reward is due.
    if (start + placed != total) return;
    shown.completions = done + 1;
    // Stored before the next picture's type is read below, because the number of completions
    // decides which picture that is.
    PlayerDataMannager::SetFinishPuzzleTimes(shown.completions, -1);
    // The first completion pays gems through its pop-up; every later one adds a bonus.
    if (shown.completions > 1) PlayerGlobalData::SpecilBounsCount(PlayerGlobalData::SpecilBounsCount() + 1);
    // The third completion ends the puzzle for good: no next picture is started and leftover
    // pieces are not carried over.
    if (shown.completions >= 3) {
        PlayerDataMannager::PuzzleCollectIsFinish(1);
        return;
    }
    // The pieces left over start the next picture, as far as it has room.
    const int nextPieces = PlayerDataMannager::PuzzleTypeToCountList[static_cast<std::size_t>(
        std::clamp(PlayerDataMannager::NowLevelPuzzleType(), 0, 4))];
    // In the example above, the 2 leftover pieces become the opening count of the next picture,
    // unless it holds fewer than 2.
    shown.piecesCarried = std::min(PlayerDataMannager::nowBureauGetPuzzle, nextPieces);
    PlayerDataMannager::ThisLevelCollectPuzzleCount(shown.piecesCarried);
    PlayerDataMannager::nowBureauGetPuzzle -= shown.piecesCarried;
}

// ---- the pay-out chain: shows what Credit wrote ----

engine::Routine BingoTimeSumaryCtrl::PayOut() {
    // Each step finishes its own waiting before the next begins, so coins, gems and XP do not fly
    // at the same time. A step with nothing to show returns at once and costs no time.
    co_await StartAddLerpNumber();
    co_await FlyZhuanShi();
    co_await FlyCoin();
    co_await FlyXp();
    co_await FlyMapSprite();
    co_await OpenBox();
    co_await WaitForQuests();
    ShowContiuneButton();
}

std::string BingoTimeSumaryCtrl::Format(float value) {
    // Rounded down, so a running counter does not show a value before reaching it.
    return PlayerGlobalData::GetBigNumberString(static_cast<std::int32_t>(std::floor(value)), "f2");
}

engine::Routine BingoTimeSumaryCtrl::StartAddLerpNumber() {
    const auto boxes = static_cast<std::int64_t>(shown.boxCoins.size());
    // With nothing gained there is no count-up, and the wait at the end is skipped too.
    if (roundCoins == 0 && shown.gems == 0 && shown.xp == 0 && shown.pieces == 0 && boxes == 0 &&
        shown.betWin == 0)
        co_return;
    // Starts one counter from 0 and passes over a text the template lacks. All counters share one
    // duration, so they stop together whatever their size.
    auto count = [this](const engine::Ref<engine::Text>& text, double value) {
        if (engine::Text* target = text.Get())
            TextNumberLerp::TextLerp(&target->gameObject(), 0, static_cast<float>(value), m_StartAddLerpTime,
                                     &Format);
    };
    engine::Transform* list = toolsList.Get();
    count(RowCount(list, CoinRow), static_cast<double>(roundCoins));
    count(RowCount(list, GemRow), static_cast<double>(shown.gems));
    count(RowCount(list, XpRow), shown.xp);
    count(RowCount(list, BoxRow), static_cast<double>(boxes));
    count(bingoCount, PlayerDataMannager::getAllBingoCount);
    count(RowCount(list, PieceRow), shown.pieces);
    if (shown.betWin > 0) count(betWinCount, static_cast<double>(shown.betWin));
    // One second longer than the counters run, which leaves the final numbers readable before the
    // icons start.
    co_await engine::Seconds(m_StartAddLerpTime + 1);
}

engine::Routine BingoTimeSumaryCtrl::FlyZhuanShi() {
    // The side bet is shown on its own when the bingos and gem cells brought nothing.
    if (shown.gems <= 0 && shown.betWin <= 0) co_return;
    // One icon for each gem up to m_FlyMaxCount: 3 gems send 3 icons if the limit is higher, and a
    // large win sends no more than the limit.
    const int gemIcons = static_cast<int>(std::min<std::int64_t>(m_FlyMaxCount, shown.gems));
    const int betIcons = static_cast<int>(std::min<std::int64_t>(m_FlyMaxCount, shown.betWin));
    const int lastGroup = betIcons > 0 ? betIcons : gemIcons;
    // The bar counts both sums in one run from the old balance, matching the single change made in
    // Credit.
    if (TopBarCtrl* bar = TopBarCtrl::instance())
        bar->ShowAddZhuanShi(shown.gemsBefore, shown.gems + shown.betWin, FlyDuration(lastGroup));
    const engine::Vector3 target = BarTarget(&TopBarCtrl::zhanshiIcon, transform().position());
    // With a side bet alone, gemIcons is 0 and the helper sends nothing from this row.
    if (engine::GameObject* icon = RowIcon(toolsList.Get(), GemRow))
        ShowCotiuneFlayObj(icon, icon->transform().position(), target, gemIcons);
    if (betIcons > 0)
        if (engine::Transform* betIcon = betWinObj.Get() ? betWinObj->Find("Icon") : nullptr)
            ShowCotiuneFlayObj(&betIcon->gameObject(), betIcon->position(), target, betIcons);
    co_await engine::Seconds(FlyDuration(lastGroup));
}

engine::Routine BingoTimeSumaryCtrl::FlyCoin() {
    // roundCoins covers the round and the jackpot; the box coins are left to OpenBox.
    if (roundCoins <= 0) co_return;
    const int icons = static_cast<int>(std::min<std::int64_t>(m_FlyMaxCount, roundCoins));
    if (TopBarCtrl* bar = TopBarCtrl::instance()) bar->ShowAddCoin(shown.coinsBefore, roundCoins, FlyDuration(icons));
    if (engine::GameObject* icon = RowIcon(toolsList.Get(), CoinRow))
        ShowCotiuneFlayObj(icon, icon->transform().position(),
                           BarTarget(&TopBarCtrl::coinIcon, icon->transform().position()), icons);
    co_await engine::Seconds(FlyDuration(icons));
}

engine::Routine BingoTimeSumaryCtrl::FlyXp() {
    // Starts the icons and the bar's movement together and returns their duration, so the caller
    // can wait for exactly that long.
    auto fly = [this](std::int32_t xp, float progress) {
        const int icons = std::min(m_FlyMaxCount, std::max(xp, 0));
        if (engine::GameObject* icon = RowIcon(toolsList.Get(), XpRow))
            ShowCotiuneFlayObj(icon, icon->transform().position(), XpTarget(icon->transform().position()),
                               icons);
        if (TopBarCtrl* bar = TopBarCtrl::instance()) bar->ShowXpProgress(std::min(progress, 1.0f), FlyDuration(icons));
        return FlyDuration(icons);
    };
    std::int32_t level = shown.xpLevel;
    std::int32_t start = shown.xpBefore;
    // Replays the recorded level-ups: the bar fills completely, the level window opens, and the
    // bar goes back to 0 once the window is closed.
    for (const LevelUp& up : shown.levelUps) {
        co_await engine::Seconds(fly(up.xp, 1.0f));
        level = up.level;
        start = 0;
        // Set before the window opens; otherwise a callback that came at once would be overwritten
        // and the wait would never end.
        waiting = true;
        engine::Ref<BingoTimeSumaryCtrl> self(this);
        RoundWindows::ShowPlayerLevelUpUI(PlayerGlobalData::GetLevelUpReward(level), level, [self] {
            if (BingoTimeSumaryCtrl* summary = self.Get()) summary->waiting = false;
        });
        co_await engine::Until([this] { return !waiting; });
        if (TopBarCtrl* bar = TopBarCtrl::instance()) {
            bar->ShowLevel(level);
            bar->ShowXpProgress(0, 0);
        }
    }
    // Nothing remains when the XP ended exactly on a level.
    if (shown.xpRest <= 0) co_return;
    // Uses the need of the level reached. After a level-up, start is 0, so 30 XP of 120 fill a
    // quarter of the bar; without one, 80 held plus 10 gained of 100 give 0.9.
    const std::int32_t need = PlayerGlobalData::levelUpNeedSpinTimes(level);
    const float progress = need > 0 ? static_cast<float>(start + shown.xpRest) / static_cast<float>(need) : 1.0f;
    co_await engine::Seconds(fly(shown.xpRest, progress));
}

engine::Routine BingoTimeSumaryCtrl::FlyMapSprite() {
    co_await FlySperiteAnimation(shown.piecesFirst, shown.piecesPlaced, _mapAllCount);
    // The reward follows only after the last piece has landed.
    if (shown.completions > 0) co_await DoComPlishAndShowReward();
}

engine::Routine BingoTimeSumaryCtrl::FlySperiteAnimation(int first, int count, int total) {
    engine::GameObject* icon = RowIcon(toolsList.Get(), PieceRow);
    // Places one piece every half second. With first 7, count 2 and total 9, the text goes to 8/9
    // and 9/9 while children 7 and 8 are uncovered.
    for (int j = first; j < first + count; ++j) {
        co_await engine::Seconds(0.5f);
        PopupView::SetText(mapProgress, Progress(j + 1, total));
        engine::GameObject* picture = map.Get();
        engine::Transform* pieces =
            picture && picture->transform().childCount() > 0 ? picture->transform().GetChild(0) : nullptr;
        engine::Transform* piece = pieces ? pieces->GetChild(j) : nullptr;
        // Without this child the progress text has still moved on; only the flight is left out.
        if (!piece) continue;
        engine::GameObject* copy = ProjectCommonFunction::CreateObj(piece->gameObject(), &gameObject(), true);
        if (!copy) continue;
        // The copy starts at the piece row's icon, or on its own target when the row has none.
        copy->transform().SetPosition(icon ? icon->transform().position() : piece->position());
        // Held as Refs because the picture or the copy may be destroyed before the flight ends.
        engine::Ref<engine::GameObject> target(&piece->gameObject());
        engine::Ref<engine::GameObject> flying(copy);
        // The flight lasts as long as the pause between pieces, so one lands as the next sets off.
        // The cover is hidden only on landing.
        engine::MoveTo(copy->transform(), piece->position(), 0.5f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([target, flying] {
                if (engine::GameObject* placed = target.Get()) placed->SetActive(false);
                if (engine::GameObject* gone = flying.Get()) engine::Destroy(gone);
            });
    }
    // Waits for the last piece to land; without pieces there is no delay.
    if (count > 0) co_await engine::Seconds(0.5f);
}

engine::Routine BingoTimeSumaryCtrl::DoComPlishAndShowReward() {
    // Set before either pop-up opens, so an immediate close is not lost.
    waiting = true;
    engine::Ref<BingoTimeSumaryCtrl> self(this);
    auto closed = [self] {
        if (BingoTimeSumaryCtrl* summary = self.Get()) summary->waiting = false;
    };
    // Only shows the reward type that belongs to this completion: gems for the first, one bonus
    // for the second and third.
    if (shown.completions == 1)
        ShowRewardCoinUICtrl::ShowRewardDiamon(PlayerDataMannager::zizuzirComplishSpriteReward(), closed);
    else
        ShowRewardCoinUICtrl::ShowRewardHourilyBounds(1, closed);
    co_await engine::Until([this] { return !waiting; });
    // The first two completions lead to a new picture; the third goes on to the completion mark.
    if (shown.completions < 3) {
        co_await DoSwapPuzzle();
        co_return;
    }
    if (engine::Transform* mark = completeMark.Get()) {
        mark->gameObject().SetActive(true);
        // The mark's proper place is saved first, then the mark is moved down to y -750 and slides
        // back in 0.3 s.
        const engine::Vector3 place = mark->localPosition;
        mark->localPosition = {0, -750, 0};
        engine::LocalMoveTo(*mark, place, 0.3f);
        co_await engine::Seconds(0.3f);
    }
    if (engine::Transform* panel = content.Get()) {
        // The panel dips, overshoots and settles in 0.1, 0.2 and 0.1 s; the wait below is their
        // sum, 0.4 s.
        engine::Sequence()
            .Append(engine::ScaleTo(*panel, 0.9f, 0.1f))
            .Append(engine::ScaleTo(*panel, 1.05f, 0.2f))
            .Append(engine::ScaleTo(*panel, 1.0f, 0.1f))
            .SetTarget(*this);
        co_await engine::Seconds(0.4f);
    }
}

engine::Routine BingoTimeSumaryCtrl::DoSwapPuzzle() {
    engine::Transform* picture = mapSprite.Get();
    engine::Transform* back = spriteBackground.Get() ? &spriteBackground->transform() : nullptr;
    // The old picture shrinks to nothing before CreateMap replaces it, so the exchange itself is
    // not seen.
    if (picture) engine::ScaleTo(*picture, 0.0f, 0.5f);
    if (back) engine::ScaleTo(*back, 0.0f, 0.5f);
    co_await engine::Seconds(0.5f);
    PopupView::SetText(complishTip, spriteComplishTipString.size() > 1 ? spriteComplishTipString[1] : "");
    PopupView::SetText(mapReward, "+1");
    // The next picture (the stored completions choose it), its carried pieces placed from the first one.
    CreateMap();
    // Starts with every piece covered, although the carried pieces are already stored; the flight
    // at the end uncovers them.
    InitMap(0);
    // Looked up again after the wait, since the object may have gone meanwhile. The assignment
    // inside the condition is intended.
    if ((picture = mapSprite.Get())) engine::ScaleTo(*picture, 1.0f, 0.5f);
    if ((back = spriteBackground.Get() ? &spriteBackground->transform() : nullptr))
        engine::ScaleTo(*back, 1.0f, 0.5f);
    co_await engine::Seconds(1.0f);
    co_await FlySperiteAnimation(0, shown.piecesCarried, _mapAllCount);
}

engine::Routine BingoTimeSumaryCtrl::OpenBox() {
    const auto boxes = static_cast<int>(shown.boxCoins.size());
    engine::Ref<engine::Text> count = RowCount(toolsList.Get(), BoxRow);
    // Starts where FlyCoin left the bar. With 5000 coins before and 1000 from the round, the first
    // box counts from 6000; if it holds 200, the second counts from 6200.
    std::int64_t before = shown.coinsBefore + std::max<std::int64_t>(roundCoins, 0);
    for (int i = 0; i < boxes; ++i) {
        const int coins = shown.boxCoins[static_cast<std::size_t>(i)];
        // Shows the boxes still closed: with 3 boxes the text goes 2, 1, 0.
        PopupView::SetText(count, std::to_string(boxes - i - 1));
        PlayOpenBoxAmimtaion(before, coins);
        before += coins;
        co_await engine::Seconds(BoxInterval);
    }
}

// Plays one box on a fixed timetable: it grows to double size during the first second, opens at
// 1.5 s and is put back at 4 s. Both later steps are scheduled from the start, so a change to one
// time has to be checked against the others.
void BingoTimeSumaryCtrl::PlayOpenBoxAmimtaion(std::int64_t before, int coins) {
    engine::Transform* row = RowAt(toolsList.Get(), BoxRow);
    if (!row) return;
    // Held as Refs, because the scheduled steps use them seconds later.
    engine::Ref<engine::Transform> icon(row->Find("tool"));
    engine::Ref<engine::Transform> open(row->Find("BoxOpen"));
    engine::Ref<engine::Text> addText = EngineExtention::FindPart<engine::Text>(*row, "BoxOpen/AddCount");
    if (engine::Transform* box = icon.Get()) {
        box->gameObject().SetActive(true);
        box->localScale = {1, 1, 1};
        engine::ScaleTo(*box, 2.0f, 1.0f).SetEase(engine::Ease::Linear);
    }
    engine::Ref<BingoTimeSumaryCtrl> self(this);
    SchudleManger* scheduler = SchudleManger::instance();
    scheduler->Schudle(
        Action::Function(
            [self, icon, open, addText, before, coins] {
                BingoTimeSumaryCtrl* summary = self.Get();
                if (!summary) return;
                PopupView::Play(SoundType::open_chest);
                // The closed and the open box are two objects that swap places, not one that
                // changes its image.
                if (engine::Transform* box = icon.Get()) box->gameObject().SetActive(false);
                if (engine::Transform* opened = open.Get()) opened->gameObject().SetActive(true);
                const int icons = std::min(summary->m_FlyMaxCount, coins);
                if (TopBarCtrl* bar = TopBarCtrl::instance()) bar->ShowAddCoin(before, coins, summary->FlyDuration(icons));
                if (engine::Transform* opened = open.Get())
                    summary->ShowCotiuneFlayObj(&opened->gameObject(), opened->position(),
                                                BarTarget(&TopBarCtrl::coinIcon, opened->position()), icons);
                if (engine::Text* text = addText.Get()) {
                    text->text = "+" + std::to_string(coins);
                    text->color = {1, 1, 1, 1};
                    engine::Transform& t = text->transform();
                    // The 60 units are scaled by localToWroldRate because the move works on the
                    // world position.
                    engine::MoveYTo(t, t.position().y + 60 * PlayerDataMannager::localToWroldRate.y, 2);
                    // Starts after 1 s and lasts 1 s, so the amount is gone just as its 2 s rise
                    // ends.
                    engine::ColorTo(*text, {1, 1, 1, 0}, 1).SetDelay(1);
                }
            },
            this),
        1.5f, this);
    scheduler->Schudle(Action::Function(
                           [icon, open, addText] {
                               // Undoes the fade, the enlargement and the swap, so the row shows a
                               // closed box at normal size again.
                               if (engine::Text* text = addText.Get()) text->color = {1, 1, 1, 1};
                               if (engine::Transform* box = icon.Get()) {
                                   box->localScale = {1, 1, 1};
                                   box->gameObject().SetActive(true);
                               }
                               if (engine::Transform* opened = open.Get())
                                   opened->gameObject().SetActive(false);
                           },
                           this),
                       4.0f, this);
}

engine::Routine BingoTimeSumaryCtrl::WaitForQuests() {
    // Raised before the check starts; the chain goes on when the check calls back.
    waiting = true;
    engine::Ref<BingoTimeSumaryCtrl> self(this);
    RoundWindows::CheckNewTaskFinish([self] {
        if (BingoTimeSumaryCtrl* summary = self.Get()) summary->waiting = false;
    });
    co_await engine::Until([this] { return !waiting; });
}

void BingoTimeSumaryCtrl::ShowCotiuneFlayObj(engine::GameObject* icon, engine::Vector3 start,
                                             engine::Vector3 end, int count) {
    // Returns early for a count of 0, so callers can pass the result of their limit without
    // testing it.
    if (!icon || count <= 0) return;
    engine::Ref<engine::GameObject> source(icon);
    engine::Ref<BingoTimeSumaryCtrl> self(this);
    const float time = m_FlyTime;
    SchudleManger::instance()->Schudle(
        Action::Function(
            [source, self, start, end, time] {
                // Looked up again for each icon, so the stream stops producing copies when the
                // summary or its source icon has gone.
                BingoTimeSumaryCtrl* summary = self.Get();
                engine::GameObject* original = source.Get();
                if (!summary || !original) return;
                engine::GameObject* copy =
                    ProjectCommonFunction::CreateObj(*original, &summary->gameObject(), true);
                if (!copy) return;
                copy->transform().SetPosition(start);
                engine::MoveTo(copy->transform(), end, time).SetEase(engine::Ease::Linear);
                engine::ScaleTo(copy->transform(), 0.5f, time).SetEase(engine::Ease::Linear);
                // The copy is removed when its flight time is over, so arrived icons do not pile
                // up on the target.
                engine::Destroy(copy, time);
            },
            this),
        m_FlyDelayTime, this, true, count);
}

// ---- the way on ----

void BingoTimeSumaryCtrl::ShowContiuneButton() {
    paidOut = true;
    if (engine::Button* button = continueButton.Get()) button->gameObject().SetActive(true);
    if (engine::Button* button = lobbyButton.Get()) button->gameObject().SetActive(true);
    // The way home is connected only now, after the pay-out has been shown.
    if (TopBarCtrl* bar = TopBarCtrl::instance())
        bar->onClickBackHome.AddListener([this] { BackDating(); }, this);
    CheckNewThemeOpen();
}

std::int32_t BingoTimeSumaryCtrl::CheckNewThemeOpen() {
    // Looks only at the first newly opened room and returns 0 when there is none or it was
    // announced earlier; otherwise it returns that room.
    const std::vector<std::int32_t> rooms = PlayerDataMannager::GetNewOpenTheme();
    if (rooms.empty()) return 0;
    const std::int32_t room = rooms.front();
    const auto& announced = PlayerGD::r().NewOpenTheemNotifis;
    if (std::find(announced.begin(), announced.end(), room) != announced.end()) return 0;
    // Recorded before the window opens, so the same room is not announced again after another
    // round.
    PlayerGD::w().NewOpenTheemNotifis.push_back(room);
    CanSaveEventManager::instance()->AddEvent(ProjectDefine::NewThemeOpenEvent, std::to_string(room), true);
    // The summary's content shrinks away to make room for the announcement.
    if (engine::Transform* panel = content.Get()) engine::ScaleTo(*panel, 0.0f, 0.5f);
    engine::Ref<BingoTimeSumaryCtrl> self(this);
    RoundWindows::ShowNewThemeOpen(room, [self](int answer) {
        BingoTimeSumaryCtrl* summary = self.Get();
        if (!summary) return;
        // Answer 1 goes on to the next round and 2 to the lobby; other answers leave the summary
        // as it is.
        if (answer == 1)
            summary->DoContiuneThing();
        else if (answer == 2)
            summary->DoLobbyThing();
    });
    return room;
}

void BingoTimeSumaryCtrl::OnClickContiuneBtn() {
    PopupView::Click();
    DoContiuneThing();
}

void BingoTimeSumaryCtrl::OnClickLobbyBtn() {
    PopupView::Click();
    DoLobbyThing();
}

void BingoTimeSumaryCtrl::DoContiuneThing() {
    // The three ways out share this flag, so a double press or two different buttons start only
    // one exit.
    if (isLeaving) return;
    isLeaving = true;
    engine::Ref<BingoTimeSumaryCtrl> self(this);
    // The summary fades only once the next window has opened, and closes when the fade time is
    // over, so there is no empty screen between them.
    UIManager::instance()->OpenUI(UIType::BingoTimeYaZhu, {}, [self](engine::GameObject*) {
        BingoTimeSumaryCtrl* summary = self.Get();
        if (!summary) return;
        if (engine::CanvasGroup* group = summary->canvasGroup.Get())
            engine::FadeTo(*group, PlayerDataMannager::UICloseAlpha, PlayerDataMannager::colseUIUseTime);
        SchudleManger::instance()->Schudle(
            Action::Function([] { UIManager::instance()->Close(UIType::BingoTimeSumary); }, summary),
            PlayerDataMannager::colseUIUseTime, summary);
    });
    CheckPlayInterAd();
}

bool BingoTimeSumaryCtrl::CheckPlayInterAd() {
    const std::int32_t plays = PlayerGlobalData::playerPlayNowlevelTimes();
    // Shows an ad after every second play of the level: at 2, 4 and 6, but not at 0 or an odd
    // number, and not for a player who bought the removal.
    if (PlayerGD::r().IsBuyRemoveAd || plays <= 0 || plays % 2 != 0) return false;
    // The callback asks for the next ad, so one can be ready by the next time.
    AdsSuperManager::instance()->ShowInterAd(
        AdsSuperManager::Action::Function([] { AdsSuperManager::instance()->LoadInterAd(); }));
    return true;
}

void BingoTimeSumaryCtrl::DoLobbyThing() {
    if (isLeaving) return;
    isLeaving = true;
    SchudleManger::instance()->Schudle(Action::Function(
                                           [] {
                                               // The lobby opens before the summary closes; the
                                               // lambda captures nothing, so it does not depend on
                                               // the summary while that is being closed.
                                               GameTypeMannager::instance()->OpenDating();
                                               UIManager::instance()->Close(UIType::BingoTimeSumary);
                                           },
                                           this),
                                       0.5f, this);
}

void BingoTimeSumaryCtrl::BackDating() {
    if (isLeaving) return;
    isLeaving = true;
    // The way home from the top bar waits for the cloud effect's callback instead of a fixed half
    // second; if the summary has gone by then, nothing is opened or closed.
    engine::Ref<BingoTimeSumaryCtrl> self(this);
    TipUIManagerCtrl::instance()->ShowCloudEffect(false, false, [self] {
        if (!self) return;
        GameTypeMannager::instance()->OpenDating();
        UIManager::instance()->Close(UIType::BingoTimeSumary);
    });
}
