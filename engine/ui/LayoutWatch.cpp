/*
 * Keeps a list of the components whose settings a layout pass read, each with the signature it had
 * at that moment, and later compares those signatures with fresh ones. Recording happens only
 * between BeginPass or BeginMorePass and EndPass; the list outlives the pass so that AnyChanged
 * can check it. All of it is one function-local static state, and the map must keep pointing at
 * the right places in the vector.
 */
#include "engine/ui/LayoutWatch.h"

#include <unordered_map>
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
    std::unordered_map<const Component*, std::size_t> where;  // index into watched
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
    s.where.clear();
    s.recording = true;
}

void LayoutWatch::BeginMorePass() { State().recording = true; }

void LayoutWatch::EndPass() { State().recording = false; }

void LayoutWatch::Read(const Component& component, const UiPart& part) {
    WatchState& s = State();
    if (!s.recording) return;
    // The current size is the index the new entry will get, so the push_back below must follow
    // whenever the insertion was fresh.
    auto [it, fresh] = s.where.try_emplace(&component, s.watched.size());
    Watched now{Ref<Component>(const_cast<Component*>(&component)), &part, part.LayoutSignature()};
    if (fresh) {
        s.watched.push_back(std::move(now));
        return;
    }
    // Already watched, unless a new component took the address of a destroyed one.
    Watched& w = s.watched[it->second];
    if (w.component.Get() != &component) w = std::move(now);
}

bool LayoutWatch::AnyChanged() {
    WatchState& s = State();
    bool anyGone = false;
    for (const Watched& w : s.watched) {
        if (!w.component) {
            anyGone = true;  // its object or itself left: a structure change, which the layout sees on its own
            continue;
        }
        // Returning here leaves the list and the old signatures as they are, so the change is
        // reported again until a new recording replaces them.
        if (w.part->LayoutSignature() != w.signature) return true;
    }
    if (anyGone) {
        // Erasing shifts the later entries down, which makes the stored indices wrong; the map is
        // therefore rebuilt from scratch.
        std::erase_if(s.watched, [](const Watched& w) { return !w.component; });
        s.where.clear();
        for (std::size_t i = 0; i < s.watched.size(); ++i) s.where.emplace(s.watched[i].component.Get(), i);
    }
    return false;
}

std::size_t LayoutWatch::WatchedCount() { return State().watched.size(); }

}  // namespace engine::detail
