#pragma once
// The game's colours. Hex values are sRGB as an artist picks them; Paint holds the linear colour the shaders light.
#include <cstdint>

#include "engine/math/math.h"

namespace Content::Kit {

/// A surface colour in linear light with its finish: gloss reflects the sky, glow ignores light.
struct Paint {
    engine::Vec3 rgb{1, 1, 1};
    float gloss = 0;  ///< 0 matte .. 1 mirror-like
    float glow = 0;   ///< 0 lit .. 1 self-lit
    bool operator==(const Paint&) const = default;
};

/// sRGB hex (0xRRGGBB) to linear light.
engine::Vec3 Linear(uint32_t hex);
inline Paint Hex(uint32_t hex, float gloss = 0, float glow = 0) { return {Linear(hex), gloss, glow}; }
inline Paint Shade(Paint p, float k) { return {p.rgb * k, p.gloss, p.glow}; }
/// sRGB hex with an alpha in 0..1, as the UI takes it.
engine::Vec4 LinearWithAlpha(uint32_t hex, float alpha);

namespace Palette {
// City: stucco walls, brick, accents, iron and the cream trim that ties them together.
inline constexpr uint32_t StuccoSand = 0xf2c879;
inline constexpr uint32_t StuccoCoral = 0xee9c7c;
inline constexpr uint32_t StuccoMint = 0x86d6cc;
inline constexpr uint32_t StuccoSky = 0x92c8f4;
inline constexpr uint32_t Brick = 0xc4664a;
inline constexpr uint32_t AccentTeal = 0x168c8c;
inline constexpr uint32_t AccentRed = 0xdc4a3d;
inline constexpr uint32_t AccentBlue = 0x27548f;
inline constexpr uint32_t AccentOrange = 0xeb9a22;
inline constexpr uint32_t Iron = 0x27434d;
inline constexpr uint32_t CreamTrim = 0xf7efdf;
inline constexpr uint32_t Haze = 0xd5e6f0;  ///< also the horizon
inline constexpr uint32_t Paving = 0xd2c2a8;

// Cast.
inline constexpr uint32_t HeroTeal = 0x10aaa8;
inline constexpr uint32_t HeroGraphite = 0x39404f;
inline constexpr uint32_t HeroAmber = 0xffa81e;
inline constexpr uint32_t HeroAmberGlow = 0xffb02a;
inline constexpr uint32_t HeroCape = 0xffa21c;
inline constexpr uint32_t Black = 0x1d2027;
inline constexpr uint32_t Rubber = 0x2a2c33;
inline constexpr uint32_t Steel = 0xc9d0d8;
inline constexpr uint32_t Gunmetal = 0x3b414c;
inline constexpr uint32_t White = 0xf2f0ea;
inline constexpr uint32_t Glass = 0x1c3550;
inline constexpr uint32_t Lamp = 0xfff6dc;
inline constexpr uint32_t RedLamp = 0xff2a24;
inline constexpr uint32_t BlueLamp = 0x2a7cff;
inline constexpr uint32_t Gold = 0xffc83c;
inline constexpr uint32_t Lips = 0x8a4038;

// HUD: navy panels at 80-90 %, white rims.
inline constexpr uint32_t HudNavy = 0x0f1b30;
inline constexpr uint32_t HudWhite = 0xffffff;
inline constexpr uint32_t HudText = 0x1e2636;
inline constexpr float HudPanelAlpha = 0.85f;
}  // namespace Palette

// Finishes the cast shares.
namespace Finish {
inline constexpr float Cloth = 0.0f;
inline constexpr float Suit = 0.35f;
inline constexpr float Metal = 0.7f;
inline constexpr float Mirror = 1.0f;
}  // namespace Finish

}  // namespace Content::Kit
