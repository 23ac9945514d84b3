#include "engine/audio/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Console.h"

namespace engine {

namespace {

constexpr int Voices = 32;

struct MixerState {
    long long serial[Voices] = {};  // bumped on each play, so old handles of a reused voice go stale
    long long nextSerial = 0;
    bool open = false;
    bool failed = false;  // warned already
    bool audioSubsystem = false;
};

MixerState& State() {
    static MixerState state;
    return state;
}

// The voice behind a handle that is still current, or -1.
int Channel(AudioMixer::Voice handle) {
    MixerState& s = State();
    if (!s.open || handle <= 0) return -1;
    auto channel = static_cast<int>(handle % Voices);
    return s.serial[channel] == handle / Voices ? channel : -1;
}

Mix_Chunk* ChunkOf(const AudioClip& clip) {
    if (clip.decoded) return static_cast<Mix_Chunk*>(clip.decoded.get());
    const auto& bytes = clip.Bytes();
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Console::Warning("Sound '" + clip.Name() + "' could not be decoded: " + Mix_GetError());
        return nullptr;
    }
    clip.decoded = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return chunk;
}

int MixVolume(float volume) {
    float v = volume < 0 ? 0.0f : (volume > 1 ? 1.0f : volume);
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

}  // namespace

bool AudioMixer::Open() {
    MixerState& s = State();
    if (s.open) return true;
    if (s.failed) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        s.failed = true;
        Console::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    s.audioSubsystem = true;
    Mix_AllocateChannels(Voices);
    s.open = true;
    return true;
}

void AudioMixer::Close() {
    MixerState& s = State();
    if (!s.open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    if (s.audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    s.audioSubsystem = false;
}

bool AudioMixer::IsOpen() { return State().open; }

AudioMixer::Voice AudioMixer::Play(const AudioClip& clip, float volume, bool loop) {
    MixerState& s = State();
    if (!s.open) return 0;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= Voices) return 0;
    Mix_Volume(channel, MixVolume(volume));
    s.serial[channel] = ++s.nextSerial;
    return s.serial[channel] * Voices + channel;
}

void AudioMixer::Stop(Voice voice) {
    if (int c = Channel(voice); c >= 0) Mix_HaltChannel(c);
}

void AudioMixer::Pause(Voice voice) {
    if (int c = Channel(voice); c >= 0) Mix_Pause(c);
}

void AudioMixer::Resume(Voice voice) {
    if (int c = Channel(voice); c >= 0) Mix_Resume(c);
}

void AudioMixer::SetVolume(Voice voice, float volume) {
    if (int c = Channel(voice); c >= 0) Mix_Volume(c, MixVolume(volume));
}

}  // namespace engine
