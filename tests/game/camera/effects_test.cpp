// Camera effects: fades, the landing dip's cap and the recoil kick.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game/camera/camera_effects.h"

using namespace Game::Character::CameraEffects;

namespace {
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("Fx", [](engine::Scene& s) {
            auto& cam = s.CreateRoot("Camera");
            cam.SetTag("MainCamera");
            cam.Add<engine::Camera>();
            s.CreateRoot("Effects").Add<EffectManager>();
        });
        engine.LoadScene("Fx");
        engine.Frame(1.0 / 30);
        camera = &engine.FindObjectOfType<engine::Camera>()->Owner();
    }
    /// Runs the effect manager's update as the camera manager would, the mode's pose held at `pose`.
    void Step(const engine::Vec3& pose = engine::Vec3{0}) {
        camera->SetPose(pose, engine::kIdentity);
        engine.Frame(1.0 / 30);
        EffectManager::Instance()->PostUpdate();
    }
    engine::Engine engine;
    engine::SceneObject* camera = nullptr;
};
}  // namespace

TEST_F(EffectsTest, AHardLandingDipsAtMostTwoMetresAndASoftOneLess) {
    struct Case {
        float impact, maxDrop;
    };
    for (const Case& c : {Case{20, 2.0f}, Case{5, 1.0f}, Case{0, 0.0f}}) {
        auto& fall = EffectManager::Instance()->Create<Fall>();
        fall.FadeIn = fall.FadeOut = 0;
        fall.Force = 40;  // a strong push, so the cap is what limits the dip
        fall.ImpactVelocity = c.impact;
        fall.Play();
        float lowest = 0;
        for (int i = 0; i < 30 && fall.Playing(); ++i) {
            Step();
            lowest = std::min(lowest, camera->Position().y);
        }
        EXPECT_NEAR(-lowest, c.maxDrop, 0.01f) << c.impact;
    }
}

TEST_F(EffectsTest, AKickWithNoRiseJumpsUpAndEasesBack) {
    auto& kick = EffectManager::Instance()->Create<FireKick>();
    kick.KickTime = 0;
    kick.KickAngle = 5;
    kick.Play();
    Step();
    float pitch = engine::EulerAngles(camera->Rotation()).x;
    EXPECT_NEAR(pitch, 360 - 5, 1.0f);  // up is a negative pitch
    for (int i = 0; i < 12; ++i) Step();
    EXPECT_FALSE(kick.Playing());
}

TEST_F(EffectsTest, RapidFireKicksLeaveTheCameraWhereItWas) {
    auto& kick = EffectManager::Instance()->Create<FireKick>();
    kick.KickAngle = 5;
    // The camera keeps its pose between frames here: only the kick turns it.
    auto frame = [&] {
        engine.Frame(1.0 / 30);
        EffectManager::Instance()->PostUpdate();
    };
    const float before = engine::EulerAngles(camera->Rotation()).x;
    for (int shot = 0; shot < 6; ++shot) {
        kick.Play();  // again while the last kick is still applied
        frame();
        frame();
    }
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_FALSE(kick.Playing());
    EXPECT_NEAR(engine::EulerAngles(camera->Rotation()).x, before, 0.01f);
}

TEST_F(EffectsTest, FadesAreClampedToTheLengthAndALoopRestarts) {
    auto& shake = EffectManager::Instance()->Create<SprintShake>();
    shake.FadeIn = 3;
    shake.Loop = true;
    shake.Play();
    EXPECT_FLOAT_EQ(shake.FadeIn, 1);
    for (int i = 0; i < 90; ++i) Step();
    EXPECT_TRUE(shake.Playing());
    EffectManager::Instance()->StopAll();
    EXPECT_FALSE(shake.Playing());
}
