// The real hero on a paved square, driven through the named axes and buttons, drawn off screen.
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

namespace {

using engine::Vec3;
namespace Kit = Content::Kit;

class HeroStage : public ::testing::Test {
protected:
    void SetUp() override {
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
        EXPECT_EQ(engine->CaughtExceptions(), 0);
        engine.reset();
        platform.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    static bool Pictures() {
        const char* dir = std::getenv("SKYWARDEN_PICTURES");
        return dir && *dir;
    }
    void BuildSquare() {
        auto& ground = engine->CreateObject("Ground", {0, -0.5f, 0});
        ground.SetLayer(Game::GameLayers::Terrain);
        ground.Add<engine::BoxCollider>(Vec3{200, 1, 200});
        if (!Pictures()) return;
        engine::RenderSettings::Fog().enabled = false;
        auto& sun = engine->CreateObject("Sun");
        sun.SetEulerAngles({35, 48, 0});
        sun.Add<engine::Light>(engine::LightType::Directional);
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
        if (!camera) return;
        const Vec3 at = hero.Owner().Position() + Vec3{0, 1.1f, 0};
        const Vec3 eye = side ? at + Vec3{-5.5f, 0.6f, 0} : at + Vec3{-1.6f, 1.2f, -5.0f};
        camera->SetPosition(eye);
        camera->LookAt(at);
    }
    void Seconds(float s, Game::Player& hero, bool side = false) {
        for (int i = 0, n = int(s * 30 + 0.5f); i < n; ++i) {
            engine->Frame(1.0 / 30);
            Follow(hero, side);
        }
    }
    void Picture(const std::string& name) {
        if (!Pictures()) return;
        engine->Frame(1.0 / 30);
        platform->WritePng((std::filesystem::path(std::getenv("SKYWARDEN_PICTURES")) / (name + ".png")).string());
    }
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
    void Press(const char* b) { engine::input::VirtualInput::SetButtonDown(b); }
    void Release(const char* b) { engine::input::VirtualInput::SetButtonUp(b); }

    std::filesystem::path m_dir;
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::input::VirtualAxis> vertical, horizontal;
    engine::Ref<engine::SceneObject> camera;
    Game::AnimationController* controller = nullptr;
    Kit::Model m_ground;
    std::vector<Kit::Model> m_blocks;
};

}  // namespace

TEST_F(HeroStage, TheHeroStandsRunsAtTheClipsPaceAndSprints) {
    Game::Player& hero = Hero();
    Seconds(1, hero);
    EXPECT_TRUE(controller->AnimOnGround());
    EXPECT_NEAR(hero.Owner().Position().y, 0, 0.15f);
    Picture("hero_stand");

    vertical->Update(1);
    Seconds(1.5f, hero, true);
    const float z0 = hero.Owner().Position().z;
    for (int i = 0; i < 6; ++i) {
        Seconds(0.1f, hero, true);
        Picture("hero_run_" + std::to_string(i));
    }
    Seconds(0.4f, hero, true);
    const float runSpeed = (hero.Owner().Position().z - z0) / 1.0f;
    EXPECT_GT(runSpeed, 3.0f);
    EXPECT_LT(runSpeed, 6.0f);

    Press("Sprint");
    Seconds(1.5f, hero, true);
    const float z1 = hero.Owner().Position().z;
    Seconds(1, hero, true);
    Picture("hero_sprint");
    EXPECT_GT(hero.Owner().Position().z - z1, runSpeed);
    Release("Sprint");
    vertical->Update(0);
    Seconds(1, hero);
    EXPECT_TRUE(controller->AnimOnGround());
}

TEST_F(HeroStage, TheHeroJumpsAndLandsOnHisFeet) {
    Game::Player& hero = Hero();
    Seconds(1, hero);
    Press("Jump");
    Seconds(0.1f, hero, true);
    Release("Jump");
    Seconds(0.2f, hero, true);
    Picture("hero_jump");
    EXPECT_FALSE(controller->AnimOnGround());
    EXPECT_GT(hero.Owner().Position().y, 0.8f);
    Seconds(0.5f, hero, true);
    Picture("hero_fall");
    Seconds(1.5f, hero, true);
    Picture("hero_landed");
    EXPECT_TRUE(controller->AnimOnGround());
    EXPECT_NEAR(hero.Owner().Position().y, 0, 0.15f);
    EXPECT_FALSE(hero.Dead);
}

TEST_F(HeroStage, TheHeroClimbsAWallHeJumpsAt) {
    Game::Player& hero = Hero();
    controller->enableClimbWalls = true;
    Block("Wall", {0, 8, 3.2f}, {8, 16, 1}, Game::GameLayers::SimpleStaticObject);
    Seconds(0.5f, hero, true);
    vertical->Update(1);
    Press("Jump");
    Seconds(0.2f, hero, true);
    Release("Jump");
    Seconds(0.6f, hero, true);
    EXPECT_TRUE(controller->IsWallClimbing());
    const float y0 = hero.Owner().Position().y;
    for (int i = 0; i < 4; ++i) {
        Seconds(0.5f, hero, true);
        Picture("hero_climb_" + std::to_string(i));
    }
    EXPECT_GT(hero.Owner().Position().y - y0, 1.5f);  // the climb clip's motion carries him up
    vertical->Update(0);
}

TEST_F(HeroStage, TheRopeCarriesTheHeroToAWallAndHeHangsThere) {
    Game::Player& hero = Hero();
    controller->useRope = true;
    controller->enableClimbWalls = true;
    Block("Tower", {0, 10, 24}, {10, 20, 1}, Game::GameLayers::SimpleStaticObject);
    Seconds(0.5f, hero, true);
    Press("ShootRope");
    Seconds(0.1f, hero, true);
    Release("ShootRope");
    Picture("hero_rope_shot");
    Seconds(0.5f, hero, true);
    EXPECT_TRUE(controller->IsRopeFlying());
    for (int i = 0; i < 3; ++i) {
        Seconds(0.25f, hero, true);
        Picture("hero_rope_flight_" + std::to_string(i));
    }
    Seconds(2, hero, true);
    EXPECT_FALSE(controller->IsRopeFlying());
    EXPECT_GT(hero.Owner().Position().z, 20);
    EXPECT_TRUE(controller->IsWallClimbing());  // hanging where the rope struck
    Picture("hero_rope_arrived");
}

TEST_F(HeroStage, TheHeroFliesAndSprintsThroughTheAir) {
    Game::Player& hero = Hero();
    controller->useSuperFly = true;
    Seconds(0.5f, hero);
    Press("Fly");
    Seconds(0.1f, hero);
    Release("Fly");
    Seconds(0.5f, hero);
    EXPECT_TRUE(controller->IsSuperFlying());
    Picture("hero_hover");
    vertical->Update(1);
    Seconds(1, hero, true);
    Picture("hero_fly");
    Press("Sprint");
    const float z0 = hero.Owner().Position().z;
    Seconds(1, hero, true);
    Picture("hero_fly_sprint");
    EXPECT_GT(hero.Owner().Position().z - z0, 10);
    Release("Sprint");
    vertical->Update(0);
}

TEST_F(HeroStage, AFallFromHighTurnsIntoAGlide) {
    Game::Player& hero = Hero();
    hero.Owner().SetPosition({0, 60, 0});
    Seconds(2, hero, true);
    EXPECT_TRUE(controller->IsGliding());
    Picture("hero_glide");
}

TEST_F(HeroStage, TheHeroVaultsALowWall) {
    Game::Player& hero = Hero();
    Block("LowWall", {0, 0.4f, 1.6f}, {4, 0.8f, 0.5f}, Game::GameLayers::SimpleStaticObject);
    Seconds(0.5f, hero, true);
    Press("Jump");
    Seconds(0.1f, hero, true);
    Release("Jump");
    EXPECT_EQ(controller->CurAnimState(), Game::AnimState::Obstacle);
    for (int i = 0; i < 3; ++i) {
        Seconds(0.2f, hero, true);
        Picture("hero_vault_" + std::to_string(i));
    }
    Seconds(1.5f, hero, true);
    EXPECT_NE(controller->CurAnimState(), Game::AnimState::Obstacle);
    EXPECT_GT(hero.Owner().Position().z, 1.2f);
}

TEST_F(HeroStage, AHardLandingKnocksHimDownAndHeGetsUp) {
    Game::Player& hero = Hero();
    hero.Owner().SetPosition({0, 9, 0});
    Seconds(1.5f, hero);
    ASSERT_NE(hero.CurrentRagdoll(), nullptr);
    EXPECT_FALSE(hero.Owner().ActiveSelf());
    Picture("hero_knocked_down");
    bool up = false;
    for (int i = 0; i < 12 && !up; ++i) {
        Seconds(0.5f, hero);
        if (i % 3 == 2) Picture("hero_getting_up_" + std::to_string(i / 3));
        up = hero.Owner().ActiveSelf();
    }
    EXPECT_TRUE(up);
    EXPECT_FALSE(hero.Dead);
    Seconds(1, hero);
    EXPECT_TRUE(controller->AnimOnGround());
    EXPECT_NEAR(hero.Owner().Position().y, 0, 0.3f);
}

TEST_F(HeroStage, PlantedFeetDoNotSlideWhileHeRuns) {
    Game::Player& hero = Hero();
    Seconds(0.5f, hero);
    vertical->Update(1);
    Seconds(1.5f, hero);  // full pace
    auto* left = hero.Owner().FindDeep("toe.L");
    auto* right = hero.Owner().FindDeep("toe.R");
    ASSERT_TRUE(left && right);
    float worstSlide = 0;
    int plantedFrames = 0;
    engine::Vec3 lastL = left->Position(), lastR = right->Position();
    for (int i = 0; i < 60; ++i) {
        engine->Frame(1.0 / 30);
        for (auto [foot, last] : {std::pair{left, &lastL}, std::pair{right, &lastR}}) {
            const engine::Vec3 now = foot->Position();
            if (now.y < 0.03f && last->y < 0.03f) {  // the ball of a foot on the ground
                worstSlide = std::max(worstSlide, glm::length(engine::Flat(now - *last)) * 30);
                ++plantedFrames;
            }
            *last = now;
        }
    }
    EXPECT_GT(plantedFrames, 10);
    // At nearly 5 m/s of travel the planted ball of the foot stays put.
    EXPECT_LT(worstSlide, 0.3f);
}
