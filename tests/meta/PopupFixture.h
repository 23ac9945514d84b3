#pragma once
// The fixture of the pop-up windows' tests: the player layer's UI fixture (Canvas/UIRoot, the UI kit, clean
// player state) with the meta layer's components, and what the tests ask of a window: whether a part is
// shown, how many parts its template lacked, a screenshot for a person to look at. Tests of higher layers
// register their own components on top.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/TipUIManagerCtrl.h"
#include "framework/ui/UIManager.h"
#include "meta/MetaFixture.h"

class PopupFixture : public metatest::MetaUiFixture {
protected:
    static constexpr const char* Root = "Canvas/UIRoot/";

    static engine::GameObject* Part(const std::string& path) { return engine::GameObject::Find(Root + path); }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Part(path);
        return go && go->activeInHierarchy();
    }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* go = Part(path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text at " + path + ">";
    }
    static bool IsOpen(const GameAsset& window) {
        return UIManager::instance()->FindWindow(window) != nullptr;
    }
    bool TapPart(const std::string& path) { return Tap(Root + path); }

    // Warnings of parts a window looked for and its template lacks.
    int MissingParts() const { return console.Count(engine::LogType::Warning, "its template lacks a part"); }

    // Copies of the object named `name` flying on the tip overlay (icons flown to the top bar), counted every
    // frame over `seconds`: the most seen at once, where the first was first seen (a frame after it set off)
    // and where one of them was last seen.
    struct Flight {
        int most = 0;
        std::optional<engine::Vector3> first, last;
    };
    Flight WatchFlight(const std::string& name, double seconds) {
        Flight flight;
        engine::GameObject& tips = TipUIManagerCtrl::instance()->gameObject();
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            Step(1);
            int now = 0;
            std::vector<engine::Transform*> open{&tips.transform()};
            while (!open.empty()) {
                engine::Transform* at = open.back();
                open.pop_back();
                for (int i = 0; i < at->childCount(); ++i) {
                    engine::Transform* child = at->GetChild(i);
                    if (!child->gameObject().activeInHierarchy()) continue;
                    if (child->gameObject().name == name) {
                        ++now;
                        if (!flight.first) flight.first = child->position();
                        flight.last = child->position();
                    }
                    open.push_back(child);
                }
            }
            flight.most = std::max(flight.most, now);
        }
        return flight;
    }

    // Saves the current frame where a person looks at the windows' screenshots.
    void Shot(const std::string& name) {
        std::filesystem::path dir = std::filesystem::path(BINGO_BINARY_DIR) / "screenshots" / "popups";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(Screenshot(dir / (name + ".png")));
    }
};
