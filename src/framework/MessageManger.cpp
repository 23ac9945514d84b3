/*
 * Passes posted messages to registered handlers through two separate stores: a process-wide queue
 * of messages and a per-object table of handlers by id. SendMessage fills the queue even when no
 * bus exists yet; Update takes the oldest message and Deliver runs the handlers found for its id.
 * File and Unfile change the table, and may be called from inside a handler.
 */
#include "framework/MessageManger.h"

#include <algorithm>
#include <exception>

namespace {

struct MessageQueue {
    std::recursive_mutex lock;  // re-entrant: a handler runs under it and may post
    std::deque<MessageManger::MsgItem> items;
};

// Never destroyed: other threads may post while static destructors run.
MessageQueue& messagesQuenue() {
    static MessageQueue* queue = new MessageQueue();
    return *queue;
}

}  // namespace

void MessageManger::SendMessage(int id, std::any message) {
    MessageQueue& queue = messagesQuenue();
    std::lock_guard hold(queue.lock);
    queue.items.push_back(MsgItem{id, std::move(message)});
}

std::size_t MessageManger::QueuedCount() {
    MessageQueue& queue = messagesQuenue();
    std::lock_guard hold(queue.lock);
    return queue.items.size();
}

void MessageManger::File(int id, std::shared_ptr<Entry> entry) {
    std::lock_guard hold(eventsLock);
    Handlers& handlers = messageEvents[id];
    // Entries of destroyed targets are swept when the list has doubled since the last sweep: constant time
    // per registration on average, where a sweep on every one made registering n handlers take n^2 steps.
    if (handlers.list.size() >= handlers.sweepAt) {
        std::erase_if(handlers.list, [](const std::shared_ptr<Entry>& e) { return !e->action.IsAlive(); });
        // With 40 entries left the next sweep comes at 80; the floor of 16 spares short lists from
        // frequent sweeps.
        handlers.sweepAt = std::max<std::size_t>(16, handlers.list.size() * 2);
    }
    handlers.list.push_back(std::move(entry));
}

void MessageManger::Unfile(int id, const void* instance, const std::string& methodName) {
    std::lock_guard hold(eventsLock);
    auto it = messageEvents.find(id);
    if (it == messageEvents.end()) return;
    EntryList& list = it->second.list;
    for (auto e = list.begin(); e != list.end(); ++e) {
        // An object registered twice has two equal entries, and only the first is removed per
        // call.
        if ((*e)->action.methInstance == instance && (*e)->MethodName() == methodName) {
            (*e)->removed = true;  // a delivery walking a snapshot skips it
            list.erase(e);
            break;
        }
    }
    // Ids without entries leave the table, so Deliver can drop their messages at the lookup.
    if (list.empty()) messageEvents.erase(it);
}

std::size_t MessageManger::HandlerCount(int id) const {
    std::lock_guard hold(eventsLock);
    auto it = messageEvents.find(id);
    if (it == messageEvents.end()) return 0;
    std::size_t live = 0;
    for (const auto& e : it->second.list) live += e->action.IsAlive() ? 1 : 0;
    return live;
}

// Keeps an exception inside its own handler; otherwise it would skip the remaining handlers and
// leave Update.
void MessageManger::SafeInvoke(Entry& entry, int id, const std::any& payload) {
    try {
        entry.action.Invoke(id, payload);
    } catch (const std::exception& e) {
        Util::LogException("MessageManger: handler '" + entry.MethodName() + "' of message " + std::to_string(id) +
                           " threw " + Util::ExceptionText(e));
    } catch (...) {
        Util::LogException("MessageManger: handler '" + entry.MethodName() + "' of message " + std::to_string(id) +
                           " threw a non-standard exception");
    }
}

void MessageManger::Deliver(const MsgItem& item) {
    EntryList snapshot;
    {
        std::lock_guard hold(eventsLock);
        auto it = messageEvents.find(item.id);
        if (it == messageEvents.end()) return;  // nobody listens: dropped
        // Copies the shared pointers, so an entry erased meanwhile stays valid. The table lock is
        // released before any handler runs, because it is not re-entrant and a handler may
        // register or unregister.
        snapshot = it->second.list;
    }
    bool anyDead = false;
    for (auto e = snapshot.rbegin(); e != snapshot.rend(); ++e) {
        Entry& entry = **e;
        // Checked at each entry's turn, since an earlier handler of this same message may have
        // removed it.
        if (entry.removed) continue;
        if (!entry.action.IsAlive()) {
            anyDead = true;
            continue;
        }
        SafeInvoke(entry, item.id, item.message);
    }
    if (!anyDead) return;
    std::lock_guard hold(eventsLock);
    // Looked up again because the table may have changed while it was unlocked, which would leave
    // the earlier iterator invalid.
    auto it = messageEvents.find(item.id);
    if (it == messageEvents.end()) return;
    std::erase_if(it->second.list, [](const std::shared_ptr<Entry>& e) { return !e->action.IsAlive(); });
    if (it->second.list.empty()) messageEvents.erase(it);
}

void MessageManger::Update() {
    MessageQueue& queue = messagesQuenue();
    std::lock_guard hold(queue.lock);
    if (queue.items.empty()) return;
    // Moved out and popped before delivery, so a handler that posts can grow the queue without
    // touching this item; its message waits for a later frame.
    MsgItem item = std::move(queue.items.front());
    queue.items.pop_front();
    Deliver(item);
}
