/*
 * Checks how an executer works through queued steps: at most one step of a sequence per turn, each
 * with its own wait, and failures passed to a handler. Run calls Update by hand and then moves the
 * fake clock, so every step can be pinned to an exact update number.
 */
#include "shared/ActionQuence.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/ClockFixture.h"
#include "shared/TimeHelper.h"

using namespace ClientServerLib;

namespace {

class ActionQuenceTest : public ClockFixture {
protected:
    // One Update every 10 ms of fake time, recording the update's number for each step that ran.
    void Run(int updates) {
        for (int i = 0; i < updates; ++i) {
            // Counts before updating, so the first update is number 1 and its steps record "@1".
            ++update;
            executer.Update();
            clock->Advance(engine::TimeSpan::FromMilliseconds(10));
        }
    }
    auto Step(const std::string& name) {
        return [this, name] { ran.push_back(name + "@" + std::to_string(update)); };
    }

    ActionQuenceExecuter executer;
    std::vector<std::string> ran;
    int update = 0;
};

}  // namespace

TEST_F(ActionQuenceTest, EachWaitStartsWhenItsStepComesUp) {
    auto quence = std::make_shared<ActionQuence>();
    quence->AddAction(Step("a"), 0);
    quence->AddAction(Step("b"), 0);
    quence->AddAction(Step("c"), 100);
    quence->Start(&executer);
    Run(15);
    // c comes up at update 3 and runs at the first update at least 100 ms later: update 13.
    EXPECT_EQ(ran, (std::vector<std::string>{"a@1", "b@2", "c@13"}));
    // A finished sequence leaves the executer's list.
    EXPECT_TRUE(executer.allQunece.empty());
}

TEST_F(ActionQuenceTest, FailuresGoToTheStepsHandlerOrTheDefaultAndTheSequenceGoesOn) {
    std::vector<std::string> failures;
    executer.DefaultOnException = [&](const std::exception& e) { failures.push_back(std::string("default:") + e.what()); };
    auto quence = std::make_shared<ActionQuence>();
    quence->AddAction([] { throw std::runtime_error("one"); }, 0,
                      [&](const std::exception& e) { failures.push_back(std::string("own:") + e.what()); });
    quence->AddAction([] { throw std::runtime_error("two"); }, 0);
    quence->AddAction(Step("after"), 0);
    quence->Start(&executer);
    // A step that throws still uses up its update: the failures take updates 1 and 2, so "after"
    // runs at 3.
    Run(3);
    EXPECT_EQ(failures, (std::vector<std::string>{"own:one", "default:two"}));
    EXPECT_EQ(ran, std::vector<std::string>{"after@3"});
}

TEST_F(ActionQuenceTest, CancelledBeforeTheFirstUpdateRunsNothing) {
    auto quence = ActionQuence::Do(Step("never"), 0, &executer);
    quence->Cancel();
    Run(1);
    // Adding the sequence runs nothing by itself, so a cancel before the first update is in time,
    // and that update also drops the sequence.
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(executer.allQunece.empty());
}

TEST_F(ActionQuenceTest, ASequenceAddedTwiceRunsTwicePerUpdate) {
    auto quence = std::make_shared<ActionQuence>();
    quence->AddAction(Step("a"), 0);
    quence->AddAction(Step("b"), 0);
    executer.AddQuence(quence);
    // Both entries share one sequence and its position, so a single update advances it twice. The
    // null added next is ignored.
    executer.AddQuence(quence);
    executer.AddQuence(nullptr);
    Run(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@1", "b@1"}));
}
