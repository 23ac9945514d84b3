/*
 * Runs one tween sequence per wave and uses _isPlayFisish to hand control back to Update, which
 * starts the next wave while _isPlaying holds. Stop only clears _isPlaying, so a wave already
 * running plays to its end.
 */
#include "framework/ui/WaveAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/SchudleManger.h"

void WaveAnimation::Awake() {
    _childs.clear();
    // Collected once, so children added later do not jump.
    for (int i = 0; i < gameObject().childCount(); ++i) _childs.emplace_back(gameObject().GetChild(i));
}

void WaveAnimation::Later(float seconds) {
    // Tied to this component: a destroyed wave schedules nothing more.
    SchudleManger::instance()->Schudle(SchudleManger::Action(this, &WaveAnimation::PlayAniation), seconds, &gameObject());
}

void WaveAnimation::Start() {
    if (!isAutoPlay) {
        _isPlaying = false;
        return;
    }
    _isPlayFisish = false;  // the first wave is on its way: Update must not start another
    if (playDelay <= 0) PlayAniation();
    else Later(playDelay);
}

void WaveAnimation::Update() {
    if (!_isPlaying || !_isPlayFisish) return;
    _isPlayFisish = false;
    if (playDelay <= 0) PlayAniation();
    else Later(playDelay);
}

void WaveAnimation::Play() {
    _isPlaying = true;
    // During a wave this only sets the flag, and Update carries on when the wave ends.
    if (_isPlayFisish) PlayAniation();
}

void WaveAnimation::Jump(engine::GameObject& child) {
    if (_isAbort) return;
    engine::Ref<WaveAnimation> self(this);
    engine::Ref<engine::GameObject> target(&child);
    engine::LocalMoveYTo(child.transform(), height, moveUseTime).OnComplete([self, target] {
        WaveAnimation* wave = self.Get();
        engine::GameObject* c = target.Get();
        // Checked again at the top of the jump, since the wave or the child may have gone during
        // the way up.
        if (!wave || wave->_isAbort || !c) return;
        engine::LocalMoveYTo(c->transform(), 0, wave->moveUseTime);
    });
}

void WaveAnimation::PlayAniation() {
    if (_isAbort) return;
    _isPlayFisish = false;
    engine::Sequence wave;
    engine::Ref<WaveAnimation> self(this);
    for (auto& ref : _childs) {
        wave.AppendInterval(waveSpeed);
        wave.AppendCallback([self, ref] {
            if (auto* w = self.Get(); w && ref) w->Jump(*ref.Get());
        });
    }
    // Outlasts the last child's jump, so no wave overlaps the next: with five children and the
    // default values it waits 0.75 + 0.6 + 1 = 2.35 seconds, and that jump needs 0.6.
    wave.AppendInterval(waveSpeed * static_cast<float>(_childs.size()) + 2 * moveUseTime + 1);
    wave.AppendCallback([self] {
        WaveAnimation* w = self.Get();
        if (!w) return;
        w->_isPlayFisish = true;
        if (!w->isLoop) w->_isPlaying = false;
    });
    wave.SetTarget(*this);
}
