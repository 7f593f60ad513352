/*
 * Turns a mesh-bearing renderer into GL draw calls. DrawRendererSubmesh sets the uniforms and
 * issues one indexed draw; DrawCasterDepth picks a program, puts it in use and calls it for each
 * submesh that casts.
 */
#include "engine/render/draw_items.h"

#include <GLES3/gl3.h>

#include "engine/render/gl_program.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/drawn_move.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Null for renderers that are neither kind, which both callers treat as nothing to draw.
Mesh* MeshOf(Renderer& r) {
    if (auto* m = dynamic_cast<MeshRenderer*>(&r)) return m->Mesh().get();
    if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(&r)) return s->Mesh().get();
    return nullptr;
}

}  // namespace

int64_t DrawRendererSubmesh(Renderer& r, const GlProgram& program, int level, int submesh) {
    Mesh* mesh = MeshOf(r);
    if (!mesh || mesh->Empty()) return 0;
    const uint32_t vao = mesh->VertexArray();
    if (!vao) return 0;
    // Uniforms go to the program in use, so the caller must have called Use on this same one.
    program.Set("u_model", DrawnLocalToWorld(r.Owner()));
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&r)) {
        const auto& bones = skinned->SkinMatrices();
        program.SetArray("u_bones", bones.data(), static_cast<int>(bones.size()));
    }
    const Mesh::Range range = mesh->IndexRange(level, submesh);
    if (range.count == 0) return 0;
    glBindVertexArray(vao);
    // With a bound index buffer the last argument is a byte offset: first index 300 becomes 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(range.first) * sizeof(uint32_t)));
    return range.count / 3;
}

void DrawCasterDepth(Renderer& r, const GlProgram& rigid, const GlProgram& skinned) {
    Mesh* mesh = MeshOf(r);
    if (!mesh) return;
    const GlProgram& program = dynamic_cast<SkinnedMeshRenderer*>(&r) ? skinned : rigid;
    program.Use();
    for (int s = 0; s < mesh->SubmeshCount(); ++s) {
        const Material* m = r.MaterialFor(s);
        // A submesh without a material still casts.
        if (m && !m->CastsShadows) continue;
        DrawRendererSubmesh(r, program, 0, s);
    }
}

}  // namespace engine
