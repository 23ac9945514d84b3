#pragma once
// Null-safe calls of callbacks and small list helpers of the game side. Stateless; main thread.
// Lists are std::vector (an "array" is one too); a pointer form stands for a list that may be missing.

#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "shared/CollectionsHelper.h"

struct SomeExtend {
    // Calls action(args...) unless it is empty (a std::function, a Delegate or a pointer).
    template <class Action, class... Args>
    static void MyInvoke(const Action& action, Args&&... args) {
        if (action) action(std::forward<Args>(args)...);
    }

    template <class T>
    static bool IsEmpty(const std::vector<T>* list) { return !list || list->empty(); }
    template <class T>
    static bool IsEmpty(const std::vector<T>& list) { return list.empty(); }

    // A shallow copy; none for none.
    template <class T>
    static std::optional<std::vector<T>> MyClone(const std::vector<T>* list) {
        if (!list) return std::nullopt;
        return *list;
    }
    // Element i becomes dothing(element i).
    template <class T, class Do>
    static std::optional<std::vector<T>> MyClone(const std::vector<T>* list, Do&& dothing) {
        if (!list) return std::nullopt;
        std::vector<T> copy;
        copy.reserve(list->size());
        for (const T& e : *list) copy.push_back(dothing(e));
        return copy;
    }

    // The index of the chosen element: element 0 first, then every element from index 0 on replaces the choice
    // when isChange(choice, element) holds; -1 for an empty list.
    template <class T, class IsChange>
    static int Max(const std::vector<T>& list, IsChange&& isChange) {
        if (list.empty()) return -1;
        std::size_t choice = 0;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (isChange(list[choice], list[i])) choice = i;
        return static_cast<int>(choice);
    }

    // acc = func(acc, element) over the elements in order, from the kind's zero value.
    template <class T, class Func>
    static T Sum(const std::vector<T>& list, Func&& func) {
        T acc{};
        for (const T& e : list) acc = func(acc, e);
        return acc;
    }

    // None for an empty list; otherwise count elements: the first ones (taken out when delet), and the kind's zero
    // value after them where the list is shorter (which delet then empties).
    template <class T>
    static std::optional<std::vector<T>> GetByCount(std::vector<T>& list, int count, bool delet = false) {
        if (list.empty()) return std::nullopt;
        const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
        std::vector<T> out = ClientServerLib::CollectionsHelper::GetByCount(list, static_cast<int>(n), delet);
        out.resize(n);
        return out;
    }
};
