/*
 * Paints shapes into a byte buffer through a few shared pixel operations. Smooth shapes measure a
 * signed distance at each pixel's centre, turn it into coverage and pass that to Blend or Over,
 * which read the old pixel and write the result through Set. Every write rounds to 8 bits, and
 * later shapes cover earlier ones, so the order of calls shows in the picture.
 */
#include "content/kit/image.h"

#include <algorithm>
#include <cmath>

namespace Content::Kit {

using engine::Vec4;

namespace {
// Rounds half up as lround would, without a library call for every channel painted.
uint8_t ToByte(float v) { return uint8_t(engine::Clamp01(v) * 255.0f + 0.5f); }
// Coverage of a pixel by a signed distance (negative inside), one pixel wide edge.
float Coverage(float distance) { return engine::Clamp01(0.5f - distance); }
}  // namespace

// Negative sizes become 0 and give an empty image. The pixel buffer is sized from m_width and
// m_height, so those two must stay declared before it.
Image::Image(int width, int height, const Vec4& fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(size_t(m_width) * size_t(m_height) * 4) {
    Fill(fill);
}

// Outside the image this reads as clear black, so callers need no bounds check of their own.
Vec4 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Vec4{0};
    const uint8_t* p = &m_pixels[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
    return Vec4{p[0], p[1], p[2], p[3]} / 255.0f;
}

// Writes outside the image are dropped, which FillDistance relies on because it does not clip its
// loops. Channels beyond 0..1 are clamped.
void Image::Set(int x, int y, const Vec4& c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &m_pixels[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
    for (int k = 0; k < 4; k++) p[k] = ToByte(c[k]);
}

void Image::Blend(int x, int y, const Vec4& c, float coverage) {
    if (coverage <= 0) return;
    Set(x, y, glm::mix(At(x, y), c, engine::Clamp01(coverage)));
}

// The colour is weighted by alpha and divided back by the new alpha. Half-opaque red over a clear
// pixel therefore stays pure red at alpha 0.5, where a plain mix would darken it towards the clear
// pixel's black.
void Image::Over(int x, int y, const Vec4& c, float coverage) {
    float a = c.w * engine::Clamp01(coverage);
    if (a <= 0) return;
    Vec4 d = At(x, y);
    float out = a + d.w * (1 - a);
    engine::Vec3 rgb = out > 0 ? (engine::Vec3{c} * a + engine::Vec3{d} * d.w * (1 - a)) / out : engine::Vec3{0};
    Set(x, y, {rgb, out});
}

void Image::FillDistance(engine::Vec2 centre, engine::Vec2 reach, const Vec4& c, float soft,
                         const std::function<float(engine::Vec2)>& distance, bool over) {
    soft = std::max(soft, 1.0f);
    // Widens the box so that the soft edge, which runs soft / 2 beyond the shape, is not cut off.
    reach += soft + 1;
    for (int y = int(centre.y - reach.y); y <= int(centre.y + reach.y); y++)
        for (int x = int(centre.x - reach.x); x <= int(centre.x + reach.x); x++) {
            engine::Vec2 p = engine::Vec2{float(x) + 0.5f, float(y) + 0.5f} - centre;
            // With soft at 4, coverage is 1 from 2 pixels inside, 0.5 on the outline and 0 from 2
            // pixels outside.
            float cover = engine::Clamp01(0.5f - distance(p) / soft);
            if (over)
                Over(x, y, c, cover);
            else
                Blend(x, y, c, cover);
        }
}

void Image::Fill(const Vec4& c) { FillRect(0, 0, m_width, m_height, c); }

void Image::FillRect(int x0, int y0, int x1, int y1, const Vec4& c) {
    for (int y = std::max(y0, 0); y < std::min(y1, m_height); y++)
        for (int x = std::max(x0, 0); x < std::min(x1, m_width); x++) Set(x, y, c);
}

void Image::FillRoundRect(float x0, float y0, float x1, float y1, float radius, const Vec4& c) {
    engine::Vec2 centre{(x0 + x1) / 2, (y0 + y1) / 2}, half{(x1 - x0) / 2, (y1 - y0) / 2};
    // A radius beyond half the shorter side is cut down to it: a 100 x 20 box asked for 50 gets 10
    // and ends in half circles.
    radius = std::min({radius, half.x, half.y});
    for (int y = std::max(int(y0) - 1, 0); y < std::min(int(y1) + 2, m_height); y++)
        for (int x = std::max(int(x0) - 1, 0); x < std::min(int(x1) + 2, m_width); x++) {
            // Folds the four corners into one and measures from the centre of its rounding circle.
            // Where both parts are positive the distance is to the arc, elsewhere to a straight
            // edge.
            engine::Vec2 q = glm::abs(engine::Vec2{float(x) + 0.5f, float(y) + 0.5f} - centre) - half + radius;
            float d = glm::length(glm::max(q, engine::Vec2{0})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
            Blend(x, y, c, Coverage(d));
        }
}

void Image::FillEllipse(float cx, float cy, float rx, float ry, const Vec4& c) {
    // Guards the divisions by the radii below.
    if (rx <= 0 || ry <= 0) return;
    for (int y = std::max(int(cy - ry) - 1, 0); y < std::min(int(cy + ry) + 2, m_height); y++)
        for (int x = std::max(int(cx - rx) - 1, 0); x < std::min(int(cx + rx) + 2, m_width); x++) {
            engine::Vec2 q{(float(x) + 0.5f - cx) / rx, (float(y) + 0.5f - cy) / ry};
            // Distance in pixels, approximated by the radial scale of the smaller radius.
            float d = (glm::length(q) - 1) * std::min(rx, ry);
            Blend(x, y, c, Coverage(d));
        }
}

void Image::VerticalGradient(int x0, int y0, int x1, int y1, const Vec4& top, const Vec4& bottom) {
    // One less than the row count, so the last row gets exactly the bottom colour: 5 rows divide
    // by 4. A single row divides by 1 and takes the top colour.
    float span = float(std::max(y1 - y0 - 1, 1));
    for (int y = std::max(y0, 0); y < std::min(y1, m_height); y++) {
        // Measured from the unclipped y0, so a gradient that starts above the image enters it
        // partway through.
        Vec4 c = glm::mix(top, bottom, float(y - y0) / span);
        for (int x = std::max(x0, 0); x < std::min(x1, m_width); x++) Set(x, y, c);
    }
}

void Image::Grain(float amount, int cell, uint32_t seed) {
    cell = std::max(cell, 1);
    for (int y = 0; y < m_height; y++)
        for (int x = 0; x < m_width; x++) {
            // Stretches the hash from 0..1 to -1..1: an amount of 0.1 scales by 0.9 to 1.1.
            // Integer division gives all pixels of a cell the same factor.
            float k = 1 + amount * (2 * Hash01(uint32_t(x / cell), uint32_t(y / cell), seed) - 1);
            Vec4 c = At(x, y);
            Set(x, y, {glm::min(engine::Vec3{c} * k, engine::Vec3{1}), c.w});
        }
}

void Image::Paste(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.Height(); sy++)
        for (int sx = 0; sx < src.Width(); sx++) {
            int dx = x + sx, dy = y + sy;
            if (dx < 0 || dy < 0 || dx >= m_width || dy >= m_height) continue;
            // Copies raw bytes, alpha included, without blending: clear source pixels erase what
            // was there.
            std::copy_n(&src.m_pixels[(size_t(sy) * size_t(src.m_width) + size_t(sx)) * 4], 4,
                        &m_pixels[(size_t(dy) * size_t(m_width) + size_t(dx)) * 4]);
        }
}

}  // namespace Content::Kit
