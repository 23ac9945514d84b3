/*
 * Steps an Image through a list of sprites over time. Play arms the animation and either starts at
 * once or sets a delay that Update counts down; RealStart shows the current frame, and Update then
 * calls NextFrame at each interval. canPlay gates all of Update, while isPlayIng and isCheckDealy
 * tell whether frames or the delay are running.
 */
#include "framework/ui/SpriteAnimaiton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void SpriteAnimaiton::Awake() { image = engine::Ref<engine::Image>(GetComponent<engine::Image>()); }

void SpriteAnimaiton::Start() {
    if (isAtuoPlay) Play(-1);
    else if (noPlayIsHidden) SetShown(false);
}

void SpriteAnimaiton::SetShown(bool shown) {
    if (auto* i = image.Get()) i->SetEnabled(shown);
}

void SpriteAnimaiton::ShowFrame(int index) {
    auto* i = image.Get();
    if (!i || index < 0 || index >= static_cast<int>(sprites.size())) return;
    i->SetSprite(sprites[static_cast<std::size_t>(index)]);
    if (isNeedSetNativeSize) i->SetNativeSize();
    // Event keys count from 1: showing sprites[0] raises the event stored under 1.
    auto event = frameEvents.find(index + 1);
    if (event != frameEvents.end()) event->second.Invoke();
}

void SpriteAnimaiton::Play(int index) {
    canPlay = true;
    // -1 keeps nowIndex, so playing goes on from the current frame.
    if (index != -1) nowIndex = index;
    if (autoPalyDealy > 0) {
        if (noPlayIsHidden) SetShown(false);
        isCheckDealy = true;
        nowDealyTime = autoPalyDealy;
        return;
    }
    if (noPlayIsHidden) SetShown(true);
    RealStart();
}

void SpriteAnimaiton::RealStart() {
    if (sprites.empty()) return;
    nowTimes = 0;
    isPlayIng = true;
    ShowFrame(nowIndex);
}

void SpriteAnimaiton::Update() {
    if (!canPlay) return;
    float dt = engine::Time::deltaTime;
    if (isPlayIng) {
        nowTimes += dt;
        if (nowTimes >= speech) {
            // Extra time is dropped, so an update advances one frame at most: with speech 0.1, a
            // step of 0.25 still moves one.
            nowTimes = 0;
            NextFrame();
        }
    }
    if (isCheckDealy) {
        nowDealyTime -= dt;
        if (nowDealyTime <= 0) {
            isCheckDealy = false;
            SetShown(true);
            RealStart();
        }
    }
}

void SpriteAnimaiton::NextFrame() {
    int count = static_cast<int>(sprites.size());
    if (count == 0) {
        isPlayIng = false;
        return;
    }
    nowIndex += step;
    if (nowIndex >= 0 && nowIndex < count) ShowFrame(nowIndex);
    bool past = nowIndex >= count || nowIndex < 0;
    switch (playType) {
    case PlayType::Onece:
        if (past) {
            isPlayIng = false;
            if (noPlayIsHidden) SetShown(false);
            if (finishCallback) finishCallback();
        }
        break;
    case PlayType::Loop:
        if (past) {
            // With 3 sprites going forward, index 3 is past the end and wraps to 0.
            nowIndex = step > 0 ? 0 : count - 1;
            Restart();
        }
        break;
    case PlayType::LoopPingPong:
        if (past) {
            // The end frame is shown again on turning: 3 sprites give 0, 1, 2, 2, 1, 0, 0, 1.
            nowIndex = step > 0 ? count - 1 : 0;
            step = -step;
            Restart();
        }
        break;
    }
}

void SpriteAnimaiton::Restart() {
    if (autoPalyDealy > 0 && noPlayIsHidden) SetShown(false);
    // Cleared so that frames stand still while a delay set by Play runs.
    isPlayIng = false;
    Play(-1);
}

void SpriteAnimaiton::Stop(bool isRest, int resetIndex) {
    // This freezes the delay as well as the frames. nowIndex stays, even when another frame is
    // shown as the reset.
    canPlay = false;
    if (isRest && resetIndex >= 0 && resetIndex < static_cast<int>(sprites.size())) ShowFrame(resetIndex);
}

void SpriteAnimaiton::OlderPlay(std::function<void()> callback) {
    playType = PlayType::Onece;
    finishCallback = std::move(callback);
    nowIndex = 0;
    step = 1;
    Play(-1);
}

void SpriteAnimaiton::ReversePlay(std::function<void()> callback) {
    playType = PlayType::Onece;
    finishCallback = std::move(callback);
    step = -1;
    // With 5 sprites it starts at 4 and finishes when the index reaches -1.
    nowIndex = static_cast<int>(sprites.size()) - 1;
    Play(-1);
}
