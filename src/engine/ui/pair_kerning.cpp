/*
 * Parses a glyph positioning table for its kern lookups and answers how much the advance between
 * two glyphs changes. FromTable keeps the raw bytes and records only the offsets of usable pair
 * subtables, so Adjustment decodes the table the first time a pair is asked for and caches the
 * result. For each subtable, Apply finds the left glyph through CoverageIndex, then finds the pair
 * either by glyph or through ClassOf. All numbers are read through U16, which makes bad offsets
 * read as zero.
 */
#include "engine/ui/pair_kerning.h"

#include <bit>
#include <set>
#include <string_view>

namespace engine::ui {
namespace {

constexpr uint16_t kPairAdjustment = 2;
constexpr uint16_t kExtension = 9;
constexpr uint16_t kXAdvance = 0x4;
constexpr size_t kMaxCache = 1 << 16;  ///< pairs remembered before the cache starts again

// Each set bit in the low byte stands for one 16-bit field, stored in bit order. Format 0x5 has
// two bits set, so the record takes 4 bytes and its advance starts at byte 2.
int ValueSize(uint16_t format) { return 2 * std::popcount(unsigned(format & 0xFF)); }

/// Bytes before the horizontal advance in a value record of this format.
int XAdvanceOffset(uint16_t format) { return 2 * std::popcount(unsigned(format & 0x3)); }

}  // namespace

uint16_t PairKerning::U16(uint32_t at) const {
    // Reads past the end come back as zero: a malformed font kerns nothing rather than crashing.
    if (size_t(at) + 2 > m_table.size()) return 0;
    // The table is big-endian: bytes 0x01 0x02 give 258.
    return uint16_t(m_table[at] << 8 | m_table[at + 1]);
}

PairKerning PairKerning::FromTable(std::vector<uint8_t> table) {
    PairKerning k;
    k.m_table = std::move(table);
    // A default object has no subtables, so Empty() is true and Adjustment returns 0 at once.
    if (k.m_table.size() < 10 || k.U16(0) != 1) return {};
    const uint32_t features = k.U16(6), lookups = k.U16(8);
    // An ordered set: a lookup shared by several kern features is taken once, and lookups are
    // visited in ascending index order.
    std::set<uint16_t> kernLookups;
    const uint16_t featureCount = k.U16(features);
    for (uint16_t i = 0; i < featureCount; ++i) {
        const uint32_t record = features + 2 + 6u * i;
        // The tag below is read straight from the bytes, without U16's bounds check, so the whole
        // record has to lie inside the table.
        if (record + 6 > k.m_table.size()) break;
        if (std::string_view(reinterpret_cast<const char*>(&k.m_table[record]), 4) != "kern") continue;
        const uint32_t feature = features + k.U16(record + 4);
        const uint16_t count = k.U16(feature + 2);
        for (uint16_t j = 0; j < count; ++j) kernLookups.insert(k.U16(feature + 4 + 2u * j));
    }
    const uint16_t lookupCount = k.U16(lookups);
    for (uint16_t index : kernLookups) {
        if (index >= lookupCount) continue;
        const uint32_t lookup = lookups + k.U16(lookups + 2 + 2u * index);
        const uint16_t type = k.U16(lookup);
        const uint16_t subtableCount = k.U16(lookup + 4);
        for (uint16_t s = 0; s < subtableCount; ++s) {
            uint32_t at = lookup + k.U16(lookup + 6 + 2u * s);
            uint16_t kind = type;
            // An extension subtable only wraps another: it holds the real type and a 32-bit offset
            // counted from its own start.
            if (type == kExtension) {
                kind = k.U16(at + 2);
                at += k.U32(at + 4);
            }
            // Subtables of one lookup end up next to each other here, which Adjustment relies on.
            if (kind == kPairAdjustment && at < k.m_table.size()) k.m_subtables.push_back({at, index});
        }
    }
    if (k.m_subtables.empty()) return {};
    return k;
}

// Binary search over sorted glyphs or ranges; -1 means not covered. In format 2 a range of glyphs
// 10 to 20 whose first index is 5 gives glyph 12 the index 7.
int PairKerning::CoverageIndex(uint32_t at, uint16_t glyph) const {
    const uint16_t format = U16(at), count = U16(at + 2);
    if (format == 1) {
        int lo = 0, hi = int(count) - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const uint16_t g = U16(at + 4 + 2u * mid);
            if (g == glyph) return mid;
            if (g < glyph)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
    } else if (format == 2) {
        int lo = 0, hi = int(count) - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const uint32_t range = at + 4 + 6u * mid;
            if (glyph < U16(range))
                hi = mid - 1;
            else if (glyph > U16(range + 2))
                lo = mid + 1;
            else
                return U16(range + 4) + (glyph - U16(range));
        }
    }
    return -1;
}

// A glyph that no entry lists belongs to class 0, which is a real class with its own records, not
// a failure.
int PairKerning::ClassOf(uint32_t at, uint16_t glyph) const {
    const uint16_t format = U16(at);
    if (format == 1) {
        const uint16_t start = U16(at + 2), count = U16(at + 4);
        return glyph >= start && glyph - start < count ? U16(at + 6 + 2u * (glyph - start)) : 0;
    }
    if (format == 2) {
        int lo = 0, hi = int(U16(at + 2)) - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const uint32_t range = at + 4 + 6u * mid;
            if (glyph < U16(range))
                hi = mid - 1;
            else if (glyph > U16(range + 2))
                lo = mid + 1;
            else
                return U16(range + 4);
        }
    }
    return 0;
}

// Returns whether the subtable settles the pair, which is not the same as a nonzero adjustment.
// The value is added to `adjustment`, and false leaves it untouched.
bool PairKerning::Apply(const Subtable& s, uint16_t left, uint16_t right, int& adjustment) const {
    const uint32_t at = s.at;
    const uint16_t format = U16(at);
    const int covered = CoverageIndex(at + U16(at + 2), left);
    if (covered < 0) return false;
    const uint16_t format1 = U16(at + 4), format2 = U16(at + 6);
    // The second glyph's value is never applied, but its size counts towards the distance between
    // records.
    const int recordSize = ValueSize(format1) + ValueSize(format2);
    const auto advance = [&](uint32_t value) {
        // The cast through int16_t restores the sign: 0xFFB0 becomes -80, which pulls the glyphs
        // together.
        return (format1 & kXAdvance) ? int(int16_t(U16(value + XAdvanceOffset(format1)))) : 0;
    };
    if (format == 1) {
        if (covered >= U16(at + 8)) return false;
        const uint32_t set = at + U16(at + 10 + 2u * covered);
        int lo = 0, hi = int(U16(set)) - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const uint32_t record = set + 2 + uint32_t(mid) * (2 + recordSize);
            const uint16_t second = U16(record);
            if (second == right) {
                adjustment += advance(record + 2);
                return true;
            }
            if (second < right)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return false;
    }
    if (format == 2) {
        const int class1 = ClassOf(at + U16(at + 8), left), class2 = ClassOf(at + U16(at + 10), right);
        const uint16_t class1Count = U16(at + 12), class2Count = U16(at + 14);
        if (class1 >= class1Count || class2 >= class2Count) return false;
        // Records form a matrix with one row per left class. With 5 right classes and 2-byte
        // records, classes 2 and 3 select record 13, at byte 16 + 26 = 42.
        adjustment += advance(at + 16 + uint32_t(class1 * class2Count + class2) * recordSize);
        return true;
    }
    return false;
}

int PairKerning::Adjustment(uint16_t left, uint16_t right) const {
    if (Empty()) return 0;
    const uint32_t key = uint32_t(left) << 16 | right;
    if (auto it = m_cache.find(key); it != m_cache.end()) return it->second;
    int adjustment = 0;
    int applied = -1;  // the lookup that already applied
    // Adjustments of different lookups add up, while within one lookup the subtables after the
    // first match are skipped.
    for (const Subtable& s : m_subtables)
        if (s.lookup != applied && Apply(s, left, right, adjustment)) applied = s.lookup;
    if (m_cache.size() >= kMaxCache) m_cache.clear();
    // Pairs without kerning are stored too, as 0, so they are not searched again.
    m_cache.emplace(key, int16_t(adjustment));
    return adjustment;
}

}  // namespace engine::ui
