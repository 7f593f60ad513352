// The tethered body that is pulled back when it strays, and the pen-stroke pass's clock and fallback.
#include <gtest/gtest.h>

#include "../player/player_fixture.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "game/combat/crosshatch.h"
#include "game/combat/scene_decorations.h"

using namespace Game;

using DecorationsTest = test::PlayerFixture;

// Covers two unrelated components. The tether remembers how far its body hung from the parent at
// the start, pulls it back to that distance when it strays, and limits its speed against a main
// body. The crosshatch pass prepares its material in BeforePass, which is called here by hand with
// a screen size, so no picture is drawn.
TEST_F(DecorationsTest, ATetheredBodyPulledTooFarSnapsBackAlongTheSameLineAndKeepsUpWithTheMainBody) {
    auto& anchor = engine->CreateObject("Anchor", {0, 5, 0});
    auto& main = engine->CreateObject("MainBody", {3, 5, 0}).Add<engine::Rigidbody>();
    // The main body stands still throughout, so the tethered one is held to MaxSpeed alone.
    main.SetKinematic(true);
    auto& tethered = anchor.AddChild("Charm", {0, -0.5f, 0});
    auto& body = tethered.Add<engine::Rigidbody>();
    body.SetUseGravity(false);
    auto& tether = tethered.Add<RigidBodySlowDown>();
    tether.MainRigidbody = main;
    Frames(1);
    // Measured in the first frame from the child's offset, so the body has to be in place before
    // then.
    EXPECT_NEAR(tether.StartDistanceToParant, 0.5f, 1e-4f);

    // A slanted direction, so that a pull back to the original spot straight below would fail the
    // check on the line.
    const engine::Vec3 way = engine::Normalized(engine::Vec3{0.6f, -0.8f, 0});
    tethered.SetPosition(anchor.Position() + way * 0.8f);  // 1.6 times the starting distance
    Frames(1);
    const engine::Vec3 offset = tethered.Position() - anchor.Position();
    EXPECT_NEAR(glm::length(offset), 0.5f, 0.02f);
    EXPECT_NEAR(glm::dot(engine::Normalized(offset), way), 1, 1e-3f);

    body.SetVelocity({10, 0, 0});  // far faster than the main body
    Frames(1);
    EXPECT_LT(glm::length(body.Velocity()), tether.MaxSpeed + 0.01f);
}

TEST_F(DecorationsTest, ThePenStrokeClockWrapsAndWithoutItsProgramThePictureIsCopied) {
    auto& hatch = Object("Camera").Add<PostEffect::PostEffectDrawingCrosshatch>();
    Frames(1);
    hatch.BeforePass({640, 360});
    EXPECT_EQ(hatch.PassMaterial, nullptr) << "no program registered: a plain copy";

    // Registered only now, after the call above has shown the case without a program.
    hatch.ScShader = engine::Shader::Register(PostEffect::PostEffectDrawingCrosshatch::ShaderName, "void main() {}");
    // A thousandth of a second before the wrap, so the next frame time carries the clock over. It
    // restarts at exactly 0 and does not keep the remainder.
    hatch.timeX = PostEffect::PostEffectDrawingCrosshatch::TimeWrap - 0.001f;
    hatch.BeforePass({640, 360});
    ASSERT_NE(hatch.PassMaterial, nullptr);
    EXPECT_FLOAT_EQ(hatch.timeX, 0);
    EXPECT_FLOAT_EQ(hatch.PassMaterial->GetFloat("_TimeX"), 0);
    EXPECT_EQ(hatch.PassMaterial->GetVector("_ScreenResolution"), (engine::Vec4{640, 360, 0, 0}));

    // A static value: it is set once on the class, and the pass takes it into its own Width during
    // the frame.
    PostEffect::PostEffectDrawingCrosshatch::ChangeWidth = 3;
    Frames(1);
    EXPECT_FLOAT_EQ(hatch.Width, 3) << "the shared width reaches every pass";
    // Disabling lets go of the material again, which is the same state as having no program.
    hatch.SetEnabled(false);
    EXPECT_EQ(hatch.PassMaterial, nullptr);
}
