#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace game {

// Small searches and the shuffle the screens share.
class CollectionHelper {
public:
    // The first element that matches, or null.
    template <class T, class Pred>
    static const T* Find(const std::vector<T>& items, Pred pred) {
        for (const T& item : items)
            if (pred(item)) return &item;
        return nullptr;
    }
    // The element with the smallest key (the earlier one of equal keys), or null when empty.
    template <class T, class Key>
    static const T* Min(const std::vector<T>& items, Key key) {
        const T* best = nullptr;
        for (const T& item : items)
            if (!best || key(item) < key(*best)) best = &item;
        return best;
    }
    // The element with the largest key (the earlier one of equal keys), or null when empty.
    template <class T, class Key>
    static const T* Max(const std::vector<T>& items, Key key) {
        const T* best = nullptr;
        for (const T& item : items)
            if (!best || key(*best) < key(item)) best = &item;
        return best;
    }
    // Fisher–Yates from the end: for n = count down to 2, element n - 1 swaps with a
    // uniformly chosen one of 0 … n - 1. A seed makes the order repeatable.
    template <class T>
    static void Shuffle(std::vector<T>& items, std::optional<uint32_t> seed = std::nullopt) {
        std::mt19937 rng(seed ? *seed : std::random_device{}());
        for (size_t n = items.size(); n >= 2; --n) {
            std::uniform_int_distribution<size_t> pick(0, n - 1);
            std::swap(items[n - 1], items[pick(rng)]);
        }
    }
};

}  // namespace game
