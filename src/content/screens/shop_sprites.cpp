// The shop's padlock for slots still to buy, painted once.
#include <cmath>

#include "content/kit/image.h"
#include "content/screens/shop_screen.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace Content::Screens {

namespace {
// Finish relies on this size, and the drawing's rows and radii are written for it, so changing it
// means redrawing the lock.
constexpr int kSize = 96;  ///< pixels

std::shared_ptr<engine::ui::Sprite> Finish(const char* name, const Kit::Image& img) {
    auto texture = engine::Texture::FromPixels(name, kSize, kSize, img.Pixels());
    return engine::ui::Sprite::Whole(texture, {kSize, kSize});
}

std::shared_ptr<engine::ui::Sprite> PaintLock() {
    Kit::Image img(kSize, kSize, engine::Vec4{1, 1, 1, 0});
    const engine::Vec4 gold{1.0f, 0.66f, 0.12f, 1};
    // The shackle: a ring's upper half (rows run downward); the body: a rounded block below it.
    auto shackle = [](engine::Vec2 p) {
        // Negative inside the ring, which runs from radius 14 to 26 round the point passed as
        // centre. Below the centre the maximum with p.y is positive, which cuts off the lower
        // half.
        const float ring = std::abs(std::hypot(p.x, p.y) - 20) - 6;
        return p.y > 0 ? std::max(ring, p.y) : ring;
    };
    img.FillDistance({kSize / 2.0f, 40}, {30, 30}, gold, 1, shackle);
    auto block = [](engine::Vec2 p) {
        // A rounded box of half-size 32 by 24: the inner 26 by 18 plus a corner radius of 6.
        // Centred on row 62 it starts at row 38, so it overlaps the shackle, which ends at row 40,
        // and no gap shows.
        const engine::Vec2 q{std::abs(p.x) - 26, std::abs(p.y) - 18};
        return std::hypot(std::max(q.x, 0.0f), std::max(q.y, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - 6;
    };
    img.FillDistance({kSize / 2.0f, 62}, {34, 26}, gold, 1, block);
    return Finish("ShopLock", img);
}

template <class F>
std::shared_ptr<engine::ui::Sprite> Cached(std::weak_ptr<engine::ui::Sprite>& cache, F paint) {
    // The cache holds only a weak pointer: the sprite is shared while someone keeps it and painted
    // again on the first call after the last owner lets go.
    if (auto s = cache.lock()) return s;
    auto s = paint();
    cache = s;
    return s;
}
}  // namespace

std::shared_ptr<engine::ui::Sprite> LockSprite() {
    static std::weak_ptr<engine::ui::Sprite> cache;
    return Cached(cache, PaintLock);
}

}  // namespace Content::Screens
