// The message bus: posting, and one frame's delivery to registered handlers.
#include <benchmark/benchmark.h>

#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "framework/MessageManger.h"

namespace {

class Sink : public engine::Component {
public:
    static void DeclareHandlers(engine::HandlerList<Sink>& list) {
        list.Public("OnValue", &Sink::OnValue, ClientServerLib::InnerMsgHanderAttribute(1));
    }
    void OnValue(int, std::int64_t v) { total += v; }
    std::int64_t total = 0;
};

void BM_SendMessage(benchmark::State& state) {
    for (auto _ : state) MessageManger::SendMessage(1, std::int64_t{7});
    engine::Harness harness;  // drop what was queued
    while (MessageManger::QueuedCount() > 0) MessageManger::instance()->Update();
}
BENCHMARK(BM_SendMessage);

// Post one message and deliver it to N handlers.
void BM_PostAndDeliverToHandlers(benchmark::State& state) {
    engine::Harness harness;
    while (MessageManger::QueuedCount() > 0) MessageManger::instance()->Update();
    MessageManger* bus = MessageManger::instance();
    std::vector<Sink*> sinks;
    for (int i = 0; i < state.range(0); ++i) {
        sinks.push_back(&engine::GameObject::Create("Sink").AddComponent<Sink>());
        bus->AddEvent(sinks.back());
    }
    for (auto _ : state) {
        MessageManger::SendMessage(1, std::int64_t{1});
        bus->Update();
    }
    benchmark::DoNotOptimize(sinks.front()->total);
}
BENCHMARK(BM_PostAndDeliverToHandlers)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
