#include "shared/MethodInfoAction.h"

#include <string>

namespace ClientServerLib {

void MethodInfoAction::Invoke(std::span<const std::any> parmar) {
    if (!methInfo || !IsAlive()) return;
    if (!methInfo->IsStatic() && instanceType != methInfo->Owner())
        throw engine::HandlerCallError("'" + methInfo->Name() + "' is bound to an object of another class than its table's");
    methInfo->Invoke(methInstance, parmar);
}

void MethodInfoAction::Invoke(int code, const std::any& payload) {
    const std::any parmar[] = {std::any(code), payload};
    Invoke(parmar);
}

}  // namespace ClientServerLib
