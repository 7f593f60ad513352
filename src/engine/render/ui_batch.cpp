/*
 * Collects interface geometry as one vertex list plus batches that each cover a consecutive range
 * of it, and keeps the ordered list of painters. Begin() empties a batch for a new frame; the
 * shape calls all end in Append(), which applies the current clip and either extends the last
 * batch or opens another.
 */
#include "engine/render/ui_batch.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/ui_painters.h"

namespace engine {
namespace {

// Rectangles are x, y, width, height. {0, 0, 100, 100} with {80, 50, 40, 20} gives {80, 50, 20,
// 20}; ones that do not meet give a size of 0, never a negative one.
Vec4 Intersect(const Vec4& a, const Vec4& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

}  // namespace

void UiBatch::Begin(Vec2i targetSize, const Vec4& pictureRect) {
    m_targetSize = targetSize;
    m_pictureRect = pictureRect;
    m_vertices.clear();
    m_batches.clear();
    m_clips.clear();
}

Vec4 UiBatch::CurrentClip() const {
    if (!m_clips.empty()) return m_clips.back();
    return {0, 0, static_cast<float>(m_targetSize.x), static_cast<float>(m_targetSize.y)};
}

// The stored rectangle is already cut to the one below it, so the top of the stack alone is the
// whole clip and popping restores the outer one.
void UiBatch::PushClip(const Vec4& rect) { m_clips.push_back(Intersect(CurrentClip(), rect)); }

void UiBatch::PopClip() {
    if (!m_clips.empty()) m_clips.pop_back();
}

void UiBatch::Rect(const Vec4& r, const Vec4& color, const std::shared_ptr<Texture>& texture, const Vec4& uv,
                   UiShade shade) {
    Quad({UiVertex{{r.x, r.y}, {uv.x, uv.y}, color}, UiVertex{{r.x + r.z, r.y}, {uv.z, uv.y}, color},
          UiVertex{{r.x + r.z, r.y + r.w}, {uv.z, uv.w}, color}, UiVertex{{r.x, r.y + r.w}, {uv.x, uv.w}, color}},
         texture, shade);
}

void UiBatch::Quad(const std::array<UiVertex, 4>& c, const std::shared_ptr<Texture>& texture, UiShade shade) {
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const UiVertex tris[6] = {c[0], c[1], c[2], c[0], c[2], c[3]};
    Append(tris, 6, texture, shade);
}

void UiBatch::Triangles(const std::vector<UiVertex>& vertices, const std::shared_ptr<Texture>& texture, UiShade shade,
                        const std::shared_ptr<Material>& material) {
    // Vertices past the last whole triangle are left out: of 8, 6 are drawn.
    Append(vertices.data(), vertices.size() - vertices.size() % 3, texture, shade, material);
}

void UiBatch::Append(const UiVertex* vertices, size_t count, const std::shared_ptr<Texture>& texture, UiShade shade,
                     const std::shared_ptr<Material>& material) {
    if (count == 0) return;
    const Vec4 clip = CurrentClip();
    // Nothing could show through an empty clip, so no vertices are stored.
    if (clip.z <= 0 || clip.w <= 0) return;
    const std::shared_ptr<Texture>& tex = texture ? texture : Texture::White();
    // Only the last batch is compared, which keeps the painting order: shapes using textures A, B,
    // A make three batches. Two rectangles with everything alike share one batch of 12 vertices.
    if (m_batches.empty() || m_batches.back().texture != tex || m_batches.back().shade != shade ||
        m_batches.back().clip != clip || m_batches.back().material != material)
        m_batches.push_back({tex, shade, clip, static_cast<uint32_t>(m_vertices.size()), 0, material});
    m_vertices.insert(m_vertices.end(), vertices, vertices + count);
    m_batches.back().vertexCount += static_cast<uint32_t>(count);
}

// ---------------------------------------------------------------- painters

namespace {

// Created at first use, so painters can register during static initialisation in any file order.
std::vector<UiPainterEntry>& Painters() {
    static std::vector<UiPainterEntry> painters;
    return painters;
}

// The constant exists so that its initialiser runs at startup and registers the reset.
const bool g_resetRegistered = [] {
    Engine::RegisterStaticReset([] { Painters().clear(); });
    return true;
}();

}  // namespace

void AddUiPainter(UiPainter& painter, int order) {
    // Adding a painter again moves it instead of listing it twice. This precedes the search
    // because erasing would invalidate the position found.
    RemoveUiPainter(painter);
    auto& list = Painters();
    // Goes behind painters of equal order: with orders 0, 0, 5, a new 0 lands at index 2.
    auto at =
        std::upper_bound(list.begin(), list.end(), order, [](int o, const UiPainterEntry& e) { return o < e.order; });
    list.insert(at, {&painter, order});
}

// Does nothing for a painter that is not listed. The list holds plain pointers, so a painter has
// to be removed before it is destroyed.
void RemoveUiPainter(UiPainter& painter) {
    auto& list = Painters();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const UiPainterEntry& e) { return e.painter == &painter; }),
               list.end());
}

std::vector<UiPainterEntry> UiPainterSnapshot() { return Painters(); }

}  // namespace engine
