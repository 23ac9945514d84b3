#pragma once
// Handler marks: which message codes a method handles. ApiMsgHandlerAttribute marks socket message handlers,
// InnerMsgHanderAttribute in-process message handlers. Given to a class's handler table (engine/core/Handlers.h):
//     list.Public("OnCoins", &Self::OnCoins, InnerMsgHanderAttribute(1), InnerMsgHanderAttribute(20, 21));

#include <vector>

#include "engine/core/Handlers.h"

namespace ClientServerLib {

class HandlerAttribute : public engine::HandlerMark {
public:
    std::vector<int> Codes;

    const std::vector<int>& MarkCodes() const override { return Codes; }

protected:
    HandlerAttribute() = default;
    explicit HandlerAttribute(std::vector<int> codes) : Codes(std::move(codes)) {}
};

class ApiMsgHandlerAttribute : public HandlerAttribute {
public:
    explicit ApiMsgHandlerAttribute(int code) : HandlerAttribute({code}) {}
    // min to max inclusive, ascending; none when min > max.
    ApiMsgHandlerAttribute(int min, int max) : HandlerAttribute(CodeRange(min, max)) {}
    // The codes in their order, duplicates kept.
    explicit ApiMsgHandlerAttribute(std::vector<int> codes) : HandlerAttribute(std::move(codes)) {}
};

class InnerMsgHanderAttribute : public HandlerAttribute {
public:
    explicit InnerMsgHanderAttribute(int code) : HandlerAttribute({code}) {}
    InnerMsgHanderAttribute(int min, int max) : HandlerAttribute(CodeRange(min, max)) {}
    explicit InnerMsgHanderAttribute(std::vector<int> codes) : HandlerAttribute(std::move(codes)) {}
};

}  // namespace ClientServerLib
