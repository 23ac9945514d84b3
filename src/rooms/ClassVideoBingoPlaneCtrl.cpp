/*
 * Plans a 5 x 5 card by marking key cells before its numbers are made, shows the tip and title
 * that match the number of bingos, and lets the rocket finish one open line. The planning takes
 * one of two ways, depending on TargetBingoCount. The effect and the rocket work through
 * SchudleManger timers that name this card as owner. The rocket asks for the round's end before it
 * looks for a line, so that request does not depend on what it finds.
 */
#include "rooms/ClassVideoBingoPlaneCtrl.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/CommonTools.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "player/PlayerDataMannager.h"
#include "rooms/VdioBingoGameUICtrl.h"
#include "round/BingoGirdNode.h"
#include "round/BingoNumberCreater.h"
#include "round/BingoPanelNumberCreater.h"
#include "round/BingoShape.h"
#include "round/BingoTimeGird.h"
#include "round/BingoTimeReadingUICtrl.h"

namespace {

// Returns a copy; a round without a list of called numbers gives an empty one.
std::vector<std::int32_t> RoundBalls() {
    const std::vector<std::int32_t>* balls = BingoGameUiCtrl::RoundCallNumbers();
    return balls ? *balls : std::vector<std::int32_t>{};
}

}  // namespace

void ClassVideoBingoPlaneCtrl::ChildAwake() {
    BingoGamePlaneCtrl::ChildAwake();
    m_BingoTipsParent = transform().Find("Buttons");
    bingoEffectTitles = transform().Find("BingoEffect/BingTitle");
}

void ClassVideoBingoPlaneCtrl::ChildStart() {
    ShowBingoTip(0);
}

void ClassVideoBingoPlaneCtrl::ShowBingoTip(int bingoCount) {
    ShowBingoTip(m_BingoTipsParent.Get(), bingoCount);
}

// The child's index is the number of bingos it stands for: a count of 2 shows the third child and
// hides the others.
void ClassVideoBingoPlaneCtrl::ShowBingoTip(engine::Transform* tips, int bingoCount) {
    if (!tips || bingoCount >= tips->childCount()) return;  // past the last tip the last one stays
    for (int i = 0; i < tips->childCount(); ++i) tips->GetChild(i)->gameObject().SetActive(i == bingoCount);
}

// ---- numbers ----

void ClassVideoBingoPlaneCtrl::CreateUseNumbers() {
    if (TargetBingoCount <= 0)
        CreateNoBingoNumbers();
    else
        CreateHaveBingoNumbers();
}

// Shuffles a copy of the lines and takes the first few, so the planned lines differ from card to
// card. The number taken is the smallest of the request, maxPlannedLines and the lines there are.
// Two crossing lines list their shared cell twice, which does no harm because the caller just sets
// the same mark again.
std::vector<BingoNumber> ClassVideoBingoPlaneCtrl::GetShapeNumbers(int bingoCount) {
    BingoShape shape(5, 5);
    shape.CreateBingoShape();
    std::vector<BingoShape::Line> lines = shape.bingoShape;
    CommonTools::RandomConfuseList(lines, 0);
    std::vector<BingoNumber> cells;
    const int take = std::min<int>(std::min(bingoCount, maxPlannedLines), static_cast<int>(lines.size()));
    for (int i = 0; i < take; ++i)
        for (const BingoShape::Cell& cell : lines[i])
            if (cell) cells.push_back(*cell);
    return cells;
}

void ClassVideoBingoPlaneCtrl::CreateHaveBingoNumbers() {
    for (const BingoNumber& cell : GetShapeNumbers(TargetBingoCount))
        if (BingoGirdNode* node = Grid() ? Grid()->GetNode(cell.hori, cell.vert) : nullptr)
            node->keyNodeState = 1;
    DoCreateUseNumbers(5);
}

void ClassVideoBingoPlaneCtrl::CreateNoBingoNumbers() {
    // An index counts up a column first: 13 is column 13 / 5 = 2 and row 13 % 5 = 3.
    for (int index : BingoShape::GetKeytNumberIndex(5, 5))
        if (BingoGirdNode* node = Grid() ? Grid()->GetNode(index / 5, index % 5) : nullptr)
            node->keyNodeState = 1;
    if (!numberCreater) return;
    std::optional<std::vector<std::int32_t>> numbers =
        numberCreater->CreateNoBingoPnaelNumbers(RoundBalls(), -1);
    // If the creator finds no numbers, nothing is appended.
    if (numbers) AppendNumbers(*numbers);
}

// ---- bingo effect ----

void ClassVideoBingoPlaneCtrl::ShowBingoEffect(int bingoCount) {
    // Above four bingos the tip stays as it was and the sound falls back to number 1, so a fifth
    // bingo plays the same sound as the first.
    if (bingoCount <= 4) ShowBingoTip(bingoCount);
    SoundManager::instance()->PlayBingoSound(std::string(SoundType::bingo) +
                                             std::to_string(bingoCount <= 4 ? bingoCount : 1));
    engine::Transform* effect = bingoEffect();
    if (!effect) return;
    effect->gameObject().SetActive(true);
    AnimationExtent::OrderPlay(effect->gameObject().GetComponent<engine::Animation>());
    if (engine::Transform* titles = bingoEffectTitles.Get()) {
        // Titles are matched by object name, not by position: 3 shows the child named "3". A count
        // without such a child hides them all.
        const std::string name = std::to_string(bingoCount);
        for (int i = 0; i < titles->childCount(); ++i) {
            engine::GameObject& title = titles->GetChild(i)->gameObject();
            title.SetActive(title.name == name);
        }
    }
    // The hiding is delayed, and whether the card may still be played is decided when the timer
    // fires.
    SchudleManger::instance()->Schudle(
        SchudleManger::Action(this, &ClassVideoBingoPlaneCtrl::HideBingoEffect), BingoEffectSeconds, this);
}

void ClassVideoBingoPlaneCtrl::HideBingoEffect() {
    // A locked card keeps its effect shown.
    if (PanelCanOpretion)
        if (engine::Transform* effect = bingoEffect()) effect->gameObject().SetActive(false);
}

// ---- rocket ----

int ClassVideoBingoPlaneCtrl::ChooseRocketPattern(const std::vector<Cells>& openPatterns) {
    for (const auto& pattern : openPatterns)
        for (BingoGirdNode* node : pattern)
            if (node && node->itemState == ItemState::UnSelected) ++node->useTimesForBingoShape;
    int best = 30;  // a pattern's sum is at most 20
    int chosen = -1;
    for (std::size_t i = 0; i < openPatterns.size(); ++i) {
        int sum = 0;
        for (BingoGirdNode* node : openPatterns[i])
            if (node) sum += node->useTimesForBingoShape;
        // The strict comparison keeps the earlier pattern when two cost the same.
        if (sum < best) {
            best = sum;
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}

void ClassVideoBingoPlaneCtrl::UseHuoJian(bool isShowAnimation) {
    // Every card asks for the end, whatever its rocket does here: the rocket has cancelled the end countdown,
    // and a card with no open pattern or off the page shown must not leave the round waiting. Game over acts
    // once.
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(
                                           [] {
                                               if (BingoGameUiCtrl* screen = BingoGameUiCtrl::instance())
                                                   screen->DoGameOver();
                                           },
                                           this),
                                       RocketEndSeconds, this);
    // Unlike the base card, a locked card takes the rocket too.
    const std::vector<Cells> open = GetBingShapeByState(0);
    const int chosen = ChooseRocketPattern(open);
    // Leaving here is harmless for the round, because the end has been asked for above.
    if (chosen < 0) return;
    const Cells& line = open[static_cast<std::size_t>(chosen)];
    // Bingo cells on the line are counted now, before the line is daubed or the rocket starts.
    for (BingoGirdNode* node : line)
        if (node && node->itemType == BingoNodeType::Bingo)
            UpdateBingoCount(
                BingoType::ToolsBingo, [](int c) { return c + 1; }, false);

    // Without the animation the line is daubed and checked within this call; otherwise the overlay
    // receives the line and the check waits for the flight.
    if (!isShowAnimation) {
        for (BingoGirdNode* node : line)
            if (node) node->SetNodeSelectd(true, true);
        CheckBingoAndDothing();
        return;
    }
    const engine::Vector3 at = transform().position();
    // Stays 0 on an object without a RectTransform, and the rocket then starts at the card's own
    // position.
    float height = 0;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) height = rect->rect().height;
    // Starts half the card's height below its position, converted to world units: a height of 400
    // at a rate of 0.01 gives 2 units. The end height is the same for all cards, and x and z do
    // not change, so the flight is straight up or down.
    const engine::Vector3 start{at.x, at.y - 0.5f * height * PlayerDataMannager::localToWroldRate.y, at.z};
    const engine::Vector3 end{at.x, 620 * PlayerDataMannager::localToWroldRate.y, at.z};
    if (BingoTimeReadingUICtrl* overlay = BingoTimeReadingUICtrl::instance())
        overlay->ShowHuoJianAnimation(start, end, 3.0f, line);
    // The delay is the 3 s handed to the overlay, so bingos are checked when the flight is over.
    // Change both together.
    SchudleManger::instance()->Schudle(SchudleManger::Action(static_cast<BingoGamePlaneCtrl*>(this),
                                                             &BingoGamePlaneCtrl::CheckBingoAndDothing),
                                       3.0f, this);
}
