// The camera framework's sample modes in the demo scene, each chosen by its number key and driven by keys or a
// click: the strategy view pans over the ground, the role-playing view follows a player who walks to a marked
// click, the orbit circles a standing player within its pitch limits, the look-at camera stands and turns, and the
// first person view looks from the player's eyes and turns him with it. Each has parameter sets of its own that a
// camera event pad switches; the spawn key answers too.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/projector.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/camera/config.h"
#include "game/camera/third_person_camera_mode.h"
#include "game/tools/samples/camera_event.h"
#include "game/tools/samples/demo_controllers.h"
#include "game/tools/samples/enemy_ai.h"
#include "game/tools/samples/sample_camera_modes.h"
#include "play/harness/play.h"

namespace {
using engine::Vec3;
using play::Play;
namespace Key = engine::Key;
namespace Modes = Game::Character::Modes;

constexpr double kSettle = 1.5;  ///< s for the switch's blend to end

// Each test builds its own Demo, so no play state passes between tests. The two pointers stay null
// until Choose has found the scene and its first player, so a test reads them only after it has
// checked that Choose returned a mode.
struct Demo {
    Play p;
    engine::SceneObject* player = nullptr;
    engine::SceneObject* camera = nullptr;

    // Play is built in the initializer list, so a lambda prepares its options there: those of
    // play::InGame() with only the scene replaced.
    Demo()
        : p([] {
              play::PlayOptions o = play::InGame();
              o.scene = "DemoMain";
              return o;
          }()) {}

    /// Opens the scene and switches to a mode by its number key; false when either fails.
    template <class Mode>
    Mode* Choose(engine::KeyCode key) {
        if (!p.Until(5, [&] { return p.SceneIs("DemoMain"); })) return nullptr;
        p.Frames(3);
        auto* demo = p.Engine().FindObjectOfType<Game::Character::DemoMain>();
        // Players[0] is read next, so an empty list has to end here.
        if (!demo || demo->Players.empty()) return nullptr;
        player = &demo->Players[0]->Owner();
        camera = &engine::Camera::Main()->Owner();
        p.Press(key);
        // The blend between views has to end first: positions and angles read during it would lie
        // between the old mode's and the new one's.
        p.Seconds(kSettle);
        auto* mode = Game::Character::CameraManager::Instance()->GetCurrentCameraMode();
        // The cast gives null when the key brought up a mode of another type, so a test's null
        // check also proves that the right mode was chosen. A shared base type works as Mode too,
        // which lets one loop run over several modes.
        return dynamic_cast<Mode*>(mode);
    }
    // In degrees about the vertical axis. Compare two readings through Turned, since a plain
    // difference breaks at the wrap: 350 to 10 is a turn of 20, not 340.
    float Yaw() const { return camera->EulerAngles().y; }
};

/// Degrees from a to b, the short way round.
float Turned(float a, float b) { return std::fabs(std::remainder(b - a, 360.0f)); }

// The dot product of two unit vectors is the cosine of the angle between them, and 0.995 is the
// cosine of about 5.7 degrees, so the point may lie that far off the middle of the view.
bool LooksAt(const engine::SceneObject& camera, const Vec3& point) {
    return glm::dot(camera.Forward(), glm::normalize(point - camera.Position())) > 0.995f;
}

TEST(CameraModesPlay, TheStrategyViewPansTurnsAndZoomsOverAStandingPlayer) {
    Demo d;
    auto* rts = d.Choose<Modes::RTSCameraMode>(Key::Num3);
    ASSERT_NE(rts, nullptr);
    const Vec3 player = d.player->Position(), from = d.camera->Position();
    // A downward part of 0.8 in a unit vector means a view at least 53 degrees below the horizon.
    EXPECT_LT(d.camera->Forward().y, -0.8f) << "it looks down on the ground";
    const Vec3 ahead = engine::Flat(d.camera->Forward());
    d.p.Hold(Key::W, 1);
    const Vec3 moved = d.camera->Position() - from;
    // The dot with a unit vector counts only the movement along the old heading, so a sideways
    // drift would not pass for panning.
    EXPECT_GT(glm::dot(moved, glm::normalize(ahead)), 10.0f) << "W pans the view forward";
    EXPECT_LT(glm::distance(d.player->Position(), player), 0.05f) << "the keys pan, the player stands";
    const float yaw = d.Yaw();
    d.p.Hold(Key::E, 0.5);
    // Half a second for 45 degrees is about 90 degrees a second; the 8 either way leaves room for
    // a hold that ends on a frame boundary. Turned has no sign, so this measures the amount of the
    // turn and not its side.
    EXPECT_NEAR(Turned(yaw, d.Yaw()), 45, 8) << "E turns the view";
    const float far = rts->Distance();
    d.p.Hold(Key::Z, 0.5);
    EXPECT_LT(rts->Distance(), far) << "Z zooms in";
    EXPECT_GE(rts->Distance(), rts->ParamMin("Distance"));
    d.p.Picture("demo_rts");
}

TEST(CameraModesPlay, TheRolePlayingViewFollowsAPlayerWhoWalksToAClick) {
    Demo d;
    auto* rpg = d.Choose<Modes::RPGCameraMode>(Key::Num2);
    ASSERT_NE(rpg, nullptr);
    // The goal is taken along the camera's own heading, so that it projects into the view and can
    // be clicked.
    const Vec3 goal = d.player->Position() + engine::Flat(d.camera->Forward()) * 6.0f;
    const Vec3 screen = engine::Camera::Main()->WorldToScreenPoint(goal);
    d.p.TapAt({screen.x, screen.y});
    d.p.Frames(2);
    const engine::Projector* marker = engine::Projector::Active();
    ASSERT_NE(marker, nullptr) << "a ring marks the clicked place";
    // Compared on the ground plane, so the height at which the ring is projected does not matter.
    EXPECT_LT(glm::length(engine::Flat(marker->Owner().Position() - goal)), 0.5f);
    // Arriving within 1.2 of the goal is enough; he need not stand exactly on it.
    ASSERT_TRUE(d.p.Until(5, [&] { return glm::length(engine::Flat(d.player->Position() - goal)) < 1.2f; }))
        << "the player walked to the click";
    d.p.Frames(2);
    // Measured from where the player is now and not from the goal, since he may still be short of
    // it.
    EXPECT_NEAR(glm::distance(d.camera->Position(), d.player->Position() + rpg->Offset()), rpg->Distance(), 0.1f)
        << "the view followed";
    EXPECT_TRUE(LooksAt(*d.camera, d.player->Position() + rpg->Offset()));
}

TEST(CameraModesPlay, TheOrbitCirclesAStandingPlayerWithinItsPitchAndResets) {
    Demo d;
    auto* orbit = d.Choose<Modes::OrbitCameraMode>(Key::Num4);
    ASSERT_NE(orbit, nullptr);
    const Vec3 player = d.player->Position();
    // Worked out once and used after the turn as well; this holds only because the player does not
    // move, which is checked below.
    const Vec3 centre = player + orbit->Offset();
    const float yaw = d.Yaw();
    d.p.Hold(Key::D, 1);
    // Turned never exceeds 180, so a longer sweep reads smaller: 200 degrees round reads 160, and
    // 330 would read 30 and fail. A faster orbit would need a shorter hold.
    EXPECT_GT(Turned(yaw, d.Yaw()), 45) << "D circles the player";
    EXPECT_NEAR(glm::distance(d.camera->Position(), centre), orbit->Param("Distance"), 0.1f);
    EXPECT_TRUE(LooksAt(*d.camera, centre));
    EXPECT_LT(glm::distance(d.player->Position(), player), 0.05f) << "the player stands";
    d.p.Picture("demo_orbit");
    d.p.Hold(Key::W, 3);
    // Near equality to float precision passes only if the pitch is clamped onto the limit; merely
    // approaching it would fail.
    EXPECT_FLOAT_EQ(orbit->Pitch(), orbit->ParamMin("Angle")) << "W lowers the view down to its limit";
    d.p.Seconds(0.5);  // the smoothed turn dies away
    // A reset made while the turn was still dying away could be carried off its value again before
    // the check reads it.
    d.p.Hold(Key::R, 0.1);
    EXPECT_FLOAT_EQ(orbit->Pitch(), orbit->Param("Angle")) << "R resets";
}

TEST(CameraModesPlay, TheLookAtCameraStandsAndTurnsAfterTheWalkingPlayer) {
    Demo d;
    // Only the type of the mode matters here, so its pointer is not kept; the checks read the
    // camera and the player.
    ASSERT_NE(d.Choose<Modes::LookAtCameraMode>(Key::Num5), nullptr);
    const Vec3 stand = d.camera->Position();
    const Vec3 player = d.player->Position();
    d.p.Hold(Key::D, 1);
    EXPECT_GT(glm::distance(d.player->Position(), player), 1.0f) << "D walks the player";
    EXPECT_LT(glm::distance(d.camera->Position(), stand), 0.01f) << "the camera stands";
    // With the camera's position unchanged, facing the player's new place can only come from
    // turning. The point aimed at is 1.6 above his position, the height the first person view
    // looks from.
    EXPECT_TRUE(LooksAt(*d.camera, d.player->Position() + Vec3{0, 1.6f, 0}));
}

TEST(CameraModesPlay, TheFirstPersonViewLooksFromTheEyesAndTurnsThePlayer) {
    Demo d;
    auto* fps = d.Choose<Modes::FPSCameraMode>(Key::Num6);
    ASSERT_NE(fps, nullptr);
    EXPECT_LT(glm::distance(d.camera->Position(), d.player->Position() + Vec3{0, 1.6f, 0}), 0.05f);
    const float yaw = d.player->EulerAngles().y;
    d.p.Hold(Key::E, 0.5);
    // About 120 degrees a second, read from the player and not from the camera; the next check
    // ties the two together.
    EXPECT_NEAR(Turned(yaw, d.player->EulerAngles().y), 60, 8) << "E turns the player";
    EXPECT_LT(Turned(d.player->EulerAngles().y, d.Yaw()), 0.5f) << "and the view with him";
    const Vec3 from = d.player->Position();
    // The heading is taken after the turn, so the walk is measured against where he looks now and
    // not where he began.
    const Vec3 ahead = glm::normalize(engine::Flat(d.camera->Forward()));
    d.p.Hold(Key::W, 1);
    const Vec3 walked = d.player->Position() - from;
    EXPECT_GT(glm::dot(walked, ahead), 1.0f) << "W walks where he looks";
    d.p.Hold(Key::R, 2);
    // Looking up is negative pitch, so the upper limit is Angle with its sign turned. In the orbit
    // the parameter of the same name is the pitch that R returns to.
    EXPECT_FLOAT_EQ(fps->Pitch(), -fps->Param("Angle")) << "R looks up to the limit";
}

TEST(CameraModesPlay, ACameraEventPadBringsTheCameraCloseUntilThePlayerStepsOff) {
    Demo d;
    ASSERT_NE(d.Choose<Modes::ThirdPersonCameraMode>(Key::Num1), nullptr);
    auto* pad = d.p.Engine().FindObjectOfType<Game::Character::Events::CameraEvent>();
    ASSERT_NE(pad, nullptr);
    auto* mode = Game::Character::CameraManager::Instance()->GetCurrentCameraMode();
    // Kept as a copy, because the pad changes the current set and the last check needs the name
    // from before.
    const std::string before = mode->Configuration()->GetCurrentMode();
    // The key is held until the pad reports him and not for a fixed time, which could carry him
    // over it and off the far side. It is released before the assertion, so he stops whether or
    // not he got there.
    d.p.KeyDown(Key::W);
    const bool on = d.p.Until(4, [&] { return pad->Inside(); });
    d.p.KeyUp(Key::W);
    ASSERT_TRUE(on) << "W walks the player onto the pad";
    d.p.Frames(2);
    EXPECT_EQ(mode->Configuration()->GetCurrentMode(), pad->ConfigMode);
    d.p.KeyDown(Key::S);
    const bool off = d.p.Until(4, [&] { return !pad->Inside(); });
    d.p.KeyUp(Key::S);
    ASSERT_TRUE(off);
    d.p.Frames(2);
    EXPECT_EQ(mode->Configuration()->GetCurrentMode(), before) << "stepping off restores the view";
}

TEST(CameraModesPlay, ItsKeySpawnsACharacterAndTakesItAwayAgain) {
    Demo d;
    ASSERT_NE(d.Choose<Modes::ThirdPersonCameraMode>(Key::Num1), nullptr);
    auto* toggle = d.p.Engine().FindObjectOfType<Game::Character::SpawnDespawn>();
    ASSERT_NE(toggle, nullptr);
    // The scene may hold worms of its own, so the checks compare with this count: from 2 it must
    // go to 3 and back to 2.
    const size_t worms = d.p.Engine().FindObjectsOfType<Game::Character::Extras::CaveWorm>().size();
    d.p.Press(toggle->ToggleKey);
    d.p.Frames(2);
    ASSERT_NE(toggle->Spawned(), nullptr);
    EXPECT_EQ(d.p.Engine().FindObjectsOfType<Game::Character::Extras::CaveWorm>().size(), worms + 1);
    EXPECT_LT(glm::distance(engine::Flat(toggle->Spawned()->Position()), engine::Flat(toggle->SpawnPoint)), 0.5f);
    d.p.Press(toggle->ToggleKey);
    d.p.Frames(2);
    EXPECT_EQ(toggle->Spawned(), nullptr);
    // The count is checked beside the pointer, because a toggle that merely forgot its character
    // would leave the worm in the scene.
    EXPECT_EQ(d.p.Engine().FindObjectsOfType<Game::Character::Extras::CaveWorm>().size(), worms);
}

}  // namespace

// Each sample mode has sets of its own: the pad's "Aim" brings every view closer or narrower and stepping off
// takes it back, as in the third person view.
TEST(CameraModesPlay, ACameraEventPadChangesEverySampleModesOwnView) {
    const std::pair<engine::KeyCode, const char*> modes[] = {
        {Key::Num2, "RPG"}, {Key::Num3, "RTS"}, {Key::Num4, "Orbit"}, {Key::Num5, "LookAt"}, {Key::Num6, "FPS"}};
    for (const auto& [key, name] : modes) {
        // A new play for each mode, so neither the moved pad nor the last mode's parameters reach
        // the next pass.
        Demo d;
        auto* mode = d.Choose<Modes::SampleCameraMode>(key);
        ASSERT_NE(mode, nullptr) << name;
        auto* pad = d.p.Engine().FindObjectOfType<Game::Character::Events::CameraEvent>();
        ASSERT_NE(pad, nullptr);
        ASSERT_NE(mode->Configuration(), nullptr) << name << " has parameter sets";
        const bool far = mode->Configuration()->IsFloat("Distance");  // the look-at and first person views stand
        // Distance is read only from a mode that has the parameter; for the others the 0 is a
        // filler that no check uses.
        const float fov = engine::Camera::Main()->FieldOfView, distance = far ? mode->Distance() : 0;
        const Vec3 padAt = pad->Owner().Position();
        pad->Owner().SetPosition(d.player->Position());  // the pad comes to him: some of these views hold him still
        ASSERT_TRUE(d.p.Until(2, [&] { return pad->Inside(); })) << name;
        d.p.Seconds(kSettle);
        EXPECT_EQ(mode->Configuration()->GetCurrentMode(), pad->ConfigMode) << name;
        // The view must narrow by more than 5: from 60, for example, to below 55.
        EXPECT_LT(engine::Camera::Main()->FieldOfView, fov - 5) << name << ": the view narrows";
        if (far) {
            EXPECT_LT(mode->Distance(), distance) << name << ": and comes closer";
        }
        // Taking the pad away stands in for stepping off it, since the player may be unable to
        // walk in this mode.
        pad->Owner().SetPosition(padAt);
        ASSERT_TRUE(d.p.Until(2, [&] { return !pad->Inside(); })) << name;
        d.p.Seconds(kSettle);
        EXPECT_NEAR(engine::Camera::Main()->FieldOfView, fov, 0.5f) << name << ": and widens again off the pad";
    }
}
