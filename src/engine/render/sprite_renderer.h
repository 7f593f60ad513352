#pragma once
// Flat pictures in the world: sprites (icons on the map, decals, signs) and 3D text. Both are two-sided and
// blended, sorted back to front with the other blended things (SortingOrder first).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace engine {

/// A picture from a texture: a region of it and its size in the world.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Vec4 uv{0, 0, 1, 1};  ///< u0, v0, u1, v1
    Vec2 size{1, 1};      ///< metres at scale one
    Vec2 pivot{0.5f, 0.5f};
};

/// Draws a sprite in the object's x-y plane, seen from both sides.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();
    explicit SpriteRenderer(Sprite sprite);

    Sprite Picture;
    Vec4 Color{1};
    bool FlipX = false;
    bool FlipY = false;

    Bounds WorldBounds() const override;
    bool BuildsGeometry() const override { return true; }
    void BuildGeometry(const Camera& camera, DynamicGeometry& out) override;
    /// The sprite's texture rides on a material of this renderer's own.
    Material* TextureMaterial();

private:
    std::shared_ptr<Material> m_own;
};

/// One glyph of laid-out text: its box in em units from the text's origin (y up) and where it lies in the atlas.
struct TextGlyph {
    Vec2 min, max;
    Vec4 uv;
};
struct TextLayout {
    std::shared_ptr<Texture> atlas;
    std::vector<TextGlyph> glyphs;
    Vec2 min{0}, max{0};         ///< the whole text's box, em units
    bool distanceField = false;  ///< atlas alpha is a distance field
};
/// The interface toolkit lays out text for the world through this hook.
using TextLayoutFunction = std::function<TextLayout(std::string_view utf8)>;
void SetTextLayout(TextLayoutFunction layout);

/// Text standing in the world (damage numbers, signs), centred on its object, in the object's x-y plane.
class TextRenderer : public Renderer {
public:
    TextRenderer();
    std::string Text;
    float Size = 0.5f;  ///< metres per em
    Vec4 Color{1};
    bool FaceCamera = false;  ///< turn toward the camera instead of the object's plane

    Bounds WorldBounds() const override;
    bool BuildsGeometry() const override { return true; }
    void BuildGeometry(const Camera& camera, DynamicGeometry& out) override;

private:
    const TextLayout& Layout();
    std::shared_ptr<Material> m_own;
    std::string m_laidOut;
    TextLayout m_layout;
    bool m_hasLayout = false;
};

}  // namespace engine
