/*
 * Feeds the crosshatch shader its clock, stroke width and source size before each pass; the width
 * is shared through one static, which starting instances write and running instances read back
 * each frame.
 */
#include "game/combat/crosshatch.h"

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace Game::PostEffect {

float PostEffectDrawingCrosshatch::ChangeWidth = 2;

void PostEffectDrawingCrosshatch::OnStart() {
    // The instance that starts last sets the width for the running ones too.
    ChangeWidth = Width;
    ScShader = engine::Shader::Find(ShaderName);
}

void PostEffectDrawingCrosshatch::OnDisable() {
    PassMaterial.reset();
    FullScreenPass::OnDisable();
}

void PostEffectDrawingCrosshatch::FrameStep() { Width = ChangeWidth; }

void PostEffectDrawingCrosshatch::BeforePass(engine::Vec2i sourceSize) {
    if (!ScShader) {
        PassMaterial.reset();  // copies the picture
        return;
    }
    // The material is made on first use and again after OnDisable has dropped it.
    if (!PassMaterial) {
        PassMaterial = engine::Material::Create("Crosshatch", engine::ShadingModel::Custom);
        PassMaterial->CustomShader = ScShader;
    }
    timeX += engine::Time::DeltaTime();
    if (timeX > TimeWrap) timeX = 0;
    PassMaterial->SetFloat("_TimeX", timeX);
    PassMaterial->SetFloat("_Distortion", Width);
    PassMaterial->SetVector("_ScreenResolution",
                            {static_cast<float>(sourceSize.x), static_cast<float>(sourceSize.y), 0, 0});
}

}  // namespace Game::PostEffect
