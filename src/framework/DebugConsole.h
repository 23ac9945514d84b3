#pragma once
// The hidden on-screen console of developers: the newest MAX_LOG console messages of each kind (from every
// thread), in a window with one tab per kind, opened and closed by its "open" button or by three fingers on
// the screen (both mouse buttons held on the desktop), at most once every 2 s of game time. No code creates
// it but Create (and --debug, through start-up); a scene template may carry it. Drawn through engine::DevGui:
// headless nothing is drawn, the queues still fill. Main thread, except the message hook (any thread, under
// the queues' lock).

#include <array>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace ClientGame {

class DebugConsole : public engine::Component {
public:
    static constexpr int KindCount = 5;  // the engine's console kinds, in its order
    static constexpr std::size_t MAX_LOG = 1000;
    static constexpr int WND_ID = 5173;
    static constexpr float EDGE_X = 12;
    static constexpr float EDGE_Y = 12;
    static constexpr float ToggleCoolDown = 2;  // seconds of game time between two gesture toggles

    static inline engine::Ref<DebugConsole> Instance;  // the console Create made

    bool Visible = true;
    std::array<std::string, KindCount> logTypeNames_{"Error", "Assert", "Warning", "Log", "Exception"};
    std::array<float, KindCount> scrollPos_{};
    float CoolDown_ = -ToggleCoolDown;
    int logTypeChoose_ = static_cast<int>(engine::LogType::Log);
    engine::Rect rcWindow_;
    ENGINE_FIELDS(DebugConsole, Visible)

    // A root object "DebugConsole" with the component, kept in Instance and across scene loads.
    static DebugConsole* Create();

    // The texts of one kind, oldest first (a copy: other threads may add meanwhile).
    std::deque<std::string> Texts(engine::LogType kind) const;
    void Clear();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Shared with the any-thread hook, which may still run once after Unsubscribe.
    struct Queues {
        mutable std::mutex lock;
        std::array<std::deque<std::string>, KindCount> logList_;
        std::array<bool, KindCount> scrollToEnd{};
    };

    void Unsubscribe();
    void OnGui();

    std::shared_ptr<Queues> queues = std::make_shared<Queues>();
    int subscription = 0;
    int panel = 0;
};

}  // namespace ClientGame
