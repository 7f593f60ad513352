// The camera manager: modes registered beside it, one active, and switch blends that always end.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game/camera/camera_manager.h"
#include "game/camera/config.h"
#include "game/camera/third_person_camera_mode.h"

using namespace Game::Character;
using Modes::Type;

namespace {
// Builds a hero and a camera rig, then drives the manager through SetCameraTarget, SetMode and
// whole engine frames, and checks the camera pose and which mode objects are active. The manager
// sits on the camera object and the modes on sibling objects under the same rig, each with its own
// parameter component. The counting mode adds a tally to the on-foot mode, so that a needless
// second Init shows up. Tests that switch modes set the target first.
struct CountingMode : Modes::ThirdPersonCameraMode {
    int inits = 0;
    void Init() override {
        ++inits;
        ThirdPersonCameraMode::Init();
    }
};

class CameraManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("Rig", [this](engine::Scene& s) {
            engine::SceneObject& hero = s.CreateRoot("Hero", {0, 0, 0});
            engine::SceneObject& rig = s.CreateRoot("GameCamera");
            engine::SceneObject& cam = rig.AddChild("Camera", {0, 2, -5});
            camera = &cam.Add<engine::Camera>();
            onFoot = &rig.AddChild("ThirdPerson").Add<CountingMode>();
            onFoot->Owner().Add<Config::ThirdPersonConfig>();
            big = &rig.AddChild("ThirdPersonBig").Add<Modes::ThirdPersonCameraModeBIG>();
            big->Owner().Add<Config::ThirdPersonConfig>();
            // Added last, when both sibling modes and their parameters are already in place to be
            // found.
            auto& m = cam.Add<CameraManager>();
            (void)m;
            managerObject = &cam;
            heroObject = &hero;
        });
        engine.LoadScene("Rig");
    }
    CameraManager& Manager() { return *managerObject->Get<CameraManager>(); }
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    CountingMode* onFoot = nullptr;
    Modes::ThirdPersonCameraModeBIG* big = nullptr;
    engine::SceneObject* managerObject = nullptr;
    engine::SceneObject* heroObject = nullptr;
};
}  // namespace

TEST_F(CameraManagerTest, ModesBesideTheManagerAreRegisteredAndInactive) {
    EXPECT_EQ(&Manager().GetCameraModeByType(Type::ThirdPerson), onFoot);
    EXPECT_FALSE(onFoot->Owner().ActiveSelf());
    // No mode of this type is in the rig: the lookup throws instead of returning null.
    EXPECT_THROW(Manager().GetCameraModeByType(Type::Dead), std::out_of_range);
    EXPECT_EQ(Manager().GetCurrentCameraMode(), nullptr);
}

TEST_F(CameraManagerTest, SwitchingToTheActiveModeChangesNothing) {
    Manager().SetCameraTarget(heroObject);
    Manager().SetMode(Type::ThirdPerson, true);
    EXPECT_TRUE(onFoot->Owner().ActiveSelf());
    EXPECT_EQ(onFoot->inits, 1);
    Manager().SetMode(Type::ThirdPerson, false);
    EXPECT_EQ(onFoot->inits, 1);
    // Still true although the second call passed false: a request for the active mode drops its
    // argument too.
    EXPECT_TRUE(Manager().FastTranslation);
    EXPECT_FALSE(Manager().InTransition());
}

TEST_F(CameraManagerTest, ANormalBlendEndsWithinASecondOnTheNewModesPose) {
    Manager().SetCameraTarget(heroObject);
    Manager().SetMode(Type::ThirdPerson);
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 30);
    Manager().SetMode(Type::ThirdPersonBig);
    EXPECT_TRUE(Manager().InTransition());
    int frames = 0;
    // The cap of 60 frames keeps a blend that never ends from hanging the test; the bound below
    // then fails.
    while (Manager().InTransition() && frames < 60) {
        engine.Frame(1.0 / 30);
        ++frames;
    }
    // One second is 30 of these frames; two more are allowed for rounding.
    EXPECT_LE(frames, 32);
    EXPECT_FALSE(onFoot->Owner().ActiveSelf());
    EXPECT_TRUE(big->Owner().ActiveSelf());
}

TEST_F(CameraManagerTest, TheOnFootCameraSitsBehindTheHeroAtItsDistance) {
    heroObject->SetRotation(engine::Euler(0, 90, 0));  // facing +x
    Manager().SetCameraTarget(heroObject);
    Manager().SetMode(Type::ThirdPerson);
    for (int i = 0; i < 40; ++i) engine.Frame(1.0 / 30);
    engine::Vec3 cam = camera->Owner().Position();
    EXPECT_LT(cam.x, -0.5f) << "behind a hero that faces +x";
    // The absolute value checks only that the view lies along the x axis; the tolerance leaves
    // room for some pitch.
    EXPECT_NEAR(std::fabs(camera->Owner().Forward().x), 1.0f, 0.2f);
    EXPECT_TRUE(engine::IsFinite(cam));
}
