/*
 * Keeps time for one main clip and a list of one-shots per source, and passes each change to the
 * mixer through voice handles. OnEnable puts a source on a shared list and installs one hook in
 * the animation phase, which steps the listed sources; OnDisable takes it off and silences it.
 * Step decides when a sound has run out by its own clock and the clip's length, so nothing here
 * asks the mixer whether a voice still plays.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct Sources {
    std::vector<Ref<AudioSource>> live;
    bool installed = false;
};

Sources& Registry() {
    static Sources registry;
    return registry;
}

void Install() {
    Sources& r = Registry();
    if (r.installed) return;
    r.installed = true;
    // Frame order: see engine/README.md, "One frame" (sources step with the animations, on real time).
    Engine::AddPhaseHook(FramePhase::Animation, [] {
        // A copy, so the loop stays valid if the live list changes while sources step; a Ref that
        // gives null is skipped.
        std::vector<Ref<AudioSource>> snapshot = Registry().live;
        for (const auto& ref : snapshot)
            if (AudioSource* s = ref.Get()) s->Step(Time::unscaledDeltaTime);
    });
}

}  // namespace

const AudioClip* AudioSource::CurrentClip() {
    // Loads only when the path differs from the last one tried, so a failed load is not repeated
    // on each call, and a clip assigned directly stays while the path is unchanged.
    if (clipPath != loadedPath) {
        loadedPath = clipPath;
        clip = clipPath.empty() ? nullptr : AudioClip::LoadAsset(clipPath);
    }
    return clip.get();
}

float AudioSource::EffectiveVolume(float scale) const {
    if (mute) return 0;
    float v = volume * scale;
    return v < 0 ? 0.0f : (v > 1 ? 1.0f : v);
}

void AudioSource::Play() {
    AudioMixer::Stop(voice);
    voice = 0;
    const AudioClip* c = CurrentClip();
    if (!c) {
        playing = false;
        return;
    }
    playing = true;
    paused = false;
    position = 0;
    appliedVolume = EffectiveVolume();
    voice = AudioMixer::Play(*c, appliedVolume, loop);
}

void AudioSource::Stop() {
    AudioMixer::Stop(voice);
    voice = 0;
    playing = false;
    paused = false;
    position = 0;
}

void AudioSource::Pause() {
    if (!playing || paused) return;
    paused = true;
    AudioMixer::Pause(voice);
}

void AudioSource::UnPause() {
    if (!paused) return;
    paused = false;
    AudioMixer::Resume(voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    if (!shot || !isActiveAndEnabled()) return;
    Shot s{shot, shot->Length(), volumeScale, AudioMixer::Play(*shot, EffectiveVolume(volumeScale), false)};
    shots.push_back(std::move(s));
}

bool AudioSource::isPlaying() const { return (playing && !paused) || !shots.empty(); }

void AudioSource::Step(float dt) {
    if (dt < 0) dt = 0;
    if (playing && !paused && clip) {
        float length = clip->Length();
        position += dt;
        if (position >= length) {
            if (loop && length > 0) {
                // Keeps the overshoot so that a loop does not drift: in a 2 s clip, 1.9 + 0.3 =
                // 2.2 wraps to 0.2. A zero length ends instead, as fmod by 0 gives NaN.
                position = std::fmod(position, length);
            } else {
                playing = false;
                position = 0;
                AudioMixer::Stop(voice);
                voice = 0;
            }
        }
        float v = EffectiveVolume();
        if (v != appliedVolume) {
            appliedVolume = v;
            AudioMixer::SetVolume(voice, v);
        }
    }
    // One-shots run down even while the main clip is paused.
    for (Shot& s : shots) {
        s.remaining -= dt;
        AudioMixer::SetVolume(s.voice, EffectiveVolume(s.volumeScale));
    }
    std::erase_if(shots, [](const Shot& s) {
        if (s.remaining > 0) return false;
        AudioMixer::Stop(s.voice);
        return true;
    });
}

void AudioSource::Awake() { CurrentClip(); }

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::OnEnable() {
    Install();
    Registry().live.emplace_back(this);
}

void AudioSource::OnDisable() {
    std::erase_if(Registry().live, [this](const Ref<AudioSource>& r) { return !r || r.Get() == this; });
    Stop();
    for (const Shot& s : shots) AudioMixer::Stop(s.voice);
    shots.clear();
}

}  // namespace engine
