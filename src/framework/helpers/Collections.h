#pragma once

#include "framework/Prelude.h"

#include <numeric>

// Picking from an empty list logs an error and gives a default item.
namespace quarn {

namespace Collections {

/// Logs an error for an empty list.
inline bool CanPickFrom(std::size_t count) {
    if (count == 0) log::Error("Can't pick an item, the list is empty");
    return count > 0;
}

/// An index past the end wraps round; a negative one gives the last item.
template <class T>
T GetLooped(const std::vector<T>& list, int index) {
    if (!CanPickFrom(list.size())) return {};
    return index < 0 ? list.back() : list[index % list.size()];
}

template <class T>
T GetClamped(const std::vector<T>& list, int index) {
    return CanPickFrom(list.size()) ? list[std::clamp(index, 0, int(list.size()) - 1)] : T{};
}

template <class T>
T GetRandom(const std::vector<T>& list) {
    return GetClamped(list, random::Range(0, int(list.size())));
}

template <class T>
T GetRandom(const std::vector<T>& list, int seed) {
    return GetClamped(list, RandomGenerator(seed).Range(0, int(list.size())));
}

/// The items in a random order.
template <class T>
std::vector<T> GetRandoms(std::vector<T> list, RandomGenerator& generator = random::Generator()) {
    for (int left = int(list.size()); left > 1; --left)
        std::swap(list[left - 1], list[generator.Range(0, left)]);
    return list;
}

/// -1 when no item fits.
int IndexOf(const auto& sequence, auto predicate) {
    const auto found = std::ranges::find_if(sequence, predicate);
    return found == std::ranges::end(sequence)
               ? -1
               : int(std::ranges::distance(std::ranges::begin(sequence), found));
}

template <class T>
void AddComponentsInChildren(std::vector<Ref<T>>& list, Object& root, bool includeInactive) {
    std::ranges::copy(root.GetAllInChildren<T>(includeInactive), std::back_inserter(list));
}

} // namespace Collections

/// Those that change a list take it by pointer, and log an error for a null one.
namespace ExtensionMethodsList {

template <class T>
void Shuffle(std::vector<T>* list) {
    if (!list) return log::Error("Can't shuffle, the list is null");
    for (T& item : *list) std::swap(item, (*list)[random::Range(0, int(list->size()))]);
}

template <class T>
void Swap(std::vector<T>* list, int a, int b) {
    if (!list) return log::Error("Can't swap indexes, the list is null");
    if (std::min(a, b) < 0 || std::max(a, b) >= std::ssize(*list))
        return log::Error("Can't swap indexes, the list is out of range : {} > {}", std::max(a, b),
                          list->size());
    std::swap((*list)[a], (*list)[b]);
}

/// Exchanges two ranges, each given by its first and last index. They may differ in length but not overlap.
template <class T>
void SwapRange(std::vector<T>* list, int baseFirst, int baseSecond, int destinationFirst,
               int destinationSecond) {
    if (!list) return log::Error("Can't swap index range, the list is null");
    const auto [smallest, largest] =
        std::minmax({baseFirst, baseSecond, destinationFirst, destinationSecond});
    if (smallest < 0 || largest >= std::ssize(*list))
        return log::Error("Can't swap index range, the list is out of range : {} > {}", largest,
                          list->size());

    std::pair<int, int> early = std::minmax(baseFirst, baseSecond),
                        late = std::minmax(destinationFirst, destinationSecond);
    if (late < early) std::swap(early, late);
    if (early.second >= late.first) return log::Error("Can't swap index range, the ranges overlap");
    const auto at = [&](int index) { return list->begin() + index; };
    const auto rest = std::rotate(at(early.first), at(late.first), at(late.second + 1));
    std::rotate(rest, rest + (early.second - early.first + 1), at(late.second + 1));
}

/// Moves the last `places` items to the front, or for a negative number the first ones to the end.
template <class T>
void Shift(std::vector<T>* list, int places) {
    if (!list) return log::Error("Can't shift, the list is null");
    if (std::abs(long(places)) >= std::ssize(*list))
        return log::Error("Can't shift, the list does not have enough elements");
    std::ranges::rotate(*list, (places > 0 ? list->end() : list->begin()) - places);
}

template <class T>
bool ContainsAll(const std::vector<T>& source, const std::vector<T>& values) {
    return std::ranges::all_of(values, [&](const T& value) { return std::ranges::count(source, value) > 0; });
}

template <class T>
std::optional<T> GetRandomValue(const std::vector<T>& list) {
    return list.empty() ? std::nullopt : std::optional(Collections::GetRandom(list));
}

/// Nothing when the list is too short.
template <class T>
std::optional<std::vector<T>> GetDistinctRandomValues(const std::vector<T>& list, int amount) {
    if (amount > std::ssize(list)) return {};
    const std::vector<T> shuffled = Collections::GetRandoms(list);
    return std::vector(shuffled.begin(), shuffled.begin() + std::max(amount, 0));
}

} // namespace ExtensionMethodsList

namespace RandomUtils {

/// A weighted pick. An item without weight comes up only when none has any.
template <class T>
T BiasedRandomListItem(const std::vector<T>& items, const std::vector<float>& biases,
                       std::optional<float> totalBias = {}) {
    if (!Collections::CanPickFrom(items.size())) return {};
    float left = random::Value() * totalBias.value_or(std::reduce(biases.begin(), biases.end()));
    std::size_t picked = items.size() - 1;
    for (std::size_t i = 0; i < std::min(items.size(), biases.size()); ++i) {
        if (biases[i] <= 0) continue;
        picked = i;
        if ((left -= biases[i]) <= 0) break;
    }
    return items[picked];
}

} // namespace RandomUtils
} // namespace quarn
