#pragma once
// The GL side of drawing: programs, shadow maps and passes, made once a context exists.
#include <cstdint>
#include <memory>

#include "engine/render/ui_batch.h"

namespace engine {

class Camera;
class Platform;
class UiPass;
class WorldPass;

class RenderDevice {
public:
    explicit RenderDevice(Platform& platform);
    ~RenderDevice();

    /// Cameras in depth order, then the interface painters, into the platform's picture.
    void DrawFrame();
    /// One camera into its target or the screen.
    void RenderCamera(Camera& camera);

private:
    void ClearScreen();
    void PaintInterface();

    Platform& m_platform;
    std::unique_ptr<UiPass> m_ui;
    std::unique_ptr<WorldPass> m_world;
    UiBatch m_batch;
};

}  // namespace engine
