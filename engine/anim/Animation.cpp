/*
 * Plays keyframed clips on an object and its children: each clip has a state with its own time,
 * speed and wrap mode, and one engine hook steps the enabled animations every frame. A step
 * advances the state's clock, fires the clip events passed on the way through Actions, then
 * samples the tracks and writes the pose. Events come before the pose and may stop, disable or
 * destroy the animation, so the code checks for that after they run. States point into the clip
 * list, so Prepare must rebuild them whenever that list changes.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/Actions.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// OnEnable adds to this list and OnDisable removes from it, so animations step in the order they
// were enabled.
struct Animations {
    std::vector<Ref<Animation>> live;
    bool installed = false;
};

Animations& Registry() {
    static Animations registry;
    return registry;
}

void Install() {
    Animations& r = Registry();
    if (r.installed) return;
    r.installed = true;
    // Frame order: see engine/README.md, "One frame" (clip animations step in the animation phase).
    Engine::AddPhaseHook(FramePhase::Animation, [] {
        std::vector<Ref<Animation>> snapshot = Registry().live;  // events may enable or destroy animations
        for (const auto& ref : snapshot)
            if (Animation* a = ref.Get(); a && a->isActiveAndEnabled()) a->Step(Time::deltaTime);
    });
}

// Segments are whole clip lengths along the unfolded time: with PingPong 0 runs forward, 1
// backward, 2 forward again.
bool Forward(int segment, WrapMode mode) { return mode != WrapMode::PingPong || segment % 2 == 0; }

// NaN marks a component the track does not set, which keeps its present value.
void SetComponents(Vector3& v, const std::array<float, 4>& s) {
    if (!std::isnan(s[0])) v.x = s[0];
    if (!std::isnan(s[1])) v.y = s[1];
    if (!std::isnan(s[2])) v.z = s[2];
}

}  // namespace

float AnimationState::length() const { return source ? source->length : 0.0f; }
float AnimationState::normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
// Changes `time` alone; StepState sees that it differs from lastTime and goes on from the new
// place.
void AnimationState::SetNormalizedTime(float fraction) { time = fraction * length(); }

void Animation::Prepare() {
    for (auto& c : clips) c.Prepare();
    // States follow the clips; a state keeps its time and settings while its clip stays.
    std::vector<AnimationState> next;
    for (const auto& c : clips) {
        AnimationState s;
        for (const auto& old : states)
            if (old.clipName == c.name) s = old;
        s.clipName = c.name;
        // Points into `clips`, so adding or removing a clip without a new Prepare would leave it
        // dangling. Pointers from GetState are likewise invalid once `states` is replaced.
        s.source = &c;
        next.push_back(s);
    }
    states = std::move(next);
    prepared = true;
}

AnimationState* Animation::GetState(std::string_view name) {
    if (!prepared) Prepare();
    for (auto& s : states)
        if (s.clipName == name) return &s;
    return nullptr;
}

void Animation::AddClip(AnimationClip added) {
    // Removing first also drops the state of a clip with the same name, so the replacement does
    // not inherit its time or settings.
    RemoveClip(added.name);
    clips.push_back(std::move(added));
    Prepare();
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(clips, [&](const AnimationClip& c) { return c.name == name; });
    Prepare();
}

// The most specific setting wins: state, then clip, then component. A Default state on a Loop clip
// loops even if the component says Once; Default at all three means Once.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) return state.wrapMode;
    if (state.source && state.source->wrapMode != WrapMode::Default) return state.source->wrapMode;
    return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode;
}

bool Animation::Play() {
    if (clip.empty() && !clips.empty()) return Play(clips.front().name);
    return Play(clip);
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) {
        Console::Warning("Animation on '" + gameObject().Path() + "': no clip named '" + std::string(name) + "'");
        return false;
    }
    for (auto& s : states)
        if (&s != target) s.enabled = false;
    // A state that is already playing keeps its time, so calling Play again does not restart it.
    if (!target->enabled) {
        target->enabled = true;
        // Backward play starts at the end; with a length of 2 and speed -1 the time begins at 2.
        target->time = target->speed < 0 ? target->length() : 0;
        target->clock = target->time;
        target->lastTime = target->time;
        target->fresh = true;
    }
    // Shows the first pose at once instead of at the next step; the events at the start time wait
    // for that step.
    Apply(*target, WrapTime(target->time, target->length(), EffectiveWrap(*target)));
    return true;
}

// Leaves the objects in their present pose, since nothing is applied here.
void Animation::Stop() {
    for (auto& s : states) {
        s.enabled = false;
        s.time = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0;
    }
}

void Animation::Rewind() {
    for (auto& s : states) {
        s.time = 0;
        // Lets events at time 0 fire again on the next step. The pose does not change until then.
        s.fresh = true;
    }
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->time = 0;
        s->fresh = true;
    }
}

// Applies the pose for the current times without advancing them or firing events, for callers that
// set `time` themselves.
void Animation::Sample() {
    if (!prepared) Prepare();
    for (auto& s : states)
        if (s.enabled) Apply(s, WrapTime(s.time, s.length(), EffectiveWrap(s)));
}

bool Animation::isPlaying() const {
    return std::any_of(states.begin(), states.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const auto& s : states)
        if (s.clipName == name) return s.enabled;
    return false;
}

void Animation::Step(float dt) {
    if (!prepared) Prepare();
    Ref<Animation> self(this);
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!self || !isActiveAndEnabled()) return;  // an event destroyed or disabled it
        if (states[i].enabled) StepState(states[i], dt);
    }
}

void Animation::StepState(AnimationState& state, float dt) {
    double length = state.length();
    WrapMode mode = EffectiveWrap(state);
    // `clock` holds the time in double, so rounding to float does not build up over many frames.
    // If `time` no longer equals the value last stored, someone set it, and the step starts from
    // there instead.
    double from = state.time == state.lastTime ? state.clock : state.time;
    double to = from + static_cast<double>(dt) * state.speed;
    // Only the first step after Play or Rewind includes its start point; later ones leave it out
    // because the step before already covered it.
    bool includeFrom = state.fresh;
    state.fresh = false;
    bool clamps = mode == WrapMode::Once || mode == WrapMode::ClampForever;
    auto store = [&state](double t) {
        state.clock = t;
        state.time = static_cast<float>(t);
        state.lastTime = state.time;
    };
    Ref<Animation> self(this);
    // A clip without length comes here in every mode, as the repeating path divides by the length.
    if (clamps || length <= 0) {
        double end = state.speed < 0 ? 0.0 : length;
        // The tolerance ends the clip in the frame that all but reaches it: with length 1,
        // 0.9999999995 counts as finished. A step to 1.05 is cut to 1.0, so the final pose is
        // exact.
        bool finished = state.speed < 0 ? to <= 1e-9 : to >= length - 1e-9;
        if (finished) to = end;
        if (state.speed >= 0) FireEvents(state, from, to, includeFrom);
        // Storing after an event stopped the state would undo the time that Stop cleared.
        if (!self || !state.enabled) return;
        store(to);
        Apply(state, static_cast<float>(to));
        // ClampForever stays enabled at its end, where later steps cover no distance and so fire
        // no event twice.
        if (finished && mode != WrapMode::ClampForever) {
            state.enabled = false;  // the last pose stays
            store(0);
        }
        return;
    }
    if (state.speed >= 0) FireEvents(state, from, to, includeFrom);
    if (!self || !state.enabled) return;
    store(to);
    // The stored clock keeps growing; only the sampled time is folded. Two lengths make a full
    // PingPong cycle, so the direction survives: with length 2, a clock of 9.5 gives 1.5. Folding
    // in double before the cast keeps precision in long runs.
    Apply(state, WrapTime(static_cast<float>(std::fmod(to, 2 * length)), static_cast<float>(length), mode));
}

void Animation::FireEvents(AnimationState& state, double from, double to, bool includeFrom) {
    const AnimationClip* c = state.source;
    // Backward movement fires no events.
    if (!c || c->events.empty() || to < from) return;
    double length = c->length;
    WrapMode mode = EffectiveWrap(state);
    bool repeats = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && length > 0;
    // A step's end this close to an event counts as reaching it (float frame times add up short).
    constexpr double Slack = 1e-6;
    // Event times along the unfolded timeline between from and to, in order.
    std::vector<std::pair<double, const AnimationEvent*>> due;
    int first = repeats ? static_cast<int>(std::floor(from / length)) : 0;
    int last = repeats ? static_cast<int>(std::floor((to + Slack) / length)) : 0;
    for (int k = first; k <= last; ++k) {
        for (const AnimationEvent& e : c->events) {
            // With PingPong, length 1 and an event at 0.25, the unfolded times are 0.25, 1.75,
            // 2.25 and so on. A step from 1.5 to 2.3 covers segments 1 and 2 and fires it twice,
            // at 1.75 and 2.25.
            double at = repeats ? k * length + (Forward(k, mode) ? e.time : length - e.time) : e.time;
            // The same slack at both ends keeps an event from firing twice: one reached slightly
            // early at the end of a step is shut out at the start of the next.
            bool inRange = (includeFrom ? at >= from - Slack : at > from + Slack) && at <= to + Slack;
            if (inRange) due.emplace_back(at, &e);
        }
    }
    // Backward segments yield their events in reverse time order, hence the sort; being stable, it
    // keeps the clip's order for events at the same time.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Ref<Animation> self(this);
    GameObject& object = gameObject();
    for (const auto& [at, e] : due) {
        // `self` is tested first because `state` belongs to the component and must not be read
        // once that is gone.
        if (!self || !state.enabled) return;
        // The insert runs only when nobody answered, so each missing action name is reported once
        // per component.
        if (Actions::Invoke(object, e->action, e->argument) == 0 && warned.insert(e->action).second)
            Console::Warning("Animation on '" + object.Path() + "': clip '" + c->name + "' calls '" + e->action +
                             "', which no component of the object registered (Actions::Register)");
    }
}

void Animation::Apply(const AnimationState& state, float t) {
    const AnimationClip* c = state.source;
    if (!c) return;
    for (const AnimationTrack& track : c->tracks) {
        Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
        // A path that matches no child skips just this track; the others still apply.
        if (!target) continue;
        std::array<float, 4> v = track.Sample(t);
        GameObject& o = target->gameObject();
        switch (track.property) {
            case AnimatedProperty::Position: SetComponents(target->localPosition, v); break;
            case AnimatedProperty::PositionX:
                if (!std::isnan(v[0])) target->localPosition.x = v[0];
                break;
            case AnimatedProperty::PositionY:
                if (!std::isnan(v[0])) target->localPosition.y = v[0];
                break;
            case AnimatedProperty::AnchoredPosition:
                if (auto* rect = o.GetComponent<RectTransform>()) {
                    // Starts from the current position so that an axis the track leaves unset is
                    // written back unchanged.
                    Vector2 p = rect->anchoredPosition();
                    if (!std::isnan(v[0])) p.x = v[0];
                    if (!std::isnan(v[1])) p.y = v[1];
                    rect->SetAnchoredPosition(p);
                }
                break;
            case AnimatedProperty::Scale: SetComponents(target->localScale, v); break;
            case AnimatedProperty::ScaleX:
                if (!std::isnan(v[0])) target->localScale.x = v[0];
                break;
            case AnimatedProperty::ScaleY:
                if (!std::isnan(v[0])) target->localScale.y = v[0];
                break;
            case AnimatedProperty::Rotation:
                if (!std::isnan(v[0])) target->localRotation = v[0];
                break;
            case AnimatedProperty::Color:
                if (auto* g = o.GetComponent<Graphic>()) {
                    float* channels[4] = {&g->color.r, &g->color.g, &g->color.b, &g->color.a};
                    for (int i = 0; i < 4; ++i)
                        if (!std::isnan(v[static_cast<std::size_t>(i)])) *channels[i] = v[static_cast<std::size_t>(i)];
                }
                break;
            case AnimatedProperty::Alpha:
                if (std::isnan(v[0])) break;
                // A Graphic takes the alpha when there is one; the CanvasGroup is used only
                // without it.
                if (auto* g = o.GetComponent<Graphic>())
                    g->color.a = v[0];
                else if (auto* group = o.GetComponent<CanvasGroup>())
                    group->alpha = v[0];
                break;
            case AnimatedProperty::Active:
                // From 0.5 upwards means active. SetActive is called only on a change, not on
                // every frame of the clip.
                if (!std::isnan(v[0]) && o.activeSelf() != (v[0] >= 0.5f)) o.SetActive(v[0] >= 0.5f);
                break;
        }
    }
}

void Animation::Awake() { Prepare(); }

void Animation::Start() {
    // A clip started by code before Start is left to play.
    if (playAutomatically && !isPlaying() && (!clip.empty() || !clips.empty())) Play();
}

void Animation::OnEnable() {
    Install();
    Registry().live.emplace_back(this);
}

void Animation::OnDisable() {
    // Also drops references whose animation no longer exists.
    std::erase_if(Registry().live, [this](const Ref<Animation>& r) { return !r || r.Get() == this; });
}

}  // namespace engine
