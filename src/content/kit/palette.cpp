#include "content/kit/palette.h"

#include <cmath>

namespace Content::Kit {

namespace {
constexpr float kGamma = 2.2f;
float Channel(uint32_t hex, int shift) { return std::pow(float((hex >> shift) & 0xffu) / 255.0f, kGamma); }
uint32_t Byte(float linear) {
    float v = std::pow(engine::Clamp01(linear), 1.0f / kGamma) * 255.0f;
    return uint32_t(std::lround(v));
}
}  // namespace

engine::Vec3 Linear(uint32_t hex) { return {Channel(hex, 16), Channel(hex, 8), Channel(hex, 0)}; }

uint32_t Srgb(const engine::Vec3& linear) { return Byte(linear.x) << 16 | Byte(linear.y) << 8 | Byte(linear.z); }

engine::Vec4 LinearWithAlpha(uint32_t hex, float alpha) { return {Linear(hex), engine::Clamp01(alpha)}; }

}  // namespace Content::Kit
