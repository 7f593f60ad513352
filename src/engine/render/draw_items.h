#pragma once
// Submitting one renderer's triangles with a program already in use: shared by the colour and shadow passes.
#include <cstdint>

namespace engine {

class GlProgram;
class Renderer;

/// Sets the object's matrices (and bones) on the program and draws one submesh of a detail level;
/// returns the triangles drawn.
int64_t DrawRendererSubmesh(Renderer& renderer, const GlProgram& program, int level, int submesh);
/// Depth only: every submesh at full detail, rigid or skinned program by the renderer's kind.
void DrawCasterDepth(Renderer& renderer, const GlProgram& rigid, const GlProgram& skinned);

}  // namespace engine
