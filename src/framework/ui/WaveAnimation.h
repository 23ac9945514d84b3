#pragma once
// Makes its direct children jump one after another (up `height` and back in moveUseTime each way, waveSpeed
// apart), wave after wave with playDelay between them. Children rest at local y 0.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class WaveAnimation : public engine::Component {
public:
    float height = 10;
    float moveUseTime = 0.3f;
    float waveSpeed = 0.15f;
    bool isAutoPlay = true;
    float playDelay = -1;  // seconds before each wave; 0 or less: none
    bool isLoop = true;
    ENGINE_FIELDS(WaveAnimation, height, moveUseTime, waveSpeed, isAutoPlay, playDelay, isLoop)

    void Play();
    void Stop() { _isPlaying = false; }
    void PlayAniation();  // one wave
    bool IsWaving() const { return !_isPlayFisish; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { _isAbort = true; }

private:
    void Jump(engine::GameObject& child);
    void Later(float seconds);

    std::vector<engine::Ref<engine::GameObject>> _childs;
    bool _isAbort = false;
    bool _isPlaying = true;
    bool _isPlayFisish = true;
};
