#pragma once
// Plays AudioClips on its object: one main clip (Play, Stop, Pause, UnPause, loop) and any number of one-shots
// on top. Timing is its own and exact (unscaled time, stepped in the animation phase), so isPlaying turns false
// when the clip's length has passed, with or without a sound device. Templates name the clip by asset path
// ("clip": "Sound/Click"). Owned by its GameObject; stops its sounds when disabled or destroyed.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class AudioClip;

class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    std::string clipPath;  // asset path; loaded when it changes (templates' "clip")
    bool loop = false;
    float volume = 1;  // 0..1
    bool mute = false;
    bool playOnAwake = false;

    static constexpr auto Fields() {
        return std::make_tuple(Field{"clip", &AudioSource::clipPath}, Field{"loop", &AudioSource::loop},
                               Field{"volume", &AudioSource::volume}, Field{"mute", &AudioSource::mute},
                               Field{"playOnAwake", &AudioSource::playOnAwake});
    }

    void Play();  // from the start (a missing clip warns once and plays nothing)
    void Stop();  // the main clip; one-shots go on
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1);
    // The main clip or a one-shot is sounding (a paused clip is not).
    bool isPlaying() const;
    float time() const { return position; }  // seconds into the main clip

    // Advances the clocks by dt real seconds (the animation phase calls it).
    void Step(float dt);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Shot {
        std::shared_ptr<const AudioClip> clip;
        float remaining = 0;
        float volumeScale = 1;
        AudioMixer::Voice voice = 0;
    };

    const AudioClip* CurrentClip();
    float EffectiveVolume(float scale = 1) const;

    bool playing = false;
    bool paused = false;
    float position = 0;
    AudioMixer::Voice voice = 0;
    float appliedVolume = -1;
    std::vector<Shot> shots;
    std::string loadedPath;
};

}  // namespace engine
