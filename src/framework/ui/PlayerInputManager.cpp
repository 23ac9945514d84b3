/*
 * Samples input once a frame and feeds two independent state machines through Step. Idle watches
 * move from waitOutTimes to outTimeds when their time runs out and return when the player acts;
 * Back releases are held for a short interval to tell a single press from a double one.
 */
#include "framework/ui/PlayerInputManager.h"

#include <exception>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/Util.h"

void PlayerInputManager::CheckLeisure(LeisureCallback otcb, float outTime) {
    if (!otcb) return;
    waitOutTimes.push_back({std::move(otcb), outTime, false});
}

// Only marks the matching watches, so a callback can call it while the lists are being worked on.
// A waiting one is erased at the next scan, a timed-out one is dropped when the player next acts.
void PlayerInputManager::RemoveLeisure(const LeisureCallback& otcb) {
    for (auto* list : {&waitOutTimes, &outTimeds})
        for (auto& item : *list)
            if (item.otcb == otcb) item.isDestroy = true;
}

// Stops an exception here, so one failing callback does not keep the other watches from running.
void PlayerInputManager::SafeCall(const LeisureCallback& callback, std::uint8_t state) {
    try {
        callback(state);
    } catch (const std::exception& e) {
        Util::LogException(e);
    } catch (...) {
        Util::LogException("PlayerInputManager: an idle callback threw an unknown exception");
    }
}

void PlayerInputManager::Update() {
    // Moving the mouse without pressing anything does not count as acting.
    bool acted = engine::Input::touchCount() > 0 || engine::Input::anyKeyDown() ||
                 engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonDown(1) ||
                 engine::Input::GetMouseButtonDown(2);
    Step(engine::Time::time, acted, engine::Input::GetKeyUp(engine::BackKey));
}

void PlayerInputManager::Step(double now, bool playerActed, bool backReleased) {
    CheckIdle(now, playerActed);
    if (canUseEscapeBack) CheckBack(now, backReleased);
}

void PlayerInputManager::CheckIdle(double now, bool playerActed) {
    if (playerActed) {
        lastOprationTime = now;
        // Take the list first: a callback may add or remove watches.
        std::vector<OutTimeItem> back = std::move(outTimeds);
        outTimeds.clear();
        for (auto& item : back) {
            if (item.isDestroy) continue;
            SafeCall(item.otcb, 2);
            waitOutTimes.push_back(std::move(item));
        }
    }
    // Goes backwards so that erasing an entry does not shift those still to be visited. Watches
    // added by a callback land at the end and are first checked next frame.
    for (int i = static_cast<int>(waitOutTimes.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(waitOutTimes.size())) continue;
        auto index = static_cast<std::size_t>(i);
        if (waitOutTimes[index].isDestroy) {
            waitOutTimes.erase(waitOutTimes.begin() + i);
            continue;
        }
        // With the last action at 10 s and outTime 5, the watch fires on the first frame at or
        // after 15 s, then not again until the player has acted.
        if (now - lastOprationTime < waitOutTimes[index].outTime) continue;
        // Moved out and erased before the call, because a callback that adds a watch may
        // reallocate the vector.
        OutTimeItem item = std::move(waitOutTimes[index]);
        waitOutTimes.erase(waitOutTimes.begin() + i);
        SafeCall(item.otcb, 1);
        outTimeds.push_back(std::move(item));
    }
}

void PlayerInputManager::CheckBack(double now, bool backReleased) {
    if (backReleased) {
        // Releases at 1.00 and 1.15 s make a double press. After one at 1.00 s alone, the single
        // press is reported on the first frame past 1.20 s.
        if (isWaitEscape && now - lastPressEscape < doublePressInterval) {
            // Clearing the wait makes a third quick release start a new press, not a second
            // double.
            isWaitEscape = false;
            onDoublePrss.Invoke();
            return;
        }
        // A press still waiting (a slow frame) is a single press of its own, not lost under the new one.
        if (isWaitEscape) onAnglePress.Invoke();
        isWaitEscape = true;
        lastPressEscape = now;
    }
    if (isWaitEscape && now - lastPressEscape > doublePressInterval) {
        isWaitEscape = false;
        onAnglePress.Invoke();
    }
}
