/*
 * Collects console messages into one bounded queue per kind and draws them in an ImGui window.
 * Awake connects both ends: a hook that appends messages from any thread, and a panel that calls
 * OnGui. The two meet in the shared queues, which are touched under their lock, and drawing works
 * on copies taken from them. Update and the "open" button both flip Visible, which hides the
 * window but leaves the two buttons drawn and the collecting running. OnDestroy undoes both
 * registrations.
 */
#include "framework/DebugConsole.h"

#include <imgui.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DevGui.h"
#include "engine/render/Screen.h"

namespace ClientGame {

namespace {

constexpr float ButtonWidth = 100;
constexpr float ButtonHeight = 40;

// A bare window holding one button at a screen position (ImGui's y runs down, as the layout here).
bool ButtonAt(const char* id, const char* label, float x, float y) {
    ImGui::SetNextWindowPos(ImVec2(x, y));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin(id, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    const bool clicked = ImGui::Button(label, ImVec2(ButtonWidth, ButtonHeight));
    // End has to follow Begin whatever Begin returned, and the style pushed above has to be
    // popped, or ImGui's stacks go out of balance.
    ImGui::End();
    ImGui::PopStyleVar();
    return clicked;
}

}  // namespace

DebugConsole* DebugConsole::Create() {
    engine::GameObject& object = engine::GameObject::Create("DebugConsole");
    DebugConsole& console = object.AddComponent<DebugConsole>();
    Instance = engine::Ref<DebugConsole>(&console);
    engine::SceneManager::DontDestroyOnLoad(object);
    return &console;
}

std::deque<std::string> DebugConsole::Texts(engine::LogType kind) const {
    std::lock_guard hold(queues->lock);
    return queues->logList_[static_cast<std::size_t>(kind)];
}

void DebugConsole::Clear() {
    std::lock_guard hold(queues->lock);
    for (auto& list : queues->logList_) list.clear();
}

void DebugConsole::Awake() {
    // The hook captures the shared queues and not this object, so a late message on another thread
    // still finds live memory after the console is destroyed.
    std::shared_ptr<Queues> shared = queues;
    subscription = engine::Console::Subscribe(
        [shared](const engine::ConsoleEntry& entry) {
            const auto kind = static_cast<std::size_t>(entry.type);
            std::lock_guard hold(shared->lock);
            // Room is made before the append, so a list holding 1000 messages drops its oldest and
            // stays at 1000.
            auto& list = shared->logList_[kind];
            while (list.size() >= MAX_LOG) list.pop_front();
            list.push_back(entry.message);  // the stack trace is not kept
            shared->scrollToEnd[kind] = true;
        },
        true);
    engine::Ref<DebugConsole> self(this);
    panel = engine::DevGui::Add(*this, [self] {
        if (DebugConsole* console = self.Get()) console->OnGui();
    });
}

void DebugConsole::Start() {
    if (engine::Application::IsMobilePlatform()) Visible = false;
}

void DebugConsole::Update() {
    // Three fingers on the phone; on the desktop both mouse buttons held.
    const bool gesture = engine::Application::IsMobilePlatform()
                             ? engine::Input::touchCount() >= 3
                             : engine::Input::GetMouseButton(0) && engine::Input::GetMouseButton(1);
    // CoolDown_ holds the time of the last gesture toggle: after one at 10.0 the next needs a time
    // above 12.0. A gesture that stays held therefore keeps toggling, a little over every 2
    // seconds. The "open" button does not go through this wait.
    if (gesture && engine::Time::time - CoolDown_ > ToggleCoolDown) {
        Visible = !Visible;
        CoolDown_ = engine::Time::time;
    }
}

void DebugConsole::OnGui() {
    const auto width = static_cast<float>(engine::Screen::width);
    const auto height = static_cast<float>(engine::Screen::height);
    if (Visible) {
        // On a 1280 by 720 screen this gives x 12, y 24, width 1256 and height 684, which leaves
        // 12 free at the left, right and bottom and 24 at the top for the buttons.
        rcWindow_ = engine::Rect(EDGE_X, EDGE_Y * 2, width - EDGE_X * 2, height - EDGE_Y * 3);
        ImGui::SetNextWindowPos(ImVec2(rcWindow_.x, rcWindow_.y));
        ImGui::SetNextWindowSize(ImVec2(rcWindow_.width, rcWindow_.height));
        // Behind the two buttons, which stay on top of it.
        const std::string title = "Debug Console###" + std::to_string(WND_ID);
        ImGui::Begin(title.c_str(), nullptr,
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
        // The sizes are copied under the lock and the tabs drawn after its release, so threads
        // that log do not wait for the drawing.
        std::array<std::size_t, KindCount> counts{};
        {
            std::lock_guard hold(queues->lock);
            for (int k = 0; k < KindCount; ++k) counts[k] = queues->logList_[k].size();
        }
        for (int k = 0; k < KindCount; ++k) {
            if (k) ImGui::SameLine();
            // Remembered before the button is drawn, since a click changes logTypeChoose_ and the
            // push and pop of the colour must still match.
            const bool chosen = k == logTypeChoose_;
            if (chosen)
                ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
            // ImGui takes the button's identity from "###" onwards, so a count rising from 7 to 8
            // between press and release does not lose the click.
            const std::string label =
                logTypeNames_[k] + " (" + std::to_string(counts[k]) + ")###tab" + std::to_string(k);
            if (ImGui::Button(label.c_str(), ImVec2(0, 32))) logTypeChoose_ = k;
            if (chosen) ImGui::PopStyleColor();
        }
        std::deque<std::string> texts;
        bool toEnd = false;
        {
            std::lock_guard hold(queues->lock);
            texts = queues->logList_[logTypeChoose_];
            // Reading the flag also clears it, so the view jumps to the end once after new
            // messages and can then be scrolled back. Each kind has its own flag, so a tab not
            // shown keeps its jump until it is chosen.
            toEnd = std::exchange(queues->scrollToEnd[logTypeChoose_], false);
        }
        if (!texts.empty()) {
            ImGui::BeginChild("texts", ImVec2(0, 0), true);
            for (const std::string& text : texts) ImGui::TextWrapped("%s", text.c_str());
            // Called after the last text, with 1.0 placing that point at the bottom edge of the
            // view.
            if (toEnd) ImGui::SetScrollHereY(1.0f);
            scrollPos_[logTypeChoose_] = ImGui::GetScrollY();
            ImGui::EndChild();
        }
        ImGui::End();
    }
    // The button is 100 wide, so it covers width - 250 to width - 150 and leaves a gap of 50
    // before "Clear".
    if (ButtonAt("##DebugConsoleOpen", "open", width - 250, 2)) Visible = !Visible;
    if (ButtonAt("##DebugConsoleClear", "Clear", width - ButtonWidth, 2)) Clear();
}

void DebugConsole::Unsubscribe() {
    // 0 stands for no subscription, which lets OnDisable and OnDestroy both call this without
    // unsubscribing twice.
    if (subscription != 0) engine::Console::Unsubscribe(subscription);
    subscription = 0;
}

void DebugConsole::OnDisable() {
    Unsubscribe();
}

void DebugConsole::OnDestroy() {
    Unsubscribe();
    if (panel != 0) engine::DevGui::Remove(panel);
    panel = 0;
    // Another console may be the one in Instance, for example when a scene template carries its
    // own, so only a reference to this object is cleared.
    if (Instance.Get() == this) Instance = nullptr;
}

}  // namespace ClientGame
