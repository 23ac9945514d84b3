/*
 * Runs the tool layer around the cards of a round: the called ball, the clock, the auto-select
 * switch, the page buttons, the way back and the short-lived effects. Awake looks the parts up by
 * path and binds the listeners; the display methods then work from those references and skip a
 * part that was not found. Effects are clones of hidden or stored templates, with a fixed life or
 * destroyed on landing. Delayed steps are bound to an object, so they end with it. Page state
 * belongs to BingoGameUiCtrl; this layer asks it to turn the page and then marks the buttons to
 * match.
 */
#include "round/BingoToolUiCtrl.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/SchudleManger.h"
#include "framework/ui/ColorAnimation.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/UIAnimation.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "player/PlayerDataMannager.h"
#include "round/BingoGameUiCtrl.h"

namespace {

// The path is relative to the owner's own transform. A missing child gives null, which callers
// store as an empty reference or test before use.
engine::GameObject* Child(const engine::Component& owner, std::string_view path) {
    engine::Transform* found = owner.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

// These strings are lookup keys for the children of FlyObj, so their spelling has to stay the same
// as in the prefab. A type without a case gives an empty name, which GetFlyObj turns into null.
std::string_view FlyObjName(BingoNodeType type) {
    switch (type) {
        case BingoNodeType::Coin:
            return "Coin";
        case BingoNodeType::Xp:
            return "Xp";
        case BingoNodeType::Box:
            return "Box";
        case BingoNodeType::Diamond:
            return "diamon";
        case BingoNodeType::BingoEffect:
            return "BingoEffect";
        case BingoNodeType::Bingo:
            return "Bingo";
        case BingoNodeType::AddTime:
            return "AddTime";
        case BingoNodeType::ZhuanShi:
            return "ZhuanShi";
        case BingoNodeType::AutoSelect1:
            return "Auto1";
        case BingoNodeType::AutoSelect2:
            return "Auto2";
        case BingoNodeType::AutoSelect3:
            return "Auto3";
        case BingoNodeType::AutoSelect4:
            return "Auto4";
        case BingoNodeType::MapSprite:
            return "Map";
        case BingoNodeType::AddBall_1:
            return "AddBall_1";
        default:
            return {};
    }
}

// Runs fn after seconds unless target is gone by then.
void After(engine::GameObject& target, float seconds, std::function<void()> fn) {
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(std::move(fn), &target), seconds,
                                       &target);
}

// Keeps red, green and blue and clears only alpha, for the end colour of the fade in ShowFlayAdd.
engine::Color Transparent(engine::Color color) {
    color.a = 0;
    return color;
}

}  // namespace

// The order matters: references first, then ChildAwake, then InitToolsUI, and the switch's
// listener last. The layer that wakes last becomes the shared instance.
void BingoToolUiCtrl::Awake() {
    s_instance = engine::Ref<BingoToolUiCtrl>(this);
    m_FlyObj = engine::Ref<engine::GameObject>(Child(*this, "FlyObj"));
    // Optional: without this child, tempObjParent() answers the layer's own transform.
    if (engine::Transform* temp = transform().Find("TempObjParent"))
        m_TempObjParent = engine::Ref<engine::Transform>(temp);
    moveSelecdStartPos = engine::Ref<engine::GameObject>(Child(*this, "SelecdMoveStarPos"));
    m_ReduceTimeEffect = engine::Ref<engine::GameObject>(Child(*this, "GameTime/TimeReduceEeffect"));
    m_AddTimeEffect = engine::Ref<engine::GameObject>(Child(*this, "GameTime/TimeAddEeffect"));
    _changePagePart = engine::Ref<engine::GameObject>(Child(*this, "ChangeCard"));
    m_BallShowPos = engine::Ref<engine::GameObject>(Child(*this, "Ball/Target"));
    m_BallAnimaTionCreatePos = engine::Ref<engine::GameObject>(Child(*this, "Ball/AnimaCreatePos"));
    m_BallAnimaTionDestroyPos = engine::Ref<engine::GameObject>(Child(*this, "Ball/AnimDestroyPos"));
    m_BallBackGround = engine::Ref<engine::GameObject>(Child(*this, "Ball/Background"));
    if (engine::GameObject* time = Child(*this, "GameTime/Time"))
        m_TimeText = time->GetComponent<engine::Text>();
    if (engine::GameObject* back = Child(*this, "BackHome"))
        m_BackHomeBtn = back->GetComponent<engine::Button>();
    if (engine::GameObject* toggle = Child(*this, "AutoSelect"))
        _autoSelectButton = toggle->GetComponent<engine::Toggle>();
    // Hides the fly templates together by switching off their parent. Clones go under
    // tempObjParent() instead, so they are not hidden with it.
    if (auto* flyObj = m_FlyObj.Get()) flyObj->SetActive(false);
    // The stage points are hidden by their pictures, not deactivated: an inactive object gets no layout, so its
    // place on the screen would never be known.
    for (engine::GameObject* point :
         {m_BallShowPos.Get(), m_BallAnimaTionCreatePos.Get(), m_BallAnimaTionDestroyPos.Get()})
        if (point)
            for (engine::Graphic* graphic : point->GetComponentsInChildren<engine::Graphic>()) graphic->SetEnabled(false);
    if (engine::Button* back = m_BackHomeBtn.Get())
        back->onClick.AddListener([this] { OnClickBackHomeBtn(); }, this);
    // A click anywhere on the page set in use turns the page; InitPageSlider shows only that set.
    if (engine::GameObject* area = _changePagePart.Get())
        for (std::string_view set : {"TwoPage", "ThreePage"})
            if (engine::Transform* part = area->transform().Find(set))
                if (auto* button = part->gameObject().GetComponent<engine::Button>())
                    button->onClick.AddListener([this] { DoAddPage(); }, this);
    // At this point the part references are set, but ballPrefabs and bingoEffects are filled only
    // by InitToolsUI below, so ChildAwake can't count on them.
    ChildAwake();
    InitToolsUI();
    // Bound once the switch shows the stored value, so showing it stores nothing.
    if (engine::Toggle* toggle = _autoSelectButton.Get())
        toggle->onValueChanged.AddListener([this](bool isOn) { OnCickAutoSelectBall(isOn); }, this);
}

// The order of children in the prefab carries meaning here. A ball prefab's index is the numeric
// value of its BallColor, and the effect at index 0 is effect number 1 for ShowBingoEffect. Fewer
// than five children leave the rest unset, and children past the fifth are ignored. Effects are
// appended, so this is meant to run once.
void BingoToolUiCtrl::InitToolsUI() {
    if (engine::GameObject* prefabs = Child(*this, "Ballprefabs"))
        for (int i = 0; i < 5 && i < prefabs->transform().childCount(); ++i)
            ballPrefabs[static_cast<std::size_t>(i)] = &prefabs->transform().GetChild(i)->gameObject();
    if (engine::GameObject* effects = Child(*this, "BingoEffect"))
        for (int i = 0; i < 5 && i < effects->transform().childCount(); ++i)
            bingoEffects.emplace_back(&effects->transform().GetChild(i)->gameObject());
    // Only a stored 1 switches it on; any other value shows it off.
    if (engine::Toggle* toggle = _autoSelectButton.Get())
        toggle->SetIsOnWithoutNotify(PlayerDataMannager::vdioBingoIsAutoSelectNumber() == 1);
}

void BingoToolUiCtrl::Start() {
    // Opens the gate in Update, which leaves the ball background still while this is false.
    m_BallBackgroundIsRota = true;
    ChildStart();
}

void BingoToolUiCtrl::Update() {
    if (!m_BallBackgroundIsRota) return;
    // Multiplying by the frame time makes the speed an amount per second, whatever the frame rate.
    if (engine::GameObject* background = m_BallBackGround.Get())
        background->transform().localRotation += m_BallBackgroundRotaSpeed.z * engine::Time::deltaTime;
}

engine::GameObject* BingoToolUiCtrl::FindPart(std::string_view path) const {
    return Child(*this, path);
}

// ---- Balls ----

BallColor BingoToolUiCtrl::GetBallColor(std::int32_t number) {
    // The limits are exclusive and cut bands of fifteen: 1-15 red, 16-30 blue, 31-45 purple, 46-60
    // yellow, 61 and up green. So 30 fails the first test, passes the second and is blue, while 31
    // is purple. Nothing checks the range: 0 or less comes out red, and 76 would be green.
    if (number < 16) return BallColor::BallRed;
    if (number < 31) return BallColor::BallBlue;
    if (number < 46) return BallColor::BallPurple;
    if (number < 61) return BallColor::BallYellow;
    return BallColor::BallGreen;
}

engine::GameObject* BingoToolUiCtrl::CreateBall(std::int32_t number) {
    return CreateBall(GetBallColor(number), number);
}

// Answers null when the colour has no prefab or the target point is missing, so callers must test
// the result. The ball is not placed here; the caller sets its position.
engine::GameObject* BingoToolUiCtrl::CreateBall(BallColor color, std::int32_t number) {
    engine::GameObject* prefab = ballPrefabs[static_cast<std::size_t>(color)].Get();
    engine::GameObject* showPos = m_BallShowPos.Get();
    if (!prefab || !showPos) return nullptr;
    // The ball becomes a sibling of the target point, not its child.
    engine::Transform* parent = showPos->transform().parent();
    engine::GameObject* ball =
        ProjectCommonFunction::CreateObj(*prefab, parent ? &parent->gameObject() : nullptr, true);
    if (!ball) return nullptr;
    if (engine::Transform* text = ball->transform().Find("Number"))
        if (auto* label = text->gameObject().GetComponent<engine::Text>())
            label->text = std::to_string(number);
    return ball;
}

// Without animation the swap is complete on return. With it, the old ball stays m_CurrentBall
// until FinishCurrentBall runs 0.3 seconds later. If no ball could be made, the one on show stays.
void BingoToolUiCtrl::ShowCurrentNumber(std::int32_t number, bool isAnimation) {
    engine::Ref<engine::GameObject> ball(CreateBall(number));
    if (!ball) return;
    engine::Ref<engine::GameObject> previous = m_CurrentBall;
    // The direct path destroys the old ball at once and plays no number sound; the sound belongs
    // to FinishCurrentBall.
    if (!isAnimation) {
        if (engine::GameObject* target = m_BallShowPos.Get())
            ball->transform().SetPosition(target->transform().position());
        if (previous) engine::Destroy(previous.Get());
        m_CurrentBall = ball;
        return;
    }
    if (engine::GameObject* create = m_BallAnimaTionCreatePos.Get())
        ball->transform().SetPosition(create->transform().position());
    // The old ball travels and shrinks for 0.3 seconds, the same length as the delay below, so it
    // is destroyed as its tweens end. Change these times together.
    if (engine::GameObject* old = previous.Get()) {
        if (engine::GameObject* leave = m_BallAnimaTionDestroyPos.Get())
            engine::MoveTo(old->transform(), leave->transform().position(), 0.3f);
        engine::ScaleTo(old->transform(), 0.3f, 0.3f);
    }
    // Bound to the layer's object and not to a ball, because the callback uses this.
    After(gameObject(), 0.3f, [this, ball, previous, number] { FinishCurrentBall(ball, previous, number); });
}

void BingoToolUiCtrl::FinishCurrentBall(engine::Ref<engine::GameObject> next,
                                        engine::Ref<engine::GameObject> previous, std::int32_t number) {
    // The old ball may be absent, as on the first call of a round, or already gone, hence the
    // test.
    if (previous) engine::Destroy(previous.Get());
    SoundManager::instance()->PlayNumber(number);
    m_CurrentBall = next;
}

// ---- Clock and switches ----

std::string BingoToolUiCtrl::FormatTime(std::int32_t seconds) {
    // The leading zero is fixed, so the text has two-digit minutes for 0 to 599 seconds. For
    // example, 65 gives 1 minute and a rest of 5, which is padded to "01:05".
    const std::int32_t rest = seconds % 60;
    return "0" + std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void BingoToolUiCtrl::ShowTime(std::int32_t seconds) {
    if (engine::Text* text = m_TimeText.Get()) text->text = FormatTime(seconds);
}

void BingoToolUiCtrl::ShowAutoSelectButton(bool isShow) {
    if (engine::Toggle* toggle = _autoSelectButton.Get()) toggle->gameObject().SetActive(isShow);
}

void BingoToolUiCtrl::OnCickAutoSelectBall(bool isOn) {
    // Stored as 1 or 0, the form InitToolsUI compares with 1 when it next sets the switch.
    PlayerDataMannager::vdioBingoIsAutoSelectNumber(isOn ? 1 : 0);
}

// Works only while the game state is PlayIng and a round screen exists. The steps are chained:
// fade the screen, open the next window, fade this layer from the open callback, and close the
// screen once that fade time has passed.
void BingoToolUiCtrl::OnClickBackHomeBtn() {
    if (PlayerDataMannager::gameState() != GameState::PlayIng) return;
    BingoGameUiCtrl* screen = BingoGameUiCtrl::instance();
    if (!screen) return;
    ColorAnimation::OnlyCanvasGroup(&screen->gameObject(), PlayerDataMannager::UICloseAlpha,
                                    PlayerDataMannager::colseUIUseTime);
    // The callbacks run later, when the layer or the screen may already be destroyed, so they hold
    // references that are tested again instead of raw pointers.
    engine::Ref<BingoToolUiCtrl> self(this);
    engine::Ref<BingoGameUiCtrl> live(screen);
    UIManager::instance()->OpenUI(UIType::BingoTimeYaZhu, {}, [self, live](engine::GameObject*) {
        BingoToolUiCtrl* layer = self.Get();
        if (!layer) return;
        ColorAnimation::OnlyCanvasGroup(&layer->gameObject(), PlayerDataMannager::UICloseAlpha,
                                        PlayerDataMannager::colseUIUseTime);
        // The live screen closes its own window, whichever entry of the window list opened it, and the round
        // goes with it.
        After(layer->gameObject(), PlayerDataMannager::colseUIUseTime, [live] {
            if (BingoGameUiCtrl* s = live.Get()) s->CloseUI();
        });
    });
}

// Answers the template itself, not a copy, so callers should clone it rather than move or destroy
// it. Null means the type has no name, or the prefab has no such child.
engine::GameObject* BingoToolUiCtrl::GetFlyObj(BingoNodeType type) const {
    const std::string_view name = FlyObjName(type);
    engine::GameObject* flyObj = m_FlyObj.Get();
    if (name.empty() || !flyObj) return nullptr;
    engine::Transform* found = flyObj->transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}

// Gives clones a parent even when the prefab has no TempObjParent. The cast is needed because this
// const method hands out a transform that callers may change.
engine::Transform* BingoToolUiCtrl::tempObjParent() const {
    if (engine::Transform* parent = m_TempObjParent.Get()) return parent;
    return &const_cast<BingoToolUiCtrl*>(this)->transform();
}

// Chooses the button set by card count at two cards a page: up to 2 needs no paging, 3-4 uses
// TwoPage and 5-6 ThreePage. With 5 cards, for example, TwoPage is hidden, ThreePage is shown and
// page 1 is marked. Above 6 neither set is in use, and UpdatePageButtons then does nothing.
void BingoToolUiCtrl::InitPageSlider(std::int32_t cardCount) {
    engine::GameObject* area = _changePagePart.Get();
    if (!area) return;
    area->SetActive(cardCount > 2);
    if (cardCount <= 2) return;
    engine::Transform* two = area->transform().Find("TwoPage");
    engine::Transform* three = area->transform().Find("ThreePage");
    if (two) two->gameObject().SetActive(cardCount <= 4);
    if (three) three->gameObject().SetActive(cardCount > 4 && cardCount <= 6);
    engine::Transform* inUse = cardCount <= 4 ? two : (cardCount <= 6 ? three : nullptr);
    _nowUsePagePart = engine::Ref<engine::GameObject>(inUse ? &inUse->gameObject() : nullptr);
    UpdatePageButtons(1);
}

// Pages count from 1 and children from 0, so page 2 marks the child at index 1. The order of the
// buttons in the prefab is therefore the page order.
void BingoToolUiCtrl::UpdatePageButtons(std::int32_t page) {
    engine::GameObject* set = _nowUsePagePart.Get();
    if (!set) return;
    for (int i = 0; i < set->transform().childCount(); ++i)
        ProjectCommonFunction::UpdateButton(&set->transform().GetChild(i)->gameObject(), i + 1 == page);
}

void BingoToolUiCtrl::DoAddPage() {
    BingoGameUiCtrl* screen = BingoGameUiCtrl::instance();
    if (!screen || !screen->IsAllowChangePage) return;
    // Wraps past the last page: with PanelMaxPage 3, page 3 gives 4, which becomes 1. The result
    // is kept in a local, so the buttons get the same page that was asked for, whenever the screen
    // updates its own field.
    std::int32_t next = screen->PanelCurrentPage + 1;
    if (next > screen->PanelMaxPage) next = 1;
    screen->ChangePage(next);
    UpdatePageButtons(next);
}

// Takes a page counted from 0, unlike UpdatePageButtons and the screen's ChangePage, so 0 opens
// page 1. The upper end is not checked here; the caller must pass an existing page.
void BingoToolUiCtrl::DoChangePage(std::int32_t page) {
    BingoGameUiCtrl* screen = BingoGameUiCtrl::instance();
    if (!screen || !screen->IsAllowChangePage) return;
    screen->ChangePage(page + 1);
    UpdatePageButtons(page + 1);
}

void BingoToolUiCtrl::ShowFlyXp(engine::Vector3 startPos, std::int32_t amount) {
    ShowFlayAdd(startPos, Child(*this, "FlyObj/AddXp"), "+" + std::to_string(amount) + "XP");
}

void BingoToolUiCtrl::ShowFlyCoin(engine::Vector3 startPos, std::int32_t amount) {
    ShowFlayAdd(startPos, Child(*this, "FlyObj/AddCoin"), "+" + std::to_string(amount));
}

// Timeline of the clone: it grows and turns to full white from 0 to 0.5 seconds, rises from 0.5 to
// 1.0, fades from 1.0 to 1.5 and is destroyed at 1.6. The steps are separate timers, so changing
// one length means moving those after it.
void BingoToolUiCtrl::ShowFlayAdd(engine::Vector3 startPos, engine::GameObject* temp,
                                  const std::string& text) {
    if (!temp) return;
    engine::GameObject* clone = ProjectCommonFunction::CreateObj(*temp, &tempObjParent()->gameObject(), true);
    if (!clone) return;
    engine::Color fadeOut = engine::Color::White();
    fadeOut.a = 0;
    if (auto* label = clone->GetComponentInChildren<engine::Text>(true)) {
        label->text = text;
        // A label directly under the clone keeps its template colour; one placed deeper, or on the
        // clone itself, takes the shared start colour.
        if (label->transform().parent() != &clone->transform())
            label->color = PlayerDataMannager::ToolsOnGirdColor;
        fadeOut = Transparent(label->color);
    }
    if (auto* image = clone->GetComponentInChildren<engine::Image>(true)) {
        // Read before the next line replaces the image's colour, so the fade ends on the
        // template's own colour. When the clone has both an image and a label, the image's colour
        // wins.
        fadeOut = Transparent(image->color);
        image->color = PlayerDataMannager::ToolsOnGirdColor;
    }
    clone->transform().SetPosition(startPos);
    engine::Vector3 end = startPos;
    // The rise is 60 local units, scaled because startPos is a world position. At a rate of 0.5
    // the clone's y grows by 30.
    end.y += 60 * PlayerDataMannager::localToWroldRate.x;
    engine::ScaleTo(clone->transform(), engine::Vector3{1.3f, 1.3f, 1}, 0.5f);
    ColorAnimation::ColorTo(clone, engine::Color::White(), 0.5f);
    engine::MoveTo(clone->transform(), end, 0.5f).SetDelay(0.5f);
    engine::Ref<engine::GameObject> ref(clone);
    // Bound to the clone, so the fade is dropped if the clone goes early.
    After(*clone, 1.0f, [ref, fadeOut] {
        if (auto* obj = ref.Get()) ColorAnimation::ColorTo(obj, fadeOut, 0.5f);
    });
    // Leaves 0.1 seconds after the fade's end at 1.5, so the clone is already transparent when it
    // goes.
    engine::Destroy(clone, 1.6f);
}

void BingoToolUiCtrl::ShowTimeAddEffect(std::int32_t amount) {
    // The sign of the argument is ignored: 5 and -5 both show "+5".
    ShowTimeEffect(m_AddTimeEffect.Get(), std::abs(amount));
}

void BingoToolUiCtrl::ShowTimeReduceEffect(std::int32_t amount) {
    // Forced negative, so 5 and -5 both show "-5".
    ShowTimeEffect(m_ReduceTimeEffect.Get(), -std::abs(amount));
}

// Clones the effect beside its template, under the same parent, so several can overlap without
// disturbing each other or the template.
void BingoToolUiCtrl::ShowTimeEffect(engine::GameObject* temp, std::int32_t amount) {
    if (!temp) return;
    engine::GameObject* clone = ProjectCommonFunction::CreateObj(
        *temp, temp->transform().parent() ? &temp->transform().parent()->gameObject() : nullptr, true);
    if (!clone) return;
    if (engine::Transform* animation = clone->transform().Find("Animation"))
        animation->gameObject().AddComponent<UIAnimation>().m_TimeInterval = 0.2f;
    if (engine::Transform* time = clone->transform().Find("Time")) {
        // to_string already writes the minus sign, so only positive amounts need a sign added.
        if (auto* label = time->gameObject().GetComponent<engine::Text>())
            label->text = amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount);
        // Starts at zero size and reaches full size after 0.7 seconds, which leaves 0.3 seconds to
        // read it before the clone is destroyed.
        time->localScale = {0, 0, 1};
        engine::ScaleTo(*time, engine::Vector3{1, 1, 1}, 0.7f);
    }
    engine::Destroy(clone, 1.0f);
}

void BingoToolUiCtrl::ShowCotiuneFlayObj(engine::GameObject* temp, engine::Vector3 startPos,
                                         engine::Vector3 endPos, float time, float delay, std::int32_t count,
                                         std::function<void()> callback) {
    // Without a template, or with a count of 0 or less, nothing is scheduled and callback is not
    // called.
    if (!temp || count <= 0) return;
    engine::Ref<engine::GameObject> source(temp);
    // Shared by the repeated launches and the landing callbacks, which outlive this call; an int
    // captured by value would be a separate copy in each lambda.
    auto made = std::make_shared<std::int32_t>(0);
    auto fly = [this, source, startPos, endPos, time, count, made, callback] {
        // Looked up again at each launch, since the template can be destroyed while icons are
        // still due.
        engine::GameObject* t = source.Get();
        engine::GameObject* copy =
            t ? ProjectCommonFunction::CreateObj(*t, &tempObjParent()->gameObject(), true) : nullptr;
        if (!copy) return;
        ++*made;
        copy->transform().SetPosition(startPos);
        engine::MoveTo(copy->transform(), endPos, time);
        engine::Ref<engine::GameObject> live(copy);
        // Bound to the layer and not to the copy, so the landing step still runs if the copy was
        // destroyed in flight.
        After(gameObject(), time, [live, made, count, callback] {
            if (engine::GameObject* c = live.Get()) engine::Destroy(c);
            if (*made >= count && callback) callback();
        });
    };
    // The launches repeat at the given delay, up to count, and are bound to this component because
    // fly uses it.
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(fly, this), delay, this, true, count);
}

void BingoToolUiCtrl::ShowBingoEffect(engine::Vector3 position, std::int32_t effectNumber) {
    // Effect numbers start at 1: number 1 takes index 0, and with five effects loaded 5 is the
    // last. Numbers outside the list show nothing.
    if (effectNumber < 1 || effectNumber > static_cast<std::int32_t>(bingoEffects.size())) return;
    engine::GameObject* effect = bingoEffects[static_cast<std::size_t>(effectNumber - 1)].Get();
    engine::GameObject* copy =
        effect ? ProjectCommonFunction::CreateObj(*effect, &tempObjParent()->gameObject(), true) : nullptr;
    if (!copy) return;
    copy->transform().SetPosition(position);
    // Grows from nothing in 0.8 seconds, stays at full size until 2.0, is then shrunk to zero in
    // one step, and is destroyed at 2.5.
    copy->transform().localScale = {0, 0, 1};
    engine::ScaleTo(copy->transform(), engine::Vector3{1, 1, 1}, 0.8f).SetEase(engine::Ease::Linear);
    engine::Ref<engine::GameObject> live(copy);
    After(*copy, 2.0f, [live] {
        if (engine::GameObject* c = live.Get()) c->transform().localScale = {0, 0, 1};
    });
    engine::Destroy(copy, 2.5f);
}
