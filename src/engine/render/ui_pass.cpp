/*
 * Draws a UiBatch with one vertex buffer and one draw call per batch, in order, blended over the
 * target. The constructor builds the default program and records the vertex layout, so it needs a
 * live GL context. For each batch Draw() picks a program through ProgramFor(), which builds and
 * caches those of custom shaders, and refreshes parameters through SetParameters() when program or
 * material changes. Texture unit 0 belongs to the batch's texture; a material's other textures
 * follow from unit 1.
 */
#include "engine/render/ui_pass.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

// Window pixels map to clip space: on a target 1920 wide, x = 0 becomes -1, 960 becomes 0 and 1920
// becomes 1. The attribute locations match the indices set in the UiPass constructor.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_rect;
uniform vec2 u_targetSize;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_rect;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_rect = a_rect;
    gl_Position = vec4(a_position / u_targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

// What every UI program starts with; a material's own program builds on UiBase().
constexpr std::string_view kFragmentPrelude = R"(
in vec2 v_uv;
in vec4 v_color;
in vec2 v_rect;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform int u_shade;
uniform float u_softness;
out vec4 o_color;
vec4 UiBase() {
    vec4 t = texture(_MainTex, v_uv);
    vec4 c = v_color * _Color;
    if (u_shade == 1) {
        // The field's edge stays one screen pixel wide whatever the scale.
        float w = max(fwidth(t.a) * u_softness * 2.0, 1e-4);
        return vec4(c.rgb, c.a * smoothstep(0.5 - w, 0.5 + w, t.a));
    }
    return t * c;
}
)";

constexpr std::string_view kDefaultMain = R"(
void main() { o_color = UiBase(); })";

constexpr int kFirstMaterialUnit = 1;

}  // namespace

UiPass::UiPass()
    : m_program(std::make_unique<GlProgram>("ui", kVertex, std::string(kFragmentPrelude) + std::string(kDefaultMain))) {
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    // The vertex array remembers the buffer and offsets set below. Draw() refills the same buffer,
    // so the layout needs setting only once.
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, rect)));
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    glDeleteBuffers(1, &m_vbo);
    glDeleteVertexArrays(1, &m_vao);
}

// Each custom shader is built once, at its first use, and shared by all materials that carry it. A
// failed build also stays in its slot, so it is neither tried nor logged again. The returned
// reference stays valid as long as this object, which lets Draw() compare programs by address.
const GlProgram& UiPass::ProgramFor(const Material* material) {
    if (!material || !material->CustomShader) return *m_program;
    Shader& shader = *material->CustomShader;
    if (!shader.IsSupported()) return *m_program;
    Custom& slot = m_custom[&shader];
    if (!slot.program) {
        slot.shader = material->CustomShader;
        // The source follows the prelude, so it supplies main() and can use the prelude's inputs,
        // o_color and UiBase().
        slot.program =
            std::make_unique<GlProgram>(shader.Name(), kVertex, std::string(kFragmentPrelude) + shader.Source());
        if (!slot.program->Valid()) {
            Log::Error("UI material '{}' draws the default look: its shader '{}' does not build", material->Name(),
                       shader.Name());
            shader.MarkUnsupported();
        }
    }
    return slot.program->Valid() ? *slot.program : *m_program;
}

void UiPass::SetParameters(const GlProgram& program, const Material* material, const UiBatch& batch) {
    program.Set("u_targetSize", Vec2(batch.TargetSize()));
    program.Set("_MainTex", 0);
    program.Set("u_softness", batch.DistanceFieldSoftness);
    // The default look ignores a material's values; white leaves the vertex colour as it is. This
    // also covers a material whose own shader failed.
    if (&program == m_program.get() || !material) {
        program.Set("_Color", Vec4{1});
        return;
    }
    for (const auto& [name, value] : material->Floats()) program.Set(name, value);
    for (const auto& [name, value] : material->Vectors()) program.Set(name, value);
    int unit = kFirstMaterialUnit;
    for (const auto& [name, texture] : material->Textures()) {
        // Unit 0 is filled with each batch's own texture in Draw().
        if (name == MaterialSlot::MainTexture) continue;
        // The unit is chosen before Bind(), because an upload there binds the texture on whichever
        // unit is active.
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture->Bind());
        program.Set(name, unit++);
    }
    // Draw() binds batch textures without choosing a unit, so unit 0 has to be active again.
    glActiveTexture(GL_TEXTURE0);
}

// Batches overlap by painting order alone, so depth testing and writing are off. Depth test and
// face culling remain off on return.
void UiPass::Draw(const UiBatch& batch, uint32_t framebuffer) {
    if (batch.Batches().empty() || !m_program->Valid()) return;
    const Vec2i size = batch.TargetSize();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);

    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferData(GL_ARRAY_BUFFER, batch.Vertices().size() * sizeof(UiVertex), batch.Vertices().data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    const GlProgram* current = nullptr;
    const Material* currentMaterial = nullptr;
    for (const UiBatch::Batch& b : batch.Batches()) {
        const Material* material = b.material.get();
        const GlProgram& program = ProgramFor(material);
        // Uniform values live in the program, so two materials sharing one program still need them
        // set again.
        if (&program != current || material != currentMaterial) {
            program.Use();
            SetParameters(program, material, batch);
            current = &program;
            currentMaterial = material;
        }
        const bool additive = material && &program != m_program.get() && material->Blend == BlendMode::Additive;
        // Colour is blended by source alpha, while alpha adds up as coverage: 0.5 over 0.5 gives
        // 0.5 + 0.5 * 0.5 = 0.75. Additive applies only when the material's own program is in use.
        glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Scissor and clip both count from the bottom left, so no flip is needed; fractions are
        // cut off.
        glScissor(static_cast<GLint>(b.clip.x), static_cast<GLint>(b.clip.y), static_cast<GLsizei>(b.clip.z),
                  static_cast<GLsizei>(b.clip.w));
        glBindTexture(GL_TEXTURE_2D, b.texture->Bind());
        // Set for every batch, as the shade can change while program and material stay the same.
        // The 1 is what UiBase() tests for.
        program.Set("u_shade", b.shade == UiShade::DistanceField ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.firstVertex), static_cast<GLsizei>(b.vertexCount));
    }
    glBindVertexArray(0);
    // A scissor or depth mask left in place would also limit later glClear calls.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
