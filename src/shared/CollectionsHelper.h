#pragma once
// Small list work shared by every subsystem: tests and reads, visitors, new lists built from old ones, and changes
// in place. Stateless and unlocked; runs on the caller's thread. A list is any indexable container with size()
// (std::vector, std::deque); an "array" form takes a std::span and gives a new std::vector.
// Visitors and predicates get (index, element), the index being the element's position at the time of the call.
// Removals marked "order not kept" swap each removed element to the tail and cut the tail once.
// Sections: Tests and reads | Visitors | New lists | Changes in place

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "shared/RandomHelper.h"

namespace ClientServerLib {

namespace detail {

template <class F>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};

// True for an empty std::function or a null function pointer; other callables are never null.
template <class F>
bool IsNullCallable(const F& f) {
    if constexpr (IsStdFunction<F>::value || std::is_pointer_v<F> || std::is_member_pointer_v<F>) return !f;
    else return false;
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

// True for an empty pointer, smart pointer or optional: the values that stand for null.
template <class T>
bool IsNullValue(const T& value) {
    if constexpr (IsOptional<T>::value || IsSmartPointer<T>::value || std::is_pointer_v<T>) return !value;
    else return false;
}

// The text of one element for ListToString; a null element has none.
template <class T>
std::string ElementText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buffer[64];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        return std::string(buffer, end);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (IsOptional<T>::value) {
        return value ? ElementText(*value) : std::string();
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? ElementText(*value) : std::string();
    } else {
        return value.ToString();
    }
}

}  // namespace detail

class CollectionsHelper {
public:
    // ---- Tests and reads ----

    template <class List>
    static bool IsEmpty(const List& src) { return src.size() == 0; }
    template <class List>
    static bool IsEmpty(const List* src) { return !src || src->size() == 0; }

    // The last element, or the default value when empty.
    template <class List>
    static typename List::value_type Last(const List& src) {
        return src.size() == 0 ? typename List::value_type{} : src[src.size() - 1];
    }

    // Removes and returns the first (last) element; the default value when empty.
    template <class List>
    static typename List::value_type PopHead(List& src) {
        if (src.size() == 0) return {};
        typename List::value_type head = std::move(src[0]);
        src.erase(src.begin());
        return head;
    }
    template <class List>
    static typename List::value_type PopTail(List& src) {
        if (src.size() == 0) return {};
        typename List::value_type tail = std::move(src[src.size() - 1]);
        src.pop_back();
        return tail;
    }

    // An element at a position drawn from the shared generator, removed (keeping order) when isDelete.
    // No draw is made for an empty list.
    template <class List>
    static typename List::value_type RandomGet(List& src, bool isDelete = false);

    // How many elements satisfy check(index, element); 0 for a null check.
    template <class List, class Check>
    static int GetCount(const List& src, Check&& check) {
        if (detail::IsNullCallable(check)) return 0;
        int count = 0;
        for (std::size_t i = 0; i < src.size(); ++i)
            if (check(static_cast<int>(i), src[i])) ++count;
        return count;
    }

    // True when some element equals an earlier one.
    template <class List>
    static bool HaveRepeat(const List& src) {
        for (std::size_t j = 1; j < src.size(); ++j)
            for (std::size_t i = 0; i < j; ++i)
                if (src[i] == src[j]) return true;
        return false;
    }
    // True when action(x, y) holds for elements at two different positions, x at the inner one, y at the outer.
    template <class List, class Action>
    static bool HaveRepeat(const List& src, Action&& action) {
        for (std::size_t j = 0; j < src.size(); ++j)
            for (std::size_t i = 0; i < src.size(); ++i)
                if (i != j && action(src[i], src[j])) return true;
        return false;
    }

    // True when some element of b occurs in a.
    template <class ListA, class ListB>
    static bool IntersectAB(const ListA& a, const ListB& b) {
        for (std::size_t j = 0; j < b.size(); ++j)
            for (std::size_t i = 0; i < a.size(); ++i)
                if (a[i] == b[j]) return true;
        return false;
    }

    // The elements of b, in b's order with its repeats, for which match(element, x) (or equality) holds for some
    // x of a.
    template <class ListA, class ListB, class Match = std::nullptr_t>
    static std::vector<typename ListB::value_type> GetIntersectAB(const ListA& a, const ListB& b,
                                                                  Match&& match = nullptr) {
        std::vector<typename ListB::value_type> found;
        for (std::size_t j = 0; j < b.size(); ++j) {
            for (std::size_t i = 0; i < a.size(); ++i) {
                bool same;
                if constexpr (std::is_null_pointer_v<std::decay_t<Match>>) same = b[j] == a[i];
                else same = detail::IsNullCallable(match) ? b[j] == a[i] : static_cast<bool>(match(b[j], a[i]));
                if (same) {
                    found.push_back(b[j]);
                    break;
                }
            }
        }
        return found;
    }

    // From the first element, each element at i for which IsChange(current, i, element) holds becomes current.
    template <class List, class IsChange>
    static typename List::value_type Max(const List& src, IsChange&& isChange) {
        if (src.size() == 0) return {};
        typename List::value_type current = src[0];
        for (std::size_t i = 0; i < src.size(); ++i)
            if (isChange(current, static_cast<int>(i), src[i])) current = src[i];
        return current;
    }
    // The same walk, giving the final current element's position; -1 for an empty list.
    template <class List, class IsChange>
    static int MaxIndex(const List& src, IsChange&& isChange) {
        if (src.size() == 0) return -1;
        std::size_t current = 0;
        for (std::size_t i = 0; i < src.size(); ++i)
            if (isChange(src[current], static_cast<int>(i), src[i])) current = i;
        return static_cast<int>(current);
    }

    // Folds from R's default: acc = func(acc, element) in order. R defaults to the element type.
    template <class R = void, class List, class Func>
    static auto Sum(const List& src, Func&& func) {
        using Result = std::conditional_t<std::is_void_v<R>, typename List::value_type, R>;
        Result acc{};
        for (std::size_t i = 0; i < src.size(); ++i) acc = func(acc, src[i]);
        return acc;
    }

    // The elements' texts joined by "," with no spaces; a null element adds nothing between its commas.
    template <class List>
    static std::string ListToString(const List& list) {
        std::string text;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) text += ',';
            text += detail::ElementText(list[i]);
        }
        return text;
    }

    // ---- Visitors ----

    // visit(index, element) for every element; a visitor that returns bool stops after its first false.
    template <class List, class Visit>
    static void Operation(List& src, Visit&& visit) {
        if (detail::IsNullCallable(visit)) return;
        for (std::size_t i = 0; i < src.size(); ++i) {
            if constexpr (std::is_same_v<decltype(visit(static_cast<int>(i), src[i])), bool>) {
                if (!visit(static_cast<int>(i), src[i])) return;
            } else {
                visit(static_cast<int>(i), src[i]);
            }
        }
    }

    // ---- New lists ----

    template <class... T>
    static auto ParamsToList(T&&... src) {
        if constexpr (sizeof...(T) == 0) return std::vector<int>{};
        else return std::vector<std::common_type_t<std::decay_t<T>...>>{std::forward<T>(src)...};
    }

    template <class Range>
    static auto IEnumerableToList(const Range& src) {
        return std::vector<std::decay_t<decltype(*std::begin(src))>>(std::begin(src), std::end(src));
    }
    template <class T>
    static std::vector<T> ToList(std::span<const T> src) { return std::vector<T>(src.begin(), src.end()); }
    template <class Range>
    static auto ToArray(const Range& src) { return IEnumerableToList(src); }

    // A copy, or dothing(element) of each (list form) or dothing(index, element) of each (array form).
    template <class List>
    static List MyClone(const List& src) { return src; }
    template <class List, class Do>
    static auto MyClone(const List& src, Do&& dothing) {
        using T = typename List::value_type;
        std::vector<T> copy;
        copy.reserve(src.size());
        for (std::size_t i = 0; i < src.size(); ++i) {
            if constexpr (std::is_invocable_v<Do&, int, const T&>) copy.push_back(dothing(static_cast<int>(i), src[i]));
            else copy.push_back(dothing(src[i]));
        }
        return copy;
    }

    // fun(index, element) of each; empty for an empty src or a null fun.
    template <class List, class Fun>
    static auto MyConvert(const List& src, Fun&& fun) {
        using R = std::decay_t<decltype(fun(0, src[0]))>;
        std::vector<R> converted;
        if (detail::IsNullCallable(fun)) return converted;
        converted.reserve(src.size());
        for (std::size_t i = 0; i < src.size(); ++i) converted.push_back(fun(static_cast<int>(i), src[i]));
        return converted;
    }

    // The elements, in order, for which condition(index, element) holds.
    template <class List, class Condition>
    static std::vector<typename List::value_type> GetByCondition(const List& src, Condition&& condition) {
        std::vector<typename List::value_type> found;
        for (std::size_t i = 0; i < src.size(); ++i)
            if (condition(static_cast<int>(i), src[i])) found.push_back(src[i]);
        return found;
    }

    // Each element appended, in order, to the list under getKey(index, element).
    template <class List, class GetKey>
    static auto Gather(const List& src, GetKey&& getKey) {
        using K = std::decay_t<decltype(getKey(0, src[0]))>;
        std::map<K, std::vector<typename List::value_type>> groups;
        if (detail::IsNullCallable(getKey)) return groups;
        for (std::size_t i = 0; i < src.size(); ++i) groups[getKey(static_cast<int>(i), src[i])].push_back(src[i]);
        return groups;
    }

    // The elements of every array, in order.
    template <class T>
    static std::vector<T> Combine(const std::vector<std::vector<T>>& src) {
        std::vector<T> all;
        for (const auto& part : src) all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    // The first count elements (all when count is not below the size), removed from src when delet.
    template <class List>
    static std::vector<typename List::value_type> GetByCount(List& src, int count, bool delet = false) {
        if (src.size() == 0) return {};
        if (count < 0) count = 0;
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), src.size());
        std::vector<typename List::value_type> taken(src.begin(), src.begin() + static_cast<std::ptrdiff_t>(n));
        if (delet) src.erase(src.begin(), src.begin() + static_cast<std::ptrdiff_t>(n));
        return taken;
    }

    // The elements from s up to e, e not included; an e at or beyond the size runs to the last element.
    // nullopt when e is below s, s is negative, or s is not below the size.
    template <class List>
    static std::optional<std::vector<typename List::value_type>> GetRange(const List& src, int s, int e) {
        const int count = static_cast<int>(src.size());
        if (e < s || s < 0 || s >= count) return std::nullopt;
        if (e > count) e = count;
        return std::vector<typename List::value_type>(src.begin() + s, src.begin() + e);
    }

    // ---- Changes in place ----

    // Exchanges positions a and b; nothing when either is out of range or they are equal.
    template <class List>
    static void Swap(List& src, int a, int b) {
        const int count = static_cast<int>(src.size());
        if (a < 0 || b < 0 || a >= count || b >= count || a == b) return;
        using std::swap;
        swap(src[static_cast<std::size_t>(a)], src[static_cast<std::size_t>(b)]);
    }

    // Removes every element for which f(index, element) holds; order not kept. The element swapped in from the
    // tail is tested again at the same index.
    template <class List, class F>
    static void RemoveBy(List& src, F&& f) {
        if (detail::IsNullCallable(f)) return;
        RemoveSwapped(src, [&](int i, const auto& element) { return static_cast<bool>(f(i, element)); });
    }
    template <class T, class F>
    static std::vector<T> RemoveBy(std::span<const T> src, F&& f) {
        std::vector<T> list(src.begin(), src.end());
        RemoveBy(list, std::forward<F>(f));
        return list;
    }

    // Removes every element of src that occurs in exc; order not kept.
    template <class List, class Exc>
    static void ExceptList_NSO(List& src, const Exc& exc) {
        RemoveSwapped(src, [&](int, const auto& element) { return Contains(exc, element); });
    }
    // The same, the survivors keeping their order.
    template <class List, class Exc>
    static void ExceptList_SO(List& src, const Exc& exc) {
        src.erase(std::remove_if(src.begin(), src.end(), [&](const auto& element) { return Contains(exc, element); }),
                  src.end());
    }
    template <class T, class Exc>
    static std::vector<T> ExceptArray_NSO(std::span<const T> src, const Exc& exc) {
        std::vector<T> list(src.begin(), src.end());
        ExceptList_NSO(list, exc);
        return list;
    }
    template <class T, class Exc>
    static std::vector<T> ExceptArray_SO(std::span<const T> src, const Exc& exc) {
        std::vector<T> list(src.begin(), src.end());
        ExceptList_SO(list, exc);
        return list;
    }

    // Removes later elements that f judges equal to an earlier one; order not kept; nothing without f.
    template <class List, class F = std::nullptr_t>
    static void DistinctList(List& src, F&& f = nullptr) {
        if constexpr (std::is_null_pointer_v<std::decay_t<F>>) {
            return;
        } else {
            if (detail::IsNullCallable(f)) return;
            const int count = static_cast<int>(src.size());
            int removed = 0;
            for (int i = 0; i < count - 1 - removed; ++i) {
                for (int j = i + 1; j < count - removed;) {
                    if (f(src[static_cast<std::size_t>(i)], src[static_cast<std::size_t>(j)])) {
                        Swap(src, j, count - 1 - removed);
                        ++removed;
                    } else {
                        ++j;
                    }
                }
            }
            src.erase(src.end() - removed, src.end());
        }
    }

    // Quicksort, last element of each range as pivot: x goes before pivot p when f(p, x) holds, so for ascending
    // order f answers "is the first greater than the second". Not stable.
    template <class List, class F>
    static void MySort(List& src, F&& f) {
        if (src.size() == 0 || detail::IsNullCallable(f)) return;
        QuickSort(src, 0, static_cast<int>(src.size()) - 1, f);
    }

private:
    template <class Exc, class T>
    static bool Contains(const Exc& exc, const T& element) {
        for (const auto& x : exc)
            if (x == element) return true;
        return false;
    }

    template <class List, class Test>
    static void RemoveSwapped(List& src, Test&& test) {
        const int count = static_cast<int>(src.size());
        int removed = 0;
        for (int i = 0; i < count - removed;) {
            if (test(i, src[static_cast<std::size_t>(i)])) {
                Swap(src, i, count - 1 - removed);
                ++removed;
            } else {
                ++i;
            }
        }
        if (removed > 0) src.erase(src.end() - removed, src.end());
    }

    template <class List, class F>
    static void QuickSort(List& src, int left, int right, F& f) {
        // Recurse into the smaller side and loop on the larger one, so the depth stays logarithmic.
        while (left < right) {
            const int pivot = Partition(src, left, right, f);
            if (pivot - left < right - pivot) {
                QuickSort(src, left, pivot - 1, f);
                left = pivot + 1;
            } else {
                QuickSort(src, pivot + 1, right, f);
                right = pivot - 1;
            }
        }
    }

    template <class List, class F>
    static int Partition(List& src, int left, int right, F& f) {
        const auto& pivot = src[static_cast<std::size_t>(right)];  // stays at right until the last swap
        int i = left - 1;
        for (int j = left; j < right; ++j) {
            if (f(pivot, src[static_cast<std::size_t>(j)])) {
                ++i;
                Swap(src, i, j);
            }
        }
        Swap(src, i + 1, right);
        return i + 1;
    }
};

template <class List>
typename List::value_type CollectionsHelper::RandomGet(List& src, bool isDelete) {
    if (src.size() == 0) return {};
    const int index = RandomHelper::Random(0, static_cast<int>(src.size()));
    typename List::value_type element = src[static_cast<std::size_t>(index)];
    if (isDelete) src.erase(src.begin() + index);
    return element;
}

}  // namespace ClientServerLib
