/*
 * Drives a round as a chain of timers and events on shared state. ChildAwake prepares the numbers
 * and the ball's widgets, GameStart hands the numbers to CallNumberManager, and OnCallNumber shows
 * and sounds a ball and may daub it on the cards. OnCallNumberFinish then sets the timer for
 * DoGameOver, which sets the one for BackYaZhu.
 */
#include "support/round/RoundStandInCtrl.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIType.h"
#include "player/PlayerDataMannager.h"
#include "round/BingoNumberCreater.h"
#include "round/CallNumberManager.h"
#include "round/RoundComponents.h"

void RoundStandInCtrl::ChildAwake() {
    callNumbers = BingoNumberCreater::CreateSystemCallNumber(BallCount);
    // A prefab without this child leaves the reference empty, and OnCallNumber then skips that
    // widget.
    if (engine::Transform* number = transform().Find("Ball/Number"))
        ballText = engine::Ref<engine::Text>(number->gameObject().GetComponent<engine::Text>());
    if (engine::Transform* disc = transform().Find("Ball/Disc"))
        ballImage = engine::Ref<engine::Image>(disc->gameObject().GetComponent<engine::Image>());
}

void RoundStandInCtrl::ShowReading() {
    After(ReadingTime, [this] { OnReadingFish(); });
}

void RoundStandInCtrl::GameStart() {
    BingoGameUiCtrl::GameStart();
    CallNumberManager* caller = CallNumberManager::instance();
    caller->SetCallSpeed(PlayerDataMannager::callNumberSpeedToTime());
    caller->StartCallNumber(callNumbers, true);
}

bool RoundStandInCtrl::OnPanelSelectNumber(BingoGamePlaneCtrl*, BingoGirdNode* cell, std::int32_t) {
    // A null cell is refused before its number is read.
    return cell && CallNumberManager::instance()->IsCalled(cell->number);
}

void RoundStandInCtrl::OnSelectRightNode(BingoGamePlaneCtrl* card, BingoGirdNode* cell, std::int32_t kind) {
    // The base step runs even for a null cell; only the sound, mark and animation below need one.
    BingoGameUiCtrl::OnSelectRightNode(card, cell, kind);
    if (!cell) return;
    cell->PlaySoundByType();
    cell->SetNodeSelectd(true, true);
    cell->ShowSelectAnimation(0);
}

void RoundStandInCtrl::OnSelectErrorNode(BingoGamePlaneCtrl*, BingoGirdNode*, std::int32_t) {
    SoundManager::instance()->PlayBingoSound(SoundType::daub_wrong);
}

void RoundStandInCtrl::OnCallNumber(int, std::int32_t number) {
    if (auto* text = ballText.Get()) text->text = std::to_string(number);
    if (auto* image = ballImage.Get()) {
        // The colour of the column's balls: B red, I blue, N purple, G yellow, O green.
        static constexpr std::array<std::string_view, 5> colours{"Red", "Blue", "Purple", "Yellow", "Green"};
        // Fifteen numbers share a column: 15 gives 14 / 15 = 0 (Red), 16 gives 1 (Blue), 75 gives
        // 4 (Green). The clamp keeps the index inside the array for numbers outside 1 to 75.
        const auto column = static_cast<std::size_t>(std::clamp((number - 1) / 15, 0, 4));
        image->SetSprite(std::string(BallSpritePath) + std::string(colours[column]));
    }
    SoundManager::instance()->PlayNumber(number);
    if (PlayerDataMannager::vdioBingoIsAutoSelectNumber() != 1) return;
    // Cards that are gone or cannot be operated now are passed over.
    for (auto& card : Panels)
        if (auto* live = card.Get(); live && live->PanelCanOpretion) live->AutoSelectBallByNumber(number);
}

void RoundStandInCtrl::OnCallNumberFinish(int, const std::any&) {
    // A repeated finish event must not start a second game-over timer.
    if (endScheduled) return;
    endScheduled = true;
    After(PlayerDataMannager::VdioBingoCanuseTime, [this] { DoGameOver(); });
}

void RoundStandInCtrl::DoGameOver() {
    // Once the state is GameOver, a further call neither repeats the base step nor schedules
    // another BackYaZhu.
    if (PlayerDataMannager::gameState() == GameState::GameOver) return;
    BingoGameUiCtrl::DoGameOver();
    After(BackToBetTime, [this] { BackYaZhu(); });
}

void RegisterRoundStandIn() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterRoundComponents();
    engine::ComponentRegistry::Register<RoundStandInCtrl>("RoundStandInCtrl");
}
