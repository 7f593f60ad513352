#pragma once
// The engine service that draws: at the draw stage it renders every enabled camera in depth order, then the
// interface painters, into the platform's picture. With nothing to draw on (no drawing mode) it does nothing.
#include <memory>

#include "engine/core/engine.h"

namespace engine {

class Platform;
class RenderDevice;

class RenderModule final : public Module {
public:
    explicit RenderModule(Platform& platform);
    ~RenderModule() override;

    void OnStage(Stage stage) override;
    /// Draws one whole frame now: cameras, passes and painters.
    void DrawFrame();

    /// Waits until the GPU has finished what was sent: for timing.
    void Finish();
    /// The running module, or null.
    static RenderModule* Current();
    RenderDevice* Device() { return m_device.get(); }

private:
    Platform& m_platform;
    std::unique_ptr<RenderDevice> m_device;
};

}  // namespace engine
