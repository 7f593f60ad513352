#pragma once
// Pair kerning read from a font's glyph positioning table: how far the pen moves back (or on) between two glyphs,
// "AV" closer than "AH". Only horizontal advances of the pair adjustment lookups are read.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::ui {

class PairKerning {
public:
    /// Reads the table's bytes; empty when it has no pair kerning or is malformed.
    static PairKerning FromTable(std::vector<uint8_t> table);

    bool Empty() const { return m_subtables.empty(); }
    /// The advance adjustment after `left` when `right` follows, in font units.
    int Adjustment(uint16_t left, uint16_t right) const;

private:
    struct Subtable {
        uint32_t at = 0;  ///< offset of the pair adjustment subtable
        int lookup = 0;   ///< subtables of one lookup: the first that applies wins
    };
    bool Apply(const Subtable& s, uint16_t left, uint16_t right, int& adjustment) const;
    int CoverageIndex(uint32_t at, uint16_t glyph) const;
    int ClassOf(uint32_t at, uint16_t glyph) const;
    uint16_t U16(uint32_t at) const;
    uint32_t U32(uint32_t at) const { return uint32_t(U16(at)) << 16 | U16(at + 2); }

    std::vector<uint8_t> m_table;
    std::vector<Subtable> m_subtables;
    mutable std::unordered_map<uint32_t, int16_t> m_cache;
};

}  // namespace engine::ui
