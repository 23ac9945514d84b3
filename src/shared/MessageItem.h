#pragma once
// The JSON reply envelope of the servers: SC state (0 failure, 1 success, 2 pushed by the server), EC error code,
// EM error message, and in the typed forms MessageItem<T1..T5> the payload fields A to E. Plain values; read and
// written through JsonHelper ({} reads as SC 0, a failure).

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Fields.h"

namespace ClientServerLib {

template <class... T>
class MessageItem;

template <>
class MessageItem<> {
public:
    int SC = 0;
    int EC = 0;
    std::optional<std::string> EM;  // null when none was set

    static MessageItem Create(int state) {
        MessageItem item;
        item.SC = state;
        return item;
    }
    static MessageItem CreateError(int state, int errorCode) {
        MessageItem item = Create(state);
        item.EC = errorCode;
        return item;
    }
    static MessageItem CreateError(int state, int errorCode, std::string errorMessage) {
        MessageItem item = CreateError(state, errorCode);
        item.EM = std::move(errorMessage);
        return item;
    }
    // The typed form with SC = state and A, B, ... = msg1, msg2, ... (1 to 5 payload fields).
    template <class... T>
        requires(sizeof...(T) >= 1 && sizeof...(T) <= 5)
    static MessageItem<std::decay_t<T>...> Create(int state, T&&... msg);

    ENGINE_FIELDS(MessageItem, SC, EC, EM)
};

template <class T1>
class MessageItem<T1> : public MessageItem<> {
public:
    T1 A{};
    ENGINE_FIELDS_WITH_BASE(MessageItem, MessageItem<>, A)
};
template <class T1, class T2>
class MessageItem<T1, T2> : public MessageItem<> {
public:
    T1 A{};
    T2 B{};
    ENGINE_FIELDS_WITH_BASE(MessageItem, MessageItem<>, A, B)
};
template <class T1, class T2, class T3>
class MessageItem<T1, T2, T3> : public MessageItem<> {
public:
    T1 A{};
    T2 B{};
    T3 C{};
    ENGINE_FIELDS_WITH_BASE(MessageItem, MessageItem<>, A, B, C)
};
template <class T1, class T2, class T3, class T4>
class MessageItem<T1, T2, T3, T4> : public MessageItem<> {
public:
    T1 A{};
    T2 B{};
    T3 C{};
    T4 D{};
    ENGINE_FIELDS_WITH_BASE(MessageItem, MessageItem<>, A, B, C, D)
};
template <class T1, class T2, class T3, class T4, class T5>
class MessageItem<T1, T2, T3, T4, T5> : public MessageItem<> {
public:
    T1 A{};
    T2 B{};
    T3 C{};
    T4 D{};
    T5 E{};
    ENGINE_FIELDS_WITH_BASE(MessageItem, MessageItem<>, A, B, C, D, E)
};

template <class... T>
    requires(sizeof...(T) >= 1 && sizeof...(T) <= 5)
MessageItem<std::decay_t<T>...> MessageItem<>::Create(int state, T&&... msg) {
    MessageItem<std::decay_t<T>...> item;
    item.SC = state;
    auto fill = [&](auto&... field) { ((field = std::forward<T>(msg)), ...); };
    if constexpr (sizeof...(T) == 1) fill(item.A);
    else if constexpr (sizeof...(T) == 2) fill(item.A, item.B);
    else if constexpr (sizeof...(T) == 3) fill(item.A, item.B, item.C);
    else if constexpr (sizeof...(T) == 4) fill(item.A, item.B, item.C, item.D);
    else fill(item.A, item.B, item.C, item.D, item.E);
    return item;
}

}  // namespace ClientServerLib
