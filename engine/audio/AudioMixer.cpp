/*
 * Plays clips on a fixed set of SDL_mixer channels, calling the library through pointers bound at
 * run time. Open must succeed first; until then Play returns 0 and the calls that take a handle do
 * nothing. Play decodes the clip if needed, starts it on a free channel and returns a handle made
 * of a serial and the channel, which the later calls check before touching the channel. The state
 * is shared by the whole process and has no lock here.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Console.h"
#include "engine/core/SharedLibrary.h"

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

// SDL_mixer is loaded when a window opens the sound device, not linked: its codecs and their libraries (a
// synthesizer with its sound servers among them) would otherwise load and start with every run, headless too.
struct MixerApi {
    int (*OpenAudio)(int, Uint16, int, int) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int) = nullptr;
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int) = nullptr;
    void (*FreeChunk)(Mix_Chunk*) = nullptr;
    int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
    int (*HaltChannel)(int) = nullptr;
    void (*Pause)(int) = nullptr;
    void (*Resume)(int) = nullptr;
    int (*Volume)(int, int) = nullptr;
    bool loaded = false;
    bool tried = false;
};

MixerApi& Api() {
    static MixerApi api;
    return api;
}

template <class Fn> bool Bind(const SharedLibrary& library, const char* name, Fn& into) {
    into = library.Symbol<Fn>(name);
    return into != nullptr;
}

// Never unloaded: decoded clips free their chunks through it until the end.
bool LoadMixer(std::string& error) {
    MixerApi& api = Api();
    // The library is tried once per run; later calls repeat the first outcome.
    if (api.tried) {
        if (!api.loaded) error = "SDL_mixer is not available";
        return api.loaded;
    }
    api.tried = true;
    const SharedLibrary library = SharedLibrary::Open("libSDL2_mixer-2.0.so.0", RTLD_NOW);
    if (!library.handle) {
        error = library.error;
        return false;
    }
    // The chain stops at the first missing function and leaves the later pointers null, so none
    // may be called unless loaded is true.
    api.loaded = Bind(library, "Mix_OpenAudio", api.OpenAudio) && Bind(library, "Mix_CloseAudio", api.CloseAudio) &&
                 Bind(library, "Mix_AllocateChannels", api.AllocateChannels) &&
                 Bind(library, "Mix_LoadWAV_RW", api.LoadWAV_RW) && Bind(library, "Mix_FreeChunk", api.FreeChunk) &&
                 Bind(library, "Mix_PlayChannelTimed", api.PlayChannelTimed) &&
                 Bind(library, "Mix_HaltChannel", api.HaltChannel) && Bind(library, "Mix_Pause", api.Pause) &&
                 Bind(library, "Mix_Resume", api.Resume) && Bind(library, "Mix_Volume", api.Volume);
    if (!api.loaded) error = "SDL_mixer lacks a function the game uses";
    return api.loaded;
}

// The voice behind a handle that is still current, or -1.
int Channel(AudioMixer::Voice handle) {
    MixerState& s = State();
    if (!s.open || handle <= 0) return -1;
    // Undoes the packing done in Play: serial 3 on channel 5 gives 3 * 32 + 5 = 101, and 101 % 32
    // is 5, 101 / 32 is 3. Once another sound starts on channel 5 its serial differs, and 101 no
    // longer reaches it. A sound that has ended keeps a matching handle until then.
    auto channel = static_cast<int>(handle % Voices);
    return s.serial[channel] == handle / Voices ? channel : -1;
}

// Decodes once and keeps the chunk on the clip, so repeated and overlapping plays share it. The
// device must be open, because SDL_mixer converts to the opened format while loading.
Mix_Chunk* ChunkOf(const AudioClip& clip) {
    if (clip.decoded) return static_cast<Mix_Chunk*>(clip.decoded.get());
    const auto& bytes = clip.Bytes();
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_mixer free rw itself, also when decoding fails.
    Mix_Chunk* chunk = rw ? Api().LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Console::Warning("Sound '" + clip.Name() + "' could not be decoded: " + SDL_GetError());
        return nullptr;
    }
    clip.decoded = std::shared_ptr<void>(chunk, [](void* c) { Api().FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return chunk;
}

// Clamps to 0..1 and scales to SDL_mixer's range of 0 to 128, so 0.5 gives 64.
int MixVolume(float volume) {
    float v = volume < 0 ? 0.0f : (volume > 1 ? 1.0f : volume);
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

}  // namespace

bool AudioMixer::Open() {
    MixerState& s = State();
    if (s.open) return true;
    // A failure is final for the run, so repeated calls neither retry nor warn again.
    if (s.failed) return false;
    std::string error;
    if (!LoadMixer(error)) {
        s.failed = true;
        Console::Warning("Audio: " + error + "; the game runs silent");
        return false;
    }
    const MixerApi& mix = Api();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || mix.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        s.failed = true;
        Console::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    s.audioSubsystem = true;
    // SDL_mixer starts with 8 channels; this raises them to the size of the serial table.
    mix.AllocateChannels(Voices);
    s.open = true;
    return true;
}

// Playback is halted on all channels before the device closes. Clearing open makes every
// outstanding handle resolve to -1, and Open may be called again afterwards.
void AudioMixer::Close() {
    MixerState& s = State();
    if (!s.open) return;
    Api().HaltChannel(-1);
    Api().CloseAudio();
    if (s.audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    s.audioSubsystem = false;
}

bool AudioMixer::IsOpen() { return State().open; }

// Decoding ahead of time spares the first Play that work.
void AudioMixer::Prepare(const AudioClip& clip) {
    if (State().open) ChunkOf(clip);
}

AudioMixer::Voice AudioMixer::Play(const AudioClip& clip, float volume, bool loop) {
    MixerState& s = State();
    if (!s.open) return 0;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return 0;
    // The first -1 picks any free channel and the last sets no time limit; a loop count of -1
    // repeats forever, 0 plays once. With all channels busy the call returns -1 and Play gives 0.
    int channel = Api().PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0 || channel >= Voices) return 0;
    // A channel keeps the volume of its previous sound, so it is set on each play.
    Api().Volume(channel, MixVolume(volume));
    // Serials start at 1, so the smallest handle is 32 and 0 is free to mean that nothing plays.
    s.serial[channel] = ++s.nextSerial;
    return s.serial[channel] * Voices + channel;
}

void AudioMixer::Stop(Voice voice) {
    if (int c = Channel(voice); c >= 0) Api().HaltChannel(c);
}

void AudioMixer::Pause(Voice voice) {
    if (int c = Channel(voice); c >= 0) Api().Pause(c);
}

void AudioMixer::Resume(Voice voice) {
    if (int c = Channel(voice); c >= 0) Api().Resume(c);
}

void AudioMixer::SetVolume(Voice voice, float volume) {
    if (int c = Channel(voice); c >= 0) Api().Volume(c, MixVolume(volume));
}

}  // namespace engine
