// Sound clips and sources: lengths from the files' headers and exact, device-free timing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/testing/Fixture.h"

namespace engine {
namespace {

// Writes the low `bytes` bytes of `v`, lowest first, as WAV and Ogg store numbers: 22050 (0x5622)
// in 4 bytes becomes 22 56 00 00. The vector must already reach past the last byte written;
// nothing here grows it.
void Put(std::vector<std::uint8_t>& b, std::size_t at, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A PCM WAV of `frames` frames with the given layout (all zero samples).
std::vector<std::uint8_t> Wav(int rate, int channels, int bits, std::uint32_t frames) {
    // Bytes in one frame across all channels: 16-bit mono gives 2, so 11025 frames are 22050 bytes
    // of data, or 0.5 s at 22050 Hz.
    std::uint32_t block = static_cast<std::uint32_t>(channels * bits / 8);
    std::uint32_t data = frames * block;
    std::vector<std::uint8_t> b(44 + data, 0);
    std::memcpy(b.data(), "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 44 + data - 8.
    Put(b, 4, 36 + data, 4);
    std::memcpy(b.data() + 8, "WAVEfmt ", 8);
    // The format chunk's body is 16 bytes long and fills 20 to 35, which puts the data chunk at
    // 36. The 1 that follows marks plain PCM.
    Put(b, 16, 16, 4);
    Put(b, 20, 1, 2);
    Put(b, 22, static_cast<std::uint64_t>(channels), 2);
    Put(b, 24, static_cast<std::uint64_t>(rate), 4);
    Put(b, 28, static_cast<std::uint64_t>(rate) * block, 4);
    Put(b, 32, block, 2);
    Put(b, 34, static_cast<std::uint64_t>(bits), 2);
    std::memcpy(b.data() + 36, "data", 4);
    Put(b, 40, data, 4);
    return b;
}

// The two Ogg pages a length needs: the Vorbis identification header first, and a last page's granule.
std::vector<std::uint8_t> Ogg(int rate, int channels, std::uint64_t granule) {
    // 58 bytes for the first page (27 of header, 1 segment size, 30 of packet), 100 bytes of
    // filler, then the 27-byte header of the last page.
    std::vector<std::uint8_t> b(58 + 100 + 27, 0);
    std::memcpy(b.data(), "OggS", 4);
    b[26] = 1;   // one segment
    b[27] = 30;  // of 30 bytes
    b[28] = 1;   // identification packet
    std::memcpy(b.data() + 29, "vorbis", 6);
    // The packet starts at 28; its type byte, "vorbis" and a 4-byte version take 11 bytes, so the
    // channel count is at 39 and the rate follows at 40.
    b[39] = static_cast<std::uint8_t>(channels);
    Put(b, 40, static_cast<std::uint64_t>(rate), 4);
    std::size_t last = b.size() - 27;
    std::memcpy(b.data() + last, "OggS", 4);
    // The granule counts samples per channel up to the end of the page, so the length is granule /
    // rate: 33075 / 44100 = 0.75 s.
    Put(b, last + 6, granule, 8);
    return b;
}

// Bytes inserted at `at`: a chunk or pages that push a header away from a file's ends.
std::vector<std::uint8_t> Inserted(std::vector<std::uint8_t> b, std::size_t at, std::vector<std::uint8_t> more) {
    // `b` was taken by value, so the caller's bytes stay as they were.
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), more.begin(), more.end());
    return b;
}

// A RIFF chunk of `size` zero bytes.
std::vector<std::uint8_t> Chunk(const char* id, std::uint32_t size) {
    // 8 bytes of id and size come before the body, and the size field counts only the body. The id
    // must have at least 4 characters, because exactly 4 are copied.
    std::vector<std::uint8_t> c(8 + size, 0);
    std::memcpy(c.data(), id, 4);
    Put(c, 4, size, 4);
    return c;
}

// An Ogg page on which no packet ends (granule -1), followed by `size` bytes of its data.
std::vector<std::uint8_t> OpenPage(std::size_t size) {
    std::vector<std::uint8_t> p(27 + size, 0);
    std::memcpy(p.data(), "OggS", 4);
    // All 64 bits set is -1, a mark and not a position; a reader that took it for one would get an
    // absurd length.
    Put(p, 6, ~0ull, 8);
    return p;
}

class AudioTest : public Fixture {
protected:
    std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::filesystem::path file = dataDir / name;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when its path is returned.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    AudioSource& Source(std::shared_ptr<const AudioClip> clip) {
        auto& s = GameObject::Create("Speaker").AddComponent<AudioSource>();
        s.clip = std::move(clip);
        return s;
    }
};

TEST_F(AudioTest, LengthsComeFromTheHeadersOfWavAndOggFiles) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        float length;
        int rate, channels;
    };
    // The filler goes in at 58, right after the first page, which leaves the rate and the closing
    // granule some 300,000 bytes apart.
    const std::vector<std::uint8_t> longOgg = Inserted(Ogg(22050, 1, 22050 * 9), 58, std::vector<std::uint8_t>(300'000));
    const Case cases[] = {
        {"mono 16-bit", Wav(22050, 1, 16, 11025), 0.5f, 22050, 1},
        {"stereo 8-bit", Wav(8000, 2, 8, 12000), 1.5f, 8000, 2},
        {"ogg", Ogg(44100, 2, 44100 * 3 / 4), 0.75f, 44100, 2},
        // Longer than the parts of a file its headers are first looked for in.
        {"long wav", Wav(22050, 2, 16, 22050 * 4), 4.0f, 22050, 2},
        {"long ogg", longOgg, 9.0f, 22050, 1},
        {"wav, a long chunk before its format", Inserted(Wav(11025, 1, 16, 11025), 12, Chunk("LIST", 100'000)), 1.0f,
         11025, 1},
        {"ogg ending in long pages that end no packet", Inserted(longOgg, longOgg.size(), OpenPage(80'000)), 9.0f,
         22050, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // WAV and Ogg bytes get the same extension, so the format has to be told from the content.
        auto clip = AudioClip::Load(Write(std::string(c.name) + ".snd", c.bytes).string());
        ASSERT_TRUE(clip);
        EXPECT_FLOAT_EQ(clip->Length(), c.length);
        EXPECT_EQ(clip->Frequency(), c.rate);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Bytes(), c.bytes);
    }
}

TEST_F(AudioTest, AClipFromAFileReadsItsSamplesOnlyWhenADeviceNeedsThem) {
    const std::vector<std::uint8_t> bytes = Wav(22050, 1, 16, 22050 * 3);
    auto clip = AudioClip::Load(Write("voice.wav", bytes).string());
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->Length(), 3.0f);
    EXPECT_FALSE(clip->BytesLoaded());
    ASSERT_FALSE(AudioMixer::IsOpen());
    // With no device open, Prepare must leave the file's samples unread, as must playing the clip
    // below.
    AudioMixer::Prepare(*clip);
    AudioSource& s = Source(clip);
    s.Play();
    Step(3);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FALSE(clip->BytesLoaded()) << "no device, yet the samples were read";

    // SDL's dummy driver opens without sound hardware. The variable is needed only while Open runs
    // and is removed at once, so later opens don't pick it up.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const bool opened = AudioMixer::Open();
    unsetenv("SDL_AUDIODRIVER");
    if (!opened) GTEST_SKIP() << "no dummy sound device here";
    AudioMixer::Prepare(*clip);
    EXPECT_TRUE(clip->decoded) << "a device that is open decodes the clip before its first play";
    EXPECT_EQ(clip->Bytes(), bytes);
    // The mixer is shared by the whole process, and other tests assert that it is closed.
    AudioMixer::Close();
}

TEST_F(AudioTest, DamagedOrForeignBytesAreNoSound) {
    std::vector<std::uint8_t> truncated = Wav(22050, 1, 16, 100);
    truncated.resize(30);  // cut inside the format chunk
    std::vector<std::uint8_t> noFormat = Wav(22050, 1, 16, 100);
    // Overwrites the "fmt " id, so the data chunk is there but nothing says how to read it.
    std::memcpy(noFormat.data() + 12, "junk", 4);
    // With a rate of 0 the length would be a division by zero.
    std::vector<std::uint8_t> zeroRate = Wav(0, 1, 16, 100);
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    for (const auto* bytes : {&truncated, &noFormat, &zeroRate, &png}) EXPECT_FALSE(AudioClip::FromBytes(*bytes, "x"));
    EXPECT_FALSE(AudioClip::Load((dataDir / "missing.wav").string()));
}

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthOnRealTimeWithoutADevice) {
    ASSERT_FALSE(AudioMixer::IsOpen());
    AudioSource& s = Source(AudioClip::Silence(0.5f));
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    Time::timeScale = 0;  // sound runs on real time
    Step(14);
    EXPECT_TRUE(s.isPlaying());
    // Time scale 0 stops game time, yet 14 frames still add 14 / 30 s. The 15th reaches 0.5 s, the
    // clip's length, and ends the play.
    EXPECT_NEAR(s.time(), 14.0f / 30, 1e-4f);
    Step(1);
    EXPECT_FALSE(s.isPlaying());

    s.loop = true;
    s.Play();
    Step(40);
    EXPECT_TRUE(s.isPlaying());
    // 40 frames are 1.333 s; two whole rounds of 0.5 s come off, leaving 0.333 s.
    EXPECT_NEAR(s.time(), 40.0f / 30 - 1, 1e-3f);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    Step(10);
    EXPECT_NEAR(s.time(), 40.0f / 30 - 1, 1e-3f);
    s.UnPause();
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapTheMainClipAndStopWithTheSource) {
    AudioSource& s = Source(nullptr);
    s.PlayOneShot(AudioClip::Silence(0.2f));
    s.PlayOneShot(AudioClip::Silence(0.4f), 0.5f);
    EXPECT_TRUE(s.isPlaying());
    // 7 frames are 0.233 s: the first sound (0.2 s) is over and the second (0.4 s) still runs. 13
    // frames, 0.433 s, outlast both.
    Step(7);
    EXPECT_TRUE(s.isPlaying());
    Step(6);
    EXPECT_FALSE(s.isPlaying());

    s.PlayOneShot(AudioClip::Silence(1));
    // Switching the object off ends a one-shot that has most of its second left.
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ClipsLoadByAssetPathAndAMissingOneWarnsOnceAndPlaysNothing) {
    Write("assets/Sound/Click.wav", Wav(22050, 1, 16, 2205));
    Resources::SetRoot(dataDir / "assets");
    AudioSource& s = Source(nullptr);
    s.clipPath = "Sound/Click";
    // Play finds the clip through clipPath, given without extension and relative to the Resources
    // root, and stores it in `clip`.
    s.Play();
    ASSERT_TRUE(s.clip);
    EXPECT_FLOAT_EQ(s.clip->Length(), 0.1f);
    EXPECT_TRUE(s.isPlaying());

    s.clipPath = "Sound/Nothing";
    s.Play();
    s.Play();
    // No frame passed since Click began, so Click was still playing: a Play that finds no clip
    // also ends the old sound.
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(console.Count(LogType::Warning, "Sound/Nothing"), 1);
}

TEST_F(AudioTest, ADeviceThatWillNotOpenLeavesTheGameSilentButTimed) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(AudioMixer::Open());
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(console.Contains(LogType::Warning, "runs silent"));
    AudioSource& s = Source(AudioClip::Silence(0.1f));
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    // 3 frames are 0.1 s, the clip's length: the timing doesn't depend on the device having
    // opened.
    Step(3);
    EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace engine
