#include "content/city/city_sky.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/city/city_dice.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"

namespace Content::City {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int SkyWidth = 2048;  ///< px round the full circle
constexpr int SkyHeight = 256;  ///< px from the horizon up to 45 degrees
constexpr int CloudCount = 46;
constexpr int BallsPerCloud = 22;
constexpr float HighestBase = 150;      ///< px above the horizon of the highest cloud's flat base
constexpr float Sharpness = 70;         ///< of the smooth union of a cloud's balls: higher is lumpier
constexpr float HorizonSquash = 0.6f;   ///< clouds low in the sky are seen edge on, flatter
constexpr float RidgeHeight = 1.6f;     ///< degrees: the far hills' highest tops
constexpr float RidgeBearing = -35.0f;  ///< degrees from north toward east
constexpr float RidgeHalfWidth = 65.0f;
const Vec3 RidgeColour{0.49f, 0.6f, 0.75f};      ///< the hills' tops; their feet fade into the haze
const Vec3 ShadeColour{0.737f, 0.804f, 0.918f};  ///< bccdea: a cloud's underside
const Vec3 LitColour{1.0f, 0.98f, 0.94f};        ///< fffaf0: its sunlit top

float Smooth(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

struct Ball {
    Vec2 centre;
    float radius;
};

/// One cloud: a row of balls over a flat base, in units of its size, the base at y = 0.
struct Cloud {
    float base = 0, size = 0, middle = 0, squash = 1;
    std::vector<Ball> balls;

    /// How deep p lies inside the smooth union of the balls (negative outside).
    float Depth(Vec2 p) const {
        float sum = 1e-20f;
        for (const Ball& b : balls) sum += std::exp(Sharpness * (b.radius - glm::length(p - b.centre)));
        return std::log(sum) / Sharpness;
    }
};

Cloud MakeCloud(int n, Dice& dice) {
    Cloud c;
    c.base = 8 + std::pow(float(n) / CloudCount, 2.0f) * HighestBase;
    c.size = (14 + c.base * 0.36f) * dice.Range(0.7f, 1.3f);
    c.middle = std::fmod(float(n) * 0.618034f + 0.07f, 1.0f) * SkyWidth;
    c.squash = HorizonSquash + (1 - HorizonSquash) * Smooth(0, 120, c.base);
    for (int i = 0; i < BallsPerCloud; ++i) {
        const float x = float(i) / (BallsPerCloud / 2.0f - 0.5f) - 1;
        const float bulk = (1 - x * x * 0.75f) * (0.6f + 0.6f * ValueNoise({x * 2.2f + 9, float(n)}, 7));
        const float rise = i % 2 ? 0.03f : 0.04f + dice.Range(0.1f, 0.38f) * bulk * bulk;
        c.balls.push_back({{x * 1.05f, rise}, dice.Range(0.12f, 0.24f) * (0.5f + 0.5f * bulk)});
    }
    return c;
}

/// Composites a cloud over the panorama's straight-alpha pixels; y counts pixels up from the horizon.
void PaintCloud(const Cloud& c, std::vector<uint8_t>& rgba) {
    // Clouds near the horizon are far and thin into the haze; high ones are nearly opaque.
    const float opacity = std::min(0.96f, 0.35f + c.base / 65);
    const int y0 = std::max(0, int(c.base - c.size * 0.2f)), y1 = std::min(SkyHeight, int(c.base + c.size * c.squash));
    for (int y = y0; y < y1; ++y)
        for (int xi = int(c.middle - c.size * 1.6f); xi < int(c.middle + c.size * 1.6f); ++xi) {
            const Vec2 p{(float(xi) - c.middle) / c.size, (float(y) - c.base) / (c.size * c.squash)};
            const Vec2 rough =
                p + Vec2(ValueNoise(p * 14.0f + 50.0f, 1) - 0.5f, ValueNoise(p * 14.0f + 90.0f, 2) - 0.5f) * 0.035f;
            const float d = c.Depth(rough);
            const float cover = Smooth(0, 2.4f, d * c.size) * Smooth(-0.07f, 0.02f, rough.y);
            if (cover <= 0) continue;
            // Lit by its own slope toward the sun above: what faces up and away from the low side is bright.
            const float slope = d - c.Depth(rough + Vec2(-0.05f, 0.07f));
            const float lit = std::clamp(0.3f + p.y * 1.5f + slope * 3.5f, 0.0f, 1.0f);
            const Vec3 src = ShadeColour + (LitColour - ShadeColour) * lit;
            uint8_t* px =
                &rgba[(size_t(SkyHeight - 1 - y) * SkyWidth + size_t((xi % SkyWidth + SkyWidth) % SkyWidth)) * 4];
            const float a = cover * opacity, below = float(px[3]) / 255 * (1 - a), out = a + below;
            for (int k = 0; k < 3; ++k)
                px[k] =
                    uint8_t(std::lround(std::clamp((src[k] * a + float(px[k]) / 255 * below) / out, 0.0f, 1.0f) * 255));
            px[3] = uint8_t(std::lround(out * 255));
        }
}

std::vector<uint8_t> PaintPanorama() {
    std::vector<uint8_t> rgba(size_t(SkyWidth) * SkyHeight * 4, 255);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    Dice dice(4100);
    for (int n = 0; n < CloudCount; ++n) PaintCloud(MakeCloud(n, dice), rgba);
    // The bottom rows stay clear: every view below the horizon samples them.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < SkyWidth; ++x) {
            uint8_t& alpha = rgba[(size_t(SkyHeight - 1 - y) * SkyWidth + size_t(x)) * 4 + 3];
            alpha = uint8_t(float(alpha) * Smooth(1, 4, float(y)));
        }
    return rgba;
}

}  // namespace

std::shared_ptr<engine::Texture> CloudPanorama() {
    engine::TextureOptions options;
    options.wrap = engine::TextureWrap::Repeat;
    options.filter = engine::TextureFilter::Linear;
    return engine::Texture::FromPainter("CloudPanorama", SkyWidth, SkyHeight, 1, PaintPanorama, options);
}

void UseCloudSky() {
    static const std::shared_ptr<engine::Texture> clouds = CloudPanorama();
    auto sky = engine::Material::Create("Sky", engine::ShadingModel::Unlit);
    sky->SetMainTexture(clouds);
    engine::RenderSettings::Sky() = sky;
    // The mainland's hills beyond the sea to the north-west, behind the towers from the south-east.
    engine::RenderSettings::Ridge() = {RidgeColour, RidgeHeight, RidgeBearing, RidgeHalfWidth};
}

}  // namespace Content::City
