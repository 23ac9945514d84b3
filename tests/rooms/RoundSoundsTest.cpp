// The clips the video-bingo round plays exist in the build's assets and are audible, not silence.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/SoundType.h"

namespace {

// The peak of a 16-bit PCM WAV file as a fraction of full scale; nullopt when it cannot be read as one.
std::optional<double> Peak(const std::filesystem::path& file) {
    // A file that cannot be opened yields no bytes, so a missing clip needs no check of its own:
    // it fails the size test below and gives nullopt.
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return std::nullopt;
    // The RIFF tag, the file size and the form type take 12 bytes; the chunks follow, each with a
    // 4-byte id, a 4-byte size and then its body.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // A size field that claims more than the file holds is cut to the bytes that were
            // read.
            const std::size_t end = std::min(bytes.size(), at + 8 + size);
            int peak = 0;
            // Both bytes of a sample must lie inside the chunk, so an odd last byte is ignored.
            for (std::size_t i = at + 8; i + 1 < end; i += 2) {
                std::int16_t sample = 0;
                std::memcpy(&sample, bytes.data() + i, 2);
                // Widened to int first, so that -32768 has a magnitude (32768, a peak of 1.0).
                peak = std::max(peak, std::abs(static_cast<int>(sample)));
            }
            return peak / 32768.0;
        }
        // Chunk bodies are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

const std::filesystem::path sounds = std::filesystem::path(BINGO_ASSETS_DIR) / "Sound";

// The limit of 0.05 is a sample magnitude of about 1638. The ASSERT leaves only this helper, so
// one missing clip does not keep the callers' loops from checking the rest.
void ExpectAudible(const std::filesystem::path& file) {
    SCOPED_TRACE(file.string());
    std::optional<double> peak = Peak(file);
    ASSERT_TRUE(peak.has_value()) << "missing or not a 16-bit WAV";
    EXPECT_GT(*peak, 0.05) << "silence";
}

}  // namespace

TEST(RoundSounds, EveryCalledNumberIsSpokenInBothVoices) {
    for (const char* voice : {"male", "female"})
        for (int n = 1; n <= 75; ++n) ExpectAudible(sounds / "Bingo2" / voice / (std::to_string(n) + ".wav"));
}

TEST(RoundSounds, TheRoundsVoicedCallsAndEffectsAreAudible) {
    for (const char* voice : {"male", "female"})
        for (const char* name : {"321go", "ready_go", "round_over", "bingo1", "bingo2", "bingo3", "bingo4"})
            ExpectAudible(sounds / "Bingo2" / voice / (std::string(name) + ".wav"));
    for (std::string_view name :
         {SoundType::daub_wrong, SoundType::rocket, SoundType::daub, SoundType::daub_coin, SoundType::daub_xp,
          SoundType::daub_chest, SoundType::daub_events, SoundType::add_time, SoundType::bonus_get,
          SoundType::close_menu, SoundType::click, SoundType::powerup_charge, SoundType::powerup_use,
          SoundType::background})
        ExpectAudible(sounds / "BingoTime" / "bingoSound" / (std::string(name) + ".wav"));
}
