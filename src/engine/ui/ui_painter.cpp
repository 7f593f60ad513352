/*
 * Paints the UI by asking the current UiModule for a fresh draw list and passing its batches on in
 * order. Before any batch is drawn, the glyph atlas texture is created or brought up to date.
 * Positions in the list are relative to the picture, so the picture's origin is added here. The
 * painter registers itself on construction and unregisters on destruction.
 */
#include "engine/ui/ui_painter.h"

#include "engine/render/material.h"
#include "engine/ui/font.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_module.h"

namespace engine::ui {

UiPainterBridge::UiPainterBridge() { AddUiPainter(*this, kOrder); }

UiPainterBridge::~UiPainterBridge() { RemoveUiPainter(*this); }

void UiPainterBridge::Paint(UiBatch& batch) {
    UiModule* module = UiModule::Current();
    if (!module) return;
    Vec4 pic = batch.PictureRect();
    Screen::Set({pic.z, pic.w}, {pic.x, pic.y});
    // Building comes before the atlas step, so glyphs added during the build are uploaded in this
    // same paint.
    const UiDrawList& list = module->BuildDrawList();
    if (list.batches.empty()) return;

    // Only the rows that gained glyphs go up again.
    int size = Font::AtlasSize(), top = 0, bottom = 0;
    if (!m_atlas) {
        // The first upload takes the whole atlas; the dirty rows are fetched only to clear them,
        // or the next paint would send them again.
        Font::TakeDirtyRows(top, bottom);
        m_atlas = Texture::FromPixels("GlyphAtlas", size, size, Font::AtlasPixels(),
                                      {TextureFilter::Linear, TextureWrap::Clamp, 0.0f});
    } else if (Font::TakeDirtyRows(top, bottom)) {
        // Four bytes per pixel: with a size of 1024 and rows 10 to 14, the upload starts at byte
        // 40960 and covers 4 rows, as bottom is exclusive.
        m_atlas->SetPixels(0, top, size, bottom - top, &Font::AtlasPixels()[size_t(top) * size * 4]);
    }

    const Vec2 origin{pic.x, pic.y};
    std::vector<engine::UiVertex> triangles;
    for (const UiDrawBatch& b : list.batches) {
        auto texture = b.glyphs ? m_atlas : b.texture;
        Vec4 tint{1};
        // A material with a program of its own draws through it and applies its colour there.
        const bool programmed = b.material && b.material->CustomShader;
        if (b.material) {
            if (!programmed) tint = b.material->Color();
            if (!texture) texture = b.material->MainTexture();
        }
        triangles.clear();
        triangles.reserve(b.indexCount);
        for (uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
            const ui::UiVertex& v = list.vertices[list.indices[i]];
            triangles.push_back({v.position + origin, v.uv, v.color * tint, v.rect});
        }
        // Only the corner moves by the origin; width and height stay as they are.
        if (b.clipped) batch.PushClip(Vec4{b.clip.x + origin.x, b.clip.y + origin.y, b.clip.z, b.clip.w});
        batch.Triangles(triangles, texture, b.distanceField ? UiShade::DistanceField : UiShade::Image,
                        programmed ? b.material : nullptr);
        if (b.clipped) batch.PopClip();
    }
}

}  // namespace engine::ui
