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

// A post and its frame's delivery, at the bus's rate of one message a frame, with nobody listening: the queue
// stays as short as in the game.
void BM_SendAndDeliver(benchmark::State& state) {
    engine::Harness harness;
    while (MessageManger::QueuedCount() > 0) MessageManger::instance()->Update();
    MessageManger* bus = MessageManger::instance();
    for (auto _ : state) {
        MessageManger::SendMessage(1, std::int64_t{7});
        bus->Update();
    }
}
BENCHMARK(BM_SendAndDeliver);

// Registering the handlers of N objects: the time per registration should stay flat from 1k to 100k.
void BM_RegisterHandlers(benchmark::State& state) {
    engine::Harness harness;
    const int count = static_cast<int>(state.range(0));
    std::vector<Sink*> sinks;
    for (int i = 0; i < count; ++i) sinks.push_back(&engine::GameObject::Create("Sink").AddComponent<Sink>());
    MessageManger* bus = MessageManger::instance();
    for (auto _ : state) {
        for (Sink* sink : sinks) bus->AddEvent(sink);
        state.PauseTiming();
        // A new bus with an empty table, made outside the timing: finding a missing singleton walks every root
        // of the scene, these N objects too, which is no part of registering (and a third of the time at 100k).
        engine::DestroyImmediate(&bus->gameObject());
        bus = MessageManger::instance();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RegisterHandlers)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
