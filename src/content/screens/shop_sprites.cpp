// The shop's marks, painted once: a gold coin, a blue gem and a padlock.
#include <cmath>

#include "content/kit/image.h"
#include "content/screens/shop_screen.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace Content::Screens {

namespace {
constexpr int kSize = 96;  ///< pixels

std::shared_ptr<engine::ui::Sprite> Finish(const char* name, const Kit::Image& img) {
    auto texture = engine::Texture::FromPixels(name, kSize, kSize, img.Pixels());
    return engine::ui::Sprite::Whole(texture, {kSize, kSize});
}

std::shared_ptr<engine::ui::Sprite> PaintCoin() {
    Kit::Image img(kSize, kSize, engine::Vec4{1, 1, 1, 0});
    const float c = kSize / 2.0f;
    img.FillEllipse(c, c, c - 2, c - 2, {0.80f, 0.52f, 0.08f, 1});
    img.FillEllipse(c, c, c - 10, c - 10, {1.0f, 0.74f, 0.18f, 1});
    img.FillEllipse(c - 8, c + 10, 12, 8, {1.0f, 0.92f, 0.6f, 0.8f});  // a glint
    return Finish("ShopCoin", img);
}

std::shared_ptr<engine::ui::Sprite> PaintGem() {
    Kit::Image img(kSize, kSize, engine::Vec4{1, 1, 1, 0});
    const engine::Vec2 centre{kSize / 2.0f, kSize / 2.0f};
    // A diamond: |x| / w + |y| / h <= 1, as a distance in pixels.
    auto diamond = [](float w, float h) {
        return [w, h](engine::Vec2 p) { return (std::abs(p.x) / w + std::abs(p.y) / h - 1) * std::min(w, h) * 0.7f; };
    };
    img.FillDistance(centre, {kSize / 2.0f, kSize / 2.0f}, {0.13f, 0.45f, 0.85f, 1}, 1, diamond(36, 44));
    img.FillDistance(centre, {kSize / 2.0f, kSize / 2.0f}, {0.38f, 0.82f, 1.0f, 1}, 1, diamond(24, 32));
    return Finish("ShopGem", img);
}

std::shared_ptr<engine::ui::Sprite> PaintLock() {
    Kit::Image img(kSize, kSize, engine::Vec4{1, 1, 1, 0});
    const engine::Vec4 gold{1.0f, 0.66f, 0.12f, 1};
    // The shackle: a ring's upper half (rows run downward); the body: a rounded block below it.
    auto shackle = [](engine::Vec2 p) {
        const float ring = std::abs(std::hypot(p.x, p.y) - 20) - 6;
        return p.y > 0 ? std::max(ring, p.y) : ring;
    };
    img.FillDistance({kSize / 2.0f, 40}, {30, 30}, gold, 1, shackle);
    auto block = [](engine::Vec2 p) {
        const engine::Vec2 q{std::abs(p.x) - 26, std::abs(p.y) - 18};
        return std::hypot(std::max(q.x, 0.0f), std::max(q.y, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - 6;
    };
    img.FillDistance({kSize / 2.0f, 62}, {34, 26}, gold, 1, block);
    return Finish("ShopLock", img);
}

template <class F>
std::shared_ptr<engine::ui::Sprite> Cached(std::weak_ptr<engine::ui::Sprite>& cache, F paint) {
    if (auto s = cache.lock()) return s;
    auto s = paint();
    cache = s;
    return s;
}
}  // namespace

std::shared_ptr<engine::ui::Sprite> CoinSprite() {
    static std::weak_ptr<engine::ui::Sprite> cache;
    return Cached(cache, PaintCoin);
}

std::shared_ptr<engine::ui::Sprite> LockSprite() {
    static std::weak_ptr<engine::ui::Sprite> cache;
    return Cached(cache, PaintLock);
}

std::shared_ptr<engine::ui::Sprite> GemSprite() {
    static std::weak_ptr<engine::ui::Sprite> cache;
    return Cached(cache, PaintGem);
}

}  // namespace Content::Screens
