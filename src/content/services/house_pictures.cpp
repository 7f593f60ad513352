#include "content/services/house_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "content/kit/hash.h"
#include "content/kit/image.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace Content::Services {

namespace {

using engine::Vec4;
using Kit::Image;

constexpr uint32_t kSeed = 0x5eed15;

Vec4 Hex(uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 0xff) / 255, float(hex >> 8 & 0xff) / 255, float(hex & 0xff) / 255, alpha};
}

std::shared_ptr<engine::ui::Sprite> Upload(const std::string& name, const Image& img) {
    auto texture = engine::Texture::FromPixels(name, img.Width(), img.Height(), img.Pixels(),
                                               {engine::TextureFilter::Linear, engine::TextureWrap::Clamp, 0});
    return engine::ui::Sprite::Whole(texture, {float(img.Width()), float(img.Height())});
}

/// Rows of towers from the back to the front, each row darker and taller, with warm windows on the near ones.
void Skyline(Image& img, int horizon) {
    const int w = img.Width();
    const Vec4 rows[] = {Hex(0x3a3f6b), Hex(0x262a4d), Hex(0x151832)};
    for (int row = 0; row < 3; ++row) {
        int x = -int(Kit::Hash01(row, 1, kSeed) * 40);
        while (x < w) {
            const int width = 26 + int(Kit::Hash01(x, row, kSeed) * 46);
            // Back rows stand tallest, so the sunset stays open above the near roofs.
            const float tall = 0.42f - 0.1f * row + Kit::Hash01(x, row + 7, kSeed) * (0.22f - 0.04f * row);
            const int top = horizon - int(tall * horizon);
            img.FillRect(x, top, x + width - 3, img.Height(), rows[row]);
            if (row == 2) {
                for (int wy = top + 8; wy < img.Height() - 6; wy += 11)
                    for (int wx = x + 5; wx < x + width - 9; wx += 9)
                        if (Kit::Hash01(wx, wy, kSeed) > 0.7f)
                            img.FillRect(wx, wy, wx + 4, wy + 6, Hex(0xffc86a, 0.9f));
            }
            x += width;
        }
    }
}

float Segment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, float radius) {
    const engine::Vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - radius;
}

/// The hero in flight, side on: one fist ahead, legs trailing, the cape streaming back and up. A person's outline,
/// so the shape over the towers never reads as an aircraft. Units are the figure's own; size is pixels per unit.
void Flyer(Image& img, engine::Vec2 at, float size) {
    using engine::Vec2;
    const Vec2 shoulder{0.7f, -0.18f}, hip{0.0f, 0.02f}, knee{-0.5f, 0.05f}, farKnee{-0.45f, 0.15f};
    auto figure = [=](Vec2 p) {
        p /= size;
        float d = Segment(p, hip, shoulder, 0.15f);
        d = std::min(d, Segment(p, {0.45f, -0.12f}, shoulder, 0.19f));  // chest
        d = std::min(d, glm::length(p - Vec2{0.98f, -0.31f}) - 0.16f);  // head
        d = std::min(d, Segment(p, shoulder, {1.3f, -0.44f}, 0.065f));  // the arm ahead
        d = std::min(d, glm::length(p - Vec2{1.34f, -0.46f}) - 0.09f);  // its fist
        d = std::min(d, Segment(p, shoulder, {0.3f, 0.16f}, 0.06f));    // the arm at his side
        d = std::min(d, std::min(Segment(p, hip, knee, 0.1f), Segment(p, knee, {-0.98f, 0}, 0.075f)));
        d = std::min(d, std::min(Segment(p, hip, farKnee, 0.095f), Segment(p, farKnee, {-0.86f, 0.28f}, 0.07f)));
        const float along = (0.72f - p.x) / 2.1f;  // 0 at the shoulders, 1 at the cape's end
        if (along > 0 && along < 1) {
            const float top = -0.3f - 0.2f * along + 0.05f * std::sin(along * 9);
            const float bottom = -0.1f - 0.02f * along + 0.09f * along * std::sin(along * 11 + 0.5f);
            d = std::min(d, std::max(top - p.y, p.y - bottom));
        }
        return d * size;
    };
    img.FillDistance(at, Vec2{1.6f, 0.8f} * size, Hex(0x0c0e1f), 1.2f, figure);
}

constexpr float kMoonAcross = 0.78f;        ///< of the picture's width
constexpr float kBannerMoonAcross = 0.94f;  ///< past the banner's centred line, which covers nearly all its width

Image Dusk(int w, int h, float moonAcross = kMoonAcross) {
    Image img(w, h);
    img.VerticalGradient(0, 0, w, h, Hex(0x1b2a5c), Hex(0xf08a4b));
    img.FillEllipse(w * moonAcross, h * 0.42f, h * 0.12f, h * 0.12f, Hex(0xffe2a8, 0.95f));
    Skyline(img, h);
    img.Grain(0.03f, 2, kSeed);
    return img;
}

}  // namespace

std::shared_ptr<engine::ui::Sprite> PosterSprite() {
    static auto sprite = [] {
        Image img = Dusk(1024, 512);
        Flyer(img, {300, 150}, 70);
        return Upload("house poster", img);
    }();
    return sprite;
}

std::shared_ptr<engine::ui::Sprite> BannerLandSprite() {
    static auto sprite = Upload("house banner land", Dusk(640, 100, kBannerMoonAcross));
    return sprite;
}

std::shared_ptr<engine::ui::Sprite> BannerPortSprite() {
    static auto sprite = Upload("house banner port", Dusk(320, 100, kBannerMoonAcross));
    return sprite;
}

std::shared_ptr<engine::ui::Sprite> MenuBackdropSprite() {
    static auto sprite = Upload("menu backdrop", Dusk(960, 540));
    return sprite;
}

}  // namespace Content::Services
