/*
 * Checks the collection helpers on small fixed inputs, covering ties, a search without a match, an
 * empty list and seeded shuffling.
 */
#include "game/levelplay/CollectionHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using game::CollectionHelper;

namespace {

struct Item {
    std::string name;
    int key;
};

TEST(CollectionHelper, FindMinAndMaxTakeTheEarlierOfEqualKeys) {
    // Keys 1 and 5 each occur twice, so the names tell which of the tied items was chosen: b
    // before d, c before e.
    const std::vector<Item> items = {{"a", 3}, {"b", 1}, {"c", 5}, {"d", 1}, {"e", 5}};
    auto key = [](const Item& i) { return i.key; };
    EXPECT_EQ(CollectionHelper::Find(items, [](const Item& i) { return i.key > 2; })->name, "a");
    EXPECT_EQ(CollectionHelper::Find(items, [](const Item& i) { return i.key > 9; }), nullptr);
    EXPECT_EQ(CollectionHelper::Min(items, key)->name, "b");
    EXPECT_EQ(CollectionHelper::Max(items, key)->name, "c");
    EXPECT_EQ(CollectionHelper::Min(std::vector<Item>{}, key), nullptr);
}

TEST(CollectionHelper, ASeededShuffleRepeatsAndKeepsEveryElement) {
    std::vector<int> a(20), b;
    for (int i = 0; i < 20; ++i) a[static_cast<size_t>(i)] = i;
    b = a;
    CollectionHelper::Shuffle(a, 7u);
    // Equal input and equal seed must give the same order.
    CollectionHelper::Shuffle(b, 7u);
    EXPECT_EQ(a, b);
    // Sorting back to 0 through 19 proves that the shuffle neither lost nor duplicated a value.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
    std::vector<int> one = {4};
    CollectionHelper::Shuffle(one, 1u);
    EXPECT_EQ(one, std::vector<int>{4});
}

}  // namespace
