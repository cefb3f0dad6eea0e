/*
 * Picks names at random from one pool or several, optionally by length. Fitting applies the length
 * bounds, Draw takes names from what is left, and MustRepeat decides whether too few names force
 * repeats. Bad bounds or a lack of names lead to a log line and an empty or shorter result, not to
 * an exception.
 */
#include "meta/profiles/Pseudos.h"

#include "framework/helpers/Collections.h"

namespace quarn {
namespace {

using Names = std::vector<std::string>;

constexpr int kUnbounded = -1;

bool AreSound(int min, int max) {
    return max == kUnbounded || max >= min;
}

Names Fitting(Names names, int min, int max) {
    std::erase_if(names, [=](const std::string& name) {
        // Counts UTF-8 characters by skipping continuation bytes, so "Zoé" has 3 letters in 4
        // bytes. With min 2 and max 5, names of 3 or 4 letters remain.
        const auto letters = std::ranges::count_if(name, [](char byte) { return (byte & 0xC0) != 0x80; });
        return letters <= min || (max != kUnbounded && letters >= max);
    });
    return names;
}

/// Stops short when the names run out.
Names Draw(Names names, int count, bool repeats) {
    Names drawn;
    while (std::ssize(drawn) < count && !names.empty()) {
        const auto pick = names.begin() + random::Range(0, int(names.size()));
        drawn.push_back(*pick);
        // Removing the name rules out drawing that entry again and also ends the loop when the
        // list runs dry.
        if (!repeats) names.erase(pick);
    }
    return drawn;
}

bool MustRepeat(const Names& names, int count, std::string_view source) {
    if (std::ssize(names) >= count) return false;
    log::Info("Not enough element in {} to have no duplicate", source);
    return true;
}

} // namespace

std::string PseudoPool::GetRandomString(int min, int max) const {
    if (!AreSound(min, max)) {
        log::Warning("Error string size asked with min:{} max:{} return empty", min, max);
        return {};
    }
    const Names names = Fitting(_strings, min, max);
    if (!names.empty()) return Collections::GetRandom(names);
    log::Warning("No string selection found with min:{} max:{} return empty", min, max);
    return {};
}

std::string RandomizePseudo::GetRandomPseudo(const PseudoPool* pool, int min, int max) const {
    return pool && !pool->_strings.empty() ? pool->GetRandomString(min, max) : "";
}

std::string RandomizePseudo::GetRandomPseudo(const Pools& pools, int min, int max) const {
    return pools.empty() ? "" : GetRandomPseudo(Collections::GetRandom(pools), min, max);
}

Names RandomizePseudo::GetRandomPseudos(const PseudoPool* pool, int count, bool repeats, int, int) const {
    if (!pool || count < 1 || pool->_strings.empty()) return {};
    // Without repeats the draw covers the whole pool. The repeating way below leaves out
    // one-letter names, and gives empty strings if no name is longer.
    if (!repeats && !MustRepeat(pool->_strings, count, pool->name)) return Draw(pool->_strings, count, false);
    Names names(count);
    std::ranges::generate(names, [&] { return GetRandomPseudo(pool, 1, kUnbounded); });
    return names;
}

Names RandomizePseudo::GetRandomPseudos(const Pools& pools, int count, bool repeats, int min, int max) const {
    if (count < 1) return {};
    if (!AreSound(min, max)) {
        log::Warning("Error string size asked with min:{} max:{} set _maxCharacterCount to -1 (infini)", min,
                     max);
        max = kUnbounded;
    }
    if (min == kUnbounded) {
        log::Warning("Error _minCharacterCount can't be equal to -1 (infiny) set to 1");
        min = 1;
    }
    Names all;
    for (const PseudoPool* pool : pools)
        if (pool) std::ranges::copy(pool->_strings, std::back_inserter(all));

    // The need for repeats is judged before the bounds are applied. If 5 are wanted without
    // repeats from 10 names of which 3 fit, the result is those 3.
    const Names names = Draw(Fitting(all, min, max), count, repeats || MustRepeat(all, count, "_lists"));
    if (std::ssize(names) < count)
        log::Warning("No string selection found with min:{} max:{} return random", min, max);
    return names;
}

} // namespace quarn
