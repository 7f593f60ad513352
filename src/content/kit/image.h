#pragma once
// A texture painter: RGBA pixels with antialiased shapes, gradients and deterministic grain.
#include <cstdint>
#include <functional>
#include <vector>

#include "content/kit/hash.h"
#include "engine/math/math.h"

namespace Content::Kit {

/// Four 8-bit channels a pixel, rows from the top. Colours are given as 0..1 floats per channel.
class Image {
public:
    Image() = default;
    Image(int width, int height, const engine::Vec4& fill = engine::Vec4{0});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }

    engine::Vec4 At(int x, int y) const;
    void Set(int x, int y, const engine::Vec4& c);
    /// Mixes c over the pixel by coverage (0..1), channel by channel, alpha included.
    void Blend(int x, int y, const engine::Vec4& c, float coverage);

    /// Composites c over the pixel ("over", straight alpha) by coverage: the way to paint sprites on clear.
    void Over(int x, int y, const engine::Vec4& c, float coverage);
    /// Fills a signed-distance shape (negative inside) around centre within reach pixels. soft widens the edge
    /// into a glow or shadow; over composites rather than mixes.
    void FillDistance(engine::Vec2 centre, engine::Vec2 reach, const engine::Vec4& c, float soft,
                      const std::function<float(engine::Vec2)>& distance, bool over = true);

    void Fill(const engine::Vec4& c);
    /// Pixel rectangle [x0, x1) x [y0, y1), clipped.
    void FillRect(int x0, int y0, int x1, int y1, const engine::Vec4& c);
    /// Rounded rectangle in pixel units with an antialiased edge; radius 0 for sharp corners.
    void FillRoundRect(float x0, float y0, float x1, float y1, float radius, const engine::Vec4& c);
    void FillEllipse(float cx, float cy, float rx, float ry, const engine::Vec4& c);
    /// Top to bottom from one colour to the other.
    void VerticalGradient(int x0, int y0, int x1, int y1, const engine::Vec4& top, const engine::Vec4& bottom);
    /// Multiplies RGB by 1 +- amount with a hashed value per cell of cell pixels.
    void Grain(float amount, int cell, uint32_t seed);
    /// Copies src with its top left at (x, y), clipped.
    void Paste(const Image& src, int x, int y);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

}  // namespace Content::Kit
