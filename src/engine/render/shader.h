#pragma once
// A fragment program written by the game for a full-screen pass or a special surface. Its uniforms take the
// material's parameters by name: a float parameter "_TimeX" feeds `uniform float _TimeX;`, a vector parameter a
// vec4, a texture slot a sampler2D. Every program also gets `_MainTex` (the picture below, for passes), `v_uv`,
// `v_color` and writes `o_color`.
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

    Shader(std::string name, std::string fragmentSource)
        : m_name(std::move(name)), m_source(std::move(fragmentSource)) {}
    const std::string& Name() const { return m_name; }
    const std::string& Source() const { return m_source; }

private:
    std::string m_name;
    std::string m_source;
};

}  // namespace engine
