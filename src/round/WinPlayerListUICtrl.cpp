/*
 * Lists bingo winners from two sources that meet in CreateBingoPlayer: the local player's bingo,
 * which is delayed, sent to the server and listed directly, and the winners relayed by the server.
 * bingoPlayers remembers every listed winner and so gives the rank and stops duplicates, while
 * bingoPlayerItems holds just the rows still on screen. Start connects, registers for messages and
 * slides the content away; OnDestroy undoes the registrations and closes the connection. New
 * winners slide the content back in as long as balls are still being called.
 */
#include "round/WinPlayerListUICtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/HeadPicCode.h"
#include "framework/MessageManger.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ProjectExtent.h"
#include "framework/ProjectMessage.h"
#include "framework/SchudleManger.h"
#include "framework/ui/EngineExtention.h"
#include "net/NetworkManager.h"
#include "player/PlayerData.h"
#include "shared/JsonHelper.h"
#include "shared/MessageItem.h"

using PlayerCenter::UserBaseInfo;

void WinPlayerListUICtrl::DeclareHandlers(engine::HandlerList<WinPlayerListUICtrl>& list) {
    using ClientServerLib::ApiMsgHandlerAttribute;
    using ClientServerLib::InnerMsgHanderAttribute;
    list.Public("OnNetConnectStateChange", &WinPlayerListUICtrl::OnNetConnectStateChange,
                InnerMsgHanderAttribute(ProjectMessage::OnNetConnectStateChange));
    list.Public("HavePlayerGetBingo", &WinPlayerListUICtrl::HavePlayerGetBingo,
                InnerMsgHanderAttribute(ProjectMessage::HavePlayerGetBingo));
    list.Public("OnBroadcastMessage", &WinPlayerListUICtrl::OnBroadcastMessage,
                ApiMsgHandlerAttribute(NetMessage::BroadcastMessage));
}

void WinPlayerListUICtrl::Awake() {
    instance = this;
    WinPlayerListCtrl_Base::Awake();
}

void WinPlayerListUICtrl::Start() {
    NetworkManager::instance()->SendConnect({}, true);
    NetworkManager::AddEvent(this);
    MessageManger::instance()->AddEvent(this);
    engine::GameObject* panel = _content.Get();
    if (!panel) return;
    // Without a HiddenPos the hidden place equals the shown one, so the slide has no distance to
    // cover.
    engine::Vector3 hidden = _hiddenPos ? _hiddenPos->transform().position() : panel->transform().position();
    EngineExtention::RecoderShowHiddenPos(panel, panel->transform().position(), hidden);
    // The content starts where it is shown; mark it so, or the slide would take it for hidden and stay put.
    EngineExtention::SetShowForSwapByPos(panel, true);
    EngineExtention::SwapHiddenAndShowByPos(panel, false, FirstHideSeconds);
}

void WinPlayerListUICtrl::OnDestroy() {
    // Both registrations go before Close, so that a state change raised by closing no longer
    // reaches this panel.
    NetworkManager::RemoveEvent(this);
    if (auto* bus = MessageManger::Existing()) bus->RemoveEvent(this);
    NetworkManager::Close(false);
}

void WinPlayerListUICtrl::ShowAndHidden(bool isShow) {
    engine::GameObject* panel = _content.Get();
    // Read before the slide starts, because afterwards the active flag may no longer tell that the
    // content was away.
    const bool waking = isShow && panel && !panel->activeSelf();
    EngineExtention::SwapHiddenAndShowByPos(panel, isShow, SlideSeconds);
    if (!waking) return;
    // Rows made while the content was away take their template place as they wake: the ones already
    // done moving go back to their slots (a row still moving goes on to its own).
    for (std::size_t slot = 0; slot < bingoPlayerItems.size(); ++slot)
        if (engine::Transform* row = bingoPlayerItems[slot].Get(); row && !engine::IsTweening(*row))
            row->localPosition = SlotPosition(static_cast<int>(slot));
}

void WinPlayerListUICtrl::OnNetConnectStateChange(int, bool connected) {
    if (!connected) return;
    PlayerCenter::Login_C2S login;
    login.GameId = PlayerData::r().GameId;
    login.AppId = engine::Application::identifier;
    NetworkManager::instance()->SendStringMessage(NetMessage::Login,
                                                  ClientServerLib::JsonHelper::ToJson(login));
}

int WinPlayerListUICtrl::FramesPerSecond(float frameTime) {
    constexpr float fallback = 1.0f / 30.0f;
    float step = frameTime > 0 && std::isfinite(frameTime) ? frameTime : fallback;
    // A frame time of 0.02 s gives 50 frames and 0.25 s gives 4. At 3 s the quotient rounds to 0
    // and is raised to 1, so there is a wait of at least one frame. NaN and infinity take the
    // fallback and give 30.
    return std::max(1, static_cast<int>(std::lround(1.0f / step)));
}

// The wait is counted in frames at the current frame time, so it drifts from one second if the
// frame rate changes meanwhile.
void WinPlayerListUICtrl::HavePlayerGetBingo(int, const std::any&) {
    SchudleManger::instance()->NextFrameCallOnce(
        GetInstanceID(), FramesPerSecond(engine::Time::deltaTime),
        engine::Delegate(this, &WinPlayerListUICtrl::BroadcastBingo));
}

void WinPlayerListUICtrl::BroadcastBingo() {
    auto info = PlayerData::r().GetBaseInfo<UserBaseInfo>();
    NetworkManager::instance()->SendStringMessage(NetMessage::BroadcastMessage,
                                                  ClientServerLib::JsonHelper::ToJson(info));
    // The own bingo is listed here without waiting for the server; OnBroadcastMessage drops the
    // relayed copy by its GameId.
    CreateBingoPlayer(info);
}

void WinPlayerListUICtrl::OnBroadcastMessage(int, const std::string& text) {
    // Two layers of JSON: the envelope's field A is itself the JSON text of the winner. Text that
    // fails to parse at either layer, or an envelope with a state other than ServerNotifi, is
    // dropped silently.
    auto envelope = ClientServerLib::JsonHelper::FromJson<ClientServerLib::MessageItem<std::string>>(text);
    if (!envelope || envelope->SC != NetMsgState::ServerNotifi) return;
    auto info = ClientServerLib::JsonHelper::FromJson<UserBaseInfo>(envelope->A);
    if (!info || info->GameId == PlayerData::r().GameId) return;
    CreateBingoPlayer(*info);
}

void WinPlayerListUICtrl::CreateBingoPlayer(const UserBaseInfo& info) {
    // Checked before anything else, so a repeated winner neither slides the list in nor takes a
    // second rank.
    for (const auto& listed : bingoPlayers)
        if (listed.GameId == info.GameId) return;
    // After the last ball the row is still added, but the content is not slid in for it.
    if (!callNumberIsFinish || !callNumberIsFinish()) {
        if (updateRedingRightShow)
            updateRedingRightShow(false);
        else
            ShowAndHidden(true);
    }
    // Leaving here or at the next check does not record the winner, so a later message for the
    // same player can try again.
    if (!_playerItem || !_playerList) return;
    // The rank counts from 0 and is the number of winners listed so far. The fifth winner gets
    // rank 4 and slot min(4, 3) = 3, the slot shared by all later winners.
    const int rank = static_cast<int>(bingoPlayers.size());
    engine::GameObject* row = ProjectCommonFunction::CreateObj(*_playerItem, _playerList.Get(), true);
    if (!row) return;
    FillRow(&row->transform(), info, rank);
    if (_playerStartPos) row->transform().SetPosition(_playerStartPos->transform().position());
    const int slot = std::min(rank, SlotCount - 1);
    // With four rows present, the one in the last slot gives way. It leaves the vector at once, so
    // the new row takes its index, and is destroyed only when its shrinking ends. The callback
    // holds a Ref and checks it, as the row may be gone by then.
    if (static_cast<int>(bingoPlayerItems.size()) >= SlotCount) {
        engine::Ref<engine::Transform> last = bingoPlayerItems.back();
        bingoPlayerItems.pop_back();
        if (auto* leaving = last.Get()) {
            engine::ScaleTo(*leaving, 0.0f, ShrinkSeconds).OnComplete([last] {
                if (auto* gone = last.Get()) engine::Destroy(&gone->gameObject());
            });
        }
    }
    // The nearer the slot is to the front, the longer the move: 4 s to slot 0, 1 s to slot 3.
    engine::LocalMoveTo(row->transform(), SlotPosition(slot), static_cast<float>(SlotCount - slot))
        .SetDelay(RowDelaySeconds);
    bingoPlayerItems.emplace_back(&row->transform());
    bingoPlayers.push_back(info);
}

// A part absent from the template leaves its reference empty, and FillRow tests each one before
// use.
std::shared_ptr<WinPlayerListCtrl_Base::PlayerItem_IC> WinPlayerListUICtrl::Item(
    engine::Transform* row) const {
    return ProjectExtent::GetItemCtrl<PlayerItem_IC>(row, [row] {
        auto item = std::make_shared<PlayerItem_IC>();
        engine::GameObject* self = &row->gameObject();
        item->self = row;
        if (auto* headpic = EngineExtention::FindChild(self, "HeadpicButton/Headpic"))
            item->headpic = headpic->GetComponent<engine::Image>();
        if (auto* name = EngineExtention::FindChild(self, "Name"))
            item->name = name->GetComponent<engine::Text>();
        item->preOrder = EngineExtention::FindChild(self, "PreOrder");
        item->lastOrder = EngineExtention::FindChild(self, "LastOrder");
        if (auto* text = EngineExtention::FindChild(self, "LastOrder/LastOrderText"))
            item->lastOrderText = text->GetComponent<engine::Text>();
        return item;
    });
}

void WinPlayerListUICtrl::FillRow(engine::Transform* row, const UserBaseInfo& info, int rank) const {
    auto item = Item(row);
    const bool isSelf = info.GameId == PlayerData::r().GameId;
    if (auto* name = item->name.Get()) name->text = isSelf ? SelfName : info.Name;
    // An empty code stands for the local player's own picture: another player without one gets the default.
    std::string code = info.HeadPic;
    if (code.empty() && !isSelf) code = HeadPicCode::BuiltInCode(HeadPicCode::DefaultBuiltIn);
    // The callback keeps a reference to the image alone, so a picture arriving after the row is
    // destroyed is ignored. A null sprite leaves the template's picture in place.
    engine::Ref<engine::Image> headpic = item->headpic;
    ProjectCommonFunction::LoadHeadPic(
        [headpic](std::shared_ptr<const engine::Sprite> sprite) {
            if (auto* image = headpic.Get(); image && sprite) image->sprite = std::move(sprite);
        },
        code);
    // Ranks 0 to 2 show the badge child of the same index and no number; rank 3 hides the badges
    // and shows "4".
    const bool badged = rank < BadgeCount;
    if (auto* badges = item->preOrder.Get()) {
        badges->SetActive(badged);
        for (int i = 0; i < badges->childCount(); ++i) badges->GetChild(i)->SetActive(i == rank);
    }
    if (auto* number = item->lastOrder.Get()) number->SetActive(!badged);
    if (auto* text = item->lastOrderText.Get()) text->text = std::to_string(rank + 1);
}

// The markers have a different parent from the rows, so the marker's world position is converted
// into the space of _playerList, which local moves need. A missing marker or parent yields a
// default vector.
engine::Vector3 WinPlayerListUICtrl::SlotPosition(int slot) const {
    engine::GameObject* marker = _playerListPos ? _playerListPos->GetChild(slot) : nullptr;
    if (!marker || !_playerList) return {};
    return _playerList->transform().InverseTransformPoint(marker->transform().position());
}
