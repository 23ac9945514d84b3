#pragma once
// An ordered list of owned objects (an object's children, the scene's roots): one that leaves at either end
// goes in constant time, one in the middle shifts the nearer side, and an empty list allocates nothing. A
// deque did the same but allocated over half a kilobyte for every object, most of which have no children: at
// 100k objects that memory, not the work, set the time to make and destroy them.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace engine::detail {

template <class T>
class OwningList {
public:
    using value_type = std::unique_ptr<T>;
    using iterator = value_type*;
    using const_iterator = const value_type*;

    iterator begin() { return items.data() + head; }
    iterator end() { return items.data() + items.size(); }
    const_iterator begin() const { return items.data() + head; }
    const_iterator end() const { return items.data() + items.size(); }
    std::size_t size() const { return items.size() - head; }
    bool empty() const { return size() == 0; }
    value_type& operator[](std::size_t i) { return items[head + i]; }
    const value_type& operator[](std::size_t i) const { return items[head + i]; }

    void push_back(value_type item) { items.push_back(std::move(item)); }

    iterator insert(const_iterator at, value_type item) {
        const auto i = static_cast<std::size_t>(at - begin());
        if (i == 0 && head > 0) {
            items[--head] = std::move(item);
        } else {
            items.insert(items.begin() + static_cast<std::ptrdiff_t>(head + i), std::move(item));
        }
        return begin() + i;
    }

    // The element must be moved out or reset by the caller first, or it is destroyed here.
    iterator erase(const_iterator at) {
        const auto i = static_cast<std::size_t>(at - begin());
        iterator slot = begin() + i;
        if (i < size() / 2) {
            // Shift the front part one step towards the back and leave the first slot empty.
            std::move_backward(begin(), slot, slot + 1);
            items[head++].reset();
            // The empty slots at the front are reused by a front insert, or dropped once they are the larger
            // part: each element moves at most once per halving, so constant time per erase on average.
            if (head == items.size()) {
                items.clear();
                head = 0;
            } else if (head > items.size() / 2) {
                items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
                head = 0;
            }
        } else {
            std::move(slot + 1, end(), slot);
            items.pop_back();
            if (items.size() == head) {
                items.clear();
                head = 0;
            }
        }
        return begin() + i;
    }

    // Destroys the elements first to last.
    void clear() {
        for (auto it = begin(); it != end(); ++it) it->reset();
        items.clear();
        head = 0;
    }

private:
    std::vector<value_type> items;  // [0, head) are empty
    std::size_t head = 0;
};

}  // namespace engine::detail
