#include "content/services/house_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>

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

/// A caped glider: a wedge of wings and a head, seen from below.
void Glider(Image& img, float cx, float cy, float size) {
    const Vec4 dark = Hex(0x0c0e1f);
    for (int y = int(cy - size); y < int(cy + size * 0.6f); ++y)
        for (int x = int(cx - size * 1.6f); x < int(cx + size * 1.6f); ++x) {
            const float dx = std::abs(x - cx) / (size * 1.6f), dy = (y - cy) / size;
            const bool wing = dy > -0.1f + dx * 0.6f && dy < 0.25f + dx * 0.2f;
            const bool body = std::abs(x - cx) < size * 0.16f && dy > -0.6f && dy < 0.55f;
            if (wing || body) img.Set(x, y, dark);
        }
    img.FillEllipse(cx, cy - size * 0.72f, size * 0.2f, size * 0.2f, dark);
}

Image Dusk(int w, int h) {
    Image img(w, h);
    img.VerticalGradient(0, 0, w, h, Hex(0x1b2a5c), Hex(0xf08a4b));
    img.FillEllipse(w * 0.78f, h * 0.42f, h * 0.12f, h * 0.12f, Hex(0xffe2a8, 0.95f));
    Skyline(img, h);
    img.Grain(0.03f, 2, kSeed);
    return img;
}

}  // namespace

std::shared_ptr<engine::ui::Sprite> PosterSprite() {
    static auto sprite = [] {
        Image img = Dusk(1024, 512);
        Glider(img, 300, 150, 46);
        return Upload("house poster", img);
    }();
    return sprite;
}

std::shared_ptr<engine::ui::Sprite> BannerLandSprite() {
    static auto sprite = Upload("house banner land", Dusk(640, 100));
    return sprite;
}

std::shared_ptr<engine::ui::Sprite> BannerPortSprite() {
    static auto sprite = Upload("house banner port", Dusk(320, 100));
    return sprite;
}

}  // namespace Content::Services
