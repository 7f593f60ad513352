#pragma once
// A full-screen pass that redraws the picture as pen strokes: off in normal play, switched on by the game's
// looks. Without its shader the picture passes through unchanged.
#include <memory>

#include "engine/render/full_screen_pass.h"

namespace engine {
class Shader;
}

namespace Game::PostEffect {

class PostEffectDrawingCrosshatch : public engine::FullScreenPass {
public:
    static constexpr const char* ShaderName = "PostEffect/Drawing_Crosshatch";
    static constexpr float TimeWrap = 100;  ///< s at which the stroke clock starts over

    /// Every instance takes this width each frame.
    static float ChangeWidth;
    std::shared_ptr<engine::Shader> ScShader;
    float timeX = 1;
    engine::Vec4 screenResolution{0};
    float Width = 2;  ///< stroke width in pixels

    void BeforePass(engine::Vec2i sourceSize) override;

protected:
    void OnStart() override;
    void OnDisable() override;
    void FrameStep() override;
};

}  // namespace Game::PostEffect
