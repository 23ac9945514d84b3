/*
 * Turns a table of named arguments into a core tween and a component that owns it. The public
 * verbs all go through Start, which reads the table with a Reader, builds the tween, adds a new
 * HashTween and ties the tween's completion to Finish. Finish runs the caller's function or named
 * action, then destroys the component; Stop and OnDestroy kill the tween without calling Finish.
 * Start must ask for its arguments before WarnUnused, which reports the keys not asked for by
 * then.
 */
#include "engine/tween/HashTween.h"

#include <optional>
#include <set>

#include "engine/anim/Actions.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// Typed access to the table that remembers the keys looked up. It keeps references to the table
// and the target, so it must not outlive the call that made it.
class Reader {
public:
    Reader(const TweenHash& args, GameObject& target, const char* verb) : args(args), target(target), verb(verb) {}

    std::optional<float> Number(const std::string& key) {
        auto* v = Find(key);
        if (!v) return std::nullopt;
        if (auto* f = std::get_if<float>(v)) return *f;
        // A literal such as {"x", 2} is stored as an int, so whole numbers are accepted beside
        // floats.
        if (auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
        return Wrong(key, "a number"), std::nullopt;
    }
    std::optional<bool> Flag(const std::string& key) { return Get<bool>(key, "true or false"); }
    std::optional<std::string> Text(const std::string& key) { return Get<std::string>(key, "a text"); }
    std::optional<Vector3> Vector(const std::string& key) { return Get<Vector3>(key, "a vector"); }
    const TweenArgument* Raw(const std::string& key) { return Find(key); }

    // One warning for each argument nobody asked for.
    void WarnUnused() {
        // What counts as known depends on the verb: "rotation" given to MoveTo is reported,
        // because only the Rotate case looks it up.
        for (const auto& [key, value] : args.Values())
            if (!used.count(key))
                Console::Warning(std::string("HashTween.") + verb + " on '" + target.Path() + "': unknown argument '" +
                                 key + "' is ignored");
    }
    void Wrong(const std::string& key, const char* expected) {
        Console::Warning(std::string("HashTween.") + verb + " on '" + target.Path() + "': '" + key + "' must be " +
                         expected + "; ignored");
    }

private:
    template <class T>
    std::optional<T> Get(const std::string& key, const char* expected) {
        auto* v = Find(key);
        if (!v) return std::nullopt;
        if (auto* value = std::get_if<T>(v)) return *value;
        Wrong(key, expected);
        return std::nullopt;
    }
    const TweenArgument* Find(const std::string& key) {
        // Recorded even when the key is absent or its value has the wrong kind, so a bad value
        // gets the warning from Wrong and not a second one from WarnUnused.
        used.insert(key);
        auto it = args.Values().find(key);
        return it == args.Values().end() ? nullptr : &it->second;
    }

    const TweenHash& args;
    GameObject& target;
    const char* verb;
    std::set<std::string> used;
};

}  // namespace

HashTween* HashTween::Start(GameObject& target, const TweenHash& args, Kind kind, const char* verb) {
    if (!target.IsAlive()) return nullptr;
    Reader in(args, target, verb);
    // Negative times and delays count as 0.
    float time = std::max(0.0f, in.Number("time").value_or(1.0f));
    float delay = std::max(0.0f, in.Number("delay").value_or(0.0f));
    Ease ease = DefaultEase;
    if (auto* raw = in.Raw("easetype")) {
        if (auto* name = std::get_if<std::string>(raw)) {
            if (auto parsed = ParseEase(*name))
                ease = *parsed;
            else
                in.Wrong("easetype", "an ease name such as \"linear\" or \"easeOutBack\"");
        } else {
            in.Wrong("easetype", "an ease name");
        }
    }
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // Matched with case, unlike ease names. Both "loop" and "pingpong" are endless; they differ
    // only in the loop type.
    if (auto looping = in.Text("looptype")) {
        if (*looping == "loop")
            loops = -1;
        else if (*looping == "pingpong")
            loops = -1, loopType = LoopType::Yoyo;
        else if (*looping != "none")
            in.Wrong("looptype", "\"none\", \"loop\" or \"pingpong\"");
    }
    // Read for every kind, so Scale and Shake, which make no use of it, do not report it as
    // unknown.
    bool isLocal = in.Flag("islocal").value_or(false);

    Transform& t = target.transform();
    Tween tween;
    switch (kind) {
        case Kind::Move: {
            // Starting from the current position keeps the axes not named: at (1, 2, 0), {"x", 5}
            // moves to (5, 2, 0). Single axes are read after "position" and override its parts.
            Vector3 to = isLocal ? t.localPosition : t.position();
            if (auto p = in.Vector("position")) to = *p;
            if (auto x = in.Number("x")) to.x = *x;
            if (auto y = in.Number("y")) to.y = *y;
            if (auto z = in.Number("z")) to.z = *z;
            tween = isLocal ? engine::LocalMoveTo(t, to, time) : engine::MoveTo(t, to, time);
            break;
        }
        case Kind::Scale: {
            Vector3 to = t.localScale;
            // A single number sets x and y and keeps z: 2 on a scale of (1, 1, 1) gives (2, 2, 1).
            if (auto* raw = in.Raw("scale")) {
                if (auto* v = std::get_if<Vector3>(raw))
                    to = *v;
                else if (auto* f = std::get_if<float>(raw))
                    to = {*f, *f, to.z};
                else if (auto* i = std::get_if<int>(raw))
                    to = {static_cast<float>(*i), static_cast<float>(*i), to.z};
                else
                    in.Wrong("scale", "a vector or a number");
            }
            if (auto x = in.Number("x")) to.x = *x;
            if (auto y = in.Number("y")) to.y = *y;
            if (auto z = in.Number("z")) to.z = *z;
            tween = engine::ScaleTo(t, to, time);
            break;
        }
        case Kind::Rotate: {
            float to = isLocal ? t.localRotation : t.rotation();
            if (auto r = in.Number("rotation")) to = *r;
            // "z" is another name for the angle and wins when both are given.
            if (auto z = in.Number("z")) to = *z;
            tween = isLocal ? engine::LocalRotateTo(t, to, time) : engine::RotateTo(t, to, time);
            break;
        }
        case Kind::Shake: {
            // Without arguments the shake is one unit on x and y. "z" is not looked up here, so it
            // is reported as unknown.
            Vector3 amount{1, 1, 0};
            if (auto a = in.Vector("amount")) amount = *a;
            if (auto x = in.Number("x")) amount.x = *x;
            if (auto y = in.Number("y")) amount.y = *y;
            tween = engine::ShakePosition(t, time, amount, 30, 90, true);
            break;
        }
    }

    // Each call adds its own component, so one object can carry several hash tweens; Stop and
    // Count therefore loop over all of them.
    auto& component = target.AddComponent<HashTween>();
    if (auto* raw = in.Raw("oncomplete")) {
        if (auto* fn = std::get_if<std::function<void()>>(raw))
            component.onComplete = *fn;
        else if (auto* name = std::get_if<std::string>(raw))
            component.completeAction = *name;
        else
            in.Wrong("oncomplete", "a function or an action name");
    }
    // The object itself is the default, and it stays so when "oncompletetarget" is null or not an
    // object, after a warning.
    component.completeTarget = Ref<GameObject>(&target);
    if (auto* raw = in.Raw("oncompletetarget")) {
        if (auto* go = std::get_if<GameObject*>(raw); go && *go)
            component.completeTarget = Ref<GameObject>(*go);
        else
            in.Wrong("oncompletetarget", "an object");
    }
    if (auto params = in.Text("oncompleteparams")) component.completeArgument = *params;
    in.WarnUnused();

    // The callback holds a Ref and not a bare pointer, so a completion that comes after the
    // component is gone does nothing.
    Ref<HashTween> self(&component);
    tween.SetDelay(delay).SetEase(ease).SetLoops(loops, loopType).SetTarget(component).OnComplete([self] {
        if (HashTween* h = self.Get()) h->Finish();
    });
    component.tween = tween;
    return &component;
}

void HashTween::Finish() {
    Ref<HashTween> self(this);
    if (onComplete) {
        // A copy is called, because the callback may destroy this component and with it the stored
        // function.
        auto fn = onComplete;
        fn();
    } else if (!completeAction.empty()) {
        GameObject* on = completeTarget.Get();
        // If the target is gone by now, the action is skipped without a warning; a result of 0
        // from a living one is reported.
        if (on && Actions::Invoke(*on, completeAction, completeArgument) == 0)
            Console::Warning("HashTween on '" + on->Path() + "': \"oncomplete\" names '" + completeAction +
                             "', which no component of that object registered (Actions::Register)");
    }
    // The callback may already have destroyed the component, so it is checked through the Ref
    // before `this` is used again.
    if (self) Destroy(this);
}

HashTween* HashTween::MoveTo(GameObject& target, const TweenHash& args) { return Start(target, args, Kind::Move, "MoveTo"); }
HashTween* HashTween::ScaleTo(GameObject& target, const TweenHash& args) {
    return Start(target, args, Kind::Scale, "ScaleTo");
}
HashTween* HashTween::RotateTo(GameObject& target, const TweenHash& args) {
    return Start(target, args, Kind::Rotate, "RotateTo");
}
HashTween* HashTween::ShakePosition(GameObject& target, const TweenHash& args) {
    return Start(target, args, Kind::Shake, "ShakePosition");
}

int HashTween::Stop(GameObject& target) {
    int count = 0;
    for (HashTween* h : target.GetComponents<HashTween>()) {
        // Counted before Kill, and only when still active; finished ones are destroyed too but not
        // counted.
        if (h->tween.IsActive()) ++count;
        h->tween.Kill();
        Destroy(h);
    }
    return count;
}

int HashTween::Count(const GameObject& target) {
    int count = 0;
    for (HashTween* h : target.GetComponents<HashTween>())
        if (h->tween.IsActive()) ++count;
    return count;
}

void HashTween::OnDestroy() { tween.Kill(); }

}  // namespace engine
