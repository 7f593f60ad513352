/*
 * Decodes packed 0xRRGGBB colours to linear light with a plain 2.2 power curve per channel; alpha
 * is only clamped, never put through the curve.
 */
#include "content/kit/palette.h"

#include <cmath>

namespace Content::Kit {

namespace {
constexpr float kGamma = 2.2f;
float Channel(uint32_t hex, int shift) { return std::pow(float((hex >> shift) & 0xffu) / 255.0f, kGamma); }
}  // namespace

engine::Vec3 Linear(uint32_t hex) { return {Channel(hex, 16), Channel(hex, 8), Channel(hex, 0)}; }

engine::Vec4 LinearWithAlpha(uint32_t hex, float alpha) { return {Linear(hex), engine::Clamp01(alpha)}; }

}  // namespace Content::Kit
