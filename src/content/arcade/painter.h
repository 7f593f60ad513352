/*
 * Blends coloured shapes into a pixel buffer and turns the result into a sprite or a texture.
 * Circle, Box, Stroke and Triangle each describe themselves as a function giving the distance from
 * a point to their edge, negative inside, and pass it to Shape, which does the blending. Shapes
 * drawn later lie over earlier ones, and exporting leaves the canvas as it was.
 */
#pragma once
// A small RGBA canvas for the arcade games' pictures, painted with soft-edged shapes given as signed distances.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace Content::Arcade {

/// Pixels, y up.
class Painter {
public:
    Painter(int w, int h) : m_w(w), m_h(h), m_px(size_t(w) * size_t(h) * 4, 0) {}

    /// A shape over the whole canvas.
    void Shape(uint32_t hex, const std::function<float(engine::Vec2)>& distance, float alpha = 1) {
        Shape(hex, distance, alpha, {0, 0}, {float(m_w), float(m_h)});
    }
    /// A shape that lies within `min`..`max` (pixels, y up): no pixel further out is covered, so none is visited.
    void Shape(uint32_t hex, const std::function<float(engine::Vec2)>& distance, float alpha, engine::Vec2 min,
               engine::Vec2 max) {
        const engine::Vec4 c{float((hex >> 16) & 255), float((hex >> 8) & 255), float(hex & 255), 255};
        // A pixel is touched only where its centre lies within half a pixel of the shape.
        const int x0 = std::max(0, int(std::floor(min.x - 1))), x1 = std::min(m_w, int(std::ceil(max.x + 1)));
        const int y0 = std::max(0, int(std::floor(min.y - 1))), y1 = std::min(m_h, int(std::ceil(max.y + 1)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // The distance is taken at the pixel's centre: 0 means half covered, half a pixel
                // inside means full, half a pixel outside means none. That makes the soft edge.
                const float cover = std::clamp(0.5f - distance(engine::Vec2{x + 0.5f, y + 0.5f}), 0.0f, 1.0f) * alpha;
                if (cover <= 0) continue;
                // y counts up from the bottom but the buffer starts with the top row, so y 0 lands
                // in row m_h - 1.
                uint8_t* p = &m_px[(size_t(m_h - 1 - y) * size_t(m_w) + size_t(x)) * 4];
                // Colour is stored undimmed by alpha, hence the division by the new alpha.
                // Half-covering an empty pixel with red stores full red and alpha 128, not a
                // darkened red.
                const float a = p[3] / 255.0f, out = cover + a * (1 - cover);
                for (int k = 0; k < 3; ++k)
                    p[k] = uint8_t((c[k] * cover + p[k] * a * (1 - cover)) / std::max(out, 1e-4f) + 0.5f);
                p[3] = uint8_t(out * 255 + 0.5f);
            }
    }
    void Circle(uint32_t hex, engine::Vec2 c, float r) {
        Shape(
            hex, [=](engine::Vec2 p) { return glm::length(p - c) - r; }, 1, c - r, c + r);
    }
    void Box(uint32_t hex, engine::Vec2 min, engine::Vec2 max, float round = 0) {
        // The half size shrinks by the rounding and the distance below gives it back, so the outer
        // size stays as asked: a box 3 high with rounding 1.5 becomes a pill.
        const engine::Vec2 c = (min + max) * 0.5f, half = (max - min) * 0.5f - round;
        Shape(
            hex,
            [=](engine::Vec2 p) {
                const engine::Vec2 q = glm::abs(p - c) - half;
                return glm::length(glm::max(q, engine::Vec2{0})) + std::min(std::max(q.x, q.y), 0.0f) - round;
            },
            1, glm::min(min, max), glm::max(min, max));
    }
    void Stroke(uint32_t hex, engine::Vec2 a, engine::Vec2 b, float r) {
        Shape(
            hex,
            [=](engine::Vec2 p) {
                const engine::Vec2 ab = b - a;
                // Clamping t to the segment gives round ends that reach r past a and b; the 1e-6
                // avoids dividing by zero and makes equal ends a plain circle.
                const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
                return glm::length(p - (a + ab * t)) - r;
            },
            1, glm::min(a, b) - r, glm::max(a, b) + r);
    }
    void Triangle(uint32_t hex, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
        Shape(hex, [=](engine::Vec2 p) {
            auto edge = [&](engine::Vec2 u, engine::Vec2 v) {
                const engine::Vec2 n = glm::normalize(engine::Vec2{v.y - u.y, u.x - v.x});
                return glm::dot(p - u, n);
            };
            // The sign is 1 for corners given counter-clockwise and -1 for clockwise, so outside
            // is positive either way. The corners must differ, as normalize needs an edge with
            // some length.
            const float s = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0 ? 1.0f : -1.0f;
            return std::max({edge(a, b) * s, edge(b, c) * s, edge(c, a) * s});
        });  // its edges' lines reach past a sharp corner: not bounded by the corners' box
    }
    engine::Sprite ToSprite(const char* name, float metresHigh, engine::Vec2 pivot = {0.5f, 0}) const {
        engine::TextureOptions o;
        o.wrap = engine::TextureWrap::Clamp;
        o.srgb = true;
        engine::Sprite s;
        s.texture = engine::Texture::FromPixels(name, m_w, m_h, m_px, o);
        s.size = engine::Vec2{metresHigh * float(m_w) / float(m_h), metresHigh};
        s.pivot = pivot;
        return s;
    }
    std::shared_ptr<engine::Texture> ToTexture(const char* name) const {
        engine::TextureOptions o;
        o.srgb = true;
        return engine::Texture::FromPixels(name, m_w, m_h, m_px, o);
    }

private:
    int m_w, m_h;
    std::vector<uint8_t> m_px;
};

}  // namespace Content::Arcade
