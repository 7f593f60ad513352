#pragma once
// Screen-space drawing for the interface, painted over the 3D picture every drawn frame. Coordinates are window
// pixels with the origin at the bottom left. Quads are batched in submission order; a change of texture, shade or
// clip rectangle starts a new batch, so paint atlas-sharing things together.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace engine {

class Material;

enum class UiShade {
    Image,          ///< texture times colour
    DistanceField,  ///< texture alpha is a distance field (0.5 on the edge): sharp shapes and text at any size
};

struct UiVertex {
    Vec2 position;  ///< window pixels, bottom-left origin
    Vec2 uv;        ///< (0, 0) is the texture's bottom left
    Vec4 color;     ///< straight (not premultiplied) alpha
    Vec2 rect{0};   ///< where it lies across its graphic's rectangle, 0 to 1: for a material's own program
};

class UiBatch {
public:
    /// Drawable pixels of the window or picture, and the 16:9 picture inside them (x, y, width, height).
    Vec2i TargetSize() const { return m_targetSize; }
    Vec4 PictureRect() const { return m_pictureRect; }

    /// An axis-aligned rectangle (x, y, width, height). uv is (u0, v0, u1, v1); a null texture paints flat colour.
    void Rect(const Vec4& rect, const Vec4& color, const std::shared_ptr<Texture>& texture = nullptr,
              const Vec4& uv = Vec4{0, 0, 1, 1}, UiShade shade = UiShade::Image);
    /// A quad of four corners: bottom left, bottom right, top right, top left (rotated or skewed images).
    void Quad(const std::array<UiVertex, 4>& corners, const std::shared_ptr<Texture>& texture = nullptr,
              UiShade shade = UiShade::Image);
    /// Triangles, three vertices each (radial fills, custom shapes). A material with a custom program draws them
    /// through it, with its parameters.
    void Triangles(const std::vector<UiVertex>& vertices, const std::shared_ptr<Texture>& texture = nullptr,
                   UiShade shade = UiShade::Image, const std::shared_ptr<Material>& material = nullptr);

    /// Clips what follows to a rectangle (x, y, width, height) within the current clip, until popped.
    void PushClip(const Vec4& rect);
    void PopClip();
    /// The current clip rectangle; the whole target when none is pushed.
    Vec4 CurrentClip() const;

    /// Distance-field edge softness in texels of the field; 0.5 suits fields with a spread of several texels.
    float DistanceFieldSoftness = 0.5f;

    // --- for the renderer and tests
    struct Batch {
        std::shared_ptr<Texture> texture;
        UiShade shade;
        Vec4 clip;
        uint32_t firstVertex, vertexCount;
        std::shared_ptr<Material> material;  ///< null: the default look
    };
    void Begin(Vec2i targetSize, const Vec4& pictureRect);
    const std::vector<UiVertex>& Vertices() const { return m_vertices; }
    const std::vector<Batch>& Batches() const { return m_batches; }

private:
    void Append(const UiVertex* vertices, size_t count, const std::shared_ptr<Texture>& texture, UiShade shade,
                const std::shared_ptr<Material>& material = nullptr);

    Vec2i m_targetSize{0};
    Vec4 m_pictureRect{0};
    std::vector<UiVertex> m_vertices;
    std::vector<Batch> m_batches;
    std::vector<Vec4> m_clips;
};

/// Something painted over the 3D picture each drawn frame (the interface, debug windows).
class UiPainter {
public:
    virtual ~UiPainter() = default;
    virtual void Paint(UiBatch& batch) = 0;
};

/// Painters run lowest order first, after every camera. Registration is kept for the run and may come before the
/// renderer exists; nothing is painted while nothing draws.
void AddUiPainter(UiPainter& painter, int order = 0);
void RemoveUiPainter(UiPainter& painter);

}  // namespace engine
