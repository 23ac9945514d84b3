#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/Prefs.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/AppConst.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/Util.h"
#include "framework/ui/TipUIManagerCtrl.h"
#include "ui/UiKitFixture.h"

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> SamplePng() { return ReadFile(std::filesystem::path(BINGO_ASSETS_DIR) / "Sprite/UIKit/Coin.png"); }

// A resource server on 127.0.0.1: "/downloadpic/<name>" serves what the test put there, "/uploadpic" answers
// uploadReply. Counts the requests it was asked.
class PictureServer {
public:
    PictureServer() {
        server.Get(R"(/downloadpic/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard guard(lock);
            ++requests;
            auto found = pictures.find(request.matches[1]);
            if (found == pictures.end()) {
                response.status = 404;
                return;
            }
            response.set_content(found->second, "image/png");
        });
        server.Post("/uploadpic", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard guard(lock);
            ++requests;
            response.set_content(uploadReply, "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() before the accept loop runs would leave the loop running for ever: wait for it.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        savedIp = AppConst::ResServerIp;
        savedPort = AppConst::ResServerPort;
        AppConst::ResServerIp = "127.0.0.1";
        AppConst::ResServerPort = port;
    }
    ~PictureServer() {
        server.stop();
        thread.join();
        AppConst::ResServerIp = savedIp;
        AppConst::ResServerPort = savedPort;
    }
    void Put(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::lock_guard guard(lock);
        pictures[name] = std::string(bytes.begin(), bytes.end());
    }
    int Requests() {
        std::lock_guard guard(lock);
        return requests;
    }
    void SetUploadReply(std::string reply) {
        std::lock_guard guard(lock);
        uploadReply = std::move(reply);
    }

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex lock;
    std::map<std::string, std::string> pictures;
    std::string uploadReply;
    int requests = 0;
    std::string savedIp;
    std::int32_t savedPort = 0;
};

const std::string Hex32 = "0123456789abcdef0123456789abcdef";

class ThreadedHeadPictures : public UiKitFixture {
protected:
    ThreadedHeadPictures() {
        // Built-in pictures belong to the lobby's assets: a marker sprite per number stands in.
        ProjectCommonFunction::loadBuiltInHeadPic = [this](int number) {
            auto& sprite = builtIns[number];
            std::uint32_t pixel = 0xffffffff;
            if (!sprite) sprite = engine::Sprite::Create(engine::Texture::FromPixels(1, 1, &pixel), "builtin" + std::to_string(number));
            return sprite;
        };
        ProjectCommonFunction::ownHeadPicCode = [] { return std::string("07"); };
    }
    ~ThreadedHeadPictures() override {
        ProjectCommonFunction::loadBuiltInHeadPic = nullptr;
        ProjectCommonFunction::ownHeadPicCode = nullptr;
        ProjectCommonFunction::takePhoto = nullptr;
    }

    struct Result {
        int calls = 0;
        std::shared_ptr<const engine::Sprite> sprite;
    };
    Result Load(const std::string& code, bool waitForNetwork = false) {
        auto result = std::make_shared<Result>();
        ProjectCommonFunction::LoadHeadPic(
            [result](std::shared_ptr<const engine::Sprite> sprite) {
                ++result->calls;
                result->sprite = std::move(sprite);
            },
            code);
        // Until the download has completed, whether or not it calls back; the frames after deliver its reply.
        if (waitForNetwork) {
            EXPECT_TRUE(PumpUntil([] { return engine::WebRequest::InFlight() == 0; }));
        }
        Step(2);
        return *result;
    }
    std::string NameOf(const std::shared_ptr<const engine::Sprite>& sprite) { return sprite ? sprite->name() : "<none>"; }

    std::map<int, std::shared_ptr<engine::Sprite>> builtIns;
    PictureServer server;
};

}  // namespace

TEST_F(ThreadedHeadPictures, BuiltInCodesLoadThePictureAndBadCodesTheDefault) {
    struct Case {
        std::string code;
        std::string shown;
    };
    const Case cases[] = {
        {"05", "builtin5"},     {"", "builtin7"},  // empty: the player's own
        {"1", "builtin1"},      {"2x", "builtin1"}, {"0", "builtin1"}, {"099", "builtin1"},
        {"1../../prefs.json", "builtin1"},          {"1../" + Hex32.substr(3) + ".jpg", "builtin1"},
        {"1" + Hex32 + ".jpg/../x", "builtin1"},    {"1" + Hex32 + ".JPG", "builtin1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Result result = Load(c.code);
        EXPECT_EQ(result.calls, 1);
        EXPECT_EQ(NameOf(result.sprite), c.shown);
    }
    // None of them reached the server, the cache folder or a preference key.
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_FALSE(std::filesystem::exists(ProjectCommonFunction::headPicLocalCacheDir()));
    EXPECT_FALSE(engine::Prefs::HasKey("../../prefs.json"));
}

TEST_F(ThreadedHeadPictures, ACustomPictureIsDownloadedOnceAndThenReadFromTheCache) {
    std::string name = Hex32 + ".jpg";
    server.Put(name, SamplePng());
    Result first = Load("1" + name, true);
    ASSERT_EQ(first.calls, 1);
    ASSERT_TRUE(first.sprite);
    EXPECT_EQ(first.sprite->rect().width, 64);
    EXPECT_EQ(first.sprite->pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_TRUE(std::filesystem::exists(ProjectCommonFunction::headPicLocalCacheDir() + name));
    EXPECT_GT(ProjectCommonFunction::GetFileLastAccessTime(name).Ticks(), engine::DateTime::MinValue.Ticks());

    Result second = Load("1" + name);
    EXPECT_EQ(second.calls, 1);  // from the cache, at once
    EXPECT_TRUE(second.sprite);
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(ThreadedHeadPictures, AFailedDownloadCallsNothingAndABadImageGivesTheDefault) {
    Result missing = Load("1" + Hex32 + ".jpg", true);
    EXPECT_EQ(missing.calls, 0);

    std::string name = "ffffffffffffffffffffffffffffffff.jpg";
    server.Put(name, {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    Result bad = Load("1" + name, true);
    // GetImage refuses a body that is no PNG or JPEG: the request fails and nothing is called.
    EXPECT_EQ(bad.calls, 0);
    EXPECT_FALSE(std::filesystem::exists(ProjectCommonFunction::headPicLocalCacheDir() + name));
}

TEST(HeadPictureImage, RefusesImagesOverTheCap) {
    std::vector<std::uint8_t> png = SamplePng();
    ASSERT_EQ(ProjectCommonFunction::ImageSize(png), (std::pair{64, 64}));
    std::vector<std::uint8_t> huge = png;
    huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x00, huge[19] = 0x00;  // claims 65536 pixels wide
    EXPECT_EQ(ProjectCommonFunction::DecodeHeadPic(huge), nullptr);
    std::vector<std::uint8_t> jpegHeader = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00,
                                            0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01, 0x40, 0x00, 0xF0};
    EXPECT_EQ(ProjectCommonFunction::ImageSize(jpegHeader), (std::pair{240, 320}));
    EXPECT_EQ(ProjectCommonFunction::ImageSize({1, 2, 3}), std::nullopt);
}

TEST_F(ThreadedHeadPictures, ATakenPhotoBecomesACachedCustomCode) {
    ProjectCommonFunction::takePhoto = [](int type, std::string file, std::function<void(bool)> done) {
        EXPECT_EQ(type, 2);
        std::vector<std::uint8_t> png = SamplePng();
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        done(true);
    };
    std::string code;
    ProjectCommonFunction::LocalCoustomHeadPic([&](bool ok, std::string c) {
        EXPECT_TRUE(ok);
        code = std::move(c);
    });
    ASSERT_EQ(code.size(), 1 + 32 + 4);
    // The photo (a PNG here) is kept as JPEG and named after the MD5 of those JPEG bytes.
    const std::string file = ProjectCommonFunction::headPicLocalCacheDir() + code.substr(1);
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> kept{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
    ASSERT_GE(kept.size(), 4u);
    EXPECT_EQ(kept[0], 0xFF);
    EXPECT_EQ(kept[1], 0xD8) << "a JPEG file";
    EXPECT_EQ(code, "1" + Util::MD5Bytes(kept) + ".jpg");
    EXPECT_NE(code, "1" + Util::MD5Bytes(SamplePng()) + ".jpg");
    auto decoded = ProjectCommonFunction::DecodeHeadPic(kept);
    ASSERT_TRUE(decoded);
    const auto original = ProjectCommonFunction::DecodeHeadPic(SamplePng());
    EXPECT_EQ(decoded->texture()->Width(), original->texture()->Width());
    EXPECT_EQ(decoded->texture()->Height(), original->texture()->Height());
}

TEST_F(ThreadedHeadPictures, AnUploadTakesOnlyADigestNameFromTheServer) {
    ProjectCommonFunction::takePhoto = [](int, std::string file, std::function<void(bool)> done) {
        std::vector<std::uint8_t> png = SamplePng();
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        done(true);
    };
    struct Case {
        std::string reply;
        bool ok;
    };
    for (const Case& c : {Case{Hex32 + "\n", true}, Case{"../../escape", false}}) {
        SCOPED_TRACE(c.reply);
        server.SetUploadReply(c.reply);
        auto answer = std::make_shared<std::pair<int, std::string>>(-1, "");
        ProjectCommonFunction::CoustomHeadPic([answer](bool ok, std::string code) { *answer = {ok ? 1 : 0, code}; });
        PumpUntil([answer] { return answer->first >= 0; });
        ASSERT_EQ(answer->first, c.ok ? 1 : 0);
        EXPECT_EQ(answer->second, c.ok ? "1" + Hex32 + ".jpg" : "");
        EXPECT_EQ(TipUIManagerCtrl::instance()->IsDialogOpen(), !c.ok);
    }
    EXPECT_FALSE(std::filesystem::exists(ProjectCommonFunction::headPicLocalCacheDir() + "../../escape.jpg"));
}
