// What a round's screen loads when it starts: once it has, the round's frames, drawn as the game draws them,
// decode no asset (balls, flights, labels, overlays, voice and effects), and what it held goes when it
// closes. Headless, where nothing is drawn or heard, it decodes no image and reads no sound.

#include <gtest/gtest.h>

#include <memory>

#include "VdioRoundFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/Util.h"
#include "framework/ui/SoundManager.h"

namespace {

class RoundPreloadTest : public VdioRoundFixture {
protected:
    RoundPreloadTest() : target(64, 36) {}
    ~RoundPreloadTest() override { engine::Renderer::SetPresentTarget(nullptr); }

    // The screen opens in a process that presents its frames, as the game's window does.
    VdioBingoGameUICtrl* OpenDrawnRound(int room) {
        engine::Renderer::SetPresentTarget(&target);
        VdioBingoGameUICtrl* screen = OpenRound(4, room);
        engine::Renderer::SetPresentTarget(nullptr);
        return screen;
    }

    // Plays to game over with auto-daub, tapping away the bonus-pool tip as a player would. Every third frame
    // is drawn, small, unless headless: drawing is what loads an image's sprite, and nothing of a round shows
    // for less.
    void PlayToGameOver(bool drawn = true) {
        for (int frame = 0; frame < 20'000 && PlayerDataMannager::gameState() != GameState::GameOver;
             ++frame) {
            Step(1);
            if (drawn && frame % 3 == 0) engine::Renderer::DrawFrame(target);
            if (PlayerDataMannager::gameState() == GameState::Stop && Reading()) Reading()->OnClickStartNow();
        }
        ASSERT_EQ(PlayerDataMannager::gameState(), GameState::GameOver);
    }

    engine::RenderTarget target;
};

}  // namespace

TEST_F(RoundPreloadTest, NothingIsDecodedInARoundsFramesAndTheScreensSpritesGoWithIt) {
    PlayerDataMannager::vdioBingoIsAutoSelectNumber(1);
    // Classic, pirate (its own pieces), gift (its icons set by code).
    for (int room : {1, 2, 16}) {
        SCOPED_TRACE("room " + std::to_string(room));
        ASSERT_NE(OpenDrawnRound(room), nullptr);
        engine::Renderer::DrawFrame(target);
        std::weak_ptr<const engine::Sprite> ball = engine::Sprite::Load("Sprite/Game/Ball/Blue");
        ASSERT_FALSE(ball.expired()) << "the balls are loaded with the screen";
        EXPECT_TRUE(ball.lock()->texture()->PixelsLoaded()) << "a ball's pixels wait for its first frame";
        const std::uint64_t loads = engine::Resources::LoadCount(), decodes = engine::Texture::DecodeCount();
        EXPECT_GT(Screen()->Preloaded().SpriteCount(), 5u);

        PlayToGameOver();
        EXPECT_EQ(engine::Resources::LoadCount(), loads) << "an asset was loaded inside the round";
        EXPECT_EQ(engine::Texture::DecodeCount(), decodes) << "an image was decoded inside the round";

        UIManager::instance()->CloseAll();
        Step(2);
        Util::ClearMemory();
        EXPECT_TRUE(ball.expired()) << "the closed screen still holds its sprites";
    }
}

TEST_F(RoundPreloadTest, AHeadlessRoundDecodesNoImageAndReadsNoSound) {
    PlayerDataMannager::vdioBingoIsAutoSelectNumber(1);
    const std::uint64_t decodes = engine::Texture::DecodeCount();
    ASSERT_NE(OpenRound(4, 1), nullptr);
    EXPECT_EQ(Screen()->Preloaded().SpriteCount(), 0u);
    PlayToGameOver(false);
    EXPECT_EQ(engine::Texture::DecodeCount(), decodes);
    // The voice is timed from its headers; no device means no samples.
    auto voice = engine::AudioClip::LoadAsset(SoundManager::NumberPath(7));
    ASSERT_TRUE(voice);
    EXPECT_GT(voice->Length(), 0);
    EXPECT_FALSE(voice->BytesLoaded());
}
