#pragma once
// Plays a clip of the engine's clip animation forwards from its start or backwards from its end, and stops it with
// an optional reset to the first frame. Pop-ups open with OrderPlay and close with ReserverPlay. An empty clip
// name means the default clip; a missing component or clip does nothing. Main thread.

#include <string_view>

namespace engine {
class Animation;
}

struct AnimationExtent {
    static void OrderPlay(engine::Animation* animation, std::string_view clipName = "", float speed = 1.0f);
    static void ReserverPlay(engine::Animation* animation, std::string_view clipName = "", float speed = 1.0f);
    // With isRest the clip's first frame is shown first; an empty name stops every clip.
    static void MyStop(engine::Animation* animation, std::string_view clipName = "", bool isRest = false);
    static void MyStop(engine::Animation* animation, bool isRest) { MyStop(animation, "", isRest); }
};
