/*
 * Finds how far to move two neighbouring glyphs apart or together. The constructor walks the table
 * once, from the features tagged "kern" through their lookups to a list of pair subtables; a query
 * tries these in order until one answers. Positions are byte offsets into the one table, and since
 * a read past its end gives 0, an empty table simply yields no kerning.
 */
#include "engine/render/PairKerning.h"

#include <bit>
#include <set>

namespace engine {
namespace {

constexpr int kPairLookup = 2, kExtensionLookup = 9;
constexpr unsigned kAdvanceField = 4;

/// The bytes that a value record with these fields takes.
int RecordSize(unsigned fields) {
    return 2 * std::popcount(fields);
}

} // namespace

PairKerning::PairKerning(std::vector<std::uint8_t> table) : table_(std::move(table)) {
    const Offset features = Follow(0, 6), lookups = Follow(0, 8);
    // Several features may name the same lookup; the set keeps it once, and its ascending order is
    // that of the font's lookup list.
    std::set<int> kerningLookups;
    for (int i = 0; i < Word(features); ++i) {
        const Offset record = features + 2 + 6 * i;
        if (Word(record) != ('k' << 8 | 'e') || Word(record + 2) != ('r' << 8 | 'n')) continue;
        const Offset feature = features + Word(record + 4);
        for (int k = 0; k < Word(feature + 2); ++k) kerningLookups.insert(Word(feature + 4 + 2 * k));
    }
    for (int index : kerningLookups) AddLookup(Follow(lookups, 2 + 2 * index));
}

void PairKerning::AddLookup(Offset lookup) {
    for (int i = 0; i < Word(lookup + 4); ++i) {
        const Offset subtable = Follow(lookup, 6 + 2 * i);
        if (Word(lookup) == kPairLookup) subtables_.push_back(subtable);
        // An extension subtable only points to the real one, by a 32-bit offset counted from its
        // own start.
        if (Word(lookup) == kExtensionLookup && Word(subtable + 2) == kPairLookup)
            subtables_.push_back(subtable + (Offset(Word(subtable + 4)) << 16) + Word(subtable + 6));
    }
}

int PairKerning::Between(int leftGlyph, int rightGlyph) const {
    for (Offset subtable : subtables_)
        if (const auto adjustment = Adjustment(subtable, leftGlyph, rightGlyph)) return *adjustment;
    return 0;
}

std::optional<int> PairKerning::Adjustment(Offset subtable, int left, int right) const {
    const unsigned fields = Word(subtable + 4);
    const auto covered = CoverageIndex(Follow(subtable, 2), left);
    if (!covered || !(fields & kAdvanceField)) return {};
    const Offset size = RecordSize(fields) + RecordSize(Word(subtable + 6));
    // The advance follows whichever placement fields are present: 2 bytes in for fields 5, 4 bytes
    // in for 7. The cast restores the sign, so 0xFFCE reads as -50.
    const auto advanceIn = [&](Offset record) {
        return std::int16_t(Word(record + RecordSize(fields & (kAdvanceField - 1))));
    };

    // Once the left glyph is covered, a class grid answers for any right glyph, even with 0, and
    // that ends the search. A pair list that lacks the pair lets the next subtable try.
    if (const bool byClass = Word(subtable) == 2; byClass) {
        const Offset row = ClassOf(Follow(subtable, 8), left), column = ClassOf(Follow(subtable, 10), right);
        return advanceIn(subtable + 16 + (row * Word(subtable + 14) + column) * size);
    }
    const Offset pairs = Follow(subtable, 10 + 2 * *covered);
    for (int i = 0; i < Word(pairs); ++i)
        if (const Offset pair = pairs + 2 + i * (2 + size); Word(pair) == right) return advanceIn(pair + 2);
    return {};
}

std::optional<PairKerning::Offset> PairKerning::FindRange(Offset table, int glyph) const {
    for (int i = 0; i < Word(table + 2); ++i)
        if (const Offset range = table + 4 + 6 * i; Word(range) <= glyph && glyph <= Word(range + 2))
            return range;
    return {};
}

std::optional<int> PairKerning::CoverageIndex(Offset coverage, int glyph) const {
    if (Word(coverage) == 1) {
        for (int i = 0; i < Word(coverage + 2); ++i)
            if (Word(coverage + 4 + 2 * i) == glyph) return i;
    } else if (const auto range = FindRange(coverage, glyph)) {
        // In a range that starts at glyph 40 with index 12, glyph 43 has index 15.
        return Word(*range + 4) + glyph - Word(*range);
    }
    return {};
}

int PairKerning::ClassOf(Offset classes, int glyph) const {
    if (Word(classes) == 1) {
        const int index = glyph - Word(classes + 2);
        return index >= 0 && index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
    }
    // Glyphs that no range holds are in class 0, which has a row and a column of its own.
    const auto range = FindRange(classes, glyph);
    return range ? Word(*range + 4) : 0;
}

} // namespace engine
