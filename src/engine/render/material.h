#pragma once
// How a surface looks: one of the built-in shading models, a colour, named texture slots and named parameters.
// Materials are shared between renderers; changing one changes every object that uses it. Lowering the alpha
// of the main colour below one makes its objects blend.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

enum class ShadingModel {
    Lit,       ///< sun, sky, bounce, shadows, fog, point lights, projector; vertex colours times texture
    Unlit,     ///< colour times texture times vertex colour, fogged
    Water,     ///< lit surface with sky reflection, glint and animated ripples
    Sky,       ///< the background: horizon haze to zenith, optional rotating panorama
    Particle,  ///< camera-facing quads, unlit, soft
    Custom,    ///< the material's Shader (full-screen passes)
    Facade,    ///< lit walls whose "_Layers" texels weigh wall (vertex colour), trim, glass and accent colours
};

enum class BlendMode {
    Opaque,
    Alpha,     ///< also chosen whenever the colour's alpha is below one
    Additive,  ///< glows, sparks
};

/// Well-known parameter names.
namespace MaterialSlot {
inline constexpr std::string_view Color = "_Color";          ///< vec4: main colour, alpha fades
inline constexpr std::string_view MainTexture = "_MainTex";  ///< texture: base colour
inline constexpr std::string_view Emission = "_Emission";    ///< vec4: added light (lamps, shop windows)
inline constexpr std::string_view Gloss = "_Glossiness";     ///< float 0..1: sky reflection and highlight
inline constexpr std::string_view Rotation = "_Rotation";    ///< float degrees: sky turn about the vertical
inline constexpr std::string_view Cutoff = "_Cutoff";        ///< float: alpha below it is discarded (leaves)
inline constexpr std::string_view Layers =
    "_Layers";  ///< array texture: facade weights (r wall, g trim, b glass, a accent)
inline constexpr std::string_view Layer = "_Layer";          ///< float: which facade layer
inline constexpr std::string_view Trim = "_Trim";            ///< vec4: facade trim colour (cream by default)
inline constexpr std::string_view Accent = "_Accent";        ///< vec4: facade accent colour (blinds, shutters)
inline constexpr std::string_view GlassGlow = "_GlassGlow";  ///< vec4: warm light behind shop glass
}  // namespace MaterialSlot

class Material {
public:
    static std::shared_ptr<Material> Create(std::string name, ShadingModel model = ShadingModel::Lit,
                                            const Vec4& color = Vec4{1});
    /// A separate material with the same settings, for one object that must differ.
    std::shared_ptr<Material> Clone(std::string name) const;

    Material(std::string name, ShadingModel model, const Vec4& color);

    const std::string& Name() const { return m_name; }
    ShadingModel Model() const { return m_model; }

    // --- main colour
    Vec4 Color() const { return GetVector(MaterialSlot::Color, Vec4{1}); }
    void SetColor(const Vec4& color) { SetVector(MaterialSlot::Color, color); }
    float Alpha() const { return Color().w; }
    void SetAlpha(float alpha);

    // --- named parameters
    void SetFloat(std::string_view slot, float value);
    float GetFloat(std::string_view slot, float fallback = 0.0f) const;
    /// By an id of `Shader::PropertyToID`.
    void SetFloat(int id, float value) { SetFloat(Shader::PropertyName(id), value); }
    float GetFloat(int id, float fallback = 0.0f) const { return GetFloat(Shader::PropertyName(id), fallback); }
    void SetVector(std::string_view slot, const Vec4& value);
    Vec4 GetVector(std::string_view slot, const Vec4& fallback = Vec4{0}) const;
    bool HasVector(std::string_view slot) const;
    void SetTexture(std::string_view slot, std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& GetTexture(std::string_view slot) const;  ///< null when the slot is empty
    const std::shared_ptr<Texture>& MainTexture() const { return GetTexture(MaterialSlot::MainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MaterialSlot::MainTexture, std::move(texture)); }
    /// Named switches that a custom program's author reads (pixel snapping of UI effects, say).
    void EnableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    /// Offset and scale of every texture lookup: uv * scale + offset.
    Vec2 TextureOffset{0};
    Vec2 TextureScale{1};

    const std::map<std::string, float, std::less<>>& Floats() const { return m_floats; }
    const std::map<std::string, Vec4, std::less<>>& Vectors() const { return m_vectors; }
    const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Textures() const { return m_textures; }

    // --- drawing state
    BlendMode Blend = BlendMode::Opaque;
    bool DoubleSided = false;              ///< draws back faces too (leaves, flags, sprites)
    bool CastsShadows = true;              ///< renderers with this material throw shadows
    int RenderQueueOffset = 0;             ///< later within its group (opaque or blended) for higher values
    std::shared_ptr<Shader> CustomShader;  ///< for ShadingModel::Custom

    /// Alpha blend or additive: drawn after the opaque world, back to front, without depth writes.
    bool IsBlended() const { return Blend != BlendMode::Opaque || Alpha() < 1.0f; }

private:
    std::string m_name;
    ShadingModel m_model;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Vec4, std::less<>> m_vectors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_textures;
    std::set<std::string, std::less<>> m_keywords;
};

}  // namespace engine
