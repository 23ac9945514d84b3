/*
 * Shows the player's coins, gems, tools, level and head picture, and animates changes to them.
 * Amounts reach the counters in two ways: the Lerp methods write the player record and then count
 * the text up, while the Show methods and the message handlers only animate a change made
 * elsewhere. Both end in a callback that replaces the counted number with the final text and
 * floats a "+n" line. Icon flights run beside this and carry no amount. Parts are held as Refs and
 * looked up again after every wait, since the bar can close in the middle of an animation.
 */
#include "meta/TopBarCtrl.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/MessageManger.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ProjectMessage.h"
#include "framework/SchudleManger.h"
#include "framework/SingleInstanceManager.h"
#include "framework/Util.h"
#include "framework/ui/ColorAnimation.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/TextNumberLerp.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "meta/IChargeWindow.h"
#include "meta/PlayerHeadPicUICtrl.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"
#include "shared/HandlerAttribute.h"

// Sections: parts and buttons | display | crediting | flying icons | messages | buttons

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

std::string Grouped(std::int64_t value) {
    return PlayerGlobalData::GetMonoyString(value, ',', 3);
}

// Gives an empty Ref when the path or the component is missing, so a template may leave a part
// out; each user therefore has to test Get() before use.
template <class T>
engine::Ref<T> Part(Transform& under, const char* path) {
    Transform* t = under.Find(path);
    if (!t) return {};
    if constexpr (std::is_same_v<T, Transform>)
        return engine::Ref<Transform>(t);
    else if constexpr (std::is_same_v<T, GameObject>)
        return engine::Ref<GameObject>(&t->gameObject());
    else
        return engine::Ref<T>(t->gameObject().template GetComponent<T>());
}

// A change message's payload: the value before the change, as the sender posted it.
double PayloadNumber(const std::any& payload) {
    // any_cast matches the exact type and converts nothing, so each integer type needs its own
    // line; long long differs from std::int64_t where the latter is long. Any other payload, or an
    // empty one, counts as 0.
    if (auto* v = std::any_cast<std::int64_t>(&payload)) return static_cast<double>(*v);
    if (auto* v = std::any_cast<std::int32_t>(&payload)) return *v;
    if (auto* v = std::any_cast<long long>(&payload)) return static_cast<double>(*v);
    return 0;
}

}  // namespace

// ---- parts and buttons ----

TopBarCtrl* TopBarCtrl::instance() {
    return SingleInstanceManager::Instance()->GetInstance<TopBarCtrl>();
}

// FindObjs has to run before InitTopBarData, which writes through the Refs it fills.
void TopBarCtrl::Awake() {
    SingleInstanceManager::Instance()->AddInstance(this);
    FindObjs();
    InitUIEvent();
    InitTopBarData();
}

void TopBarCtrl::Start() {
    MessageManger::instance()->AddEvent(this);
    SetPlayerHeadImage();
}

void TopBarCtrl::OnDestroy() {
    // Existing can give null, so a bar destroyed when there is no message bus skips the removal.
    if (auto* bus = MessageManger::Existing()) bus->RemoveEvent(this);
    SingleInstanceManager::Instance()->DestroyInstance(this);
}

void TopBarCtrl::FindObjs() {
    Transform& bar = transform();
    coinText = Part<engine::Text>(bar, "Coin/Count");
    zhuanShiText = Part<engine::Text>(bar, "Diamond/Count");
    levelSlider = Part<engine::Slider>(bar, "PlayerLevel/Progress");
    m_PlayerLeveText = Part<engine::Text>(bar, "PlayerLevel/PlayerLevel");
    coinPos = Part<Transform>(bar, "Coin");
    xpPos = Part<Transform>(bar, "PlayerLevel");
    zhuanShiPos = Part<Transform>(bar, "Diamond");
    m_SetButton = Part<GameObject>(bar, "Set");
    m_HomeButton = Part<GameObject>(bar, "Home");
    m_DiamonIcon = Part<GameObject>(bar, "Diamond/Icon");
    m_CoinIcon = Part<GameObject>(bar, "Coin/Icon");
    m_CoinAddText = Part<engine::Text>(bar, "Coin/AddText");
    m_DiamonAddText = Part<engine::Text>(bar, "Diamond/AddText");
    m_Power = Part<Transform>(bar, "Power");
    m_PowerText = Part<engine::Text>(bar, "Power/Count");
    powerIcon = Part<GameObject>(bar, "Power/Icon");
    m_PowerAddText = Part<engine::Text>(bar, "Power/AddText");
    _headPic = Part<Transform>(bar, "PlayerHeadPic/HeadPic/Image");
}

void TopBarCtrl::InitUIEvent() {
    // Binds a button found by path to a member handler and passes over a path with no button. The
    // counters and their Add children share handlers, so pressing either opens the same tab.
    auto bind = [this](const char* path, void (TopBarCtrl::*handler)()) {
        if (auto button = Part<engine::Button>(transform(), path); auto* b = button.Get())
            b->onClick.AddListener([this, handler] { (this->*handler)(); }, this);
    };
    bind("Coin/Add", &TopBarCtrl::OnClickAddCoin);
    bind("Coin", &TopBarCtrl::OnClickAddCoin);
    bind("Diamond/Add", &TopBarCtrl::OnClickAddDiamon);
    bind("Diamond", &TopBarCtrl::OnClickAddDiamon);
    bind("Power/Add", &TopBarCtrl::OnClickBuyPower);
    bind("Power", &TopBarCtrl::OnClickBuyPower);
    bind("Buybutton", &TopBarCtrl::OnClickBuyButton);
    bind("Home", &TopBarCtrl::OnClickHome);
    bind("Set", &TopBarCtrl::OnClickSet);
    bind("PlayerHeadPic/HeadPic", &TopBarCtrl::OnClickPic);
}

// ---- display ----

Transform* TopBarCtrl::coinIcon() const {
    GameObject* icon = m_CoinIcon.Get();
    return icon ? &icon->transform() : nullptr;
}

Transform* TopBarCtrl::zhanshiIcon() const {
    GameObject* icon = m_DiamonIcon.Get();
    return icon ? &icon->transform() : nullptr;
}

void TopBarCtrl::topBarType(TopBarType type) {
    m_TopBartype = type;
    InitTopBarToType();
}

void TopBarCtrl::InitTopBarToType() {
    // Home and Set exclude each other: Set shows in the Dating form, Home in the others.
    if (auto* home = m_HomeButton.Get()) home->SetActive(m_TopBartype != TopBarType::Dating);
    if (auto* set = m_SetButton.Get()) set->SetActive(m_TopBartype == TopBarType::Dating);
}

std::string TopBarCtrl::GemText() {
    // The gem count goes through single precision, as the counting text does.
    const float gems = static_cast<float>(PlayerGD::r().DiamonCount);
    // A float holds whole numbers exactly only up to 16,777,216, so a count of 16,777,217 is shown
    // here as 16,777,216.
    return Grouped(static_cast<std::int64_t>(std::floor(gems))) +
           PlayerGlobalData::GetMoneyFloatUnit(gems, 1);
}

void TopBarCtrl::InitTopBarData() {
    if (auto* t = coinText.Get()) t->text = Grouped(PlayerGD::r().CoinCount);
    if (auto* t = zhuanShiText.Get()) t->text = GemText();
    if (auto* s = levelSlider.Get()) s->SetValueWithoutNotify(PlayerGlobalData::GetLevelProgress(-1));
    ShowLevel(PlayerGlobalData::PlayerCurrentLevel());
    if (auto* t = m_PowerText.Get()) t->text = std::to_string(PlayerDataMannager::GetAllToolsCount());
}

void TopBarCtrl::SpecilInit() {
    InitTopBarData();
    SetPlayerHeadImage();
}

// The load may finish after the bar is gone, so the callback holds a Ref to the image and not the
// bar itself. A null sprite leaves the present picture in place.
void TopBarCtrl::SetPlayerHeadImage() {
    engine::Ref<Transform> image = _headPic;
    ProjectCommonFunction::LoadHeadPic(
        [image](std::shared_ptr<const engine::Sprite> sprite) {
            Transform* t = image.Get();
            auto* picture = t ? t->gameObject().GetComponent<engine::Image>() : nullptr;
            if (picture && sprite) picture->sprite = std::move(sprite);
        },
        "");
}

void TopBarCtrl::DisableButtons() {
    for (const auto& part : {m_HomeButton, m_SetButton})
        if (auto* go = part.Get())
            if (auto* b = go->GetComponent<engine::Button>()) b->interactable = false;
}

// Used for the numbers shown while counting. Rounding down keeps a rising count from showing its
// goal early: 99.9 reads 99.
std::string TopBarCtrl::Format(float value) {
    return Grouped(static_cast<std::int64_t>(std::floor(value)));
}

std::string TopBarCtrl::FormatZhuanshi(float value) {
    return Grouped(static_cast<std::int64_t>(std::floor(value)));
}

// ---- crediting ----

void TopBarCtrl::CountCredit(engine::Text* text, engine::Text* addText, double before, double after,
                             std::int64_t addNumber, float time, std::function<std::string()> finalText) {
    if (!text) return;
    // The callback runs when the count has ended, by which time the add text may be destroyed; the
    // Ref turns that into a null test.
    engine::Ref<engine::Text> add(addText);
    // The count itself runs in floats, which lose digits on large amounts. finalText replaces the
    // last counted value with one built from the 64-bit integer, so rounding doesn't stay on
    // screen.
    TextNumberLerp::TextLerp(
        &text->gameObject(), static_cast<float>(before), static_cast<float>(after), time, &TopBarCtrl::Format,
        [self = engine::Ref<TopBarCtrl>(this), add, addNumber, finalText](engine::Text* counted) {
            TopBarCtrl* bar = self.Get();
            if (!bar) return;
            if (counted) counted->text = finalText();
            if (auto* a = add.Get()) {
                // Only a gain needs a sign added, as a negative number brings its own: 500 gives
                // "+500", and 0 stays without a sign.
                a->text = (addNumber > 0 ? "+" : "") + Grouped(addNumber);
                bar->ShowFlayAddText(a);
            }
        });
}

// The record is credited at once and the animation follows, so closing the bar halfway through the
// count loses nothing. A missing counter text skips only the animation.
void TopBarCtrl::LerpAddCoin(int addNumber, float time) {
    const std::int64_t before = PlayerGD::r().CoinCount;
    PlayerGD::w().CoinCount += addNumber;
    const std::int64_t after = PlayerGD::r().CoinCount;
    // The final text reads the record again when the count ends, so a purchase or reward made in
    // the meantime is included in the number left on screen.
    CountCredit(coinText.Get(), m_CoinAddText.Get(), static_cast<double>(before), static_cast<double>(after),
                addNumber, time, [] { return Grouped(PlayerGD::r().CoinCount); });
}

void TopBarCtrl::LerpAddZhuanShi(int addNumber, float time) {
    const std::int64_t before = PlayerGD::r().DiamonCount;
    PlayerGD::w().DiamonCount += addNumber;
    const std::int64_t after = PlayerGD::r().DiamonCount;
    CountCredit(zhuanShiText.Get(), m_DiamonAddText.Get(), static_cast<double>(before),
                static_cast<double>(after), addNumber, time,
                [] { return Grouped(PlayerGD::r().DiamonCount); });
}

// Display only: the caller has already credited the record or will do so. The counter ends on
// before + addNumber, so 1,000 and 250 leave 1,250 whatever the record holds by then.
void TopBarCtrl::ShowAddCoin(std::int64_t before, std::int64_t addNumber, float time) {
    const std::int64_t after = before + addNumber;
    CountCredit(coinText.Get(), m_CoinAddText.Get(), static_cast<double>(before), static_cast<double>(after),
                addNumber, time, [after] { return Grouped(after); });
}

void TopBarCtrl::ShowAddZhuanShi(std::int64_t before, std::int64_t addNumber, float time) {
    const std::int64_t after = before + addNumber;
    CountCredit(zhuanShiText.Get(), m_DiamonAddText.Get(), static_cast<double>(before),
                static_cast<double>(after), addNumber, time, [after] { return Grouped(after); });
}

void TopBarCtrl::LerpAddXp(int addNumber, float time) {
    const std::int32_t xp = PlayerGlobalData::PlayerXpNumber() + addNumber;
    // The target is worked out from the new total before that total is stored; the slider then
    // moves towards it from wherever it stands.
    const float target = PlayerGlobalData::GetLevelProgress(xp);
    PlayerGlobalData::PlayerXpNumber(xp);
    ShowXpProgress(target, time);
}

void TopBarCtrl::ShowXpProgress(float progress, float time) {
    // Stops the running animation first, otherwise two routines would write the same slider each
    // frame. The new one starts from the value the old one reached, so the bar doesn't jump.
    StopRoutine(sliderRoutine);
    // A disabled object can't run a routine, so the slider is set to its end value directly.
    if (isActiveAndEnabled())
        sliderRoutine = StartRoutine(LerpSlider(progress, time));
    else if (auto* s = levelSlider.Get())
        s->SetValueWithoutNotify(progress);
}

void TopBarCtrl::ShowLevel(std::int32_t level) {
    if (auto* t = m_PlayerLeveText.Get()) t->text = "VIP." + std::to_string(level);
}

// Interpolates on elapsed time, not on frame count. From 0.2 to 0.6 over 2 s, the slider stands at
// 0.4 after 1 s.
engine::Routine TopBarCtrl::LerpSlider(float target, float time) {
    const double start = engine::Time::time;
    engine::Slider* slider = levelSlider.Get();
    const float from = slider ? slider->value() : 0;
    while (true) {
        // Fetched again on each pass, because the slider may have been destroyed during the wait
        // for the next frame.
        slider = levelSlider.Get();
        if (!slider) co_return;
        const double elapsed = engine::Time::time - start;
        // A time of zero or less would divide badly, so it goes straight to the target.
        const float t = time > 0 ? std::clamp(static_cast<float>(elapsed / time), 0.0f, 1.0f) : 1.0f;
        slider->SetValueWithoutNotify(std::clamp(from + (target - from) * t, 0.0f, 1.0f));
        // Tested after the write, with t already clamped to 1, so the last pass leaves the slider
        // exactly on the target.
        if (elapsed > time) co_return;
        co_await engine::NextFrame();
    }
}

// The variant without animation: the total is stored first, because the level text below is read
// back from the player data.
void TopBarCtrl::AddXp(int addNumber) {
    const std::int32_t xp = PlayerGlobalData::PlayerXpNumber() + addNumber;
    PlayerGlobalData::PlayerXpNumber(xp);
    if (auto* s = levelSlider.Get()) s->SetValueWithoutNotify(PlayerGlobalData::GetLevelProgress(xp));
    if (auto* t = m_PlayerLeveText.Get()) t->text = std::to_string(PlayerGlobalData::PlayerCurrentLevel());
}

void TopBarCtrl::FlyObjAddCoin(int addcount, Vector3 startPos, float time, float delay, int count,
                               Callback callback, Transform* parent) {
    // The count lasts as long as the flights are planned to: 5 icons at 0.2 s intervals with 0.5 s
    // of flight give 1.5 s. The credit doesn't depend on the icon; without one, the amount is
    // still added but nothing flies and the callback isn't called.
    LerpAddCoin(addcount, static_cast<float>(count) * delay + time);
    // This overload calls back for every icon that lands, so with a count of 5 the callback runs
    // five times. It must not do work meant to happen once.
    if (Transform* icon = coinIcon())
        ShowCotiuneFlayObj(&icon->gameObject(), startPos, icon->position(), time, delay, count,
                           std::move(callback), parent);
}

void TopBarCtrl::FlyObjAddZhuanShi(int addcount, Vector3 startPos, float time, float delay, int count,
                                   Callback callback, Transform* parent) {
    // Timing, credit and the callback for each icon follow the same rules as in FlyObjAddCoin.
    LerpAddZhuanShi(addcount, static_cast<float>(count) * delay + time);
    if (Transform* icon = zhanshiIcon())
        ShowCotiuneFlayObj(&icon->gameObject(), startPos, icon->position(), time, delay, count,
                           std::move(callback), parent);
}

// ---- flying icons ----

void TopBarCtrl::FlyIcons(engine::Object* owner, GameObject* obj, GameObject* parent, Vector3 startPos,
                          Vector3 endPos, Vector3 endScale, float time, float delay, int count,
                          Callback callback, bool callbackEveryIcon) {
    // Nothing is scheduled without both an icon to copy and a parent to put the copies under, and
    // the callback then never runs.
    if (!obj || !parent) return;
    engine::Ref<GameObject> source(obj);
    engine::Ref<GameObject> under(parent);
    // Shared by the landing callbacks of all the icons; an int captured by value would give each
    // its own count, and none would see the last arrival.
    auto arrived = std::make_shared<int>(0);
    auto flyOne = [owner, source, under, startPos, endPos, endScale, time, count, callback, callbackEveryIcon,
                   arrived] {
        GameObject* from = source.Get();
        GameObject* into = under.Get();
        // The source icon or the parent may be destroyed between two launches; that launch is then
        // skipped.
        if (!from || !into) return;
        GameObject* clone = ProjectCommonFunction::CreateObj(*from, into, true);
        if (!clone) return;
        clone->transform().SetPosition(startPos);
        engine::MoveTo(clone->transform(), endPos, time).SetEase(engine::Ease::Linear);
        engine::ScaleTo(clone->transform(), endScale, time).SetEase(engine::Ease::Linear);
        // The clone can disappear with its parent before it lands, so the landing step checks the
        // Ref before destroying it.
        engine::Ref<GameObject> flying(clone);
        // The landing is a separate timer with the same length as the tweens, not an event of the
        // tween.
        SchudleManger::instance()->Schudle(SchudleManger::Action::Function(
                                               [flying, callback, callbackEveryIcon, count, arrived] {
                                                   if (GameObject* f = flying.Get()) engine::Destroy(f);
                                                   ++*arrived;
                                                   // With callbackEveryIcon each landing reports;
                                                   // otherwise only the one that brings the total to
                                                   // count, such as the fifth of 5.
                                                   if (callback && (callbackEveryIcon || *arrived == count))
                                                       callback();
                                               },
                                               owner),
                                           time, owner);
    };
    // Repeats flyOne count times, delay seconds apart. Flights overlap when time is longer than
    // delay.
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(flyOne, owner), delay, owner, true,
                                       count);
}

void TopBarCtrl::ShowCotiuneFlayObj(GameObject* obj, Vector3 startPos, Vector3 endPos, float time,
                                    float delay, int count, Callback callback, Transform* parent) {
    // The last argument selects a callback for each icon, unlike the overload that takes an end
    // scale. Without a parent the copies go under the bar.
    FlyIcons(this, obj, parent ? &parent->gameObject() : &gameObject(), startPos, endPos,
             Vector3(0.5f, 0.5f, 0.5f), time, delay, count, std::move(callback), true);
}

void TopBarCtrl::ShowCotiuneFlayObj(GameObject* obj, Vector3 startPos, Vector3 endPos, Vector3 endScale,
                                    float time, float delay, int count, Callback callback,
                                    Transform* parent) {
    // Here the callback runs once, when the last icon has landed.
    FlyIcons(this, obj, parent ? &parent->gameObject() : &gameObject(), startPos, endPos, endScale, time,
             delay, count, std::move(callback), false);
}

void TopBarCtrl::ShowFlyObj(GameObject* obj, Vector3 startPos, Vector3 endPos, Vector3 endScale, float time,
                            float delay, int count, Callback callback, Transform* parent) {
    // The flight belongs to the given parent or to UIRoot instead of the bar, so it isn't tied to
    // the bar's own object. If neither exists, FlyIcons gets null and does nothing.
    GameObject* under = parent ? &parent->gameObject() : GameObject::Find("UIRoot");
    FlyIcons(under, obj, under, startPos, endPos, endScale, time, delay, count, std::move(callback), false);
}

void TopBarCtrl::ShowFlayAddText(engine::Text* addTextTemplate) {
    if (!addTextTemplate) return;
    GameObject& source = addTextTemplate->gameObject();
    // The template is hidden, and the layout passes hidden objects by: place it from its anchors first, or it
    // would sit on its counter's centre and rise off the top of the screen.
    if (auto* rect = source.GetComponent<engine::RectTransform>()) rect->Apply();
    GameObject* clone = ProjectCommonFunction::CreateObj(source, &gameObject(), true);
    if (!clone) return;
    const Vector3 from = source.transform().position();
    // The copy hangs under the bar and not under the counter, so it has to be given the template's
    // world position explicitly.
    clone->transform().SetPosition(from);
    // Starts transparent so that the line fades in while it rises.
    if (auto* text = clone->GetComponent<engine::Text>()) text->color = engine::Color(1, 1, 1, 0);
    ColorAnimation::ColorTo(clone, engine::Color(1, 1, 1, 1), 1.0f);
    Transform& t = clone->transform();
    // The difference between the two transformed points is the world size of one local unit, so
    // the rise follows the canvas scale. With an unrotated world scale of 0.5, the line rises by
    // half of AddTextRise.
    const float rise =
        (t.TransformPoint(Vector3(1, 1, 1)) - t.TransformPoint(Vector3(0, 0, 0))).y * AddTextRise;
    engine::MoveTo(t, from + Vector3(0, rise, 0), AddTextTime).SetEase(engine::Ease::Linear);
    // The same duration as the move, so the copy goes away as it reaches the top. Each call makes
    // its own copy, and quick successive changes can show several lines at once.
    engine::Destroy(clone, AddTextTime);
}

// ---- messages ----

void TopBarCtrl::DeclareHandlers(engine::HandlerList<TopBarCtrl>& list) {
    using ClientServerLib::InnerMsgHanderAttribute;
    // Ties each handler to one message. The first three take the old value from the payload; the
    // head picture handler ignores its payload and loads the picture again.
    list.Public("OnPlayerCoinCountChange", &TopBarCtrl::OnPlayerCoinCountChange,
                InnerMsgHanderAttribute(ProjectMessage::PlayerCoinCountChange));
    list.Public("OnPlayerDiamonCountChange", &TopBarCtrl::OnPlayerDiamonCountChange,
                InnerMsgHanderAttribute(ProjectMessage::PlayerDiamonCountChange));
    list.Public("OnPlayerPowerDataChange", &TopBarCtrl::OnPlayerPowerDataChange,
                InnerMsgHanderAttribute(ProjectMessage::PlayerPowerDataChange));
    list.Public("OnPlayerHeadPicChange", &TopBarCtrl::OnPlayerHeadPicChange,
                InnerMsgHanderAttribute(ProjectMessage::PlayerHeadPicChange));
}

// Animates a change the record already holds and never writes to it. The sender supplies the old
// value and the caller the new one, so a drop works too: 1,000 to 850 counts down and floats
// "-150".
void TopBarCtrl::CountChange(engine::Text* text, engine::Text* addText, double before, double after,
                             std::function<std::string()> finalText) {
    if (!text) return;
    const float oldValue = static_cast<float>(before);
    const float newValue = static_cast<float>(after);
    const float change = newValue - oldValue;
    // Built now and captured as text, so the line states this change even if another one follows
    // before the count ends.
    const std::string addLine = (change > 0 ? "+" : "") + Grouped(static_cast<std::int64_t>(change));
    engine::Ref<engine::Text> add(addText);
    TextNumberLerp::TextLerp(
        &text->gameObject(), oldValue, newValue, ChangeCountTime, &TopBarCtrl::Format,
        [self = engine::Ref<TopBarCtrl>(this), add, addLine, finalText](engine::Text* counted) {
            TopBarCtrl* bar = self.Get();
            if (!bar) return;
            if (counted) counted->text = finalText();
            if (auto* a = add.Get()) {
                a->text = addLine;
                bar->ShowFlayAddText(a);
            }
        });
}

void TopBarCtrl::OnPlayerCoinCountChange(int, const std::any& before) {
    CountChange(coinText.Get(), m_CoinAddText.Get(), PayloadNumber(before),
                static_cast<double>(PlayerGD::r().CoinCount),
                [] { return Grouped(PlayerGD::r().CoinCount); });
}

void TopBarCtrl::OnPlayerDiamonCountChange(int, const std::any& before) {
    CountChange(zhuanShiText.Get(), m_DiamonAddText.Get(), PayloadNumber(before),
                static_cast<double>(PlayerGD::r().DiamonCount),
                [] { return Grouped(PlayerGD::r().DiamonCount); });
}

// The tool total is taken once and captured, so the final text shows the total at the time of the
// message, whereas coins and gems are read again at the end.
void TopBarCtrl::OnPlayerPowerDataChange(int, const std::any& before) {
    const std::int32_t now = PlayerDataMannager::GetAllToolsCount();
    CountChange(m_PowerText.Get(), m_PowerAddText.Get(), PayloadNumber(before), now,
                [now] { return Grouped(now); });
}

void TopBarCtrl::OnPlayerHeadPicChange(int, const std::any&) {
    SetPlayerHeadImage();
}

// ---- buttons ----

namespace {

void PlayClick() {
    SoundManager::instance()->PlayBingoSound(SoundType::click);
}

void OpenChargeWindow(int tab) {
    // The charge window is reached through a hook that another layer must install. Until then a
    // press logs a warning and does nothing more.
    if (!IChargeWindow::show) {
        Util::LogWarning("The top bar cannot open the charge window: no layer has installed it");
        return;
    }
    IChargeWindow::Show(tab);
}

}  // namespace

void TopBarCtrl::OnClickAddCoin() {
    PlayClick();
    OpenChargeWindow(IChargeWindow::CoinType);
}

void TopBarCtrl::OnClickAddDiamon() {
    PlayClick();
    OpenChargeWindow(IChargeWindow::DiamonType);
}

void TopBarCtrl::OnClickBuyPower() {
    OpenChargeWindow(IChargeWindow::PowerType);
}

void TopBarCtrl::OnClickBuyButton() {
    OpenChargeWindow(IChargeWindow::DiamonType);
}

void TopBarCtrl::OnClickHome() {
    PlayClick();
    onClickBackHome.Invoke();
}

void TopBarCtrl::OnClickSet() {
    PlayClick();
    // The room settings panel opens in its lobby form unless told otherwise.
    UIManager::instance()->OpenUI(UIType::VdioBingoSetUI);
}

void TopBarCtrl::OnClickPic() {
    PlayClick();
    // The player may take a while to choose, and the bar can close in the meantime; the Ref makes
    // a late choice a no-op.
    engine::Ref<TopBarCtrl> self(this);
    PlayerHeadPicUICtrl::SelectHeadPic([self](std::shared_ptr<const engine::Sprite> sprite) {
        if (TopBarCtrl* bar = self.Get()) bar->OnChooseHeadPic(std::move(sprite));
    });
}

void TopBarCtrl::OnChooseHeadPic(std::shared_ptr<const engine::Sprite> sprite) {
    // No sprite means nothing was chosen, so the picture, the shared sprite and the listener are
    // all left alone.
    if (!sprite) return;
    if (Transform* t = _headPic.Get())
        if (auto* picture = t->gameObject().GetComponent<engine::Image>()) picture->sprite = sprite;
    // Stored before the listener is called, so code run by onChangeHeadPic already finds the new
    // picture in PlayerGlobalData.
    PlayerGlobalData::headPicSprite = sprite;
    if (onChangeHeadPic) onChangeHeadPic(sprite);
}
