#pragma once
// A message action: one handler method of a class's table bound to the object it runs on. The message bus and the
// network manager file one per code and call Invoke(code, payload) on the main thread. Immutable once made.
// A target that derives from engine::Object is watched: once it is destroyed the action no longer runs.
// Filing an object's handlers, one action per code of each mark (a code listed twice is filed twice):
//     engine::ForEachCode<T, InnerMsgHanderAttribute>([&](const engine::HandlerMethod& method, int code) {
//         table[code].push_back(std::make_shared<MethodInfoAction>(&method, object));   // object: T*
//     });

#include <any>
#include <memory>
#include <span>
#include <typeindex>

#include "engine/core/Delegate.h"
#include "engine/core/Handlers.h"
#include "engine/core/Object.h"

namespace ClientServerLib {

class IMsgAction {
public:
    virtual ~IMsgAction() = default;
    // Calls with the arguments as given. Failures of the method, or arguments that do not fit it
    // (engine::HandlerCallError), reach the caller.
    virtual void Invoke(std::span<const std::any> parmar) = 0;
};

class MethodInfoAction : public IMsgAction {
public:
    // methInstance: the object the method runs on, of the class whose table holds methInfo (its pointer type must
    // be exactly that class); ignored for a static method.
    template <class T>
    MethodInfoAction(const engine::HandlerMethod* methInfo, T* methInstance)
        : methInfo(methInfo),
          methInstance(methInstance),
          instanceType(typeid(T)),
          token(engine::detail::TokenOf(methInstance)),
          watched(std::is_base_of_v<engine::Object, T> && methInstance) {}

    void Invoke(std::span<const std::any> parmar) override;
    // The bus's and the network manager's form: (code, payload).
    void Invoke(int code, const std::any& payload);

    // False once a watched target has been destroyed.
    bool IsAlive() const { return !watched || (token && token->alive.load(std::memory_order_acquire)); }
    std::type_index InstanceType() const { return instanceType; }

    const engine::HandlerMethod* const methInfo;
    void* const methInstance;

private:
    const std::type_index instanceType;
    const std::shared_ptr<engine::detail::LifeToken> token;
    const bool watched;
};

}  // namespace ClientServerLib
