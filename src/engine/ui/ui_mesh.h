#pragma once
// What graphics hand to the drawing step: textured, coloured triangles in screen pixels, grouped by texture,
// material and clip rectangle in drawing order.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace engine {
class Texture;
class Material;
}  // namespace engine

namespace engine::ui {

struct UiVertex {
    Vec2 position{0};  ///< local units while a graphic fills it, screen pixels once placed
    Vec2 uv{0};
    Vec4 color{1};
    Vec2 rect{0};  ///< across the graphic's rectangle, 0 to 1; set when the graphic is placed
};

/// A graphic's triangles in its own space.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// Adds a quad from its lower-left and upper-right corners.
    void Quad(const Vec2& lo, const Vec2& hi, const Vec2& uvLo, const Vec2& uvHi, const Vec4& color);
    void Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
};

/// One run of triangles that shares texture, material and clipping.
struct UiDrawBatch {
    std::shared_ptr<Texture> texture;    ///< null: plain colour (or the glyph atlas)
    bool glyphs = false;                 ///< samples the font atlas
    bool distanceField = false;          ///< the texture's alpha is a distance field
    std::shared_ptr<Material> material;  ///< null: the default UI look
    Vec4 clip{0};                        ///< screen-pixel scissor x, y, width, height when `clipped`
    bool clipped = false;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// A frame's UI, ready to draw: one vertex stream and its batches.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawBatch> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

}  // namespace engine::ui
