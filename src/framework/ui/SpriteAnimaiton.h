#pragma once
// A flip-book of sprites on the Image of its object: plays once, loops or ping-pongs at `speech` seconds a frame,
// with an optional delay before each (re)start and the image hidden while idle. Frame events are keyed by frame
// number from 1. The rooms' gold and pig effects use it.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Image;
}

class SpriteAnimaiton : public engine::Component {
public:
    enum class PlayType { Onece = 0, Loop = 1, LoopPingPong = 2 };

    std::vector<std::string> sprites;  // frame sprites by asset path
    float speech = 0.1f;               // seconds per frame
    PlayType playType = PlayType::Onece;
    bool isNeedSetNativeSize = false;
    bool isAtuoPlay = false;
    float autoPalyDealy = -1;  // seconds before each (re)start; 0 or less: none
    bool noPlayIsHidden = true;
    std::map<int, engine::UiEvent<>> frameEvents;
    std::function<void()> finishCallback;
    ENGINE_FIELDS(SpriteAnimaiton, sprites, speech, playType, isNeedSetNativeSize, isAtuoPlay, autoPalyDealy, noPlayIsHidden)

    void Play(int index = -1);  // -1 keeps the current frame
    void Stop(bool isRest, int resetIndex);
    void OlderPlay(std::function<void()> callback = {});
    void ReversePlay(std::function<void()> callback = {});
    int NowIndex() const { return nowIndex; }
    bool IsPlaying() const { return isPlayIng; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void RealStart();
    void NextFrame();
    void Restart();
    void ShowFrame(int index);
    void SetShown(bool shown);

    int nowIndex = 0;
    int step = 1;
    engine::Ref<engine::Image> image;
    bool isPlayIng = false;
    float nowTimes = 0;
    bool canPlay = true;
    bool isCheckDealy = false;
    float nowDealyTime = 0;
};
ENGINE_ENUM(SpriteAnimaiton::PlayType, Onece, Loop, LoopPingPong)
