#include "content/screens/hud_sprites.h"

#include "content/kit/image.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace Content::Screens {

namespace {
constexpr int kSize = 128;                                ///< pixels of each shape
const engine::Vec4 kNavy{0.059f, 0.106f, 0.188f, 0.85f};  ///< 0f1b30 at 85 %
const engine::Vec4 kRim{1, 1, 1, 0.95f};
constexpr float kRimWidth = 7;  ///< pixels

std::shared_ptr<engine::ui::Sprite> Paint(const char* name, bool filled) {
    Kit::Image img(kSize, kSize, engine::Vec4{1, 1, 1, 0});
    float c = kSize / 2.0f, r = kSize / 2.0f - 2;
    img.FillEllipse(c, c, r, r, kRim);
    img.FillEllipse(c, c, r - kRimWidth, r - kRimWidth,
                    filled ? kNavy : engine::Vec4{kNavy.x, kNavy.y, kNavy.z, 0.35f});
    auto texture = engine::Texture::FromPixels(name, kSize, kSize, img.Pixels());
    return engine::ui::Sprite::Whole(texture, {kSize, kSize});
}
}  // namespace

std::shared_ptr<engine::ui::Sprite> DiscSprite() {
    static std::weak_ptr<engine::ui::Sprite> cached;
    if (auto s = cached.lock()) return s;
    auto s = Paint("HudDisc", true);
    cached = s;
    return s;
}

std::shared_ptr<engine::ui::Sprite> RingSprite() {
    static std::weak_ptr<engine::ui::Sprite> cached;
    if (auto s = cached.lock()) return s;
    auto s = Paint("HudRing", false);
    cached = s;
    return s;
}

}  // namespace Content::Screens
