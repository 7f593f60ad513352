#pragma once
// A small RGBA canvas for the arcade games' pictures, painted with soft-edged shapes given as signed distances.
#include <algorithm>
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

    void Shape(uint32_t hex, const std::function<float(engine::Vec2)>& distance, float alpha = 1) {
        const engine::Vec4 c{float((hex >> 16) & 255), float((hex >> 8) & 255), float(hex & 255), 255};
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x) {
                const float cover = std::clamp(0.5f - distance(engine::Vec2{x + 0.5f, y + 0.5f}), 0.0f, 1.0f) * alpha;
                if (cover <= 0) continue;
                uint8_t* p = &m_px[(size_t(m_h - 1 - y) * size_t(m_w) + size_t(x)) * 4];
                const float a = p[3] / 255.0f, out = cover + a * (1 - cover);
                for (int k = 0; k < 3; ++k)
                    p[k] = uint8_t((c[k] * cover + p[k] * a * (1 - cover)) / std::max(out, 1e-4f) + 0.5f);
                p[3] = uint8_t(out * 255 + 0.5f);
            }
    }
    void Circle(uint32_t hex, engine::Vec2 c, float r) {
        Shape(hex, [=](engine::Vec2 p) { return glm::length(p - c) - r; });
    }
    void Box(uint32_t hex, engine::Vec2 min, engine::Vec2 max, float round = 0) {
        const engine::Vec2 c = (min + max) * 0.5f, half = (max - min) * 0.5f - round;
        Shape(hex, [=](engine::Vec2 p) {
            const engine::Vec2 q = glm::abs(p - c) - half;
            return glm::length(glm::max(q, engine::Vec2{0})) + std::min(std::max(q.x, q.y), 0.0f) - round;
        });
    }
    void Stroke(uint32_t hex, engine::Vec2 a, engine::Vec2 b, float r) {
        Shape(hex, [=](engine::Vec2 p) {
            const engine::Vec2 ab = b - a;
            const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
            return glm::length(p - (a + ab * t)) - r;
        });
    }
    void Triangle(uint32_t hex, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
        Shape(hex, [=](engine::Vec2 p) {
            auto edge = [&](engine::Vec2 u, engine::Vec2 v) {
                const engine::Vec2 n = glm::normalize(engine::Vec2{v.y - u.y, u.x - v.x});
                return glm::dot(p - u, n);
            };
            const float s = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0 ? 1.0f : -1.0f;
            return std::max({edge(a, b) * s, edge(b, c) * s, edge(c, a) * s});
        });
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
