#pragma once
// A developer component: shows the last errors in red on the screen and copies every console message, one
// line each, to "outLog.txt" in the app's persistent folder (deleted when it starts). No code creates it; a
// scene template may carry it. It survives scene loads. Main thread: the console hands it main-thread
// messages.
//
// Bounds: the on-screen list keeps the newest MaxLines; the waiting copy lines go to the file every frame, at
// most MaxWaiting of them (the oldest are dropped and counted when the file cannot keep up).

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Console.h"

class OutLog : public engine::Component {
public:
    static constexpr std::string_view FileName = "outLog.txt";
    static constexpr std::size_t MaxLines = 21;
    static constexpr std::size_t MaxWaiting = 10'000;

    static inline std::deque<std::string> mLines;     // shown in red, oldest first
    static inline std::deque<std::string> mWriteTxt;  // waiting for the file
    std::string outpath;

    // Joins the values with ", " and adds the line to mLines, dropping the oldest beyond MaxLines.
    static void Log(const std::vector<std::string>& objs);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnMessage(const engine::ConsoleEntry& entry);
    void OnGui();

    int subscription = 0;
    int panel = 0;
};
