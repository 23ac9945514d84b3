#pragma once
// The in-process message bus: a sender posts an id with an optional payload from any thread; the bus delivers on
// the main thread, one message per frame (its Update), to every handler registered for the id, the one
// registered last first. Handlers are the methods of a class's handler table (engine/core/Handlers.h) marked
// with InnerMsgHanderAttribute, taking (int id, payload); the payload is a std::any holding what the sender
// posted. The ids are ProjectMessage's. Scene singleton.
//
// Delivery walks a snapshot of the id's handlers taken when it starts: a handler added meanwhile waits for the
// next message, one removed meanwhile is skipped. A handler whose target object is destroyed is skipped and
// dropped, so components need not unregister. Registering an object twice delivers twice. A throwing handler is
// written as a warning (always) and the others still run.
//
// Locks: posting and delivery take the queue lock, which is re-entrant (a handler may post; a post from another
// thread during delivery waits until the frame's handlers are done); registration takes the table lock, also
// while the queue lock is held, never the other way round.

#include <any>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/SingleObject.h"
#include "framework/Util.h"
#include "shared/HandlerAttribute.h"
#include "shared/MethodInfoAction.h"
#include "shared/ObjectHelper.h"

class MessageManger : public SingleObject<MessageManger> {
public:
    struct MsgItem {
        int id = 0;
        std::any message;
    };

    // Any thread, before or after the bus exists.
    static void SendMessage(int id, std::any message = {});
    static std::size_t QueuedCount();

    // Files every InnerMsgHanderAttribute method of T's table under each of its ids, to run on instance.
    template <class T>
    void AddEvent(T* instance);
    // The same for T's static handler methods, with no target.
    template <class T>
    void AddEvent();
    // Undoes one registration per method and id: the first entry of that method's name on that very object.
    template <class T>
    void RemoveEvent(T* instance);
    template <class T>
    void RemoveEvent();

    std::size_t HandlerCount(int id) const;  // live entries, for tests

    void Update() override;  // delivers at most one message

private:
    // The action lives inside its entry: one allocation per registration, and a delivery reads one block. The
    // method's name is read from its table (which lives as long as the process), not copied: a smaller entry
    // is fewer misses when 100k of them are made.
    struct Entry {
        template <class T>
        Entry(const engine::HandlerMethod* method, T* instance) : action(method, instance) {}
        const std::string& MethodName() const { return action.methInfo->Name(); }
        ClientServerLib::MethodInfoAction action;
        bool removed = false;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;
    struct Handlers {
        EntryList list;
        std::size_t sweepAt = 16;  // the list size at which File next drops dead entries
    };

    template <class T>
    void Remove(T* instance);
    void File(int id, std::shared_ptr<Entry> entry);
    void Unfile(int id, const void* instance, const std::string& methodName);
    void Deliver(const MsgItem& item);
    static void SafeInvoke(Entry& entry, int id, const std::any& payload);

    mutable std::mutex eventsLock;  // the table lock
    std::map<int, Handlers> messageEvents;
};

// ---- templates ----

template <class T>
void MessageManger::AddEvent(T* instance) {
    if (!instance) return;
    ClientServerLib::ObjectHelper::OprationMethsAttribute<T, ClientServerLib::InnerMsgHanderAttribute>(
        [&](const engine::HandlerMethod& method, const ClientServerLib::InnerMsgHanderAttribute& mark) {
            for (int id : mark.Codes) File(id, std::make_shared<Entry>(&method, instance));
        });
}

template <class T>
void MessageManger::AddEvent() {
    ClientServerLib::ObjectHelper::OprationMethsAttribute<T, ClientServerLib::InnerMsgHanderAttribute>(
        [&](const engine::HandlerMethod& method, const ClientServerLib::InnerMsgHanderAttribute& mark) {
            if (!method.IsStatic()) {
                Util::LogWarning("MessageManger.AddEvent: '" + method.Name() +
                                 "' is an instance method; register it with its object");
                return;
            }
            for (int id : mark.Codes) File(id, std::make_shared<Entry>(&method, static_cast<T*>(nullptr)));
        });
}

template <class T>
void MessageManger::RemoveEvent(T* instance) {
    if (instance) Remove(instance);
}

template <class T>
void MessageManger::RemoveEvent() {
    Remove(static_cast<T*>(nullptr));
}

template <class T>
void MessageManger::Remove(T* instance) {
    ClientServerLib::ObjectHelper::OprationMethsAttribute<T, ClientServerLib::InnerMsgHanderAttribute>(
        [&](const engine::HandlerMethod& method, const ClientServerLib::InnerMsgHanderAttribute& mark) {
            for (int id : mark.Codes) Unfile(id, static_cast<const void*>(instance), method.Name());
        });
}
