#include "engine/render/ui_pass.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {
namespace {

constexpr std::string_view kVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_targetSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int u_shade;
uniform float u_softness;
out vec4 o_color;
void main() {
    vec4 t = texture(u_texture, v_uv);
    if (u_shade == 1) {
        // The field's edge stays one screen pixel wide whatever the scale.
        float w = max(fwidth(t.a) * u_softness * 2.0, 1e-4);
        o_color = vec4(v_color.rgb, v_color.a * smoothstep(0.5 - w, 0.5 + w, t.a));
    } else {
        o_color = t * v_color;
    }
})";

}  // namespace

UiPass::UiPass() : m_program(std::make_unique<GlProgram>("ui", kVertex, kFragment)) {
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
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
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    glDeleteBuffers(1, &m_vbo);
    glDeleteVertexArrays(1, &m_vao);
}

void UiPass::Draw(const UiBatch& batch, uint32_t framebuffer) {
    if (batch.Batches().empty() || !m_program->Valid()) return;
    const Vec2i size = batch.TargetSize();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);

    m_program->Use();
    m_program->Set("u_targetSize", Vec2(size));
    m_program->Set("u_texture", 0);
    m_program->Set("u_softness", batch.DistanceFieldSoftness);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferData(GL_ARRAY_BUFFER, batch.Vertices().size() * sizeof(UiVertex), batch.Vertices().data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const UiBatch::Batch& b : batch.Batches()) {
        glScissor(static_cast<GLint>(b.clip.x), static_cast<GLint>(b.clip.y), static_cast<GLsizei>(b.clip.z),
                  static_cast<GLsizei>(b.clip.w));
        glBindTexture(GL_TEXTURE_2D, b.texture->Bind());
        m_program->Set("u_shade", b.shade == UiShade::DistanceField ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.firstVertex), static_cast<GLsizei>(b.vertexCount));
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
