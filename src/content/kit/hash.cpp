/*
 * Scrambles three integers with wrapping unsigned arithmetic and keeps 24 bits, which a float
 * holds exactly, so both 0 and 1 can come out.
 */
#include "content/kit/hash.h"

namespace Content::Kit {

float Hash01(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u) * 0x85ebca77u ^ (c + 0x165667b1u) * 0xc2b2ae3du;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return float(h & 0xffffffu) / float(0xffffff);
}

}  // namespace Content::Kit
