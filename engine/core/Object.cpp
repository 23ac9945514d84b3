/*
 * Gives each object a fresh life token and the next id, and marks the token dead at destruction.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object()
    : token(std::make_shared<detail::LifeToken>()),
      instanceId(nextInstanceId.fetch_add(1, std::memory_order_relaxed)) {}

Object::~Object() {
    MarkDestroyed();
}

void Object::MarkDestroyed() {
    // Pairs with the acquire load in IsAlive.
    token->alive.store(false, std::memory_order_release);
}

}  // namespace engine
