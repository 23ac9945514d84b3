#pragma once
// The round layer's own test screen: a plain video-bingo round on the base game screen, so this layer's tests
// and benchmarks play a round without the rooms above. It draws the 29 balls, counts down 1 s, calls the
// balls at the player's speed, takes daubs of called numbers (auto-daub when that setting is on), ends the
// round 45 s after the last ball and goes back to the bet screen 3 s after game over. Its template is
// "Prefabs/Bingo2/GameType/RoundStandInGame" under tests/support/assets, copied into the build's assets for
// the tests and benchmarks; the game registers neither. Main thread only.

#include <string_view>

#include "engine/core/Ref.h"
#include "framework/GameAsset.h"
#include "round/BingoGameUiCtrl.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RoundStandInCtrl : public BingoGameUiCtrl {
public:
    static constexpr std::int32_t BallCount = 29;
    static constexpr float ReadingTime = 1.0f;
    static constexpr float BackToBetTime = 3.0f;
    static constexpr std::string_view BallSpritePath = "Sprite/Game/Ball/";  // + the column's colour

    void ChildAwake() override;
    void ShowReading() override;
    void GameStart() override;
    bool OnPanelSelectNumber(BingoGamePlaneCtrl* card, BingoGirdNode* cell, std::int32_t kind) override;
    void OnSelectRightNode(BingoGamePlaneCtrl* card, BingoGirdNode* cell, std::int32_t kind) override;
    void OnSelectErrorNode(BingoGamePlaneCtrl* card, BingoGirdNode* cell, std::int32_t kind) override;
    void OnCallNumber(int id, std::int32_t number) override;
    void OnCallNumberFinish(int id, const std::any& payload) override;
    void DoGameOver() override;

private:
    engine::Ref<engine::Text> ballText;    // "Ball/Number", the last called number
    engine::Ref<engine::Image> ballImage;  // "Ball/Disc", coloured by the number's column
    bool endScheduled = false;
};

// The round layer's components and this screen (idempotent).
void RegisterRoundStandIn();

// The screen's window.
inline const GameAsset RoundStandInGame{"VdioBingo", "Prefabs/Bingo2/GameType/RoundStandInGame"};
