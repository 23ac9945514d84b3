/*
 * Drives the bonus from one stored instant, PlayerGD's LGSBT: the difference between now and that
 * stamp decides whether the countdown or the collect button is shown. InitSpecilBounds derives the
 * whole display from it, Update repeats that about once a second while the wait lasts, and a
 * collection moves the stamp and runs the same method again. Nothing else is kept about readiness,
 * so reopening the window resumes the countdown where the record says it stands.
 */
#include "meta/SpecailBouns.h"

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "meta/TopBarCtrl.h"
#include "net/NotificationManger.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"
#include "shared/RandomHelper.h"

double SpecailBouns::ElapsedSeconds() {
    return ElapsedSeconds(engine::DateTime::Now());
}

// Both instants go to UTC before the subtraction, so a daylight-saving change between them adds or
// removes no hour. A clock set back before the stamp gives a negative result, which counts as not
// ready.
double SpecailBouns::ElapsedSeconds(engine::DateTime now) {
    return (now.ToUniversalTime() - PlayerGD::r().LGSBT.ToUniversalTime()).TotalSeconds();
}

double SpecailBouns::IntervalSeconds() {
    return PlayerGlobalData::TotalCanGetSpecilBounsTime().TotalSeconds();
}

void SpecailBouns::Awake() {
    if (engine::Transform* t = transform().Find("Collect")) {
        m_SpecilBoundCollectButton = t->gameObject().GetComponent<engine::Button>();
        if (auto* b = m_SpecilBoundCollectButton.Get())
            b->onClick.AddListener([this] { OnClickCollectSpecilBoundsButtonCollectCoin(); }, this);
    }
    if (engine::Transform* t = transform().Find("Time"))
        m_SpicilBounsTime = t->gameObject().GetComponent<engine::Text>();
    if (engine::Transform* t = transform().Find("Diamon"))
        m_OkAnimation = t->gameObject().GetComponent<engine::Animation>();
    InitSpecilBounds();
}

void SpecailBouns::Start() {
    DoNotification();
}

void SpecailBouns::Update() {
    if (!m_IsUpdateTime) return;
    // The sum restarts at zero and drops the excess: with frames of 0.4 s the refresh comes on the
    // third frame, at 1.2 s.
    m_IntervarUpdate += engine::Time::deltaTime;
    if (m_IntervarUpdate <= 1) return;
    m_IntervarUpdate = 0;
    InitSpecilBounds();
}

void SpecailBouns::InitSpecilBounds() {
    InitSpecilBounds(engine::DateTime::Now());
}

void SpecailBouns::InitSpecilBounds(engine::DateTime now) {
    const double elapsed = ElapsedSeconds(now);
    const double interval = IntervalSeconds();
    // The comparison is strict: at exactly 14,400 s the countdown is still shown.
    const bool ready = elapsed > interval;
    if (auto* b = m_SpecilBoundCollectButton.Get()) b->gameObject().SetActive(ready);
    if (auto* t = m_SpicilBounsTime.Get()) {
        t->gameObject().SetActive(!ready);
        if (!ready)
            t->text = PlayerGlobalData::GetShengYuTime(PlayerGlobalData::TotalCanGetSpecilBounsTime(),
                                                       PlayerGD::r().LGSBT, now);
    }
    // Once ready, Update stops refreshing; the collection's call with a fresh stamp finds 0 s
    // elapsed and turns it on again.
    m_IsUpdateTime = !ready;
    if (ready)
        AnimationExtent::OrderPlay(m_OkAnimation.Get());
    else
        AnimationExtent::MyStop(m_OkAnimation.Get(), true);
}

void SpecailBouns::DoNotification() {
    DoNotification(engine::DateTime::Now());
}

void SpecailBouns::DoNotification(engine::DateTime now) {
    const auto& [title, text] = notifiStrings[static_cast<std::size_t>(
        ClientServerLib::RandomHelper::Random(0, static_cast<int>(notifiStrings.size())))];
    // The cast drops the fraction: 3,600.5 s after a collection, 10,799 s remain.
    const int due = static_cast<int>(IntervalSeconds() - ElapsedSeconds(now));
    NotificationManger::instance()->Notification(std::string(title), std::string(text), due,
                                                 NotificationManger::SpecilBounds);
}

void SpecailBouns::OnClickCollectSpecilBoundsButtonCollectCoin() {
    const int amount = PlayerGlobalData::SpecilBounsCount();
    const engine::DateTime now = engine::DateTime::Now();
    // The stamp must be written before InitSpecilBounds and DoNotification, since both measure
    // from it.
    PlayerGD::w().LGSBT = now;
    InitSpecilBounds(now);
    SoundManager::instance()->PlayBingoSound(SoundType::collect_now);
    if (TopBarCtrl* bar = TopBarCtrl::instance()) {
        // LerpAddZhuanShi adds the gems to the record itself, so only the other branch adds them
        // here; doing both would pay twice.
        bar->LerpAddZhuanShi(amount, 1);
        if (engine::Transform* icon = bar->zhanshiIcon())
            bar->ShowCotiuneFlayObj(&icon->gameObject(), transform().position(), icon->position(),
                                    engine::Vector3(0.3f, 0.3f, 0.3f), FlyTime, FlyInterval, FlyIcons, {},
                                    nullptr);
    } else {
        // No bar to count it up: the gems are still the player's.
        PlayerGD::w().DiamonCount += amount;
    }
    DoNotification(now);
}
