#pragma once
// Repeated calls and guarded calls. A guarded call catches any failure (an exception) of the callee and hands it
// to the caller's handler, or drops it; it never logs: reporting is the handler's business. Caller's thread.

#include <exception>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "shared/CollectionsHelper.h"

namespace ClientServerLib {

// A handler of a caught failure. Failures that are not std::exception arrive as a std::runtime_error.
using ExceptionHandler = std::function<void(const std::exception&)>;

class FunHelper {
public:
    // Calls fun() once and gives its result.
    template <class Fun>
    static decltype(auto) Do(Fun&& fun) { return fun(); }

    // fun(i) for i = 0 .. times-1 in order; a fun with a result gives the list of results.
    template <class Fun>
    static auto Do(Fun&& fun, int times) {
        using R = decltype(fun(0));
        if constexpr (std::is_void_v<R>) {
            for (int i = 0; i < times; ++i) fun(i);
        } else {
            std::vector<std::decay_t<R>> results;
            for (int i = 0; i < times; ++i) results.push_back(fun(i));
            return results;
        }
    }

    // Calls action(args...) unless it is null and gives its result, or the default value when it is null or fails.
    // A last argument that the action cannot take and that takes a const std::exception& is the handler.
    template <class Action, class... Args>
    static auto SafeInvoke(Action&& action, Args&&... args) {
        if constexpr (std::is_invocable_v<Action&, Args&...>) {
            NoHandler none;
            return Guard(none, action, args...);
        } else {
            auto all = std::forward_as_tuple(args...);
            return SplitHandler(action, all, std::make_index_sequence<sizeof...(Args) - 1>{});
        }
    }

    // fun()'s result; on a failure the handler's result when it gives one, else the default value (the handler
    // still seeing the failure); the default value when fun is null.
    template <class Fun>
    static auto Try(Fun&& fun) {
        NoHandler none;
        return Guard(none, fun);
    }
    template <class Fun, class Handler>
    static auto Try(Fun&& fun, Handler&& exception) { return Guard(exception, fun); }

private:
    struct NoHandler {};

    template <class Action, class Tuple, std::size_t... I>
    static auto SplitHandler(Action& action, Tuple& all, std::index_sequence<I...>) {
        auto& handler = std::get<sizeof...(I)>(all);
        static_assert(std::is_invocable_v<decltype(handler)&, const std::exception&>,
                      "the arguments do not fit the action, and the last one is no exception handler");
        return Guard(handler, action, std::get<I>(all)...);
    }

    template <class Result, class Handler>
    static Result Failed(Handler& handler, const std::exception& failure) {
        if constexpr (!std::is_same_v<std::decay_t<Handler>, NoHandler>) {
            if (!detail::IsNullCallable(handler)) {
                if constexpr (std::is_void_v<Result> ||
                              std::is_void_v<std::invoke_result_t<Handler&, const std::exception&>>) {
                    handler(failure);
                } else {
                    return static_cast<Result>(handler(failure));
                }
            }
        }
        if constexpr (!std::is_void_v<Result>) return Result{};
    }

    template <class Handler, class F, class... Args>
    static auto Guard(Handler& handler, F& f, Args&... args) {
        using R = std::invoke_result_t<F&, Args&...>;
        using Result = std::conditional_t<std::is_void_v<R>, void, std::decay_t<R>>;
        if (detail::IsNullCallable(f)) {
            if constexpr (std::is_void_v<Result>) return;
            else return Result{};
        }
        try {
            if constexpr (std::is_void_v<Result>) std::invoke(f, args...);
            else return static_cast<Result>(std::invoke(f, args...));
        } catch (const std::exception& failure) {
            return Failed<Result>(handler, failure);
        } catch (...) {
            const std::runtime_error failure("a failure that is not a std::exception");
            return Failed<Result>(handler, failure);
        }
    }
};

}  // namespace ClientServerLib
