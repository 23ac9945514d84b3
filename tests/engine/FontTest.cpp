// The cache of rendered lines: a line drawn again is the same texture, and lines gone by are dropped by
// their pixels as well as by their count, so that counters shown once each do not pile up.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/testing/Fixture.h"

namespace engine {
namespace {

class FontTest : public Fixture {};

TEST_F(FontTest, LinesGoneByLeaveTheCacheOnceTheirPixelsAddUpWhileALineInUseStays) {
    auto face = Font::Get(Font::DefaultName, 160);
    if (!face) GTEST_SKIP() << "no default face on this machine";
    std::weak_ptr<Texture> gone = face->Render("1,000 coins");
    ASSERT_FALSE(gone.expired()) << "the cache holds a line it rendered";
    const std::shared_ptr<Texture> shown = face->Render("JACKPOT");
    ASSERT_TRUE(shown);

    // A tweened total: each value once, about 200 kB of pixels each, far fewer lines than the count bound.
    for (int value = 1'001; value < 1'201; ++value) {
        face->Render(std::to_string(value) + " coins");
        ASSERT_EQ(face->Render("JACKPOT"), shown) << "a line drawn every frame was rendered again";
    }
    EXPECT_TRUE(gone.expired()) << "a line not drawn for 200 values is still held";
}

}  // namespace
}  // namespace engine
