#include "engine/ui/shapes.h"

#include <cmath>

#include "engine/render/texture.h"

namespace engine::ui {

namespace {
constexpr int kCornerTexels = 32;        ///< corner radius in the rounded rectangle's texture
constexpr int kCircleTexels = 128;       ///< the circle's texture side
constexpr float kSpread = 6.0f;          ///< texels from the edge to where the field saturates
constexpr float kRingThickness = 0.09f;  ///< the rim as a share of the radius

/// Writes a field: 0.5 on the edge, rising inside. `distance` is signed, positive outside.
template <class F>
std::shared_ptr<Texture> Field(const char* name, int w, int h, F distance) {
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d = distance(float(x) + 0.5f, float(y) + 0.5f);
            float a = Clamp01(0.5f - d / (2 * kSpread));
            uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(std::lround(a * 255));
        }
    return Texture::FromPixels(name, w, h, std::move(rgba), {TextureFilter::Linear, TextureWrap::Clamp, 0.0f});
}

/// A texture kept while sprites use it, so every run (and every GL context) makes its own.
template <class Make>
std::shared_ptr<Texture> Cached(std::weak_ptr<Texture>& slot, Make make) {
    auto t = slot.lock();
    if (!t) slot = t = make();
    return t;
}

std::shared_ptr<Texture> RoundedTexture() {
    static std::weak_ptr<Texture> slot;
    return Cached(slot, [] {
        const int side = 2 * kCornerTexels + 2;
        const float half = float(side) / 2, r = float(kCornerTexels) - 2;
        return Field("UiRoundedRect", side, side, [=](float x, float y) {
            // Distance to a square of side `side - 4` with corners of radius r.
            Vec2 q = glm::abs(Vec2{x - half, y - half}) - Vec2{half - 2 - r};
            return glm::length(glm::max(q, Vec2{0})) + std::min(std::max(q.x, q.y), 0.0f) - r;
        });
    });
}

std::shared_ptr<Texture> CircleTexture(bool ring) {
    auto make = [](bool rim) {
        const float c = float(kCircleTexels) / 2, r = c - 2;
        return Field(rim ? "UiRing" : "UiCircle", kCircleTexels, kCircleTexels, [=](float x, float y) {
            float d = glm::length(Vec2{x - c, y - c}) - r;
            if (!rim) return d;
            float inner = r * (1 - kRingThickness);
            return std::max(d, inner - glm::length(Vec2{x - c, y - c}));
        });
    };
    static std::weak_ptr<Texture> circle, rim;
    return ring ? Cached(rim, [&] { return make(true); }) : Cached(circle, [&] { return make(false); });
}
}  // namespace

std::shared_ptr<Sprite> Shapes::RoundedRect(float radius) {
    const float side = float(2 * kCornerTexels + 2);
    auto s =
        Sprite::Whole(RoundedTexture(), {side, side},
                      Vec4{float(kCornerTexels), float(kCornerTexels), float(kCornerTexels), float(kCornerTexels)});
    s->pixelsPerUnit = float(kCornerTexels) / std::max(radius, 0.5f);
    s->distanceField = true;
    return s;
}

std::shared_ptr<Sprite> Shapes::Circle() {
    auto s = Sprite::Whole(CircleTexture(false), Vec2{float(kCircleTexels)});
    s->distanceField = true;
    return s;
}

std::shared_ptr<Sprite> Shapes::Ring() {
    auto s = Sprite::Whole(CircleTexture(true), Vec2{float(kCircleTexels)});
    s->distanceField = true;
    return s;
}

void MakeRounded(Image& image, float radius) {
    image.Sprite = Shapes::RoundedRect(radius);
    image.Type = ImageType::Sliced;
}

}  // namespace engine::ui
