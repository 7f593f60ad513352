/*
 * Paints the interface's sprites from distance functions, which are negative inside a shape and
 * positive outside. Each sprite function layers its shapes on an Image from back to front, and
 * Upload turns the result into a texture and a sprite. The work sits in the initialiser of a
 * static local, so it runs on the first call, once even if several threads arrive together, and
 * later calls share the same sprite. Disc, gloss and ring use one canvas size and radius, so they
 * line up when stacked.
 */
#include <cmath>

#include "content/kit/image.h"
#include "content/kit/ui/theme.h"
#include "engine/render/texture.h"

namespace Content::Kit::Theme {

using engine::Vec2;
using engine::Vec4;
using engine::ui::Sprite;

// Splits 0xRRGGBB into channels from 0 to 1, still in sRGB: 0xffc533 becomes 1, 0.773, 0.2.
engine::Vec4 Color(uint32_t hex, float alpha) {
    return {float(hex >> 16 & 0xff) / 255, float(hex >> 8 & 0xff) / 255, float(hex & 0xff) / 255, alpha};
}

namespace {

// abs folds the plane into one quadrant. Outside, the first term measures to the nearest edge or
// corner; inside, the second gives the depth below the nearest edge. With half {10, 5}, the point
// {13, 9} gives 5 and the middle gives -5.
float BoxDistance(Vec2 p, Vec2 half) {
    Vec2 q = glm::abs(p) - half;
    return glm::length(glm::max(q, Vec2{0})) + std::min(std::max(q.x, q.y), 0.0f);
}
// Shrinks the box by the radius and then grows it back, so the overall size stays half and only
// the corners change. The radius must not exceed the smaller half. Values are captured by copy,
// since the lambda is used after this call returns.
auto RoundBox(Vec2 half, float radius) {
    return [half, radius](Vec2 p) { return BoxDistance(p, half - radius) - radius; };
}
auto Circle(float r) {
    return [r](Vec2 p) { return glm::length(p) - r; };
}

std::shared_ptr<Sprite> Upload(const std::string& name, const Image& img, Vec4 border = Vec4{0}) {
    auto texture = engine::Texture::FromPixels(name, img.Width(), img.Height(), img.Pixels(),
                                               {engine::TextureFilter::Linear, engine::TextureWrap::Clamp, 0});
    return Sprite::Whole(texture, {float(img.Width()), float(img.Height())}, border);
}

constexpr int kPlate = 96, kPlateRound = 28;  ///< px: the plate sprite and its corner
constexpr int kDisc = 256;                    ///< px: discs are drawn down from this size

}  // namespace

std::shared_ptr<Sprite> PlateSprite() {
    static const std::shared_ptr<Sprite> sprite = [] {  // painted once, on first use
        Image img(kPlate, kPlate);
        Vec2 c{kPlate / 2.0f}, half{kPlate / 2.0f - 2};
        // The rim is a plate one pixel larger on every side. Its corner radius grows by the same
        // pixel, so the band stays evenly wide around the bends.
        img.FillDistance(c, half + 1.0f, Color(White, 0.16f), 1, RoundBox(half + 1.0f, kPlateRound + 1));
        img.FillDistance(c, half, Color(Navy, PlateAlpha), 1, RoundBox(half, kPlateRound), false);
        // 32 px takes in the whole corner, a 2 px margin plus the 28 px radius, so the curve lies
        // outside the parts that stretch.
        float b = kPlateRound + 4;
        return Upload("ui plate", img, {b, b, b, b});
    }();
    return sprite;
}

std::shared_ptr<Sprite> DiscSprite() {
    static const std::shared_ptr<Sprite> sprite = [] {  // painted once, on first use
        Image img(kDisc, kDisc);
        Vec2 c{kDisc / 2.0f};
        // About 113 px of the 128 available, which leaves room for the shadow around the disc.
        float r = kDisc * 0.44f;
        // The shadow goes first, about 3 px lower and 2 px wider, so the disc covers all but its
        // edge.
        img.FillDistance(c + Vec2{0, kDisc * 0.012f}, Vec2{r}, Vec4{0, 0, 0, 0.22f}, kDisc * 0.04f, Circle(r + 2));
        img.FillDistance(c, Vec2{r}, Color(White), 1.5f, Circle(r));
        return Upload("ui disc", img);
    }();
    return sprite;
}

std::shared_ptr<Sprite> GlossSprite() {
    static const std::shared_ptr<Sprite> sprite = [] {  // painted once, on first use
        Image img(kDisc, kDisc);
        Vec2 c{kDisc / 2.0f};
        // In the sheen below, the second term runs from -0.5 at the top of the disc to 0.5 a
        // little below the middle, which stretches a one-pixel edge into a long fade. max keeps it
        // within the disc.
        float r = kDisc * 0.44f;
        // The sheen: a soft gradient over the upper part of the disc (rows run down, so up is negative y).
        img.FillDistance(c, Vec2{r}, Color(White, 0.2f), 1.5f,
                         [r](Vec2 p) { return std::max(glm::length(p) - r, 0.5f + (p.y - r * 0.2f) / (r * 1.2f)); });
        // Half the rim's width. Centring the band at r - rim puts its outer edge exactly on the
        // edge of the disc.
        float rim = kDisc * 0.012f;
        img.FillDistance(c, Vec2{r}, Color(White, RimAlpha), 1.5f,
                         [r, rim](Vec2 p) { return std::abs(glm::length(p) - (r - rim)) - rim; });
        return Upload("ui gloss", img);
    }();
    return sprite;
}

std::shared_ptr<Sprite> RingSprite() {
    static const std::shared_ptr<Sprite> sprite = [] {  // painted once, on first use
        Image img(kDisc, kDisc);
        Vec2 c{kDisc / 2.0f};
        // The band is centred on the disc's edge and reaches half its width, about 5.6 px, beyond
        // it, so the painted area has to be r + half.
        float r = kDisc * 0.44f, half = kDisc * 0.022f;
        img.FillDistance(c, Vec2{r + half}, Color(White), 1.5f,
                         [r, half](Vec2 p) { return std::abs(glm::length(p) - r) - half; });
        return Upload("ui ring", img);
    }();
    return sprite;
}

std::shared_ptr<Sprite> PillSprite() {
    static const std::shared_ptr<Sprite> sprite = [] {  // painted once, on first use
        constexpr int w = 64, h = 32;
        Image img(w, h);
        img.FillDistance({w / 2.0f, h / 2.0f}, {w / 2.0f, h / 2.0f}, Color(White), 1,
                         RoundBox({w / 2.0f - 1, h / 2.0f - 1}, h / 2.0f - 1));
        // The borders cover just the two round ends, so a bar can grow longer without bending its
        // caps.
        float b = h / 2.0f;
        return Upload("ui pill", img, {b, 0, b, 0});
    }();
    return sprite;
}

std::shared_ptr<Sprite> KeySprite() {
    static const std::shared_ptr<Sprite> sprite = [] {  // painted once, on first use
        constexpr int w = 48, h = 40;
        Image img(w, h);
        // The same shape as the face but 2.5 px lower, so a dark strip shows under the key.
        img.FillDistance({w / 2.0f, h / 2.0f + 1.5f}, {w / 2.0f - 1, h / 2.0f - 2}, Color(Navy, 0.8f), 1,
                         RoundBox({w / 2.0f - 1, h / 2.0f - 3}, 10));
        img.FillDistance({w / 2.0f, h / 2.0f - 1}, {w / 2.0f - 1, h / 2.0f - 3}, Color(KeyPlate), 1,
                         RoundBox({w / 2.0f - 1, h / 2.0f - 3}, 10));
        return Upload("ui key", img, {14, 14, 14, 14});
    }();
    return sprite;
}

std::shared_ptr<Sprite> CardSprite() {
    static const std::shared_ptr<Sprite> sprite = [] {  // painted once, on first use
        constexpr int w = 96, h = 96, round = 22, lip = 5;
        Image img(w, h);
        Vec2 c{w / 2.0f, h / 2.0f}, half{w / 2.0f - 2, h / 2.0f - 2};
        img.FillDistance(c, half, Color(0xb0b8c4), 1, RoundBox(half, round));  // the lip shows below the face
        // The face is 5 px shorter and its centre 2.5 px higher, so the top edges of both shapes
        // meet and the whole difference shows at the bottom.
        Vec2 face{half.x, half.y - lip / 2.0f};
        img.FillDistance(c - Vec2{0, lip / 2.0f}, face, Color(White), 1, RoundBox(face, round));
        float b = round + 6;
        return Upload("ui card", img, {b, b, b, b});
    }();
    return sprite;
}

std::shared_ptr<Sprite> GemSprite() {
    static const std::shared_ptr<Sprite> sprite = [] {  // painted once, on first use
        constexpr int s = 64;
        Image img(s, s);
        Vec2 c{s / 2.0f, s / 2.0f + 2};
        float k = s / 26.0f;  // the shape is written on a 26 px grid
        // A cut stone: flat table, sloping crown, pointed pavilion (y runs down the picture).
        auto stone = [k](Vec2 p) {
            p /= k;
            // The largest of three distances keeps the area inside all the cuts: the table at y =
            // -8, the crown's slopes, and the pavilion that ends in a point at y = 11. The factors
            // 0.7 and 0.66 offset the steepness of the slanted terms, so edges soften about
            // evenly, and k turns grid units back into pixels.
            return k * std::max(std::max(-p.y - 8, (std::abs(p.x) - p.y - 14) * 0.7f),
                                (std::abs(p.x) * 1.15f + p.y - 11) * 0.66f);
        };
        img.FillDistance(c, Vec2{s / 2.0f}, Color(Gem), 1, stone);
        // A band around y = -3 on the grid, close to the widest part; max with the stone trims its
        // ends to the outline.
        img.FillDistance(c, Vec2{s / 2.0f}, Color(White, 0.55f), 1, [k, stone](Vec2 p) {
            return std::max(stone(p), std::abs(p.y / k + 3) * k - k * 0.7f);
        });  // girdle
        return Upload("ui gem", img);
    }();
    return sprite;
}

std::shared_ptr<Sprite> CoinSprite() {
    static const std::shared_ptr<Sprite> sprite = [] {  // painted once, on first use
        constexpr int s = 64;
        Image img(s, s);
        Vec2 c{s / 2.0f};
        img.FillDistance(c, Vec2{s * 0.45f}, Color(Amber), 1, Circle(s * 0.45f));
        img.FillDistance(c, Vec2{s * 0.45f}, Color(0x8a5200, 0.9f), 1,
                         [](Vec2 p) { return std::abs(glm::length(p) - s * 0.33f) - 1.5f; });
        // An S-curve sign: two arcs joined by a bar.
        img.FillDistance(c, Vec2{s * 0.3f}, Color(0x8a5200), 1, [](Vec2 p) {
            // Each arc starts as a full ring of radius 6.4 px and stroke 5 px, centred about 5 px
            // above or below the middle.
            float up = std::abs(glm::length(p - Vec2{0, -s * 0.08f}) - s * 0.1f) - 2.5f;
            float down = std::abs(glm::length(p - Vec2{0, s * 0.08f}) - s * 0.1f) - 2.5f;
            // A distance of 9 counts as well outside, which erases the lower right of the upper
            // ring and, on the next line, the upper left of the lower one. What remains reads as
            // an S.
            up = p.x > 2 && p.y > -s * 0.08f ? 9.0f : up;
            down = p.x < -2 && p.y < s * 0.08f ? 9.0f : down;
            float bar = BoxDistance(p, {1.5f, s * 0.27f});
            // The smallest distance joins the shapes: a point is painted if it lies in either arc
            // or in the bar.
            return std::min(std::min(up, down), bar);
        });
        return Upload("ui coin", img);
    }();
    return sprite;
}

}  // namespace Content::Kit::Theme
