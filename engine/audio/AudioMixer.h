#pragma once
// The sound device behind AudioSources: SDL_mixer when the window backend opened it, silence otherwise (headless,
// or a device that would not open: one warning and the game plays on). Sources keep their own exact timing
// either way; the mixer only makes the sound. Main thread.

#include <memory>

namespace engine {

class AudioClip;

class AudioMixer {
public:
    // Opens the default device; false (one warning) when there is none. Safe to call again.
    static bool Open();
    static void Close();
    static bool IsOpen();

    // Decodes a clip for the device now, so that its first play decodes nothing; nothing without a device
    // (a headless run never reads a sound's samples).
    static void Prepare(const AudioClip& clip);

    // A handle of the playing voice, 0 when silent. volume 0..1. A handle goes stale once its voice plays
    // another sound, and calls with it then do nothing.
    using Voice = long long;
    static Voice Play(const AudioClip& clip, float volume, bool loop);
    static void Stop(Voice voice);
    static void Pause(Voice voice);
    static void Resume(Voice voice);
    static void SetVolume(Voice voice, float volume);
};

}  // namespace engine
