/*
 * Builds a small scene from JSON, lets game time run and reads back a log of which actions ran in
 * which frame. The sequence on the root has entries naming an object, a component type and an
 * action; probe components on the child answer by adding to the shared log. The tests judge order,
 * spacing and silence from that log, which is cleared for each test.
 */
#include "lobby/TaskQuenueManger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Actions.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "lobby/LobbyComponents.h"
#include "player/PlayerFixture.h"

namespace {

// Kept at namespace scope so that the probes, which are created from the template, can write to it
// without a link to the test.
std::vector<std::string> calls;  // "<action>@<frame>"

void Record(const std::string& what) {
    calls.push_back(what + "@" + std::to_string(engine::Time::frameCount));
}

// Answers "Quick" at once and "Slow" with a routine of half a second.
class TaskProbe : public engine::Component {
public:
    void Awake() override {
        engine::Actions::Register(*this, "Quick", [] { Record("Quick"); });
        engine::Actions::RegisterRoutine(*this, "Slow", [this] { return StartRoutine(Slow()); });
    }

private:
    engine::Routine Slow() {
        Record("Slow begins");
        co_await engine::Seconds(0.5f);
        Record("Slow ends");
    }
};

// Another type on the same object with an action of the same name: the sequence must not reach it.
class OtherProbe : public engine::Component {
public:
    void Awake() override {
        engine::Actions::Register(*this, "Quick", [] { Record("Other"); });
    }
};

class TaskQuenueMangerTest : public playertest::PlayerFixture {
protected:
    TaskQuenueMangerTest() {
        calls.clear();
        RegisterLobbyComponents();
        engine::ComponentRegistry::Register<TaskProbe>("TaskProbe");
        engine::ComponentRegistry::Register<OtherProbe>("OtherProbe");
    }

    // The type goes into the JSON inside quotes, the tasks as a complete array. A text that does
    // not parse fails the test with the parser's message and yields null.
    engine::GameObject* Build(const std::string& type, const std::string& tasks) {
        std::string error;
        auto source = engine::Template::Parse(
            R"({"name": "Scene", "components": [{"type": "TaskQuenueManger", "queueType": ")" + type +
                R"(", "tasks": )" + tasks + R"(}], "children": [
                {"name": "Target", "components": [{"type": "OtherProbe"}, {"type": "TaskProbe"}]}]})",
            "Test/Tasks", error);
        EXPECT_TRUE(source) << error;
        return source ? engine::Instantiate(*source) : nullptr;
    }
    // Relies on no action name holding an @: "Quick@31" gives 31 here and "Quick" from NameOf.
    static int FrameOf(const std::string& call) { return std::stoi(call.substr(call.find('@') + 1)); }
    static std::string NameOf(const std::string& call) { return call.substr(0, call.find('@')); }
};

}  // namespace

TEST_F(TaskQuenueMangerTest, RunsItsEntriesOnceInOrderAFrameApartWaitingForRoutinesAndSkippingTheUnresolved) {
    Build("Onece", R"([
        {"obj": "Target", "className": "TaskProbe", "mathName": "Quick"},
        {"obj": "Target", "className": "NoSuchType", "mathName": "Quick"},
        {"obj": "Target", "className": "TaskProbe", "mathName": "NoSuchAction"},
        {"className": "TaskProbe", "mathName": "Quick"},
        {"obj": "Target", "className": "TaskProbe", "mathName": "Slow"},
        {"obj": "Target", "className": "TaskProbe", "mathName": "Quick"}])");
    const int started = engine::Time::frameCount;
    Advance(0.9);
    EXPECT_TRUE(calls.empty()) << "the sequence starts a second after Start";
    Advance(3);
    std::vector<std::string> names;
    for (const std::string& call : calls) names.push_back(NameOf(call));
    EXPECT_EQ(names, (std::vector<std::string>{"Quick", "Slow begins", "Slow ends", "Quick"}));
    ASSERT_EQ(calls.size(), 4u);
    // At 30 frames a second the one-second wait spans about 30 frames, and 29 allows for one frame
    // less; Slow's half second takes at least 15.
    EXPECT_GE(FrameOf(calls[0]) - started, 29);
    // Four entries were skipped between the first Quick and Slow, each still a frame apart.
    EXPECT_GE(FrameOf(calls[1]) - FrameOf(calls[0]), 4);
    EXPECT_GE(FrameOf(calls[2]) - FrameOf(calls[1]), 15);
    EXPECT_GT(FrameOf(calls[3]), FrameOf(calls[2]));
    Advance(2);
    EXPECT_EQ(calls.size(), 4u) << "once means once";
    // Three of the six entries cannot be resolved, yet none may log a warning: skipping is silent.
    EXPECT_EQ(console.Count(engine::LogType::Warning), 0) << console.Text();
}

TEST_F(TaskQuenueMangerTest, ALoopRunsItsOneEntryOverAndOverAFrameApartUntilDestroyed) {
    engine::GameObject* scene =
        Build("Loop", R"([{"obj": "Target", "className": "TaskProbe", "mathName": "Quick"}])");
    Advance(1.0);
    const std::size_t before = calls.size();
    Step(10);
    const std::size_t during = calls.size() - before;
    // At most one run a frame caps ten frames at ten runs; the lower bound leaves room for rounds
    // that take two frames.
    EXPECT_GE(during, 4u);
    EXPECT_LE(during, 10u);
    for (std::size_t i = 1; i < calls.size(); ++i) EXPECT_GT(FrameOf(calls[i]), FrameOf(calls[i - 1]));
    engine::Destroy(*scene);
    // The frame of the destroy may still add a run, so the final count is taken after it.
    Step(1);
    const std::size_t atEnd = calls.size();
    Step(10);
    EXPECT_EQ(calls.size(), atEnd);
}

TEST_F(TaskQuenueMangerTest, AnEmptyListDoesNothing) {
    // Loop is the telling case for an empty list: a loop that never gave up its frame would keep
    // Advance from returning.
    Build("Loop", "[]");
    Advance(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(console.Count(engine::LogType::Warning), 0) << console.Text();
}
