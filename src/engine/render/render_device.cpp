/*
 * Draws a frame in a fixed order: clear the platform's framebuffer, render the cameras through the
 * world pass, then paint the interface over them from a batch refilled each frame. Both passes
 * live as long as the device and need a current GL context.
 */
#include "engine/render/render_device.h"

#include <GLES3/gl3.h>

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh.h"
#include "engine/render/ui_painters.h"
#include "engine/render/ui_pass.h"
#include "engine/render/world_pass.h"

namespace engine {

RenderDevice::RenderDevice(Platform& platform)
    : m_platform(platform), m_ui(std::make_unique<UiPass>()), m_world(std::make_unique<WorldPass>()) {}

// Meshes are read back while the GPU data still exists, and both passes are released before the
// GPU generation ends.
RenderDevice::~RenderDevice() {
    Mesh::ReadBackBeforeGpuEnds();
    m_world.reset();
    m_ui.reset();
    EndGpuGeneration();
}

void RenderDevice::DrawFrame() {
    ClearScreen();
    for (Camera* camera : Camera::AllInDrawOrder()) RenderCamera(*camera);
    PaintInterface();
}

void RenderDevice::ClearScreen() {
    // Bars outside the 16:9 picture, and the picture itself while no camera draws, are black.
    const Vec2i size = m_platform.DrawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, m_platform.Framebuffer());
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the scissor box and the depth mask, so state left by an earlier pass could
    // keep part of the picture or the old depth.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderDevice::RenderCamera(Camera& camera) {
    const uint32_t target = camera.TargetTexture ? camera.TargetTexture->Framebuffer() : m_platform.Framebuffer();
    m_world->Render(camera, target);
}

void RenderDevice::PaintInterface() {
    m_batch.Begin(m_platform.DrawableSize(), m_platform.PictureRect());
    for (const UiPainterEntry& e : UiPainterSnapshot()) e.painter->Paint(m_batch);
    m_ui->Draw(m_batch, m_platform.Framebuffer());
}

}  // namespace engine
