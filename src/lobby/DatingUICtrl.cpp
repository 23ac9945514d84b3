/*
 * Runs what happens when the player enters the lobby. Start saves the player's data, and
 * EnterLobby waits for the loading screen or the next frame, then for the cloud, before
 * DoStartThing builds a queue of named steps. The steps run one at a time: each is taken off the
 * queue and, when its window or animation is done, calls ExecuteTaskQuence for the next. Invite
 * rewards join the same queue, but their count is kept in the preferences, so it outlives the
 * window.
 */
#include "lobby/DatingUICtrl.h"

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "framework/CanSaveEventManager.h"
#include "framework/GameAsset.h"
#include "framework/ProjectDefine.h"
#include "framework/SchudleManger.h"
#include "framework/ui/EngineExtention.h"
#include "framework/ui/LoadUICtrl.h"
#include "framework/ui/PlayerInputManager.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/TipUIManagerCtrl.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "lobby/DaTingPlayerLevelCtrl.h"
#include "lobby/DiscountUICtrl.h"
#include "meta/GameTaskMananger.h"
#include "meta/QuestFinishUICtrl.h"
#include "meta/TopBarCtrl.h"
#include "meta/TouristGuideManager.h"
#include "net/AdsSuperManager.h"
#include "net/WWWResouceMannager.h"
#include "net/WebRequstUrl.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"
#include "round/RoundWindows.h"
#include "shared/JsonHelper.h"
#include "shared/MessageItem.h"

namespace {

// Kept outside UIType, so UIType::All() does not include it.
const GameAsset WelcomeUI{"Common", "CommonTools/WelcomeUI"};

}  // namespace

// These statics outlive a lobby window, so without a reset one run's visit count and loading flag
// would carry over into the next.
void DatingUICtrl::ResetForTests() {
    IntoDatingTimes = 0;
    isShowLoading = true;
    instance = {};
}

void DatingUICtrl::Awake() {
    instance = engine::Ref<DatingUICtrl>(this);
}

void DatingUICtrl::Start() {
    PlayerGD::Save();
    PlayerData::Save();
    // Counted before the queue is built, because BuildQueue asks for the invite reward only when
    // the count is 1.
    ++IntoDatingTimes;
    GameTaskMananger::instance()->OutInit();
    if (engine::Transform* bar = transform().Find("Content/TopBar"))
        if (auto* topBar = bar->gameObject().GetComponent<TopBarCtrl>()) topBar->SpecilInit();
    SoundManager::instance()->PlayBingoSound(SoundType::background, true);
    if (TopBarCtrl* topBar = TopBarCtrl::instance()) topBar->topBarType(TopBarType::Dating);
    EnterLobby();
}

void DatingUICtrl::OnDestroy() {
    // Existing: a teardown must not make the manager anew.
    if (PlayerInputManager* input = PlayerInputManager::Existing())
        input->onAnglePress.RemoveListener(engine::UiEvent<>::Listener(this, &DatingUICtrl::OpenQuit));
}

// Chooses when the entry sequence begins. The callbacks hold a reference to the lobby and test it,
// since the loading screen or the cloud may finish after the window has closed.
void DatingUICtrl::EnterLobby() {
    engine::Ref<DatingUICtrl> self(this);
    // The sequence waits for the cloud to clear: the overlay draws above the UI root, over its pop-ups.
    auto cloudThenStart = [self] {
        TipUIManagerCtrl::instance()->ShowCloudEffect(true, true, [self] {
            if (DatingUICtrl* lobby = self.Get()) lobby->DoStartThing();
        });
    };
    LoadUICtrl* loading = LoadUICtrl::Instance.Get();
    // A first lobby without a live loading screen would never start its sequence: it goes the later way.
    if (isShowLoading && loading) {
        // Cleared in both first-entry branches, so the play count rises once per run and not once
        // per lobby.
        isShowLoading = false;
        PlayerGlobalData::playTimes(PlayerGlobalData::playTimes() + 1);
        loading->onFinish.push_back(cloudThenStart);
        return;
    }
    if (isShowLoading) {
        isShowLoading = false;
        PlayerGlobalData::playTimes(PlayerGlobalData::playTimes() + 1);
    }
    // On the next frame: the room map starts in this one, and the queue's new-room step animates its items.
    SchudleManger::instance()->NextFrame(SchudleManger::Action::Function(cloudThenStart, this));
}

void DatingUICtrl::DoStartThing() {
    // Added only now, so the quit window does not open from this event while the entry cloud is
    // still up. OnDestroy removes the same listener.
    PlayerInputManager::instance()->onAnglePress.AddListener(
        engine::UiEvent<>::Listener(this, &DatingUICtrl::OpenQuit));
    BuildQueue();
    ExecuteTaskQuence();
}

void DatingUICtrl::AppendStep(std::string name, std::function<void()> action) {
    taskQuence.push_back({std::move(name), std::move(action)});
}

// Asks for a rating only from a player whose state is still 0, who has reached RateFromLevel and
// whose install is older than RateAfterInstallHours; exactly that many hours is not yet enough.
bool DatingUICtrl::RateIsDue() {
    return PlayerGlobalData::gameRateState() == 0 && PlayerGlobalData::PlayerCurrentLevel() >= RateFromLevel &&
           PlayerGlobalData::playerInstallTimeForNow().TotalHours() > RateAfterInstallHours;
}

// Decides the steps once, from the state at entry, and appends them in the order they will show.
// Steps may capture this directly because they sit in the lobby's own queue; what is handed to
// windows or ads uses the reference instead.
void DatingUICtrl::BuildQueue() {
    engine::Ref<DatingUICtrl> self(this);
    auto next = [self] {
        if (DatingUICtrl* lobby = self.Get()) lobby->ExecuteTaskQuence();
    };

    // The rating takes the place of the interstitial and the welcome on this visit; it is not
    // added to them.
    if (RateIsDue())
        AppendStep("rate", [next] { RoundWindows::OpenThen(UIType::GameRateUI2, next); });
    else
        AppendInterstitialStep();

    const bool tutorialSeen = TouristGuideManager::GetTouristGuideState(7) != -1;
    if (!tutorialSeen)
        // The prompt of step 7; the tutorial goes on through EndGuide, not through the queue.
        AppendStep("tutorial", [self] {
            if (DatingUICtrl* lobby = self.Get()) TouristGuideManager::ToristGuide(7, lobby);
        });
    // Left out together with the tutorial, so the two do not compete for the player.
    if (tutorialSeen)
        AppendStep("discount", [this, next] { DiscountUICtrl::Show(engine::Delegate<void()>::Function(next, this)); });
    // Asked once per run, on the first visit. The reply comes later through OnInviteReply, so the
    // step below covers only friends already pending from before.
    if (IntoDatingTimes == 1 && tutorialSeen && !PlayerData::r().GameId.empty()) RequestInviteReward();
    if (PendingInviteFriends() > 0) AppendStep("invite", [this] { DoInviteReward(); });
    // Only looks for the event; the map takes it when the step runs, so a lobby closed earlier
    // leaves it pending.
    if (CanSaveEventManager::instance()->GetEvent(ProjectDefine::NewThemeOpenEvent, false, false)) {
        AppendStep("newroom", [next] {
            if (DaTingPlayerLevelCtrl* map = DaTingPlayerLevelCtrl::instance.Get())
                map->CheckHaveNewThemeOpen(0, next);
            else
                next();
        });
    }
}

// Puts the welcome at the head of the queue, behind an advertisement if one is loaded at this
// moment.
void DatingUICtrl::AppendInterstitialStep() {
    AdsSuperManager* ads = AdsSuperManager::instance();
    if (ads->InterAdIsLoad()) {
        AppendStep("interstitial", [this] {
            engine::Ref<DatingUICtrl> self(this);
            AdsSuperManager::instance()->ShowInterAd(AdsSuperManager::Action::Function(
                [self] {
                    DatingUICtrl* lobby = self.Get();
                    if (!lobby) return;
                    // The welcome follows the advertisement from inside its callback, and closing
                    // the welcome is what continues the queue.
                    lobby->ShowWelcome();
                    // The next advertisement is requested 2 seconds later, and only if the lobby
                    // is still open.
                    SchudleManger::instance()->Schudle(
                        SchudleManger::Action::Function([] { AdsSuperManager::instance()->LoadInterAd(); },
                                                        lobby),
                        2, lobby);
                },
                this));
        });
    } else {
        AppendStep("welcome", [this] { ShowWelcome(); });
    }
    PlayerGlobalData::isInstallFirstNoAds(0);
    engine::Prefs::Save();
}

void DatingUICtrl::ShowWelcome() {
    engine::Ref<DatingUICtrl> self(this);
    RoundWindows::OpenThen(WelcomeUI, [self] {
        if (DatingUICtrl* lobby = self.Get()) lobby->ExecuteTaskQuence();
    });
}

// Runs one step and returns; it does not loop. An empty queue simply ends the sequence.
void DatingUICtrl::ExecuteTaskQuence() {
    if (taskQuence.empty()) return;
    // Moved out and erased before it runs, because the action may append steps or call back in
    // here at once, which would otherwise repeat the step or invalidate it while it runs.
    TaskStep step = std::move(taskQuence.front());
    taskQuence.erase(taskQuence.begin());
    ranSteps.push_back(step.name);
    if (step.action) step.action();
}

std::vector<std::string> DatingUICtrl::QueueNames() const {
    std::vector<std::string> names;
    for (const TaskStep& step : taskQuence) names.push_back(step.name);
    return names;
}

// Follows the tutorial: the end of step 7 starts step 1, and the end of step 1 opens room 1
// directly, without the checks a tap goes through.
void DatingUICtrl::EndGuide(int index) {
    if (index == 7) {
        TouristGuideManager::ToristGuide(1, this);
    } else if (index == 1) {
        if (DaTingPlayerLevelCtrl* map = DaTingPlayerLevelCtrl::instance.Get()) map->OpenLevel(1);
    }
}

void DatingUICtrl::OpenQuit() {
    UIManager::instance()->OpenUI(UIType::QuitUI);
}

// ---- invite reward ----

std::int32_t DatingUICtrl::PendingInviteFriends() {
    return engine::Prefs::GetInt(pendingInviteRewardKey, 0);
}

// The callback is a static function and not bound to this window, so a reply that arrives after
// the lobby closed is still recorded.
void DatingUICtrl::RequestInviteReward() {
    WWWResouceMannager::instance()->PostRequest(
        WebRequstUrl::GetInvitReward(), PlayerData::r().GameId,
        WWWResouceMannager::TextCallback::Function(&DatingUICtrl::OnInviteReply));
}

void DatingUICtrl::OnInviteReply(bool ok, const std::string& text) {
    if (!ok) return;
    auto reply = ClientServerLib::JsonHelper::NewDecodeJosn<ClientServerLib::MessageItem<std::int32_t>>(text);
    // A reply that cannot be decoded, or has SC 0 or a count of 0 or less, leaves the pending
    // count alone.
    if (!reply || reply->SC == 0 || reply->A <= 0) return;
    // Kept before anything is shown, so a lobby closed meanwhile or a busy dialog loses nothing.
    engine::Prefs::SetInt(pendingInviteRewardKey, PendingInviteFriends() + reply->A);
    engine::Prefs::Save();
    if (DatingUICtrl* lobby = instance.Get()) lobby->OnInviteFriends();
}

void DatingUICtrl::OnInviteFriends() {
    if (inviteDialogOpen) return;  // the open dialog pays the whole pending count
    // One queued step is enough, since DoInviteReward reads the pending count when it runs and so
    // includes friends who arrived meanwhile.
    for (const TaskStep& step : taskQuence)
        if (step.name == "invite") return;
    if (taskQuence.empty())
        DoInviteReward();
    else
        AppendStep("invite", [this] { DoInviteReward(); });
}

void DatingUICtrl::DoInviteReward() {
    const std::int32_t friends = PendingInviteFriends();
    TipUIManagerCtrl* tips = TipUIManagerCtrl::instance();
    if (friends <= 0 || tips->IsDialogOpen()) {
        // Another dialog holds the screen: the reward stays pending for a later visit.
        ExecuteTaskQuence();
        return;
    }
    inviteDialogOpen = true;
    // Widened before the multiplication, so a large count does not overflow 32 bits.
    const std::int64_t coins = static_cast<std::int64_t>(friends) * PlayerDataMannager::InviteRewardCount;
    engine::Ref<DatingUICtrl> self(this);
    tips->ShowErrorTip(
        "You earn " + PlayerGlobalData::GetMonoyString(coins) + " coins for invite " +
            std::to_string(friends) + " friends to play this game!",
        [self, friends] {
            // Paid even when the lobby went meanwhile: the press is the player's answer.
            DatingUICtrl::PayInviteReward(friends);
            if (DatingUICtrl* lobby = self.Get()) lobby->inviteDialogOpen = false;
            // The quests the friends finished are announced after the dialog, one pop-up at a time, before
            // the queue goes on.
            QuestFinishUICtrl::CheckNewTaskFinish([self] {
                if (DatingUICtrl* lobby = self.Get()) lobby->ExecuteTaskQuence();
            });
        },
        "Notice");
}

// Subtracts only the friends being paid: with 5 pending and 3 paid, 2 stay for a later dialog. At
// 0 the key is removed, which PendingInviteFriends reads as 0.
void DatingUICtrl::PayInviteReward(std::int32_t friends) {
    const std::int32_t left = PendingInviteFriends() - friends;
    if (left > 0)
        engine::Prefs::SetInt(pendingInviteRewardKey, left);
    else
        engine::Prefs::DeleteKey(pendingInviteRewardKey);
    PlayerDataMannager::ChangeCoin(static_cast<std::int64_t>(friends) * PlayerDataMannager::InviteRewardCount,
                                   true);
    engine::Prefs::Save();
    // With the payment, so friends count towards their quest exactly once.
    GameTaskMananger::instance()->UpdateByTaskType(QuestType::InviteFriends, friends, true);
}
