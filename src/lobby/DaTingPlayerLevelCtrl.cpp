/*
 * Builds the room map and moves the player from it into a room. Start fills the list with one item
 * per room and attaches the room number to each; the marker, the scrolling and the unlock
 * animation later find an item by that number. A tap goes through OnClickLevelItem, which checks
 * the welcome and the lock, to OpenLevel, which moves the marker and opens the room behind the
 * cloud. Separately, Update polls the rewarded video and keeps its button in step.
 */
#include "lobby/DaTingPlayerLevelCtrl.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/AppConst.h"
#include "framework/CanSaveEventManager.h"
#include "framework/MessageManger.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ProjectDefine.h"
#include "framework/ProjectExtent.h"
#include "framework/ProjectMessage.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AttachDataExtention.h"
#include "framework/ui/EngineExtention.h"
#include "framework/ui/ScaleButton.h"
#include "framework/ui/ScrollRectExtent.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/TipUIManagerCtrl.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "lobby/WelcomeUICtrl.h"
#include "meta/ShowRewardCoinUICtrl.h"
#include "net/AdsSuperManager.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"

namespace {

// Attached to a room item it is that item's room; attached to the marker it is the room the marker
// stands on.
constexpr std::string_view LevelKey = "level";

void Play(std::string_view sound) {
    SoundManager::instance()->PlayBingoSound(sound);
}

// Accepts the text only if the whole of it is a 32-bit integer: "12" gives 12, while "", "12a", "
// 12" and a number out of range give nothing.
std::optional<std::int32_t> ParseRoom(const std::string& text) {
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// An object without the attached number reads as -1, which matches no room because rooms count
// from 1.
std::int32_t AttachedLevel(engine::Transform& item) {
    return AttachDataExtention::GetData<std::int32_t>(&item.gameObject(), LevelKey, -1);
}

}  // namespace

void DaTingPlayerLevelCtrl::DeclareHandlers(engine::HandlerList<DaTingPlayerLevelCtrl>& list) {
    list.Public("OnPlayerHeadPicChange", &DaTingPlayerLevelCtrl::OnPlayerHeadPicChange,
                ClientServerLib::InnerMsgHanderAttribute(ProjectMessage::PlayerHeadPicChange));
}

void DaTingPlayerLevelCtrl::Awake() {
    instance = engine::Ref<DaTingPlayerLevelCtrl>(this);
    // The base lookup must run before the lines below, which read _gameLevels and _nowPlayMark.
    DaTingCtrl_Base::Awake();
    if (engine::Transform* levels = _gameLevels.Get())
        levelsScrollRect =
            engine::Ref<ScrollRectExtent>(levels->gameObject().GetComponent<ScrollRectExtent>());
    if (engine::Transform* mark = _nowPlayMark.Get()) nowPlayIc = std::make_shared<NowPlayMark_IC>(*mark);
}

void DaTingPlayerLevelCtrl::Start() {
    PlayerDataMannager::InitUnlockedLevelData();
    const std::int32_t count = PlayerGlobalData::GetLevelCount();
    levels.clear();
    for (std::int32_t room = 1; room <= count; ++room) {
        const Hashtable* row = PlayerGlobalData::GetLevelDataBylevel(room);
        // A room without a row still takes a place, so the row of room n stays at index n - 1.
        levels.push_back(row ? *row : Hashtable::object());
    }

    LoadHeadPic();
    // Hidden until PlaceMarkOnLastRoom has moved it, so it does not show at its authored place.
    if (engine::Transform* mark = _nowPlayMark.Get()) mark->gameObject().SetActive(false);
    engine::Transform* list = _levelItemLists.Get();
    engine::Transform* itemTemplate = _levelItem.Get();
    for (std::int32_t i = 0; list && i < count; ++i) {
        engine::Transform* item = nullptr;
        // Children already in the list are used before copies are made, and the template is one of
        // them. With five rooms and only the template present, room 1 takes the template itself
        // and rooms 2 to 5 get copies.
        if (list->childCount() > i) {
            item = list->GetChild(i);
        } else if (itemTemplate) {
            engine::GameObject* copy =
                ProjectCommonFunction::CreateObj(itemTemplate->gameObject(), &list->gameObject(), true);
            item = copy ? &copy->transform() : nullptr;
        }
        // The index counts from 0 and rooms from 1.
        if (item) InitLevelItem(*item, i + 1);
    }

    if (ScrollRectExtent* scroll = levelsScrollRect.Get())
        scroll->onBeginDrag.AddListener([] { Play(SoundType::theme_change); }, this);
    // Deferred past the loop above, since the marker and the scrolling both look for an item by
    // the number InitLevelItem attaches.
    SchudleManger::instance()->NextFrame(
        2, SchudleManger::Action(this, &DaTingPlayerLevelCtrl::PlaceMarkOnLastRoom));
    MessageManger::instance()->AddEvent(this);
}

void DaTingPlayerLevelCtrl::OnDestroy() {
    // Takes back the registration made in Start; Existing is asked so that teardown does not
    // create the bus.
    if (MessageManger* bus = MessageManger::Existing()) bus->RemoveEvent(this);
}

void DaTingPlayerLevelCtrl::PlaceMarkOnLastRoom() {
    const std::int32_t last = PlayerDataMannager::playerLastIntoLevel();
    // Scrolls before the marker is placed and shown, so it appears on a room that is already in
    // view.
    JumpToLevel(last);
    ShowNowPlayMark(last, false);
    if (engine::Transform* mark = _nowPlayMark.Get()) mark->gameObject().SetActive(true);
}

void DaTingPlayerLevelCtrl::InitLevelItem(engine::Transform& item, std::int32_t level) {
    // The factory makes the record on first use; OpenLevelAnimaton later fetches the same record
    // without one, so this has to have run for the item.
    std::shared_ptr<LevelItem_IC> ic = ProjectExtent::GetItemCtrl<LevelItem_IC>(
        &item, [&item] { return std::make_shared<LevelItem_IC>(item); });
    AttachDataExtention::AddData<std::int32_t>(&item.gameObject(), LevelKey, level);
    if (engine::Transform* lock = ic->lockLevel.Get())
        lock->gameObject().SetActive(!CheckLevelIsOpen(level));  // with all rooms open, no padlock
    if (engine::Text* label = ic->unLockLevel.Get())
        label->text = "Unlock \n Lv. " + std::to_string(PlayerGlobalData::GetUnlockLevel(level));
    if (auto* button = item.gameObject().GetComponent<engine::Button>()) {
        // The room number is captured by value, so each item opens its own room; the null record
        // is fine because the handler does not read that argument.
        button->onClick.AddListener([this, level] { OnClickLevelItem(nullptr, level); }, this);
        if (auto* scaleButton = dynamic_cast<ScaleButton*>(button)) scaleButton->PressScale = {0.9f, 0.9f, 1};
    }
}

void DaTingPlayerLevelCtrl::LoadHeadPic() {
    if (!nowPlayIc) return;
    // The picture may arrive after the map has gone, so the callback holds a reference to the
    // image and not the map itself.
    engine::Ref<engine::Image> image = nowPlayIc->headPic;
    ProjectCommonFunction::LoadHeadPic(
        [image](std::shared_ptr<const engine::Sprite> sprite) {
            if (engine::Image* target = image.Get()) target->sprite = std::move(sprite);
        },
        "");
}

void DaTingPlayerLevelCtrl::OnPlayerHeadPicChange(int, const std::any&) {
    LoadHeadPic();
}

bool DaTingPlayerLevelCtrl::CheckLevelIsOpen(std::int32_t level) {
    // The global switch opens all rooms whatever the player has unlocked.
    return AppConst::IsOpenLevel || PlayerDataMannager::GetLevelIsUnlocked(level);
}

// The lock and welcome checks of a tap live here and not in OpenLevel, so code that calls
// OpenLevel directly, such as the tutorial, passes neither.
void DaTingPlayerLevelCtrl::OnClickLevelItem(const LevelItem_IC*, std::int32_t level) {
    // A new player answers the welcome first: a room opened before would play a paid round on terms never
    // accepted.
    if (!WelcomeUICtrl::isAcceptPrivate()) return;
    if (CheckLevelIsOpen(level)) {
        Play(SoundType::click);
        OpenLevel(level);
    } else {
        Play(SoundType::daub_wrong);
    }
}

void DaTingPlayerLevelCtrl::OpenLevel(std::int32_t level) {
    // A second tap during the cloud would open the bet screen twice.
    if (isOpening) return;
    // Set for the rest of this map's life: nothing here clears it, so one map opens one room and
    // the next lobby comes with a new map.
    isOpening = true;
    ShowNowPlayMark(level, true);
    // Stored before the transition, so the next map puts its marker on this room.
    PlayerDataMannager::playerLastIntoLevel(level);
    engine::Ref<DaTingPlayerLevelCtrl> self(this);
    TipUIManagerCtrl::instance()->ShowCloudEffect(false, false, [self, level] {
        // If the map is destroyed before the cloud calls back, the room is not opened.
        if (!self) return;
        // Set before the bet screen opens, so code started by that call already sees the new room.
        PlayerGlobalData::gameNowPlayLevel = level;
        GameTypeMannager::instance()->OpenGameMianByLevel(level);
    });
}

engine::Transform* DaTingPlayerLevelCtrl::FindLevelItem(std::int32_t level) const {
    engine::Transform* list = _levelItemLists.Get();
    if (!list) return nullptr;
    engine::GameObject* found = EngineExtention::GetChild(
        &list->gameObject(),
        {[level](engine::GameObject* child) { return AttachedLevel(child->transform()) == level; }});
    return found ? &found->transform() : nullptr;
}

void DaTingPlayerLevelCtrl::ShowNowPlayMark(std::int32_t level, bool isAni) {
    engine::Transform* mark = _nowPlayMark.Get();
    // A marker not placed yet reads -1, so its first placement goes through; a repeat for the room
    // it already stands on does nothing.
    if (!mark || AttachedLevel(*mark) == level) return;
    engine::Transform* item = FindLevelItem(level);
    if (!item) return;
    // Parented to the item first, so the marker scrolls along with its room.
    mark->SetParent(item, true);
    if (isAni) {
        engine::Ref<engine::Transform> light =
            nowPlayIc ? nowPlayIc->light : engine::Ref<engine::Transform>{};
        // The glow is off while the marker is in the air and comes back on landing.
        if (engine::Transform* glow = light.Get()) glow->gameObject().SetActive(false);
        engine::JumpTo(*mark, item->position(), MarkJumpPower, 1, 0.5f).OnComplete([light] {
            if (engine::Transform* glow = light.Get()) glow->gameObject().SetActive(true);
        });
    } else {
        mark->SetPosition(item->position());
    }
    // Recorded as soon as the jump starts, so a second call for the same room does not start
    // another jump.
    AttachDataExtention::AddData<std::int32_t>(&mark->gameObject(), LevelKey, level);
}

// Gives the item's distance from the first one as a share of the row. With x0 = 100, x1 = 900 and
// x = 300 it is 200 / 800 = 0.25; the outer absolute value gives the same result for a row laid
// out from right to left. The result is not clamped: x = 1100 gives 1.25.
float DaTingPlayerLevelCtrl::ScrollPositionFor(float x, float x0, float x1) {
    const float span = x1 - x0;
    // One item, or several at the same x, would divide by zero.
    if (span == 0 || !std::isfinite(span)) return 0;
    return std::fabs(std::fabs(x - x0) / span);
}

void DaTingPlayerLevelCtrl::JumpToLevel(std::int32_t level) {
    engine::Transform* item = FindLevelItem(level);
    engine::Transform* list = _levelItemLists.Get();
    ScrollRectExtent* scroll = levelsScrollRect.Get();
    if (!item || !list || !scroll || list->childCount() == 0) return;
    // Measures the three items the same way; the local position stands in for an item without a
    // rect transform.
    auto x = [](engine::Transform& t) {
        auto* rect = t.gameObject().GetComponent<engine::RectTransform>();
        return rect ? rect->anchoredPosition().x : t.localPosition.x;
    };
    scroll->SetHorizontalNormalizedPosition(
        ScrollPositionFor(x(*item), x(*list->GetChild(0)), x(*list->GetChild(list->childCount() - 1))));
}

void DaTingPlayerLevelCtrl::CheckHaveNewThemeOpen(float dealy, Callback callback) {
    // Takes the event here, whereas the lobby's BuildQueue only asks whether one is pending.
    std::optional<CanSaveEventItem> event =
        CanSaveEventManager::instance()->GetEvent(ProjectDefine::NewThemeOpenEvent, true, true);
    std::optional<std::int32_t> room;
    if (event) room = ParseRoom(event->data);
    // No event and an unreadable room number end the same way: the callback runs at once, so the
    // lobby's queue goes on.
    if (!room) {
        if (callback) callback();
        return;
    }
    // Unlocked before the delay and the animation, so the room stays open even if the map is
    // destroyed before either ends.
    PlayerDataMannager::SetLevelIsUnlocked(*room, true);
    const std::int32_t level = *room;
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(
                                           [this, level, callback] {
                                               JumpToLevel(level);
                                               OpenLevelAnimaton(level, callback);
                                           },
                                           this),
                                       dealy, this);
}

void DaTingPlayerLevelCtrl::OpenLevelAnimaton(std::int32_t level, Callback callback) {
    engine::Transform* item = FindLevelItem(level);
    std::shared_ptr<LevelItem_IC> ic = item ? ProjectExtent::GetItemCtrl<LevelItem_IC>(item) : nullptr;
    engine::Transform* lock = ic ? ic->lockLevel.Get() : nullptr;
    // With no item or overlay to animate, the callback still has to run, or the queue waiting on
    // it would stop here.
    if (!lock) {
        if (callback) callback();
        return;
    }
    const float startY = lock->localPosition.y;
    engine::Ref<DaTingPlayerLevelCtrl> self(this);
    engine::Sequence sequence;
    // The steps take 2 seconds: 1 for the shake, 0.5 for the drop of 100 units, and 0.5 for the
    // marker's jump. The fade runs beside the drop and ends with it, as 0.2 of delay and 0.3 of
    // fading make 0.5.
    sequence.Append(engine::ShakeScale(*lock, 1, {0.5f, 0.5f, 0.5f}, 5, 90, true));
    sequence.Append(engine::LocalMoveYTo(*lock, startY - 100, 0.5f));
    if (engine::CanvasGroup* group = ic->lockGroup.Get())
        sequence.Join(engine::FadeTo(*group, 0, 0.3f).SetDelay(0.2f));
    sequence.AppendCallback([self, level] {
        if (DaTingPlayerLevelCtrl* map = self.Get()) map->ShowNowPlayMark(level, true);
    });
    // The callback above takes no time in the sequence, so this wait covers the jump it starts.
    sequence.AppendInterval(0.5f);
    sequence.AppendCallback([self, callback] {
        // Skipped when the map has gone, so nothing continues on behalf of a closed lobby.
        if (self && callback) callback();
    });
    sequence.SetTarget(*this);
}

void DaTingPlayerLevelCtrl::Update() {
    tiemr += engine::Time::deltaTime;
    // The timer starts at 2, so the first frame already checks; after that a check comes about
    // every 2 seconds.
    if (tiemr < 2) return;
    tiemr = 0;
    AdsSuperManager* ads = AdsSuperManager::instance();
    const bool loaded = ads->VideoAdIsLoadOk();
    if (engine::Button* button = _adEarn.Get()) {
        if (!loaded)
            button->interactable = false;
        else if (!button->interactable)
            button->interactable = true;
    }
    // Counts checks, not frames: from 0 it reaches 12 on the sixth check, which is the first above
    // 10, so a missing video is requested about every 12 seconds.
    totalSec += 2;
    if (totalSec > 10) {
        totalSec = 0;
        if (!loaded) ads->LoadVideoAD({});
    }
}

void DaTingPlayerLevelCtrl::OnAdEarnClick() {
    Play(SoundType::click);
    // Makes the next frame check the button again, while the reset below puts off a load request
    // as the video plays.
    tiemr = 2;
    totalSec = 0;
    AdsSuperManager::instance()->PlayVideoAD(
        AdsSuperManager::ResultAction(this, &DaTingPlayerLevelCtrl::OnVideoClosed));
}

void DaTingPlayerLevelCtrl::OnVideoClosed(bool isReward) {
    // A video closed without earning the reward pays nothing. The reward window is scheduled 0.1
    // seconds later and tied to the map.
    if (isReward)
        SchudleManger::instance()->Schudle(
            SchudleManger::Action::Function(
                [] { ShowRewardCoinUICtrl::ShowRewardDiamon(RewardGemsForVideo, {}); }, this),
            0.1f, this);
    // Already above the limit of 10, so the next check requests a new video if none is loaded.
    totalSec = 15;
}

void DaTingPlayerLevelCtrl::OnMoreGameClick() {
    Play(SoundType::click);
    UIManager::instance()->OpenUI(UIType::MoreGameUI);
}

void DaTingPlayerLevelCtrl::OnQuestClick() {
    Play(SoundType::click);
    UIManager::instance()->OpenUI(UIType::QuestUI);
}
