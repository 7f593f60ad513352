#include "content/catalogue/shine.h"

#include <cmath>

#include "content/kit/image.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/hud/ui_color_shine.h"

namespace Content::Catalogue {

namespace {

constexpr int kBandWidth = 64, kBandHeight = 128;  ///< px of the band's picture
constexpr float kHalfWidth = 0.14f;                ///< of the button's width
constexpr float kBrightness = 0.45f;
constexpr float kDelay = 0.35f;   ///< s after the button appears
constexpr float kSweep = 0.8f;    ///< s to cross it
constexpr float kOutside = 0.3f;  ///< the band starts and ends this far beyond the edges

/// White, brightest down its middle and fading out toward its sides, its top and its bottom: where a rounded
/// button's corners would clip it, it has all but faded.
std::shared_ptr<engine::ui::Sprite> BandSprite() {
    static const std::shared_ptr<engine::ui::Sprite> sprite = [] {  // painted once, on first use
        Kit::Image img(kBandWidth, kBandHeight);
        for (int y = 0; y < kBandHeight; ++y)
            for (int x = 0; x < kBandWidth; ++x) {
                const float across = (float(x) + 0.5f) / kBandWidth * 2 - 1;
                const float down = (float(y) + 0.5f) / kBandHeight * 2 - 1;
                const float side = std::exp(-across * across * 4.5f);
                const float ends = 1 - std::pow(std::abs(down), 6.0f);
                img.Set(x, y, {1, 1, 1, side * ends});
            }
        auto texture = engine::Texture::FromPixels("shine band", kBandWidth, kBandHeight, img.Pixels(),
                                                   {engine::TextureFilter::Linear, engine::TextureWrap::Clamp, 0});
        return engine::ui::Sprite::Whole(texture, {float(kBandWidth), float(kBandHeight)});
    }();
    return sprite;
}

}  // namespace

void AddShine(engine::SceneObject& button) {
    auto& shine = button.Add<Game::UIColorShine>();
    shine.m_Shader = BandSprite();
    shine.shineWidth = kHalfWidth;
    shine.shineEmission = kBrightness;
    shine.shinePositon = -kOutside;
    auto& sweep = button.Add<Game::ShineAnimation>();
    sweep.animCurve = engine::Curve::EaseInOut(kDelay, -kOutside, kDelay + kSweep, 1 + kOutside);
}

}  // namespace Content::Catalogue
