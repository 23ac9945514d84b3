#include "engine/ui/LayoutWatch.h"

#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiPart.h"

namespace engine::detail {

namespace {

struct Watched {
    Ref<Component> component;
    const UiPart* part;
    std::uint64_t signature;
};

struct WatchState {
    std::vector<Watched> watched;
    std::unordered_set<const Component*> seen;
    bool recording = false;
};

WatchState& State() {
    static WatchState state;
    return state;
}

}  // namespace

void LayoutWatch::BeginPass() {
    WatchState& s = State();
    s.watched.clear();
    s.seen.clear();
    s.recording = true;
}

void LayoutWatch::EndPass() {
    WatchState& s = State();
    s.recording = false;
    s.seen.clear();
}

void LayoutWatch::Read(const Component& component, const UiPart& part) {
    WatchState& s = State();
    if (!s.recording || !s.seen.insert(&component).second) return;
    s.watched.push_back({Ref<Component>(const_cast<Component*>(&component)), &part, part.LayoutSignature()});
}

bool LayoutWatch::AnyChanged() {
    for (const Watched& w : State().watched)
        if (!w.component || w.part->LayoutSignature() != w.signature) return true;
    return false;
}

std::size_t LayoutWatch::WatchedCount() { return State().watched.size(); }

}  // namespace engine::detail
