#pragma once

#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/core/Framework.h"

// Operations on arrays, vectors and spans alike. Reaching for an item that is not there throws `std::out_of_range`.
namespace Ostrel {

template <class T>
concept Indexable = std::ranges::random_access_range<T> && std::ranges::sized_range<T>;

template <Indexable List>
bool IsNullOrEmpty(const List& list) {
    return std::empty(list);
}
template <Indexable List>
bool IsOutOfBounds(const List& list, int index) {
    return index < 0 || index >= std::ssize(list);
}

namespace detail {

template <Indexable List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <Indexable List>
decltype(auto) At(List& list, int index) {
    if (IsOutOfBounds(list, index)) {
        throw std::out_of_range("no item " + std::to_string(index) + " among " + std::to_string(Count(list)));
    }
    return std::begin(list)[index];
}

/// Uniform in [0, bound), from the cryptographic source.
int SecureIndex(int bound);

template <Indexable List, class Draw>
void ShuffleWith(List& list, Draw indexBelow) {
    for (int n = Count(list); n > 1; --n) std::iter_swap(std::begin(list) + indexBelow(n), std::begin(list) + (n - 1));
}

}  // namespace detail

template <Indexable List>
decltype(auto) First(List&& list) {
    return detail::At(list, 0);
}
template <Indexable List>
decltype(auto) Last(List&& list) {
    return detail::At(list, detail::Count(list) - 1);
}
template <Indexable List>
decltype(auto) GetClamp(List&& list, int index) {
    return detail::At(list, std::max(0, std::min(index, detail::Count(list) - 1)));
}
template <Indexable List>
decltype(auto) GetRandom(List&& list) {
    return detail::At(list, Random::Range(0, detail::Count(list)));
}
/// A copy of the item, or the type's default when there is none.
template <Indexable List>
std::ranges::range_value_t<List> GetSafe(const List& list, int index) {
    if (IsOutOfBounds(list, index)) return {};
    return std::begin(list)[index];
}

/// `index` wrapped so that -1 is the last item; unchanged for an empty list.
template <Indexable List>
int GetLoopIndex(const List& list, int index) {
    const int count = detail::Count(list);
    return count == 0 ? index : (index % count + count) % count;
}
template <Indexable List>
decltype(auto) GetLoop(List&& list, int index) {
    return detail::At(list, GetLoopIndex(list, index));
}
template <Indexable List>
void SetLoop(List& list, int index, std::ranges::range_value_t<List> item) {
    GetLoop(list, index) = std::move(item);
}
template <Indexable List>
void Swap(List& list, int indexA, int indexB) {
    std::ranges::swap(detail::At(list, indexA), detail::At(list, indexB));
}

/// Shuffles an array or span with cryptographic randomness.
template <Indexable Array>
void Shuffle(Array& array) {
    detail::ShuffleWith(array, detail::SecureIndex);
}
/// Shuffles with a generator made for the call, which leaves the shared one alone.
template <class T>
void Shuffle(std::vector<T>& list) {
    if (list.size() < 2) return;
    RandomGenerator generator(Random::SecureSeed());
    detail::ShuffleWith(list, [&](int bound) { return generator.Range(0, bound); });
}

template <class T>
void Resize(std::vector<T>& list, int newSize, const std::type_identity_t<T>& defaultValue = {}) {
    if (newSize < 0) throw std::out_of_range("a list cannot have a negative size");
    list.resize(newSize, defaultValue);
}
/// The result of each item's `Clone`.
template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    std::vector<T> clones;
    for (const T& item : list) clones.push_back(item.Clone());
    return clones;
}
/// Removes and returns the last item; an empty handle when there is none.
template <class T>
T Pop(std::vector<T>& list) {
    if (list.empty()) return {};
    T item = std::move(list.back());
    list.pop_back();
    return item;
}

}  // namespace Ostrel
