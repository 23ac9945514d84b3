/*
 * Sends each message along three routes: an echo to stderr, any-thread listeners called on the
 * writing thread, and a bounded queue that DispatchMainThread drains for main-thread listeners.
 * The state mutex is held only to change or copy the lists and the queue; listeners run from
 * copies, so they may log, subscribe or unsubscribe without deadlock. ConsoleCapture is itself an
 * any-thread subscriber that gathers entries in a list with its own lock.
 */
#include "engine/core/Console.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>

namespace engine {

namespace {

struct Subscriber {
    int id;
    ConsoleListener listener;
    // Read by Deliver without the state mutex while Unsubscribe may clear it on another thread,
    // hence atomic.
    std::atomic<bool> active{true};
};
using SubscriberPtr = std::shared_ptr<Subscriber>;

struct ConsoleState {
    std::mutex mutex;  // guards the lists and the queue; never held while a listener runs
    std::vector<SubscriberPtr> anyThread;
    std::vector<SubscriberPtr> mainThread;
    std::deque<ConsoleEntry> queue;
    std::size_t dropped = 0;
    // Starts at 1, which leaves 0 to mean that Subscribe refused an empty listener.
    int nextId = 1;
    std::atomic<bool> echo{true};
    std::mutex stderrMutex;  // keeps echoed lines whole
};

// Never destroyed: static destructors elsewhere may still log at exit.
ConsoleState& Shared() {
    static ConsoleState* state = new ConsoleState();
    return *state;
}

// Kept per thread, so a listener running on one thread does not hide messages written by another.
thread_local int listenerDepth = 0;  // > 0 while this thread runs any-thread listeners

void Echo(ConsoleState& state, const ConsoleEntry& entry) {
    if (!state.echo.load(std::memory_order_relaxed)) return;
    // One lock covers both prints, so a message and its stack trace stay together.
    std::lock_guard lock(state.stderrMutex);
    std::fprintf(stderr, "[%s] %s\n", LogTypeName(entry.type), entry.message.c_str());
    if (!entry.stackTrace.empty()) std::fprintf(stderr, "%s\n", entry.stackTrace.c_str());
}

void Deliver(const std::vector<SubscriberPtr>& subscribers, const ConsoleEntry& entry) {
    for (const auto& sub : subscribers) {
        if (!sub->active.load(std::memory_order_acquire)) continue;
        // A throwing listener must not stop the ones after it. The failure goes straight to
        // stderr, since writing it through Console would produce a new message from inside
        // delivery.
        try {
            sub->listener(entry);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "[Exception] console listener threw: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "[Exception] console listener threw\n");
        }
    }
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enumerators.
    return "Log";
}

void Console::Assert(bool condition, std::string_view message) {
    if (!condition) Write(LogType::Assert, message);
}

void Console::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    ConsoleState& state = Shared();
    ConsoleEntry entry{type, std::string(message), std::string(stackTrace)};
    Echo(state, entry);

    std::vector<SubscriberPtr> direct;
    {
        std::lock_guard lock(state.mutex);
        // Inside a listener, direct stays empty: the message is still echoed and queued, but
        // starts no second round of listeners.
        if (listenerDepth == 0) direct = state.anyThread;
        // Without a main-thread subscriber nothing is queued.
        if (!state.mainThread.empty()) {
            // With 4096 entries waiting, the oldest is removed and dropped rises by one before the
            // new entry goes in, so the size stays at 4096.
            if (state.queue.size() >= MainThreadQueueCap) {
                state.queue.pop_front();
                ++state.dropped;
            }
            state.queue.push_back(entry);
        }
    }
    if (direct.empty()) return;
    ++listenerDepth;
    Deliver(direct, entry);
    // Reached even when a listener throws, because Deliver catches it; otherwise this thread's
    // any-thread delivery would stay off.
    --listenerDepth;
}

int Console::Subscribe(ConsoleListener listener, bool anyThread) {
    if (!listener) return 0;
    ConsoleState& state = Shared();
    std::lock_guard lock(state.mutex);
    auto sub = std::make_shared<Subscriber>();
    sub->id = state.nextId++;
    sub->listener = std::move(listener);
    (anyThread ? state.anyThread : state.mainThread).push_back(sub);
    return sub->id;
}

void Console::Unsubscribe(int id) {
    ConsoleState& state = Shared();
    std::lock_guard lock(state.mutex);
    for (auto* list : {&state.anyThread, &state.mainThread}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->active.store(false, std::memory_order_release);
            // Drops the list's reference only; a delivery already working from a copy keeps the
            // subscriber alive and skips it by its flag. The iterator is invalid afterwards, hence
            // the break.
            list->erase(it);
            break;
        }
    }
    // Clears what the last main-thread subscriber left behind, so a later one does not receive old
    // messages.
    if (state.mainThread.empty()) {
        state.queue.clear();
        state.dropped = 0;
    }
}

void Console::DispatchMainThread() {
    ConsoleState& state = Shared();
    std::deque<ConsoleEntry> pending;
    std::vector<SubscriberPtr> subscribers;
    std::size_t dropped = 0;
    {
        std::lock_guard lock(state.mutex);
        // The swap takes the whole queue at once. Messages that listeners write during this
        // dispatch go into the fresh queue and wait for the next one, so the loop below ends.
        pending.swap(state.queue);
        std::swap(dropped, state.dropped);
        subscribers = state.mainThread;
    }
    if (dropped > 0) {
        // Handed over directly instead of through Write, so the notice is neither echoed nor
        // queued, and it comes before the surviving messages.
        Deliver(subscribers, {LogType::Warning,
                              "Console: " + std::to_string(dropped) +
                                  " messages were dropped before the main thread could take them",
                              {}});
    }
    for (const auto& entry : pending) Deliver(subscribers, entry);
}

void Console::SetEcho(bool echo) {
    Shared().echo.store(echo, std::memory_order_relaxed);
}

bool Console::IsEchoing() {
    return Shared().echo.load(std::memory_order_relaxed);
}

// ConsoleCapture

struct ConsoleCapture::State {
    mutable std::mutex mutex;
    std::vector<ConsoleEntry> entries;
};

ConsoleCapture::ConsoleCapture() : state(std::make_shared<State>()) {
    // The listener captures the shared State, not this, so a call still running on another thread
    // after the destructor finds its mutex and list alive.
    subscription = Console::Subscribe(
        [state = state](const ConsoleEntry& entry) {
            std::lock_guard lock(state->mutex);
            state->entries.push_back(entry);
        },
        true);
}

ConsoleCapture::~ConsoleCapture() {
    Console::Unsubscribe(subscription);
}

// Returns a copy made under the lock, so the caller can walk it while other threads log.
std::vector<ConsoleEntry> ConsoleCapture::Entries() const {
    std::lock_guard lock(state->mutex);
    return state->entries;
}

bool ConsoleCapture::Contains(std::string_view text) const {
    std::lock_guard lock(state->mutex);
    for (const auto& e : state->entries)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

bool ConsoleCapture::Contains(LogType type, std::string_view text) const {
    return Count(type, text) > 0;
}

int ConsoleCapture::Count() const {
    std::lock_guard lock(state->mutex);
    return static_cast<int>(state->entries.size());
}

int ConsoleCapture::Count(LogType type) const {
    std::lock_guard lock(state->mutex);
    int n = 0;
    for (const auto& e : state->entries) n += e.type == type;
    return n;
}

int ConsoleCapture::Count(LogType type, std::string_view text) const {
    std::lock_guard lock(state->mutex);
    int n = 0;
    for (const auto& e : state->entries) n += e.type == type && e.message.find(text) != std::string::npos;
    return n;
}

// Stack traces are left out.
std::string ConsoleCapture::Text() const {
    std::lock_guard lock(state->mutex);
    std::string text;
    for (const auto& e : state->entries) {
        text += LogTypeName(e.type);
        text += ": ";
        text += e.message;
        text += '\n';
    }
    return text;
}

void ConsoleCapture::Clear() {
    std::lock_guard lock(state->mutex);
    state->entries.clear();
}

}  // namespace engine
