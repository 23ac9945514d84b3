#pragma once
// The card of the classic video-bingo room: plans its numbers against the round's ball list (up to three
// winning lines for a card planned to win, one cell of every pattern kept off the list for a card planned to
// lose), shows its bingo tips and effect, and fires a rocket that completes the open pattern whose missing
// cells are least shared. Owned by the game screen's window; its delays are tied to it. Main thread only.

#include <vector>

#include "engine/core/Ref.h"
#include "round/BingoGamePlaneCtrl.h"

namespace engine {
class Transform;
}
class BingoNumber;

class ClassVideoBingoPlaneCtrl : public BingoGamePlaneCtrl {
public:
    static constexpr int maxPlannedLines = 3;
    static constexpr float RocketEndSeconds = 5.0f;    // from the rocket to the round's end
    static constexpr float BingoEffectSeconds = 2.0f;  // the bingo burst's time on a card still in play

    void ShowBingoTip(int bingoCount);
    // Shows the child of tips for the count (the card's footer); past the last one the last one stays.
    static void ShowBingoTip(engine::Transform* tips, int bingoCount);
    void ShowBingoEffect(int bingoCount) override;
    void UseHuoJian(bool isShowAnimation) override;
    // The cells of up to three random lines of a 5 x 5 number shape (a cell of two lines is listed twice).
    static std::vector<BingoNumber> GetShapeNumbers(int bingoCount);
    // The open pattern the rocket completes: the least sum of shared-use counts, the first among equals; -1
    // for none. Fills each undaubed cell's useTimesForBingoShape on the way.
    static int ChooseRocketPattern(const std::vector<Cells>& openPatterns);

protected:
    void ChildAwake() override;
    void ChildStart() override;
    void CreateUseNumbers() override;

private:
    void CreateHaveBingoNumbers();
    void CreateNoBingoNumbers();
    void HideBingoEffect();

    engine::Ref<engine::Transform> m_BingoTipsParent;
    engine::Ref<engine::Transform> bingoEffectTitles;
};
