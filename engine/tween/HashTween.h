#pragma once
// The hash-argument tween component: one call with a table of named arguments starts a tween on an object and
// adds a HashTween component that owns it (destroying the object or the component stops it, with no call).
//     HashTween::ScaleTo(panel, {{"scale", Vector3(0, 0, 1)}, {"time", 0.3f}, {"easetype", "linear"},
//                                {"oncomplete", "OnClosed"}});
// Arguments: "time" (seconds, 1), "delay" (0), "easetype" (an ease name, "linear", "easeOutBack"...; the
// default ease otherwise), "looptype" ("none", "loop", "pingpong"), "islocal" (moves: local position instead of
// world), "oncomplete" (a std::function, or an action name run on "oncompletetarget", the object itself by
// default, with "oncompleteparams" as its argument). MoveTo takes "position" or "x"/"y"/"z"; ScaleTo "scale"
// (a vector or one number) or "x"/"y"; ShakePosition "amount" or "x"/"y"; RotateTo "rotation" (degrees).
// An unknown argument or a value of the wrong kind is one warning and is ignored. Runs on the tween core.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

using TweenArgument = std::variant<float, int, bool, std::string, Vector3, Color, GameObject*, std::function<void()>>;

class TweenHash {
public:
    TweenHash() = default;
    TweenHash(std::initializer_list<std::pair<const std::string, TweenArgument>> entries) : values(entries) {}
    TweenHash& Set(std::string key, TweenArgument value) {
        values[std::move(key)] = std::move(value);
        return *this;
    }
    TweenHash& Set(std::string key, const char* text) { return Set(std::move(key), TweenArgument(std::string(text))); }
    TweenHash& Set(std::string key, double number) { return Set(std::move(key), TweenArgument(static_cast<float>(number))); }
    TweenHash& Set(std::string key, Vector2 v) { return Set(std::move(key), TweenArgument(Vector3(v))); }
    const std::map<std::string, TweenArgument>& Values() const { return values; }

private:
    std::map<std::string, TweenArgument> values;
};

class HashTween final : public Component {
public:
    static HashTween* MoveTo(GameObject& target, const TweenHash& args);
    static HashTween* ScaleTo(GameObject& target, const TweenHash& args);
    static HashTween* RotateTo(GameObject& target, const TweenHash& args);
    static HashTween* ShakePosition(GameObject& target, const TweenHash& args);
    // Stops every hash tween on the object (no completion call); returns how many.
    static int Stop(GameObject& target);
    static int Count(const GameObject& target);

    Tween tween;  // the core tween it runs

    void OnDestroy() override;

private:
    enum class Kind { Move, Scale, Rotate, Shake };
    static HashTween* Start(GameObject& target, const TweenHash& args, Kind kind, const char* verb);
    void Finish();

    std::function<void()> onComplete;
    Ref<GameObject> completeTarget;
    std::string completeAction;
    std::string completeArgument;
};

}  // namespace engine
