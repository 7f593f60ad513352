/*
 * Runs a small engine around each test: SetUp opens a platform, starts the engine with physics and
 * an empty scene and lays flat ground, and TearDown takes it apart with the platform last. A test
 * that needs the hero calls Hero first, because that also fills `controller`. It then sets an axis
 * or presses a button and lets Seconds step the engine at 30 frames a second, so that the input
 * has frames to act in. Without pictures there is no render module and no camera, and Follow and
 * Picture return at once, so one test body serves both modes.
 */
#pragma once
// A paved square with the real hero on it, driven through the named axes and buttons, drawn off screen when
// SKYWARDEN_PICTURES is set.
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include "content/characters/hero_template.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/core/engine.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_module.h"
#include "engine/render/render_settings.h"
#include "game/core/game_layers.h"
#include "game/player/animation_controller.h"
#include "game/player/camera_requests.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/player_manager.h"

namespace hero_stage {

using engine::Vec3;
namespace Kit = Content::Kit;

class HeroStage : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test processes running side by side out of each
        // other's data directory.
        m_dir =
            std::filesystem::temp_directory_path() / ("skywarden-hero-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        engine::PlatformSettings settings;
        settings.mode = Pictures() ? engine::DrawMode::Offscreen : engine::DrawMode::None;
        settings.size = {640, 360};
        settings.dataDir = m_dir.string();
        auto opened = engine::Platform::Open(settings);
        ASSERT_TRUE(opened.platform) << opened.error;
        // The platform is opened before the engine because the render module is built on a
        // reference to it. TearDown therefore releases the engine first.
        platform = std::move(opened.platform);
        engine = std::make_unique<engine::Engine>();
        Game::GameLayers::DefineLayers();
        if (Pictures()) engine->AddModule<engine::RenderModule>(*platform);
        engine->AddModule<engine::PhysicsModule>();
        engine->RegisterScene("Square", [](engine::Scene&) {});
        engine->LoadScene("Square");
        engine->Frame(1.0 / 30);
        vertical = std::make_unique<engine::input::VirtualAxis>("Vertical");
        horizontal = std::make_unique<engine::input::VirtualAxis>("Horizontal");
        engine::input::VirtualInput::RegisterAxis(*vertical);
        engine::input::VirtualInput::RegisterAxis(*horizontal);
        BuildSquare();
    }
    void TearDown() override {
        vertical.reset();
        horizontal.reset();
        engine->Shutdown();
        // Exceptions the engine caught while running frames or shutting down would otherwise go
        // unnoticed. The count has to be read before the engine is released.
        EXPECT_EQ(engine->CaughtExceptions(), 0);
        engine.reset();
        platform.reset();
        // With an error code remove_all reports a failure instead of throwing, so a leftover
        // directory does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    // A variable that is set but empty counts as unset.
    static bool Pictures() {
        const char* dir = std::getenv("SKYWARDEN_PICTURES");
        return dir && *dir;
    }
    void BuildSquare() {
        // The box is 1 m thick and centred at -0.5, so its top lies at height 0, the level the
        // tests measure the hero's feet against.
        auto& ground = engine->CreateObject("Ground", {0, -0.5f, 0});
        ground.SetLayer(Game::GameLayers::Terrain);
        ground.Add<engine::BoxCollider>(Vec3{200, 1, 200});
        if (!Pictures()) return;
        engine::RenderSettings::Fog().enabled = false;
        auto& sun = engine->CreateObject("Sun");
        sun.SetEulerAngles({35, 48, 0});
        sun.Add<engine::Light>(engine::LightType::Directional);
        // The paving is only drawn, and the box above does the colliding. Tiles are 1.2 m wide and
        // given by half sizes: i = -12 is centred at x = -13.8 and reaches from -14.4 to -13.2.
        // Their tops also lie at height 0.
        Kit::Mesh paving;
        for (int i = -12; i < 12; i++)
            for (int j = -6; j < 30; j++)
                Kit::BevelBox(paving, {(float(i) + 0.5f) * 1.2f, -0.05f, (float(j) + 0.5f) * 1.2f}, {0.6f, 0.05f, 0.6f},
                              0, Kit::Shade(Kit::Hex(Kit::Palette::Paving), (i + j) % 2 ? 1.0f : 0.92f));
        m_ground = Kit::BuildModel(paving, "paving");
        engine->CreateObject("Paving").Add<engine::MeshRenderer>(m_ground.mesh, m_ground.materials);
        auto& cam = engine->CreateObject("Camera");
        cam.SetTag("MainCamera");
        auto& c = cam.Add<engine::Camera>();
        c.FieldOfView = 40;
        c.NearClip = 0.3f;
        camera = cam;
    }
    // The player manager is created once the hero is in the scene. `controller` stays the hero's
    // own after a switch, so tests of a changed body ask the manager for its controller instead.
    Game::Player& Hero() {
        engine->CreateObject("PlayerInteractionsManager").Add<Game::PlayerInteractionsManager>();
        auto& hero = engine::Instantiate(Content::Characters::HeroTemplate(), Vec3{0, 0.05f, 0});
        engine->CreateObject("PlayerManager").Add<Game::PlayerManager>();
        auto* p = hero.Get<Game::Player>();
        controller = hero.Get<Game::AnimationController>();
        return *p;
    }
    /// The camera trails the hero from behind his left shoulder, side on when asked.
    void Follow(const Game::Player& hero, bool side = false) {
        // The camera exists only when pictures are drawn. The offsets below follow the world's
        // axes and do not turn with the hero, so the view is from behind while he faces along +z.
        if (!camera) return;
        const Vec3 at = hero.Owner().Position() + Vec3{0, 1.1f, 0};
        const Vec3 eye = side ? at + Vec3{-5.5f, 0.6f, 0} : at + Vec3{-1.6f, 1.2f, -5.0f};
        camera->SetPosition(eye);
        camera->LookAt(at);
    }
    void Seconds(float s, Game::Player& hero, bool side = false) {
        // Rounds to whole frames: 0.1 s gives 3, 0.25 s gives 8 and 0 s gives none.
        for (int i = 0, n = int(s * 30 + 0.5f); i < n; ++i) {
            engine->Frame(1.0 / 30);
            Follow(hero, side);
        }
    }
    void Picture(const std::string& name) {
        if (!Pictures()) return;
        // One more frame runs before the picture is written, so each picture lengthens the run by
        // a thirtieth of a second.
        engine->Frame(1.0 / 30);
        platform->WritePng((std::filesystem::path(std::getenv("SKYWARDEN_PICTURES")) / (name + ".png")).string());
    }
    // `size` is the full extent about `centre`: a block centred at height 8 and 16 high stands on
    // the ground. The collider is added in both modes, the mesh only for pictures, and BevelBox
    // takes half sizes.
    engine::SceneObject& Block(const char* name, const Vec3& centre, const Vec3& size, int layer) {
        auto& o = engine->CreateObject(name, centre);
        o.SetLayer(layer);
        o.Add<engine::BoxCollider>(size);
        if (Pictures()) {
            Kit::Mesh m;
            Kit::BevelBox(m, Vec3{0}, size * 0.5f, 0.04f, Kit::Hex(Kit::Palette::StuccoSand));
            m_blocks.push_back(Kit::BuildModel(m, name));
            o.Add<engine::MeshRenderer>(m_blocks.back().mesh, m_blocks.back().materials);
        }
        return o;
    }
    // Pressing or releasing only sets the button's state. Frames have to run between the two for
    // the game to see the press.
    void Press(const char* b) { engine::input::VirtualInput::SetButtonDown(b); }
    void Release(const char* b) { engine::input::VirtualInput::SetButtonUp(b); }

    std::filesystem::path m_dir;
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::input::VirtualAxis> vertical, horizontal;
    engine::Ref<engine::SceneObject> camera;
    // Null until Hero has been called.
    Game::AnimationController* controller = nullptr;
    Kit::Model m_ground;
    std::vector<Kit::Model> m_blocks;
};

}  // namespace hero_stage
