/*
 * Unpacks 24-bit RGB numbers into float vectors, at start-up for the single named colours and on
 * demand through Pick for the families of variants. Neither route applies a gamma curve; Lin does
 * that as a separate step, and passing a colour through it twice would darken it again.
 */
#pragma once
// The city's colours, linear-ish RGB in 0..1 as the vertex colours take them.
#include <array>
#include <cstdint>

#include "engine/math/math.h"

namespace Content::City::Palette {

inline engine::Vec3 Hex(uint32_t rgb) {
    // Bits above the low 24 are masked off. 0xf2c879 splits into 242, 200 and 121, giving about
    // (0.95, 0.78, 0.47).
    return engine::Vec3(float((rgb >> 16) & 255), float((rgb >> 8) & 255), float(rgb & 255)) / 255.0f;
}

// Order and length matter here: adding or moving an entry changes which colour Pick returns for an
// existing index.
inline constexpr std::array<uint32_t, 8> Stucco{0xf2c879, 0xee9c7c, 0xf3e3c3, 0x86d6cc,
                                                0xf2aca4, 0x92c8f4, 0xf0b060, 0xf6ecda};
inline constexpr std::array<uint32_t, 3> Bricks{0xc4664a, 0xb5573f, 0xd48a5e};
inline constexpr std::array<uint32_t, 3> DarkBricks{0x7a3b32, 0x5e3a36, 0x6b4a3c};  ///< Blacktown's soot
inline constexpr std::array<uint32_t, 6> Accents{0x168c8c, 0xdc4a3d, 0x27548f, 0xeb9a22, 0x2f8a57, 0xc2456f};
inline constexpr std::array<uint32_t, 4> Tiles{0xd2643c, 0xc2543a, 0xde7d48, 0xb95f45};
inline constexpr std::array<uint32_t, 4> Leaves{0x62ad3e, 0x4a9e48, 0x86ba3c, 0x58a845};
inline constexpr std::array<uint32_t, 4> Glazing{0x2f86c0, 0x22a0a8, 0x3a62a8, 0x5aa6d0};
inline constexpr std::array<uint32_t, 5> Stones{0xf1e6d2, 0xe3c19a, 0xe8ecee, 0xd99878, 0x56708c};
inline constexpr std::array<uint32_t, 4> Decks{0xa9a5a6, 0xc4b29c, 0x8d99a6, 0xb98f78};
inline constexpr std::array<uint32_t, 7> ContainerPaint{0xd0503c, 0x2a6496, 0x1f8f8f, 0xe8a030,
                                                        0xd8d4cc, 0x2f8a57, 0xb8453a};

// Hex is not constexpr, so these cannot serve in constant expressions as the packed arrays can.
inline const engine::Vec3 Cream = Hex(0xf7efdf);
inline const engine::Vec3 Iron = Hex(0x27434d);
inline const engine::Vec3 Wood = Hex(0xb97a45);
inline const engine::Vec3 Grass = Hex(0x7dba4a);
inline const engine::Vec3 Red = Hex(0xe0503c);
inline const engine::Vec3 Paving = Hex(0xe0cdb4);
inline const engine::Vec3 Asphalt = Hex(0x757985);
inline const engine::Vec3 Gold = Hex(0xffc533);
inline const engine::Vec3 Haze = Hex(0xd5e6f0);
inline const engine::Vec3 Sand = Hex(0xeed9a8);
inline const engine::Vec3 Sea = Hex(0x2aa7c9);
inline const engine::Vec3 Kerb = Hex(0xd6cfc2);
inline const engine::Vec3 LaneWhite = Hex(0xf2efe6);
inline const engine::Vec3 Bark = Hex(0x80583c);
inline const engine::Vec3 Concrete = Hex(0xc9c4bc);
inline const engine::Vec3 YardConcrete = Hex(0xa4a7a6);  ///< worked yards: docks and the base, darker than lots
inline const engine::Vec3 Hazard = Hex(0x2b2d31);        ///< the dark of yellow-and-black hazard stripes
inline const engine::Vec3 Khaki = Hex(0x8a8f5a);

/// A palette colour as the vertex colours take it: display space to linear.
inline engine::Vec3 Lin(engine::Vec3 srgb) { return glm::pow(srgb, engine::Vec3(2.2f)); }

template <size_t N>
engine::Vec3 Pick(const std::array<uint32_t, N>& from, int index) {
    // The modulo wraps large indices: 9 into eight entries gives entry 1. A negative index stays
    // in range but need not count back from the end: -1 gives the last of eight, yet the first of
    // three.
    return Hex(from[size_t(index) % N]);
}

}  // namespace Content::City::Palette
