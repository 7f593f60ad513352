#include "engine/ui/ui_draw.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tree.h"

namespace engine::ui {

namespace {
bool SameBatch(const UiDrawBatch& b, const std::shared_ptr<Texture>& texture, bool glyphs, bool field,
               const std::shared_ptr<Material>& material, const TreeGraphic& t) {
    if (b.texture != texture || b.glyphs != glyphs || b.distanceField != field || b.material != material ||
        b.clipped != t.clipped)
        return false;
    return !t.clipped || b.clip == Vec4{t.clip.min, t.clip.size};
}
}  // namespace

void BuildUiDrawList(UiDrawList& out) {
    out.Clear();
    UiMesh mesh;
    for (const TreeGraphic& t : CollectGraphics()) {
        if (!t.visible) continue;
        Graphic& g = *t.graphic;
        Vec4 tint = g.RenderColor();
        tint.w *= t.group.alpha;
        if (tint.w <= 0 || g.Color.w <= 0) continue;
        if (t.clipped && (t.clip.size.x <= 0 || t.clip.size.y <= 0)) continue;
        mesh.Clear();
        g.Populate(mesh);
        if (mesh.indices.empty()) continue;

        auto texture = g.MainTexture();
        bool glyphs = g.UsesGlyphAtlas();
        bool field = g.UsesDistanceField();
        if (out.batches.empty() || !SameBatch(out.batches.back(), texture, glyphs, field, g.Material, t)) {
            UiDrawBatch b;
            b.texture = texture;
            b.glyphs = glyphs;
            b.distanceField = field;
            b.material = g.Material;
            b.clipped = t.clipped;
            b.clip = Vec4{t.clip.min, t.clip.size};
            b.firstIndex = static_cast<uint32_t>(out.indices.size());
            out.batches.push_back(b);
        }
        const Mat4& toScreen = g.Owner().LocalToWorld();
        auto base = static_cast<uint32_t>(out.vertices.size());
        for (UiVertex v : mesh.vertices) {
            Vec4 p = toScreen * Vec4{v.position, 0, 1};
            v.position = Vec2{p.x, p.y};
            v.color *= tint;
            out.vertices.push_back(v);
        }
        // Upright text moves to the pixel grid as a whole, so its glyph bitmaps are not resampled.
        if (glyphs && toScreen[0][1] == 0 && toScreen[1][0] == 0 && out.vertices.size() > base) {
            Vec2 first = out.vertices[base].position;
            Vec2 shift = glm::round(first) - first;
            for (size_t i = base; i < out.vertices.size(); ++i) out.vertices[i].position += shift;
        }
        for (uint32_t i : mesh.indices) out.indices.push_back(base + i);
        out.batches.back().indexCount += static_cast<uint32_t>(mesh.indices.size());
    }
}

}  // namespace engine::ui
