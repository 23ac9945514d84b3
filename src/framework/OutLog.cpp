/*
 * Mirrors console messages into a text file and shows errors on the screen. Starting removes the
 * previous copy, then subscribes to the console and adds a panel; from then on messages wait in a
 * queue that the frame update empties into the file, while errors and exceptions also enter the
 * list the panel draws. Both queues are static, so they are shared by all instances and outlive a
 * destroyed one.
 */
#include "framework/OutLog.h"

#include <imgui.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/DevGui.h"

void OutLog::Log(const std::vector<std::string>& objs) {
    std::string line;
    for (std::size_t i = 0; i < objs.size(); ++i) line += (i ? ", " : "") + objs[i];
    while (mLines.size() >= MaxLines) mLines.pop_front();
    mLines.push_back(std::move(line));
}

void OutLog::Start() {
    outpath = (std::filesystem::path(engine::Application::persistentDataPath) / FileName).string();
    std::error_code ec;
    std::filesystem::remove(outpath, ec);
    // The callbacks hold a reference that is tested on each call instead of a bare this, so a call
    // that comes after the component is gone does nothing.
    engine::Ref<OutLog> self(this);
    subscription = engine::Console::Subscribe(
        [self](const engine::ConsoleEntry& entry) {
            if (OutLog* log = self.Get()) log->OnMessage(entry);
        },
        false);
    panel = engine::DevGui::Add(*this, [self] {
        if (OutLog* log = self.Get()) log->OnGui();
    });
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void OutLog::OnMessage(const engine::ConsoleEntry& entry) {
    if (mWriteTxt.size() >= MaxWaiting) mWriteTxt.pop_front();
    mWriteTxt.push_back(entry.message);
    if (entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception) {
        // An error takes two entries, message and stack trace, so the 21 places hold about ten
        // errors.
        Log({entry.message});
        Log({entry.stackTrace});
    }
}

void OutLog::Update() {
    // One open per line, as the copy has always been written; a line that cannot be written is lost.
    while (!mWriteTxt.empty()) {
        std::ofstream(outpath, std::ios::binary | std::ios::app) << mWriteTxt.front() << '\n';
        mWriteTxt.pop_front();
    }
}

void OutLog::OnGui() {
    if (mLines.empty()) return;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::Begin("##OutLog", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoInputs |
                     ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    // The text goes through "%s" so that a percent sign in a message is not read as a format.
    for (const std::string& line : mLines) ImGui::TextColored(ImVec4(1, 0, 0, 1), "%s", line.c_str());
    ImGui::End();
}

void OutLog::OnDestroy() {
    // 0 stands for "not registered", so a component destroyed before Start ran removes nothing.
    if (subscription != 0) engine::Console::Unsubscribe(subscription);
    subscription = 0;
    if (panel != 0) engine::DevGui::Remove(panel);
    panel = 0;
}
