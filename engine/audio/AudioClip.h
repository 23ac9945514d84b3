#pragma once
// A sound asset: its encoded bytes (WAV or Ogg Vorbis) and what the headers say about it (rate, channels, length).
// Length comes from the headers alone, so headless runs time sounds exactly without an audio device. A clip
// loaded from a file reads only its headers; the rest of the file is read when the mixer first needs it, so
// a run without a device reads no sound. Shared by AudioSources through std::shared_ptr; the mixer decodes it
// on first play (or AudioMixer::Prepare).

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioFormat {
    int frequency = 0;        // frames per second
    int channels = 0;
    std::int64_t frames = 0;  // per channel
};

// The format of WAV or Ogg Vorbis bytes; nullopt when the headers are missing or damaged.
std::optional<AudioFormat> ReadAudioFormat(std::span<const std::uint8_t> bytes);

class AudioClip {
public:
    // Reads and checks the headers of a .wav or .ogg file; null when it is missing or not a sound (the caller
    // warns).
    static std::shared_ptr<AudioClip> Load(const std::string& file, std::string name = {});
    // From bytes in memory; null when they are not a sound.
    static std::shared_ptr<AudioClip> FromBytes(std::vector<std::uint8_t> bytes, std::string name);
    // An asset path without extension (".wav", then ".ogg") through Resources: cached, null with one warning per
    // path when missing or not a sound.
    static std::shared_ptr<const AudioClip> LoadAsset(std::string_view assetPath);
    // A silent clip of the given length, for tests and placeholders.
    static std::shared_ptr<AudioClip> Silence(float seconds, std::string name = "silence", int frequency = 22050);

    const std::string& Name() const { return name; }
    float Length() const;  // seconds
    int Frequency() const { return format.frequency; }
    int Channels() const { return format.channels; }
    std::int64_t Samples() const { return format.frames; }
    // The whole encoded file, read on the first call for a clip loaded from a file (empty when it can no
    // longer be read). Any thread.
    const std::vector<std::uint8_t>& Bytes() const;
    bool BytesLoaded() const;

    // The mixer's decoded form, kept with the clip once made (opaque to everything but the mixer).
    mutable std::shared_ptr<void> decoded;

private:
    AudioClip(std::vector<std::uint8_t> bytes, AudioFormat format, std::string name);
    AudioClip(std::string file, AudioFormat format, std::string name);

    mutable std::vector<std::uint8_t> bytes;
    mutable std::mutex reading;
    mutable std::atomic<bool> loaded{false};
    std::string file;  // where the bytes are, for a clip loaded from a file
    AudioFormat format;
    std::string name;
};

}  // namespace engine
