#pragma once
// A fragment program written by the game for a full-screen pass or a special surface. Its uniforms take the
// material's parameters by name: a float parameter "_TimeX" feeds `uniform float _TimeX;`, a vector parameter a
// vec4, a texture slot a sampler2D. Every program also gets `_MainTex` (the picture below, for passes), `v_uv`,
// `v_color` and writes `o_color`.
//
// On a UI graphic's material the same program draws the graphic: `_MainTex` is the graphic's texture, `v_color`
// its tinted vertex colour, `v_rect` where the fragment lies across the graphic's rectangle (0 to 1 from its
// bottom left), and `UiBase()` the colour the default UI look would draw there.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
    /// Registers (or replaces) a program under a name for `Find`.
    static std::shared_ptr<Shader> Register(std::string name, std::string fragmentSource);
    /// Null when no program has that name.
    static std::shared_ptr<Shader> Find(std::string_view name);

    /// A number for a parameter name, the same for the whole run: effects that write every frame look it up once.
    static int PropertyToID(std::string_view name);
    /// The name behind an id; empty for an id never handed out.
    static const std::string& PropertyName(int id);

    Shader(std::string name, std::string fragmentSource)
        : m_name(std::move(name)), m_source(std::move(fragmentSource)) {}
    const std::string& Name() const { return m_name; }
    const std::string& Source() const { return m_source; }

    /// False once the device failed to build it; what uses it then draws the default look.
    bool IsSupported() const { return m_supported; }
    void MarkUnsupported() { m_supported = false; }

private:
    std::string m_name;
    std::string m_source;
    bool m_supported = true;
};

}  // namespace engine
