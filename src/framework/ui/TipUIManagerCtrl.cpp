/*
 * Creates the shared tip overlay on first use and runs its features: dialog, wait spinners, cloud
 * transition, flying icons, rising label, hand and advertisement notice. Delayed work goes either
 * through After or through tween sequences, and it looks its objects up again when it runs,
 * because they may be gone by then. State that belongs to one dialog or spinner, such as
 * callbacks, the closing flag and the generation count, is kept as data attached to that object
 * under short string keys. When a feature ends with a callback, its object is hidden first, so the
 * callback is free to show it again.
 */
#include "framework/ui/TipUIManagerCtrl.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ResourceManager.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/AttachDataExtention.h"
#include "framework/ui/IconValueCtrl.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"

namespace {

// Keys of the data attached to the dialog and to the spinners. The dialog's callbacks use the
// button keys "cy", "cn" and "cc" next to these.
constexpr const char* DialogPartsKey = "ic";
constexpr const char* GenerationKey = "wti";
constexpr float DialogCloseTime = 0.5f;  // seconds from a press to the dialog's hide and callback
// Upper limit for one request, whatever count is asked for: a count of 20 still sends 7 copies.
constexpr int MaxFlyCopies = 7;
constexpr float FlySpawnInterval = 0.15f;
constexpr float FlyTime = 1.0f;

engine::Animation* AnimationOf(engine::GameObject* go) { return go ? go->GetComponent<engine::Animation>() : nullptr; }

}  // namespace

// Returns the live overlay or builds one. The reference comes back empty once the overlay is
// destroyed, so the next call makes a new one.
TipUIManagerCtrl* TipUIManagerCtrl::instance() {
    if (auto* live = _instance.Get()) return live;
    auto source = ResourceManager::instance()->LoadAsset<engine::Template>(UIType::GlobalTipUI);
    engine::Transform* root = UIManager::UIRoot();
    engine::GameObject* overlay = source ? engine::Instantiate(*source, root ? &root->gameObject() : nullptr) : nullptr;
    if (!overlay) {
        // Without its template the overlay still answers, with every feature doing nothing.
        overlay = &engine::GameObject::Create("TipManagerUI", root ? &root->gameObject() : nullptr);
    }
    overlay->SetActive(true);
    TipUIManagerCtrl* ctrl = overlay->GetComponent<TipUIManagerCtrl>();
    // A template may already carry the controller; a second one on the same object would keep its
    // own state.
    if (!ctrl) ctrl = &overlay->AddComponent<TipUIManagerCtrl>();
    _instance = engine::Ref<TipUIManagerCtrl>(ctrl);
    return ctrl;
}

// Common timer for closing the dialog, spinner time-outs and the end of the cloud.
void TipUIManagerCtrl::After(float seconds, Callback action) {
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(std::move(action), this), seconds);
}

// ---- dialog ----

void TipUIManagerCtrl::ShowErrorTip(std::string content, Callback clickYes, std::string title) {
    // Type selects the buttons: 0 shows yes and no, 1 yes alone, 2 yes, no and close. This call
    // takes the content before the title, while the shared method takes the title first.
    ShowErrorTimeByType(1, std::move(title), std::move(content), std::move(clickYes), {}, {});
}

void TipUIManagerCtrl::ShowAskWindow(std::string title, std::string content, Callback clickYes, Callback clickNo) {
    ShowErrorTimeByType(0, std::move(title), std::move(content), std::move(clickYes), std::move(clickNo), {});
}

void TipUIManagerCtrl::ShowCancelAskWindow(std::string title, std::string content, Callback clickYes, Callback clickNo,
                                           Callback clickClose) {
    ShowErrorTimeByType(2, std::move(title), std::move(content), std::move(clickYes), std::move(clickNo),
                        std::move(clickClose));
}

// Stays true through the closing animation, as the dialog is deactivated only when the delayed
// step of a press runs.
bool TipUIManagerCtrl::IsDialogOpen() const {
    engine::GameObject* dialog = _errorTip.Get();
    return dialog && dialog->activeSelf();
}

// Looks up the dialog's parts on first use and attaches the result to the dialog object, so the
// lookup and the button listeners are set up once per dialog. The attached shared pointer owns the
// parts; callers get a plain pointer and must not keep it beyond the dialog. It is null only when
// there is no dialog, while single parts may be empty.
TipUIManagerCtrl::ErrorTip_IC* TipUIManagerCtrl::DialogParts() {
    engine::GameObject* dialog = _errorTip.Get();
    if (!dialog) return nullptr;
    auto parts = AttachDataExtention::GetData<std::shared_ptr<ErrorTip_IC>>(dialog, DialogPartsKey);
    if (parts) return parts.get();
    parts = std::make_shared<ErrorTip_IC>();
    auto find = [dialog](const char* path) {
        engine::Transform* t = dialog->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    };
    // The second argument carries no value; its pointer type lets the compiler deduce which
    // component to fetch.
    auto component = [&find]<class T>(const char* path, T*) {
        engine::GameObject* go = find(path);
        return engine::Ref<T>(go ? go->GetComponent<T>() : nullptr);
    };
    parts->self = engine::Ref<engine::GameObject>(dialog);
    parts->content = engine::Ref<engine::GameObject>(find("Content"));
    parts->title = component("Content/Title", static_cast<engine::Text*>(nullptr));
    parts->tipInfo = component("Content/TipInfo", static_cast<engine::Text*>(nullptr));
    parts->yes = component("Content/Buttons/Yes", static_cast<engine::Button*>(nullptr));
    parts->no = component("Content/Buttons/No", static_cast<engine::Button*>(nullptr));
    parts->closeDisConnect = component("Content/CloseDisConnect", static_cast<engine::Button*>(nullptr));
    // Each button holds its own copy of its key, and the press uses that key to pick which stored
    // callback to run.
    auto bind = [this](engine::Button* button, std::string key) {
        if (button) button->onClick.AddListener([this, key] { OnClickErrorTipButton(key); }, this);
    };
    bind(parts->yes.Get(), "cy");
    bind(parts->no.Get(), "cn");
    bind(parts->closeDisConnect.Get(), "cc");
    AttachDataExtention::AddData(dialog, DialogPartsKey, parts);
    return parts.get();
}

// Common path of the three dialog calls. A request made while a dialog is open is ignored, and its
// callbacks are never stored.
void TipUIManagerCtrl::ShowErrorTimeByType(int type, std::string title, std::string content, Callback clickYes,
                                           Callback clickNo, Callback clickClose) {
    engine::GameObject* dialog = _errorTip.Get();
    if (!dialog || dialog->activeSelf()) return;  // one dialog at a time, closing ones included
    dialog->SetActive(true);
    dialog->SetAsLastSibling();
    ErrorTip_IC* parts = DialogParts();
    AnimationExtent::OrderPlay(AnimationOf(parts->content.Get()));
    // All three slots are written on every show, empty ones too, so a button can't run a callback
    // left from an earlier dialog. A button with an empty callback just closes the dialog.
    AttachDataExtention::AddData(dialog, "cy", std::move(clickYes));
    AttachDataExtention::AddData(dialog, "cn", std::move(clickNo));
    AttachDataExtention::AddData(dialog, "cc", std::move(clickClose));
    if (auto* info = parts->tipInfo.Get()) info->text = std::move(content);
    if (auto* heading = parts->title.Get()) heading->text = std::move(title);
    // The yes button is left as it is, since every type uses it.
    if (auto* no = parts->no.Get()) no->gameObject().SetActive(type == 0 || type == 2);
    if (auto* close = parts->closeDisConnect.Get()) close->gameObject().SetActive(type == 2);
}

// Starts the closing animation at once, then hides the dialog and runs the pressed button's
// callback after DialogCloseTime.
void TipUIManagerCtrl::OnClickErrorTipButton(const std::string& eventKey) {
    engine::GameObject* dialog = _errorTip.Get();
    if (!dialog || !AttachDataExtention::HasData(dialog, DialogPartsKey)) return;
    // A second press during the close would run a second callback: the first press decides.
    if (AttachDataExtention::GetData<bool>(dialog, "closing", false)) return;
    AttachDataExtention::AddData(dialog, "closing", true);
    ErrorTip_IC* parts = DialogParts();
    AnimationExtent::ReserverPlay(AnimationOf(parts->content.Get()));
    After(DialogCloseTime, [this, eventKey] {
        engine::GameObject* tip = _errorTip.Get();
        if (!tip) return;
        // Hidden and unmarked before the callback runs: a callback that opens the next dialog
        // would otherwise be refused, because the dialog would still count as open.
        tip->SetActive(false);
        AttachDataExtention::AddData(tip, "closing", false);
        // Held in a local, because a callback that opens another dialog overwrites the stored
        // slots while it is still running.
        auto callback = AttachDataExtention::GetData<Callback>(tip, eventKey);
        if (callback) callback();
    });
}

// ---- spinners ----

void TipUIManagerCtrl::ShowWait(bool isShow, std::string tipText, Callback outTimeCallback, float witeTime) {
    // The text goes by pointer so that a spinner without a label can pass null; an empty string
    // still counts as a text and clears the label.
    ShowSpinner(_waitTip.Get(), isShow, &tipText, std::move(outTimeCallback), witeTime);
}

void TipUIManagerCtrl::ShowLoading(bool isShow, Callback outTimeCallback, float witeTime) {
    ShowSpinner(_loading.Get(), isShow, nullptr, std::move(outTimeCallback), witeTime);
}

// Shows or hides a spinner, and a show also starts a time-out. The generation count links the two:
// the timer remembers the count at the show and acts only if it is unchanged. Shown at 4 and then
// hidden, the spinner moves to 5, so the old timer finds 5 instead of 4 and does nothing, even if
// the spinner is up again.
void TipUIManagerCtrl::ShowSpinner(engine::GameObject* spinner, bool isShow, const std::string* tipText,
                                   Callback outTimeCallback, float witeTime) {
    if (!spinner) return;
    spinner->SetActive(isShow);
    int generation = AttachDataExtention::GetData<int>(spinner, GenerationKey, 0);
    if (!isShow) {
        AttachDataExtention::AddData(spinner, GenerationKey, generation + 1);  // voids the pending time-outs
        return;
    }
    // Read only during this call; the delayed step below doesn't capture the pointer, whose string
    // ends with the caller.
    if (tipText) {
        engine::Transform* label = spinner->transform().Find("Text");
        if (auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr) text->text = *tipText;
    }
    engine::Ref<engine::GameObject> target(spinner);
    After(witeTime, [target, generation, outTimeCallback = std::move(outTimeCallback)] {
        engine::GameObject* s = target.Get();
        if (!s || AttachDataExtention::GetData<int>(s, GenerationKey, 0) != generation) return;
        // Hidden before the callback, so a callback that shows the spinner again isn't undone.
        s->SetActive(false);
        if (outTimeCallback) outTimeCallback();
    });
}

// ---- cloud ----

void TipUIManagerCtrl::ShowCloudEffect(bool olderPlay, bool finishIsHidden, Callback callback) {
    engine::GameObject* cloud = _cloudEffect.Get();
    if (!cloud) {
        if (callback) callback();  // callers go on after the cloud, with or without one
        return;
    }
    cloud->SetActive(true);
    cloud->SetAsLastSibling();
    engine::Animation* animation = AnimationOf(cloud);
    engine::AnimationState* state = animation ? animation->GetState(animation->clip) : nullptr;
    // Without an animation or a clip the length is 0, and the end step is scheduled with no wait
    // instead of being skipped.
    float length = state ? state->length() : 0;
    if (olderPlay) AnimationExtent::OrderPlay(animation);
    else AnimationExtent::ReserverPlay(animation);
    engine::Ref<engine::GameObject> target(cloud);
    // Runs after one clip length in either direction. The callback is called even if the cloud has
    // been destroyed meanwhile, since callers continue from it.
    After(length, [target, finishIsHidden, callback = std::move(callback)] {
        if (auto* c = target.Get(); c && finishIsHidden) c->SetActive(false);
        if (callback) callback();
    });
}

// ---- flying icons ----

void TipUIManagerCtrl::FlyAddObj(FlyObjType type, engine::Vector3 startPos, engine::Vector3 endPos, int count, Callback callback) {
    // No template is passed here; the core finds it by type among the children of the fly
    // templates.
    FlyAddObjCore(nullptr, type, startPos, endPos, count, {1, 1, 1}, std::move(callback));
}

void TipUIManagerCtrl::FlyAddObj(engine::GameObject* flyTemplate, engine::Vector3 startPos, engine::Vector3 endPos, int count,
                                 Callback callback) {
    FlyAddObjCore(flyTemplate, FlyObjType::None, startPos, endPos, count, {1, 1, 1}, std::move(callback));
}

void TipUIManagerCtrl::FlyAddObjHaveScale(engine::GameObject* flyTemplate, engine::Vector3 startPos, engine::Vector3 endPos,
                                          int count, engine::Vector3 endScale, Callback callback) {
    FlyAddObjCore(flyTemplate, FlyObjType::None, startPos, endPos, count, endScale, std::move(callback));
}

// Sends up to MaxFlyCopies copies one after another from start to end, scaling each on the way,
// and runs the callback once the last has had time to arrive.
void TipUIManagerCtrl::FlyAddObjCore(engine::GameObject* flyTemplate, FlyObjType type, engine::Vector3 startPos,
                                     engine::Vector3 endPos, int count, engine::Vector3 endScale, Callback callback) {
    // Indexed by the numeric value of FlyObjType, so the order here must follow the enum and the
    // names must match the template's children.
    static constexpr const char* names[] = {"", "Coin", "Diamon", "Power"};
    if (type != FlyObjType::None && _mulitpFlyObjs) {
        if (engine::Transform* named = _mulitpFlyObjs->transform().Find(names[static_cast<int>(type)]))
            flyTemplate = &named->gameObject();
    }
    // Reached with null when the type has no matching child; nothing flies then and the callback
    // isn't run.
    if (!flyTemplate) return;
    engine::Ref<engine::GameObject> source(flyTemplate);
    engine::Ref<TipUIManagerCtrl> self(this);
    // Runs once per copy, the later ones after a wait, so both the overlay and the template are
    // checked again each time.
    auto spawn = [self, source, startPos, endPos, endScale] {
        TipUIManagerCtrl* tips = self.Get();
        engine::GameObject* original = source.Get();
        if (!tips || !original) return;
        engine::GameObject* parent = tips->_tempObj ? tips->_tempObj.Get() : &tips->gameObject();
        engine::GameObject* copy = engine::Instantiate(*original, parent);
        if (!copy) return;
        // Placed once active: a position given to a hidden copy is lost when it shows (templates are hidden).
        copy->SetActive(true);
        copy->transform().SetPosition(startPos);
        engine::ScaleTo(copy->transform(), endScale, FlyTime);
        engine::Ref<engine::GameObject> flying(copy);
        // Move and scale take the same time, so a copy reaches its end scale as it arrives and is
        // then destroyed.
        engine::MoveTo(copy->transform(), endPos, FlyTime).OnComplete([flying] {
            if (auto* c = flying.Get()) engine::Destroy(c);
        });
    };
    engine::Sequence sequence;
    // With a count of 3, copies start at 0, 0.15 and 0.3 seconds and the last lands at 1.3. The
    // callback comes at 3 * 0.15 + 1 = 1.45 seconds, after every landing. A count of 0 or less
    // sends nothing and still calls back after 1 second.
    for (int i = 0; i < std::min(count, MaxFlyCopies); ++i) sequence.AppendCallback(spawn).AppendInterval(FlySpawnInterval);
    sequence.AppendInterval(FlyTime);
    if (callback) sequence.AppendCallback(std::move(callback));
    sequence.SetTarget(*this);
}

// ---- rising label ----

void TipUIManagerCtrl::ShowFlyIconText(engine::Vector3 pos, std::string spritePath, std::string text, float moveheight,
                                       engine::GameObject* labelTemplate) {
    // A template given by the caller takes precedence over the overlay's own. Each call makes a
    // separate label, so several can rise together.
    engine::GameObject* original = labelTemplate ? labelTemplate : _flyIconText.Get();
    if (!original) return;
    engine::GameObject* label = engine::Instantiate(*original, &gameObject());
    if (!label) return;
    label->transform().SetPosition(pos);
    label->SetActive(true);
    // An empty sprite path means a label of text alone, so the icon is switched off instead of
    // being given a sprite.
    IconValueCtrl::SetActiveIcon(label, !spritePath.empty());
    if (!spritePath.empty()) IconValueCtrl::SetIcon(label, spritePath);
    IconValueCtrl::SetValue(label, text);
    // Fading is optional: a label without a group rises at its own opacity. With one it fades in
    // over 0.3 seconds and starts to fade out at 1.2, ending at 1.5 together with the rise;
    // changing one of these times means changing the others.
    if (auto* group = label->GetComponent<engine::CanvasGroup>()) {
        group->alpha = 0;
        engine::FadeTo(*group, 1, 0.3f);
        engine::FadeTo(*group, 0, 0.3f).SetDelay(1.2f);
    }
    engine::Ref<engine::GameObject> rising(label);
    // The height is added to the local y, so it is measured in the overlay's own units and not in
    // world units.
    engine::LocalMoveYTo(label->transform(), label->transform().localPosition.y + moveheight, 1.5f)
        .SetEase(engine::Ease::OutCirc)
        .OnComplete([rising] {
            if (auto* l = rising.Get()) engine::Destroy(l);
        });
}

// ---- hand and advertisement notice ----

void TipUIManagerCtrl::ShowHandTip(engine::Vector3 pos) {
    engine::GameObject* hand = _handTip.Get();
    if (!hand) return;
    // Activated before it is placed, for the same reason as the flying copies. The hand then stays
    // until HiddenTip.
    hand->SetActive(true);
    hand->transform().SetPosition(pos);
}

void TipUIManagerCtrl::HiddenTip() {
    if (auto* hand = _handTip.Get()) hand->SetActive(false);
}

void TipUIManagerCtrl::ShowAdTip(Callback callback) {
    engine::GameObject* notice = _tipAdShow.Get();
    if (!notice) return;
    notice->SetActive(true);
    auto* group = notice->GetComponent<engine::CanvasGroup>();
    if (!group) return;
    group->alpha = 0;
    engine::Sequence sequence;
    // Fades in, dips to 0.8 and returns to full: 0.5 + 0.2 + 0.2 = 0.9 seconds in all.
    sequence.Append(engine::FadeTo(*group, 1, 0.5f)).Append(engine::FadeTo(*group, 0.8f, 0.2f)).Append(engine::FadeTo(*group, 1, 0.2f));
    // The hide is part of the callback step, so a notice shown without a callback stays up after
    // the fade.
    if (callback) {
        engine::Ref<engine::GameObject> target(notice);
        sequence.AppendCallback([target, callback = std::move(callback)] {
            // The notice may be gone by now; the callback runs either way.
            if (auto* n = target.Get()) n->SetActive(false);
            callback();
        });
    }
    sequence.SetTarget(*this);
}
