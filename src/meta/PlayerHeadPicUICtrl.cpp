/*
 * Lets the player pick a built-in head picture or upload a photo. Awake builds the list and hides
 * it, Start marks the picture in use and shows the list a little later. A tap and a delivered
 * photo both end in Choose, which stores the code, loads the sprite for the opener and closes. The
 * closing guard is shared with CloseUI, so one picker ends once, by a choice or by a plain close.
 */
#include "meta/PlayerHeadPicUICtrl.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/MessageManger.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ProjectExtent.h"
#include "framework/ProjectMessage.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AttachDataExtention.h"
#include "framework/ui/EngineExtention.h"
#include "framework/ui/JianBianInterCtrl.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "player/PlayerData.h"
#include "player/PlayerGlobalData.h"

namespace {

constexpr float ScaleTime = 0.3f;
// Longer than ScaleTime, so the list appears after the window has grown to full size.
constexpr float ListDelay = 0.4f;  // seconds after Start before the list shows
constexpr std::string_view BoundKey = "headPicBound";

}  // namespace

void PlayerHeadPicUICtrl::SelectHeadPic(SpriteCallback callback) {
    PopupView::Open<PlayerHeadPicUICtrl>(UIType::PlayerHeadPicUI,
                                         [callback = std::move(callback)](PlayerHeadPicUICtrl& picker) {
                                             picker._onSelectHeadPic = callback;
                                         });
}

// The first character is a kind mark and the rest is the picture number: "07" gives 7. An empty
// code, one starting with '1', a lone "0" or trailing text as in "07x" gives -1, which matches no
// item because numbers start at 1.
int PlayerHeadPicUICtrl::GetNowUseIndex() {
    const std::string& code = PlayerData::r().HeadPic;
    if (code.empty() || code[0] == '1') return -1;
    int number = -1;
    const char* end = code.data() + code.size();
    auto [rest, error] = std::from_chars(code.data() + 1, end, number);
    return error == std::errc() && rest == end ? number : -1;
}

void PlayerHeadPicUICtrl::Awake() {
    engine::GameObject& self = gameObject();
    _content = PopupView::FindRef(self, "Content");
    _headPicList = PopupView::FindRef(self, "Content/HeadPicList/Viewport/Content");
    if (auto* list = _headPicList.Get()) _headPicItem = PopupView::FindRef(*list, "SelectItem");
    PopupView::Bind(*this, "Content/UpLoad", [this] { OnClickUpLoadButton(); });
    PopupView::Bind(*this, "Content/CloseButton", [this] { CloseUI(); });
    JianBianInterCtrl::JianBianByScale(_content.Get(), {0, 0, 0}, {1, 1, 1}, ScaleTime);
    if (auto* list = _headPicList.Get()) list->SetActive(false);
    InitUI();
}

void PlayerHeadPicUICtrl::Start() {
    _nowUseIndex = GetNowUseIndex();
    SchudleManger::instance()->Schudle(SchudleManger::Action(this, &PlayerHeadPicUICtrl::ShowList),
                                       ListDelay);
    // The second pass marks the picture now known to be in use; the copies and listeners made in
    // Awake are kept, not added again.
    InitUI();
}

void PlayerHeadPicUICtrl::ShowList() {
    if (auto* list = _headPicList.Get()) {
        list->SetActive(true);
        // Puts the list content back at its origin each time it is shown.
        list->transform().localPosition = engine::Vector3(0, 0, 0);
    }
}

// InitUI and UpdateItemSelect both reach an item's picture and select box through this view, so
// the child paths stand in one place.
std::shared_ptr<PlayerHeadPicUICtrlCtrl_Base::SelectItem_IC> PlayerHeadPicUICtrl::ItemOf(
    engine::Transform* item) {
    return ProjectExtent::GetItemCtrl<SelectItem_IC>(item, [item] {
        auto made = std::make_shared<SelectItem_IC>();
        made->self = engine::Ref<engine::Transform>(item);
        made->pic = PopupView::Find<engine::Image>(item->gameObject(), "Pic");
        made->selectBox = PopupView::FindRef(item->gameObject(), "SelectBox");
        return made;
    });
}

// The template is itself the first item, so the loop adds one copy fewer than there are pictures,
// and none on a repeated call.
void PlayerHeadPicUICtrl::InitUI() {
    engine::GameObject* list = _headPicList.Get();
    engine::GameObject* original = _headPicItem.Get();
    if (!list || !original) return;
    // Copies first, from the template as it came, before any item carries attached data.
    while (list->childCount() < PlayerGlobalData::localHeadpicCount)
        engine::Instantiate(*original, list)->SetActive(true);
    for (int i = 1; i <= PlayerGlobalData::localHeadpicCount; ++i) {
        // Numbers start at 1 and children at 0: picture 1 is child 0.
        engine::GameObject* item = list->GetChild(i - 1);
        auto view = ItemOf(&item->transform());
        PopupView::SetSprite(view->pic.Get(), PlayerGlobalData::LoadLocalHeadPic(std::to_string(i)));
        if (auto* box = view->selectBox.Get()) box->SetActive(_nowUseIndex == i);
        AttachDataExtention::AddData(item, NumberKey, i);
        // Each item is bound once, the template's own first item too, so a tap is handled once.
        if (!AttachDataExtention::GetData<bool>(item, BoundKey, false)) {
            AttachDataExtention::AddData(item, BoundKey, true);
            if (auto* button = item->GetComponent<engine::Button>()) {
                // The listener keeps a reference that follows the item's life; an item destroyed
                // meanwhile arrives as null and the tap is ignored.
                engine::Ref<engine::Transform> tapped(&item->transform());
                button->onClick.AddListener([this, tapped] { OnClickHeadPic(tapped.Get()); }, this);
            }
        }
    }
    UpdateItemSelect();
}

// Compares the number attached to each child, not its position. A child without a number reads as
// 0, which no picture has.
void PlayerHeadPicUICtrl::UpdateItemSelect() {
    EngineExtention::OprationChilds(_headPicList.Get(), [this](int, engine::GameObject* child) {
        auto view = ItemOf(&child->transform());
        if (auto* box = view->selectBox.Get())
            box->SetActive(AttachDataExtention::GetData<int>(child, NumberKey, 0) == _nowUseIndex);
    });
}

void PlayerHeadPicUICtrl::OnClickHeadPic(engine::Transform* item) {
    // Only tests the guard. Taking it here would make Choose return without storing anything.
    if (!item || closing.Taken()) return;
    _nowUseIndex = AttachDataExtention::GetData<int>(&item->gameObject(), NumberKey, -1);
    UpdateItemSelect();
    PopupView::Click();
    // Picture 7 is stored as "07", the form GetNowUseIndex reads back.
    Choose("0" + std::to_string(_nowUseIndex));
}

void PlayerHeadPicUICtrl::OnClickUpLoadButton() {
    if (closing.Taken()) return;
    PopupView::Click();
    // The photo may arrive after the picker is gone or already closing, so the answer goes through
    // a reference and tests the guard again.
    engine::Ref<PlayerHeadPicUICtrl> self(this);
    // A photo the bridge does not deliver answers nothing: the picker stays as it is.
    ProjectCommonFunction::LocalCoustomHeadPic([self](bool ok, std::string code) {
        auto* picker = self.Get();
        if (ok && picker && !picker->closing.Taken()) picker->Choose(std::move(code));
    });
}

void PlayerHeadPicUICtrl::Choose(std::string code) {
    if (!closing.Take()) return;
    PlayerData::w().HeadPic = code;
    // Copied out of the picker, since the sprite may finish loading after the window has closed.
    SpriteCallback onSelect = _onSelectHeadPic;
    ProjectCommonFunction::LoadHeadPic(
        [onSelect](std::shared_ptr<const engine::Sprite> sprite) {
            if (onSelect) onSelect(std::move(sprite));
        },
        code);
    PopupView::ScaleOutAndClose(*this, _content.Get(), UIType::PlayerHeadPicUI, ScaleTime);
    // Sent after HeadPic is written, so a receiver that reads the player data gets the new code.
    MessageManger::SendMessage(ProjectMessage::PlayerHeadPicChange);
}

// Closes without a choice: the stored code stays and the opener's callback is not called.
void PlayerHeadPicUICtrl::CloseUI() {
    if (!closing.Take()) return;
    PopupView::ScaleOutAndClose(*this, _content.Get(), UIType::PlayerHeadPicUI, ScaleTime);
}
