/*
 * Builds the frame's UI triangles by walking the graphics in drawing order and giving each one a
 * place in a batch. A graphic fills a mesh in its own units; its vertices are then moved to the
 * screen, tinted and appended to the batch that BatchFor picks. Batches stay separate while they
 * fill, because a later graphic may still join an earlier one, and are joined into single vertex
 * and index arrays at the end.
 */
#include "engine/ui/ui_draw.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace engine::ui {

namespace {
/// A batch while it fills: its triangles and the screen boxes of the graphics in it.
struct OpenBatch {
    UiDrawBatch key;
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Rect> boxes;
};

bool SameKey(const UiDrawBatch& a, const UiDrawBatch& b) {
    if (a.texture != b.texture || a.glyphs != b.glyphs || a.distanceField != b.distanceField ||
        a.material != b.material || a.clipped != b.clipped)
        return false;
    // The clip rectangle is filled in even for unclipped graphics, so it counts only when both are
    // clipped.
    return !a.clipped || a.clip == b.clip;
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so boxes that merely share an edge do not overlap and neighbours
    // in a row can still share a batch.
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

/// Where a graphic can join: a batch of its kind after the last batch it overlaps (drawing order only matters
/// where graphics cover each other), else a new batch at the end.
size_t BatchFor(std::vector<OpenBatch>& batches, const UiDrawBatch& key, const Rect& box) {
    // Say the batches are of kinds A, B, A and a new A overlaps only the middle one: after is 1,
    // the search runs from 2 down to 1 and picks 2. Without that last batch it would open a new
    // one, since joining batch 0 would draw it beneath B. Joining the overlapped batch itself is
    // fine, because triangles within a batch keep their order.
    size_t after = 0;  // the first batch it may join
    for (size_t i = batches.size(); i-- > 0;) {
        bool covers = false;
        for (const Rect& r : batches[i].boxes)
            if (Overlap(r, box)) {
                covers = true;
                break;
            }
        if (covers) {
            after = i;
            break;
        }
    }
    for (size_t i = batches.size(); i-- > after;)
        if (SameKey(batches[i].key, key)) return i;
    batches.push_back({key, {}, {}, {}});
    return batches.size() - 1;
}
}  // namespace

void BuildUiDrawList(UiDrawList& out) {
    out.Clear();
    std::vector<OpenBatch> batches;
    UiMesh mesh;
    std::vector<UiVertex> placed;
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

        const Mat4& toScreen = g.Owner().LocalToWorld();
        const Rect local = g.Rect().LocalRect();
        // The lower bound keeps a rectangle of zero width or height from dividing by zero.
        const Vec2 perUnit = 1.0f / glm::max(local.size, Vec2{1e-6f});
        placed.clear();
        Vec2 lo{1e30f}, hi{-1e30f};
        for (UiVertex v : mesh.vertices) {
            v.rect = (v.position - local.min) * perUnit;
            Vec4 p = toScreen * Vec4{v.position, 0, 1};
            v.position = Vec2{p.x, p.y};
            v.color *= tint;
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            placed.push_back(v);
        }
        const bool glyphs = g.UsesGlyphAtlas();
        // Upright text moves to the pixel grid as a whole, so its glyph bitmaps are not resampled.
        if (glyphs && toScreen[0][1] == 0 && toScreen[1][0] == 0) {
            // One shift serves all vertices, so the spacing between glyphs is kept: a first vertex
            // at x 10.3 moves the whole text by -0.3.
            Vec2 shift = glm::round(placed.front().position) - placed.front().position;
            for (auto& v : placed) v.position += shift;
        }

        UiDrawBatch key;
        key.texture = g.MainTexture();
        key.glyphs = glyphs;
        key.distanceField = g.UsesDistanceField();
        key.material = g.Material;
        key.clipped = t.clipped;
        key.clip = Vec4{t.clip.min, t.clip.size};
        Rect box{lo, hi - lo};
        OpenBatch& b = batches[BatchFor(batches, key, box)];
        // Mesh indices count from the graphic's own first vertex. In a batch that already holds 4
        // vertices, index 0 becomes 4.
        auto base = static_cast<uint32_t>(b.vertices.size());
        b.vertices.insert(b.vertices.end(), placed.begin(), placed.end());
        for (uint32_t i : mesh.indices) b.indices.push_back(base + i);
        b.boxes.push_back(box);
    }
    for (OpenBatch& b : batches) {
        // The same rebasing again, now from batch to frame. For two batches of one quad each, the
        // second gets firstIndex 6, indexCount 6 and vertex base 4.
        auto base = static_cast<uint32_t>(out.vertices.size());
        b.key.firstIndex = static_cast<uint32_t>(out.indices.size());
        b.key.indexCount = static_cast<uint32_t>(b.indices.size());
        out.vertices.insert(out.vertices.end(), b.vertices.begin(), b.vertices.end());
        for (uint32_t i : b.indices) out.indices.push_back(base + i);
        out.batches.push_back(std::move(b.key));
    }
}

}  // namespace engine::ui
