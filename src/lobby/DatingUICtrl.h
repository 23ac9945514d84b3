#pragma once
// The lobby controller: each time the lobby shows it saves the player records, counts the visit, sets up the
// top bar and the music, waits for the loading screen on the first visit of a run, plays the cloud and then
// runs its start-up sequence: the back key opens the quit pop-up and a queue of pop-up steps, built in a
// fixed order from the player's state, runs one step at a time, each step starting the next when its pop-up
// closes. Hosts the tutorial's lobby steps and pays the invite reward. Added beside DaTingPlayerLevelCtrl by
// the room router and destroyed with it; the queue's unrun steps go with it. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "meta/ITouristGuide.h"

class DatingUICtrl : public engine::Component, public ITouristGuide {
public:
    struct TaskStep {
        std::string name;  // for logs and tests
        std::function<void()> action;
    };

    static inline engine::Ref<DatingUICtrl> instance;  // the live lobby controller
    static inline std::int32_t IntoDatingTimes = 0;    // lobbies started in this run
    static inline bool isShowLoading = true;  // until the first lobby of the run hooked the loading screen

    // Friends reported by the server whose reward was not paid yet; survives a closed lobby and a restart.
    static constexpr std::string_view pendingInviteRewardKey = "pendingInviteRewardKey";
    static constexpr double RateAfterInstallHours = 48.0;
    static constexpr std::int32_t RateFromLevel = 3;
    // The rate question replaces the interstitial: never answered, level RateFromLevel or more, installed
    // more than RateAfterInstallHours ago.
    static bool RateIsDue();

    std::vector<TaskStep> taskQuence;

    void StartGuide(int) override {}
    // 7 (the prompt's Yes) opens step 1 over the lobby; 1 opens room 1.
    void EndGuide(int index) override;
    void OpenQuit();
    // Removes the first step and runs it; nothing when the queue is empty.
    void ExecuteTaskQuence();
    // The invite dialog for the pending friends; pays when its button is pressed, then runs the next step.
    void DoInviteReward();
    std::vector<std::string> QueueNames() const;
    // What ran, in order, for tests.
    const std::vector<std::string>& RanSteps() const { return ranSteps; }

    // The invite-reward reply: friends to pay are added to the pending count, and the lobby (when one lives)
    // shows the dialog at once when its queue is empty, else as a step. Not tied to a lobby, so a reply that
    // arrives after the lobby closed is kept.
    static void OnInviteReply(bool ok, const std::string& text);
    static std::int32_t PendingInviteFriends();
    // Pays friends x InviteRewardCount coins with a coin-change message and takes them off the pending count.
    static void PayInviteReward(std::int32_t friends);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetForTests();

private:
    void EnterLobby();
    void DoStartThing();
    void BuildQueue();
    void AppendStep(std::string name, std::function<void()> action);
    void AppendInterstitialStep();
    void ShowWelcome();
    void RequestInviteReward();
    void OnInviteFriends();

    std::vector<std::string> ranSteps;
    bool inviteDialogOpen = false;
};
