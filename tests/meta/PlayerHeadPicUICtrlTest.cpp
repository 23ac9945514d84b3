/*
 * Drives the picture chooser by simulated taps and follows a choice to three places: the code in
 * the player's record, the sprite handed to the opener and the message sent to listeners. The
 * fixture keeps a registered listener and the received sprites, so a test can check how often each
 * was told. A listed picture is stored as a two-digit code, a photo as "1" followed by the name of
 * its cached file.
 */
#include "meta/PlayerHeadPicUICtrl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ProjectMessage.h"
#include "framework/Util.h"
#include "framework/ui/UIType.h"
#include "meta/PopupFixture.h"
#include "player/PlayerData.h"

namespace {

// Counts message 2.
class HeadPicProbe : public engine::Component {
public:
    int changes = 0;
    void OnChange(int, const std::any&) { ++changes; }
    static void DeclareHandlers(engine::HandlerList<HeadPicProbe>& list) {
        list.Public("OnChange", &HeadPicProbe::OnChange,
                    ClientServerLib::InnerMsgHanderAttribute(ProjectMessage::PlayerHeadPicChange));
    }
};

class PlayerHeadPicUICtrlTest : public PopupFixture {
protected:
    PlayerHeadPicUICtrlTest() {
        // The bridge's state is static and outlives a test, so it is reset both before and after
        // each one.
        engine::NativeBridge::Reset();
        probe = &engine::GameObject::Create("HeadPicProbe").AddComponent<HeadPicProbe>();
        MessageManger::instance()->AddEvent(probe);
    }
    ~PlayerHeadPicUICtrlTest() override { engine::NativeBridge::Reset(); }

    void Open(const std::string& code) {
        // The code goes into the record first, so that the window finds it when it opens and can
        // mark the matching picture.
        PlayerData::w().HeadPic = code;
        PlayerHeadPicUICtrl::SelectHeadPic(
            [this](std::shared_ptr<const engine::Sprite> sprite) { chosen.push_back(std::move(sprite)); });
        Advance(0.5);  // the list shows 0.4 s after the start
    }
    // The items share one name: tapped by where they are.
    void TapItem(int index) {
        // The index counts from zero while the picture codes count from one: index 6 is the
        // seventh item, code "07".
        const engine::Vector3 at = Part("PlayerHeadPicUICtrl/Content/HeadPicList/Viewport/Content")
                                       ->GetChild(index)
                                       ->transform()
                                       .position();
        TapPoint({at.x, at.y});
    }
    // Returns one-based picture numbers, so they compare directly with the codes. It needs the
    // window to be present, because the list is used without a null check; an item without a
    // SelectBox is passed over.
    static std::vector<int> Marked() {
        std::vector<int> marked;
        engine::GameObject* list = Part("PlayerHeadPicUICtrl/Content/HeadPicList/Viewport/Content");
        for (int i = 0; i < list->childCount(); ++i)
            if (engine::Transform* box = list->GetChild(i)->transform().Find("SelectBox");
                box && box->gameObject().activeSelf())
                marked.push_back(i + 1);
        return marked;
    }

    HeadPicProbe* probe = nullptr;
    std::vector<std::shared_ptr<const engine::Sprite>> chosen;
};

}  // namespace

TEST_F(PlayerHeadPicUICtrlTest, ListsTheTwelvePicturesMarkingTheOneInUse) {
    // "05" marks item 5. The second code names a photo, which is none of the twelve, so the
    // expected list of marks is empty.
    for (auto [code, marked] :
         {std::pair{"05", std::vector<int>{5}}, std::pair{"1ab12cd.jpg", std::vector<int>{}}}) {
        SCOPED_TRACE(code);
        Open(code);
        EXPECT_EQ(Part("PlayerHeadPicUICtrl/Content/HeadPicList/Viewport/Content")->childCount(), 12);
        EXPECT_EQ(Marked(), marked);
        if (marked.size() == 1) {
            Shot("PlayerHeadPicUICtrl");
        }
        UIManager::instance()->Close(UIType::PlayerHeadPicUI);
    }
    EXPECT_EQ(MissingParts(), 0) << console.Text();
}

TEST_F(PlayerHeadPicUICtrlTest, TappingAPictureStoresItsCodeTellsTheOpenerAndAnnouncesItOnce) {
    Open("05");
    TapItem(6);
    TapItem(2);  // a second tap during the close
    EXPECT_EQ(PlayerData::r().HeadPic, "07");
    EXPECT_EQ(chosen.size(), 1u);
    // Read before time moves on, while the closing window still has its list. The mark has moved
    // from 5 to 7; had the second tap counted, it would be on 3.
    EXPECT_EQ(Marked(), std::vector<int>{7});
    Advance(0.35);
    EXPECT_FALSE(IsOpen(UIType::PlayerHeadPicUI));
    EXPECT_EQ(probe->changes, 1);
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(PlayerHeadPicUICtrlTest, APhotoFromTheBridgeIsCachedUnderItsDigestAndBecomesThePicture) {
    const auto png = std::filesystem::path(BINGO_ASSETS_DIR) / "Sprite/UIKit/Coin.png";
    std::filesystem::create_directories(engine::NativeBridge::PhotoFolder());
    Open("03");
    ASSERT_TRUE(TapPart("PlayerHeadPicUICtrl/Content/UpLoad"));  // no photo in the folder: a cancel
    Advance(0.5);
    EXPECT_TRUE(IsOpen(UIType::PlayerHeadPicUI));
    EXPECT_EQ(PlayerData::r().HeadPic, "03");
    EXPECT_EQ(probe->changes, 0);

    // The file arrives only after the cancelled attempt, so the second tap also shows that a
    // cancel leaves the same window usable.
    std::filesystem::copy_file(png, std::filesystem::path(engine::NativeBridge::PhotoFolder()) / "me.png");
    ASSERT_TRUE(TapPart("PlayerHeadPicUICtrl/Content/UpLoad"));
    Advance(0.5);
    // The photo is re-encoded as JPEG and cached under the digest of those bytes.
    const std::string& code = PlayerData::r().HeadPic;
    // This must hold before the name is cut out: substr(1) throws on an empty code.
    ASSERT_EQ(code.substr(0, 1), "1");
    const std::string name = code.substr(1);
    // Binary mode keeps the bytes exactly as stored; a newline translation would change the digest
    // computed below.
    std::ifstream in(ProjectCommonFunction::headPicLocalCacheDir() + name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    EXPECT_EQ(name, Util::MD5Bytes(bytes) + ".jpg");
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_NE(chosen[0], nullptr);
    EXPECT_FALSE(IsOpen(UIType::PlayerHeadPicUI));
    EXPECT_EQ(probe->changes, 1);
}
