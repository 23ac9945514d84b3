#pragma once
// Hands calls from any thread to the main thread: the frame loop runs the calls posted before the frame began,
// in post order, right after time and input advance (engine/README.md, "One frame").
// A posted call that must not outlive an object captures a Ref or a Delegate, never a raw pointer.

#include <functional>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> call);  // any thread
    // True on the thread that runs the frame loop (the first thread that ran a frame or called Reset).
    static bool IsMainThread();

    // Engine side: runs what was posted so far (calls posted meanwhile wait for the next frame); and drops all.
    static void RunPosted();
    static void Clear();
    static void SetMainThreadToCurrent();
};

}  // namespace engine
