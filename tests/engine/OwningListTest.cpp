/*
 * Runs the same random inserts and erases on an owning list and on a deque of plain ints, and
 * checks that both keep the same values in the same order. Items write their value to a shared log
 * when they die, so the test also sees when and in what order the list lets them go. The log is
 * declared outside the list's scope because the items hold a pointer to it.
 */
#include "engine/core/OwningList.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

namespace {

struct Item {
    explicit Item(int value, std::vector<int>* destroyed) : value(value), destroyed(destroyed) {}
    ~Item() { destroyed->push_back(value); }
    int value;
    std::vector<int>* destroyed;
};

using List = engine::detail::OwningList<Item>;

std::vector<int> Values(const List& list) {
    std::vector<int> out;
    for (const auto& item : list) out.push_back(item->value);
    return out;
}

}  // namespace

// Against a deque as the model: rows leaving from the front (a row destroyed first to last), from the back,
// from the middle, and inserts at the front into the room those leave, with every element owned exactly once.
TEST(OwningList, KeepsOrderAndOwnershipThroughMixedEdits) {
    struct Case {
        const char* name;
        int frontWeight, backWeight, middleWeight, insertWeight;
    };
    const Case cases[] = {
        {"front erases", 8, 0, 1, 2},
        {"back erases", 0, 8, 1, 2},
        {"middle erases", 1, 1, 8, 2},
        {"front inserts", 4, 1, 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> destroyed;
        std::deque<int> model;
        int next = 0;
        {
            List list;
            std::mt19937 random(12345);
            for (int i = 0; i < 200; ++i) {
                list.push_back(std::make_unique<Item>(next, &destroyed));
                model.push_back(next++);
            }
            const int total = c.frontWeight + c.backWeight + c.middleWeight + c.insertWeight;
            for (int step = 0; step < 3000; ++step) {
                // The weights share out the picks. For "front erases" the total is 11: picks 0 and
                // 1 insert, 2 to 9 erase at the front and 10 erases in the middle, since 10 - 2 =
                // 8 is past both other weights.
                int pick = static_cast<int>(random() % static_cast<unsigned>(total));
                std::size_t size = model.size();
                if (pick < c.insertWeight || size == 0) {
                    std::size_t at = pick % 2 == 0 ? 0 : random() % (size + 1);
                    list.insert(list.begin() + at, std::make_unique<Item>(next, &destroyed));
                    model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), next++);
                    continue;
                }
                pick -= c.insertWeight;
                std::size_t at = pick < c.frontWeight                  ? 0
                                 : pick < c.frontWeight + c.backWeight ? size - 1
                                                                       : random() % size;
                // Moving out leaves a null slot, so erase has to shift and drop an empty pointer
                // without destroying the item, which lives on in `owned` until the step ends.
                auto owned = std::move(list[at]);  // as Detach does: moved out, then erased
                auto after = list.erase(list.begin() + at);
                ASSERT_EQ(after - list.begin(), static_cast<std::ptrdiff_t>(at));
                ASSERT_EQ(owned->value, model[at]);
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
                ASSERT_EQ(list.size(), model.size());
                if (step % 100 == 0) {
                    ASSERT_EQ(Values(list), std::vector<int>(model.begin(), model.end()));
                }
            }
            ASSERT_EQ(Values(list), std::vector<int>(model.begin(), model.end()));
            // Forgets the items that died during the steps, so the log below holds just what clear
            // destroys.
            destroyed.clear();
            list.clear();
            EXPECT_TRUE(list.empty());
            // clear destroys first to last, as the hierarchy's order says.
            EXPECT_EQ(destroyed, std::vector<int>(model.begin(), model.end()));
        }
        // The list itself is gone by now; an unchanged count shows that its destructor destroyed
        // nothing a second time.
        EXPECT_EQ(destroyed.size(), model.size());
    }
}
