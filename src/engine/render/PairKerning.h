#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// Reads the pair adjustments of an OpenType font's "GPOS" table, which FreeType leaves to its callers.
class PairKerning {
public:
    explicit PairKerning(std::vector<std::uint8_t> table = {});

    /// In font units.
    int Between(int leftGlyph, int rightGlyph) const;

private:
    using Offset = std::size_t;

    int Word(Offset at) const { return at + 1 < table_.size() ? table_[at] << 8 | table_[at + 1] : 0; }
    Offset Follow(Offset base, Offset field) const { return base + Word(base + field); }
    void AddLookup(Offset lookup);
    std::optional<int> Adjustment(Offset subtable, int left, int right) const;
    std::optional<Offset> FindRange(Offset table, int glyph) const;
    std::optional<int> CoverageIndex(Offset coverage, int glyph) const;
    int ClassOf(Offset classes, int glyph) const;

    std::vector<std::uint8_t> table_;
    std::vector<Offset> subtables_;
};

} // namespace engine
