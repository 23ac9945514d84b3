// Image files: a texture knows its size from the file's header and decodes its pixels once, when they are
// first read, with the pixels an immediate decode gives; a file whose pixels will not decode shows clear.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/Fixture.h"

namespace engine {
namespace {

class TextureLoadTest : public Fixture {
protected:
    // A 5x3 picture: each pixel its own colour, the right column half transparent.
    static std::uint32_t Colour(int x, int y) {
        // Packs the pixel as ARGB, 8 bits each, matching the surface format in WritePng. The
        // factors keep every channel within a byte: x * 50 is at most 200 and y * 90 at most 180.
        // Pixel (3, 2) is 0xFF96B420.
        const std::uint32_t alpha = x == 4 ? 0x80u : 0xFFu;
        return (alpha << 24) | (static_cast<std::uint32_t>(x * 50) << 16) | (static_cast<std::uint32_t>(y * 90) << 8) |
               0x20u;
    }
    std::filesystem::path WritePng(const std::string& name) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ARGB8888);
        // The pitch is in bytes and may include padding, so a row starts y * pitch / 4 pixels in,
        // not y * 5.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                static_cast<std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] = Colour(x, y);
        std::filesystem::path file = dataDir / name;
        // IMG_SavePNG returns 0 on success.
        EXPECT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0);
        SDL_FreeSurface(surface);
        return file;
    }
    static std::vector<std::uint8_t> Read(const std::filesystem::path& file) {
        // Binary mode keeps the bytes as they are; text mode would change line endings on Windows.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::filesystem::path file = dataDir / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before its path is returned.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    // What decoding the file at once gives, for comparison.
    static std::shared_ptr<Texture> DecodedNow(const std::filesystem::path& file) {
        const std::vector<std::uint8_t> bytes = Read(file);
        return Texture::Decode(bytes.data(), bytes.size());
    }
    static void ExpectSamePixels(const Texture& a, const Texture& b) {
        // A failed size check leaves this helper before the loops, which would otherwise read b
        // outside its bounds; the calling test goes on.
        ASSERT_EQ(a.Width(), b.Width());
        ASSERT_EQ(a.Height(), b.Height());
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                EXPECT_EQ(a.StraightPixel(x, y), b.StraightPixel(x, y)) << x << "," << y;
    }
};

TEST_F(TextureLoadTest, PngAndJpegFilesGiveTheirSizeFromTheHeaderAndDecodeOnFirstRead) {
    const std::filesystem::path png = WritePng("picture.png");
    // A JPEG with an application segment before its frame, as cameras and editors write them.
    std::vector<std::uint8_t> jpeg = DecodedNow(png)->EncodeJpeg(95);
    // Makes sure that the insertion point two bytes in exists.
    ASSERT_GT(jpeg.size(), 4u);
    // FF E1 marks an application segment. Its length, 00 08, counts its own two bytes and the six
    // that follow, so a reader of the header must skip exactly that much to reach the frame with
    // the size.
    const std::vector<std::uint8_t> comment{0xFF, 0xE1, 0x00, 0x08, 'n', 'o', 't', 'e', 's', 0};
    // The segment goes straight after the two-byte start marker FF D8, which has to stay first.
    jpeg.insert(jpeg.begin() + 2, comment.begin(), comment.end());
    const std::filesystem::path jpg = Write("picture.jpg", jpeg);

    for (const std::filesystem::path& file : {png, jpg}) {
        SCOPED_TRACE(file.filename().string());
        // The counter is shared by all textures, so the test compares with a starting value
        // instead of expecting 0 and 1.
        const std::uint64_t decodes = Texture::DecodeCount();
        auto texture = Texture::Load(file.string());
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Width(), 5);
        EXPECT_EQ(texture->Height(), 3);
        // Checked after the size was read: asking for width and height must not bring in the
        // pixels.
        EXPECT_FALSE(texture->PixelsLoaded());
        EXPECT_EQ(Texture::DecodeCount(), decodes);

        auto expected = DecodedNow(file);
        ASSERT_TRUE(expected);
        ExpectSamePixels(*texture, *expected);
        EXPECT_TRUE(texture->PixelsLoaded());
        // The comparison above has already read every pixel; these two further requests must find
        // the pixels loaded.
        texture->Pixels();
        texture->LoadPixels();
        // DecodedNow also ran after the starting value was taken, so an immediate Texture::Decode
        // is not part of this count; only the one deferred decode is.
        EXPECT_EQ(Texture::DecodeCount(), decodes + 1) << "the pixels are decoded once";
    }
    // Compared on the PNG alone, because JPEG is lossy and would not give back the exact colours.
    EXPECT_EQ(DecodedNow(png)->StraightPixel(3, 2), Colour(3, 2));  // the pictures are what was written
}

TEST_F(TextureLoadTest, ASpriteLoadedByPathDecodesNothingUntilItsPixelsAreRead) {
    // copy_file does not create directories, so the folder must be there first.
    std::filesystem::create_directories(dataDir / "assets/Sprites");
    std::filesystem::copy_file(WritePng("picture.png"), dataDir / "assets/Sprites/Picture.png");
    Resources::SetRoot(dataDir / "assets");
    const std::uint64_t decodes = Texture::DecodeCount();
    // The path is relative to the resource root and has no extension, though the file is
    // Picture.png.
    auto sprite = Sprite::Load("Sprites/Picture");
    ASSERT_TRUE(sprite);
    // The sprite covers the whole picture, and its rectangle is known from the header alone.
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 5, 3));
    EXPECT_EQ(Texture::DecodeCount(), decodes);
    EXPECT_EQ(sprite->texture()->StraightPixel(1, 2), Colour(1, 2));
    EXPECT_EQ(Texture::DecodeCount(), decodes + 1);
}

TEST_F(TextureLoadTest, AnImageDrawnWhollyOutsideTheTargetOrItsClipIsNotDecoded) {
    const std::filesystem::path png = WritePng("picture.png");
    struct Case {
        const char* name;
        Vector2 at;       // the 50x30 picture's lower left corner, screen pixels, y up
        float degrees;    // turned about that corner
        bool clipped;     // drawn under a clip of the target's left half
        bool decoded;
    };
    // The target is 100 by 80. At x = -60 the 50-wide picture ends at -10, and at x = 100 it
    // begins just past the last column, while 99 leaves one column inside. Turned by -60 degrees
    // about (-1, 10), its upper left corner lands near (25, 25), inside the target. The clip ends
    // at x = 50: a picture from 60 misses it, one from 40 overlaps it by 10.
    const Case cases[] = {
        {"left of the target", {-60, 20}, 0, false, false},
        {"right of it", {100, 20}, 0, false, false},
        {"above it", {10, 100}, 0, false, false},
        {"one pixel inside its right edge", {99, 20}, 0, false, true},
        {"turned into it from outside its left edge", {-1, 10}, -60, false, true},
        {"in the target, outside the clip", {60, 20}, 0, true, false},
        {"across the clip's edge", {40, 20}, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded anew for each case, since a texture that has been decoded stays decoded and would
        // spoil the next result.
        auto texture = Texture::Load(png.string());
        ASSERT_TRUE(texture);
        // A new target each time also means that a pushed clip does not carry over to the next
        // case.
        RenderTarget target(100, 80);
        if (c.clipped) target.PushClip(Rect(0, 0, 50, 80));
        target.DrawTexture(Matrix2D::TRS(c.at, c.degrees, {1, 1}), Rect(0, 0, 50, 30), *texture,
                           Rect(0, 0, 5, 3), Color(1, 1, 1, 1));
        EXPECT_EQ(texture->PixelsLoaded(), c.decoded);
    }
}

TEST_F(TextureLoadTest, PixelsFirstReadOnSeveralThreadsAtOnceAreDecodedOnce) {
    auto texture = Texture::Load(WritePng("picture.png").string());
    ASSERT_TRUE(texture);
    const std::uint64_t decodes = Texture::DecodeCount();
    // Sized before the threads start and not resized after, so each thread can write its own
    // element without a lock.
    std::vector<std::uint32_t> seen(4);
    std::vector<std::thread> readers;
    for (std::size_t i = 0; i < seen.size(); ++i)
        readers.emplace_back([&, i] { seen[i] = texture->StraightPixel(2, 1); });
    // All threads must have finished before the count and the results are read.
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(Texture::DecodeCount(), decodes + 1);
    for (std::uint32_t pixel : seen) EXPECT_EQ(pixel, Colour(2, 1));
}

TEST_F(TextureLoadTest, AFileWhosePixelsWillNotDecodeShowsClearAtItsSizeAndWarnsOnce) {
    std::vector<std::uint8_t> bytes = Read(WritePng("picture.png"));
    // The PNG signature takes 8 bytes and the header chunk 25, so the size survives in the first
    // 33 and only 7 bytes of what follows remain.
    bytes.resize(40);  // the header and the start of the image data
    auto texture = Texture::Load(Write("cut.png", bytes).string());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 5);
    EXPECT_EQ(texture->Height(), 3);
    // Loading alone gives no warning, because the damage is noticed only when the pixels are
    // decoded.
    EXPECT_EQ(console.Count(LogType::Warning, "cut.png"), 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(texture->StraightPixel(x, y), 0u);
    // Fifteen reads give one warning, and it names the file.
    EXPECT_EQ(console.Count(LogType::Warning, "cut.png"), 1);
    // Without decoded pixels there is nothing to encode, and the result is empty instead of a
    // picture of clear pixels.
    EXPECT_TRUE(texture->EncodeJpeg().empty());
}

TEST_F(TextureLoadTest, FilesThatAreNoImageOrAnnounceNoSizeAreNoTexture) {
    std::vector<std::uint8_t> zeroWide = Read(WritePng("picture.png"));
    // In a PNG the width is the four bytes from offset 16, after the signature and the header
    // chunk's length and type.
    zeroWide[16] = zeroWide[17] = zeroWide[18] = zeroWide[19] = 0;
    const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e', ' ', 'a', 't',
                                         ' ', 'a', 'l', 'l', ',', ' ', 'n', 'o', '.', '.'};
    // Has the JPEG start and end markers and a four-byte application segment, but goes straight to
    // the scan marker FF DA. No frame header comes before it, so the file never states a size.
    const std::vector<std::uint8_t> jpegWithoutFrame{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xDA,
                                                      0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                      0x00, 0x00, 0x00, 0x00, 0xFF, 0xD9};
    // Load reports each of these, and the missing file below, by returning null rather than a
    // texture without a size.
    EXPECT_FALSE(Texture::Load(Write("zero.png", zeroWide).string()));
    EXPECT_FALSE(Texture::Load(Write("text.png", text).string()));
    EXPECT_FALSE(Texture::Load(Write("frameless.jpg", jpegWithoutFrame).string()));
    EXPECT_FALSE(Texture::Load((dataDir / "missing.png").string()));
}

}  // namespace
}  // namespace engine
