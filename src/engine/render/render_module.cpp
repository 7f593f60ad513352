/*
 * Ties the render device to the engine's stages and to the platform's context. The device exists
 * only if the platform draws, so every use of it is guarded by a null check.
 */
#include "engine/render/render_module.h"

#include <GLES3/gl3.h>

#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/render/debug_lines.h"
#include "engine/render/render_device.h"

namespace engine {
namespace {
RenderModule* g_current = nullptr;
}

RenderModule::RenderModule(Platform& platform) : m_platform(platform) {
    if (m_platform.Draws()) {
        m_platform.MakeCurrent();
        m_device = std::make_unique<RenderDevice>(m_platform);
    }
    g_current = this;
}

RenderModule::~RenderModule() {
    // A module made later may have taken this place already, and must keep it.
    if (g_current == this) g_current = nullptr;
    // The device's destructor releases GL objects, which needs the context current.
    if (m_device) m_platform.MakeCurrent();
    m_device.reset();
}

RenderModule* RenderModule::Current() { return g_current; }

void RenderModule::Finish() {
    if (m_device) glFinish();
}

void RenderModule::OnStage(Stage stage) {
    if (stage != Stage::Draw) return;
    DrawFrame();
    DebugLines::Expire(Time::GameTime());
}

void RenderModule::DrawFrame() {
    if (m_device && !m_platform.Minimized()) m_device->DrawFrame();
}

}  // namespace engine
