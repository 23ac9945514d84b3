#include "shared/HandlerAttribute.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "shared/MethodInfoAction.h"
#include "shared/ObjectHelper.h"

using namespace ClientServerLib;

namespace handlertest {

// Records what ran, as "Class.Method(code)".
struct Log {
    std::vector<std::string> lines;
};

class BaseHandlers {
public:
    explicit BaseHandlers(Log& log) : log(log) {}
    virtual ~BaseHandlers() = default;

    virtual void OnVirtual(int code, const std::any&) { log.lines.push_back("Base.OnVirtual(" + std::to_string(code) + ")"); }
    void OnShared(int code, long long) { log.lines.push_back("Base.OnShared(" + std::to_string(code) + ")"); }
    static void OnStatic(int, const std::any&) {}

    static void DeclareHandlers(engine::HandlerList<BaseHandlers>& list) {
        list.Public("OnVirtual", &BaseHandlers::OnVirtual, InnerMsgHanderAttribute(1))
            .Private("OnSecret", &BaseHandlers::OnSecret, InnerMsgHanderAttribute(2))
            .Protected("OnGuarded", &BaseHandlers::OnGuarded, InnerMsgHanderAttribute(3), ApiMsgHandlerAttribute(30))
            .Public("OnShared", &BaseHandlers::OnShared, InnerMsgHanderAttribute(std::vector<int>{4, 4}))
            .Public("OnStatic", &BaseHandlers::OnStatic, InnerMsgHanderAttribute(5, 6));
    }

protected:
    void OnGuarded(int code, const std::string& text) { log.lines.push_back("Base.OnGuarded(" + std::to_string(code) + text + ")"); }
    Log& log;

private:
    void OnSecret(int, const std::any&) { log.lines.push_back("Base.OnSecret"); }
};

class DerivedHandlers : public BaseHandlers, public engine::Object {
public:
    using BaseHandlers::BaseHandlers;
    // An override without a mark of its own: not a handler any more.
    void OnVirtual(int code, const std::any&) override { log.lines.push_back("Derived.OnVirtual(" + std::to_string(code) + ")"); }
    void OnOwn(int code, const std::any&) { log.lines.push_back("Derived.OnOwn(" + std::to_string(code) + ")"); }
    void Destroy() { MarkDestroyed(); }

    static void DeclareHandlers(engine::HandlerList<DerivedHandlers, BaseHandlers>& list) {
        list.Public("OnVirtual", &DerivedHandlers::OnVirtual).Public("OnOwn", &DerivedHandlers::OnOwn, InnerMsgHanderAttribute(9));
    }
};

class Leaf : public DerivedHandlers {
public:
    using DerivedHandlers::DerivedHandlers;
};

// Registration order of an object's actions, as the bus files them: one per code of each mark.
template <class T>
std::vector<std::pair<int, std::string>> Filed() {
    std::vector<std::pair<int, std::string>> filed;
    ObjectHelper::OprationMethsAttribute<T, InnerMsgHanderAttribute>(
        [&](const engine::HandlerMethod& method, const InnerMsgHanderAttribute& mark) {
            for (int code : mark.Codes) filed.emplace_back(code, method.Name());
        });
    return filed;
}

}  // namespace handlertest

using namespace handlertest;
using Filing = std::vector<std::pair<int, std::string>>;

TEST(HandlerAttribute, ConstructorsFillTheCodes) {
    EXPECT_EQ(InnerMsgHanderAttribute(5, 3).Codes, std::vector<int>{});
    EXPECT_EQ(InnerMsgHanderAttribute(3, 5).Codes, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(InnerMsgHanderAttribute(7, 7).Codes, std::vector<int>{7});
    EXPECT_EQ(ApiMsgHandlerAttribute(std::vector<int>{2, 1, 2}).Codes, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(ApiMsgHandlerAttribute(std::vector<int>{}).Codes, std::vector<int>{});
    EXPECT_EQ(ApiMsgHandlerAttribute(2147483646, 2147483647).Codes, (std::vector<int>{2147483646, 2147483647}));
}

TEST(HandlerAttribute, ScanOfTheDeclaringClassListsEveryMarkInTableOrder) {
    EXPECT_EQ(Filed<BaseHandlers>(), (Filing{{1, "OnVirtual"}, {2, "OnSecret"}, {3, "OnGuarded"}, {4, "OnShared"},
                                             {4, "OnShared"}, {5, "OnStatic"}, {6, "OnStatic"}}));
}

TEST(HandlerAttribute, DerivedScanDropsPrivateBaseMethodsStaticsAndUnmarkedOverrides) {
    // Own methods first, then the base's non-private instance methods that the class does not declare again.
    EXPECT_EQ(Filed<DerivedHandlers>(), (Filing{{9, "OnOwn"}, {3, "OnGuarded"}, {4, "OnShared"}, {4, "OnShared"}}));
    EXPECT_EQ(Filed<Leaf>(), Filed<DerivedHandlers>());
    std::vector<std::string> apiMarks;
    ObjectHelper::OprationMethsAttribute<DerivedHandlers, ApiMsgHandlerAttribute>(
        [&](const engine::HandlerMethod& method, const ApiMsgHandlerAttribute&) { apiMarks.push_back(method.Name()); });
    EXPECT_EQ(apiMarks, std::vector<std::string>{"OnGuarded"});  // a method may carry marks of both kinds
}

TEST(MethodInfoAction, InvokeDispatchesVirtuallyAndChecksArguments) {
    Log log;
    DerivedHandlers target(log);
    BaseHandlers& asBase = target;
    MethodInfoAction onVirtual(engine::FindHandler<BaseHandlers>("OnVirtual"), &asBase);
    onVirtual.Invoke(1, std::any());
    MethodInfoAction onGuarded(engine::FindHandler<DerivedHandlers>("OnGuarded"), &target);
    onGuarded.Invoke(3, std::any(std::string("!")));
    MethodInfoAction onShared(engine::FindHandler<DerivedHandlers>("OnShared"), &target);
    onShared.Invoke(4, std::any(20LL));
    onShared.Invoke(4, std::any());  // an empty payload is the parameter's default
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Derived.OnVirtual(1)", "Base.OnGuarded(3!)", "Base.OnShared(4)",
                                                   "Base.OnShared(4)"}));

    EXPECT_THROW(onShared.Invoke(4, std::any(20)), engine::HandlerCallError);  // int is not long long
    const std::any one[] = {std::any(4)};
    EXPECT_THROW(onShared.Invoke(one), engine::HandlerCallError);
    MethodInfoAction empty(nullptr, &target);
    empty.Invoke(1, std::any());  // no method: nothing
}

TEST(MethodInfoAction, ADestroyedTargetNoLongerRuns) {
    Log log;
    DerivedHandlers target(log);
    MethodInfoAction onOwn(engine::FindHandler<DerivedHandlers>("OnOwn"), &target);
    onOwn.Invoke(9, std::any());
    target.Destroy();
    EXPECT_FALSE(onOwn.IsAlive());
    onOwn.Invoke(9, std::any());
    EXPECT_EQ(log.lines, std::vector<std::string>{"Derived.OnOwn(9)"});
}
