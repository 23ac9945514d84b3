#pragma once
// A plain window naming what the round won (gems for the bingos, coins, experience, the jackpot) and leading
// back to the lobby. The round opens it at game over only while the game has no summary window of its own; it
// pays nothing. Owned by its window. Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "framework/GameAsset.h"

class RoundWinningsUICtrl : public engine::Component {
public:
    static inline const GameAsset asset{"VdioBingo", "Prefabs/Bingo2/OtherUI/RoundWinnings"};

    // The summary window when the game has one, else this window.
    static const GameAsset& SummaryAsset();
    // The lines it shows, from the round's values.
    static std::string WinningsText();

    void Awake() override;
    void OnClickContinue();
};
