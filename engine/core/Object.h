#pragma once
// Base of everything a Ref or a Delegate can watch (GameObject, Component). The scene owns the objects;
// Refs and Delegates share the object's LifeToken and read it as dead once MarkDestroyed or the destructor
// ran.

#include <atomic>
#include <memory>

namespace engine {

namespace detail {
// Outlives its object while any Ref or Delegate holds it. The flag is atomic so that a delegate may be tested
// from a worker thread; Refs themselves stay on the main thread.
struct LifeToken {
    std::atomic<bool> alive{true};
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();  // also marks the object destroyed
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId; }  // unique, never reused in a process (counts up from 1)
    bool IsAlive() const { return token->alive.load(std::memory_order_acquire); }
    const std::shared_ptr<detail::LifeToken>& Token() const { return token; }

protected:
    void MarkDestroyed();  // idempotent; called by the scene on destroy

private:
    std::shared_ptr<detail::LifeToken> token;
    int instanceId;
};

}  // namespace engine
