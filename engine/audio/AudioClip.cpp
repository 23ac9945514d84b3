/*
 * Finds the rate, channels and frame count of WAV and Ogg Vorbis data, and builds clips that
 * either hold their bytes or remember a path to read later. Load tries a small window at the
 * file's start, then one at its end, and reads the whole file only when both fail. FromBytes, and
 * Silence through it, parse bytes already in memory. Bytes fills in a path-backed clip on first
 * use, under a lock.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

#include "engine/core/Resources.h"

namespace engine {

namespace {

// Built byte by byte, so neither the alignment of p nor the host's byte order matters; the caller
// must have checked that four bytes are there.
std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint64_t Le64(const std::uint8_t* p) {
    return static_cast<std::uint64_t>(Le32(p)) | (static_cast<std::uint64_t>(Le32(p + 4)) << 32);
}

// RIFF/WAVE: the "fmt " chunk gives channels, rate and block size; the "data" chunk's size gives the frames.
// `b` is the start of a file of `total` bytes (all of it, for bytes in memory).
std::optional<AudioFormat> ReadWav(std::span<const std::uint8_t> b, std::uint64_t total) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::size_t pos = 12;
    int channels = 0, rate = 0, blockAlign = 0;
    bool haveFormat = false;
    while (pos + 8 <= b.size()) {
        const std::uint8_t* chunk = b.data() + pos;
        std::uint64_t size = Le32(chunk + 4);
        std::size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below end at byte 16 of the chunk body, so both the announced size
            // and the bytes at hand must reach that far.
            if (size < 16 || body + 16 > b.size()) return std::nullopt;
            channels = Le16(b.data() + body + 2);
            rate = static_cast<int>(Le32(b.data() + body + 4));
            blockAlign = Le16(b.data() + body + 12);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The frame count needs the block size, so a data chunk that comes before the format
            // chunk is rejected.
            if (!haveFormat || channels <= 0 || rate <= 0 || blockAlign <= 0) return std::nullopt;
            // A streamed file may announce more data than it holds: count what is there.
            std::uint64_t available = total - body;
            std::uint64_t dataSize = size < available ? size : available;
            // With 16-bit stereo the block size is 4, so 176,400 data bytes give 44,100 frames; a
            // partial frame at the end is dropped.
            return AudioFormat{rate, channels, static_cast<std::int64_t>(dataSize / static_cast<unsigned>(blockAlign))};
        }
        pos = body + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
        // A chunk larger than the bytes at hand ends the walk, before pos is used again.
        if (size > b.size()) break;
    }
    return std::nullopt;
}

// Ogg Vorbis: the identification header (first page, in `b`) gives channels and rate; the granule position of
// the last page (in `tail`, the file's end) is the number of frames.
std::optional<AudioFormat> ReadOgg(std::span<const std::uint8_t> b, std::span<const std::uint8_t> tail) {
    if (b.size() < 58 || tail.size() < 27 || std::memcmp(b.data(), "OggS", 4) != 0) return std::nullopt;
    // Byte 26 of the page header holds the number of entries in the segment table, which starts at
    // byte 27; the packet follows that table.
    std::size_t segments = b[26];
    std::size_t packet = 27 + segments;
    if (packet + 16 > b.size() || b[packet] != 1 || std::memcmp(b.data() + packet + 1, "vorbis", 6) != 0)
        return std::nullopt;
    int channels = b[packet + 11];
    int rate = static_cast<int>(Le32(b.data() + packet + 12));
    if (channels <= 0 || rate <= 0) return std::nullopt;
    // Searches backwards from the last place where a 27-byte page header fits, so the first match
    // with a usable position is the latest. A tail of exactly 27 bytes starts i at 1, and the
    // decrement in the condition makes it test offset 0 and then stop.
    for (std::size_t i = tail.size() - 27 + 1; i-- > 0;) {
        if (std::memcmp(tail.data() + i, "OggS", 4) != 0) continue;
        std::uint64_t granule = Le64(tail.data() + i + 6);
        if (granule == ~0ull) continue;  // a page on which no packet ends
        // Keeps the count well inside the signed 64-bit range it is cast to.
        if (granule > (1ull << 62)) return std::nullopt;
        return AudioFormat{rate, channels, static_cast<std::int64_t>(granule)};
    }
    return std::nullopt;
}

// Opens at the end so that tellg gives the size. A missing, empty or partly unreadable file gives
// an empty vector, never a partial one.
std::vector<std::uint8_t> ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
    return bytes;
}

// Where the headers are looked for first: a WAV's chunk headers and an Ogg stream's identification packet
// lie in its first bytes, an Ogg stream's last page (at most 65,307 bytes) in its end.
constexpr std::streamoff HeadWindow = 4 * 1024;
// 65,536 bytes, enough to hold the start of a last page of the largest size.
constexpr std::streamoff TailWindow = 64 * 1024;

}  // namespace

// The whole span serves as both head and tail for Ogg, since nothing lies outside it.
std::optional<AudioFormat> ReadAudioFormat(std::span<const std::uint8_t> bytes) {
    if (auto wav = ReadWav(bytes, bytes.size())) return wav;
    return ReadOgg(bytes, bytes);
}

// Marked loaded from the start, so Bytes never tries to open the empty path.
AudioClip::AudioClip(std::vector<std::uint8_t> bytes, AudioFormat format, std::string name)
    : bytes(std::move(bytes)), loaded(true), format(format), name(std::move(name)) {}

AudioClip::AudioClip(std::string file, AudioFormat format, std::string name)
    : file(std::move(file)), format(format), name(std::move(name)) {}

// Double-checked locking: the release store pairs with the acquire load, so a thread that sees
// loaded also sees the filled vector and skips the lock. A failed read sets loaded too, so the
// clip stays empty and the file is not tried again. The vector is not written after that, so the
// reference holds for the clip's lifetime.
const std::vector<std::uint8_t>& AudioClip::Bytes() const {
    if (!loaded.load(std::memory_order_acquire)) {
        std::lock_guard lock(reading);
        if (!loaded.load(std::memory_order_relaxed)) {
            bytes = ReadAll(file);
            loaded.store(true, std::memory_order_release);
        }
    }
    return bytes;
}

bool AudioClip::BytesLoaded() const { return loaded.load(std::memory_order_acquire); }

float AudioClip::Length() const {
    return format.frequency > 0 ? static_cast<float>(static_cast<double>(format.frames) / format.frequency) : 0.0f;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::vector<std::uint8_t> bytes, std::string name) {
    // The format must be taken before the bytes are moved into the clip.
    auto format = ReadAudioFormat(bytes);
    if (!format) return nullptr;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(bytes), *format, std::move(name)));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& file, std::string name) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    const std::streamoff size = in.tellg();
    if (size <= 0) return nullptr;
    if (name.empty()) name = file;
    auto read = [&in](std::streamoff from, std::streamoff count) {
        std::vector<std::uint8_t> part(static_cast<std::size_t>(count));
        // A failed read leaves error flags that would make the next seek and read fail as well.
        in.clear();
        in.seekg(from);
        if (!in.read(reinterpret_cast<char*>(part.data()), count)) part.clear();
        return part;
    };
    const std::vector<std::uint8_t> head = read(0, std::min(size, HeadWindow));
    std::optional<AudioFormat> format = ReadWav(head, static_cast<std::uint64_t>(size));
    if (!format) {
        // When the file fits in the head window, the head already contains its end and no second
        // read is needed.
        const std::vector<std::uint8_t> end = size > HeadWindow ? read(std::max<std::streamoff>(0, size - TailWindow),
                                                                       std::min(size, TailWindow))
                                                                : head;
        format = ReadOgg(head, end);
    }
    // Headers past the windows (a long chunk before the samples, a long run of pages that end no packet) are
    // found in the whole file.
    if (!format && size > HeadWindow) {
        // Having read everything, this path hands the bytes to the clip, which then never goes
        // back to the file.
        std::vector<std::uint8_t> bytes = read(0, size);
        format = ReadAudioFormat(bytes);
        if (!format) return nullptr;
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(bytes), *format, std::move(name)));
    }
    if (!format) return nullptr;
    // Only the path and format are kept; the windows read above are discarded.
    return std::shared_ptr<AudioClip>(new AudioClip(file, *format, std::move(name)));
}

std::shared_ptr<const AudioClip> AudioClip::LoadAsset(std::string_view assetPath) {
    return Resources::Load<AudioClip>(assetPath, {".wav", ".ogg"},
                                      [assetPath](const std::filesystem::path& file, std::string& error) {
                                          // The clip is named after the asset path, not the file
                                          // found for it.
                                          auto clip = Load(file.string(), std::string(assetPath));
                                          if (!clip) error = "not a WAV or Ogg Vorbis sound";
                                          return std::shared_ptr<const AudioClip>(clip);
                                      });
}

// Builds a complete WAV in memory and passes it through FromBytes, so it behaves like any other
// sound. Half a second at 22,050 Hz is 11,025 frames, or 22,050 data bytes after the 44-byte
// header; zero or negative seconds give a valid clip of 0 frames.
std::shared_ptr<AudioClip> AudioClip::Silence(float seconds, std::string name, int frequency) {
    if (frequency <= 0) frequency = 22050;
    auto frames = static_cast<std::uint32_t>(seconds > 0 ? seconds * static_cast<float>(frequency) : 0.0f);
    std::uint32_t dataSize = frames * 2;  // mono, 16-bit
    auto rate = static_cast<std::uint32_t>(frequency);
    std::array<std::uint8_t, 44> header{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                        16,  0,   0,   0,   1, 0, 1, 0, 0,   0,   0,   0,   0,   0,   0,   0,
                                        2,   0,   16,  0,   'd', 'a', 't', 'a', 0, 0, 0, 0};
    auto put32 = [&header](std::size_t at, std::uint32_t v) {
        for (std::size_t i = 0; i < 4; ++i) header[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    // The RIFF size leaves out the first 8 bytes of the file: the 36 header bytes after them plus
    // the data.
    put32(4, 36 + dataSize);
    put32(24, rate);
    put32(28, rate * 2);
    put32(40, dataSize);
    std::vector<std::uint8_t> bytes(header.begin(), header.end());
    // Zero is the silent level of signed 16-bit samples.
    bytes.resize(header.size() + dataSize, 0);
    return FromBytes(std::move(bytes), std::move(name));
}

}  // namespace engine
