/*
 * Holds the part of handler tables that needs no templates. Both Invoke overloads end in the
 * entry's stored invoker, which has CheckHandlerArity compare the argument count before any
 * argument is read.
 */
#include "engine/core/Handlers.h"

#include <cstdint>

namespace engine {

std::vector<int> HandlerMark::CodeRange(int min, int max) {
    std::vector<int> codes;
    if (min > max) return codes;
    // Subtracted in 64 bits, as the size of a wide range exceeds int; for 5 to 9 it is 9 - 5 + 1 =
    // 5.
    codes.reserve(static_cast<std::size_t>(static_cast<std::int64_t>(max) - min + 1));
    // Counted in 64 bits so that a range ending at INT_MAX stops.
    for (std::int64_t code = min; code <= max; ++code) codes.push_back(static_cast<int>(code));
    return codes;
}

std::any HandlerMethod::Invoke(void* target, std::span<const std::any> args) const {
    if (!isStatic && !target) throw HandlerCallError("'" + name + "' is an instance method and was given no target");
    return invoker(isStatic ? nullptr : target, args);
}

std::any HandlerMethod::Invoke(void* target, int code, const std::any& payload) const {
    // The span does not own its elements, so this array has to live until the call returns.
    const std::any args[] = {std::any(code), payload};
    return Invoke(target, args);
}

namespace detail {

void CheckHandlerArity(const std::string& method, std::size_t expected, std::size_t given) {
    if (expected != given)
        throw HandlerCallError("'" + method + "' takes " + std::to_string(expected) + " arguments, given " +
                               std::to_string(given));
}

}  // namespace detail
}  // namespace engine
