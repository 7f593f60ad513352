// The cast drawn by the game's renderer, off screen, beside the look it must stand up to.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "content/characters/cast.h"
#include "content/kit/body/cape.h"
#include "content/kit/body/dress.h"
#include "content/kit/body/gait.h"
#include "content/kit/body/key_poses.h"
#include "content/kit/body/stances.h"
#include "content/kit/shapes.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_module.h"
#include "engine/render/render_settings.h"

namespace {

using namespace Content::Kit;
using Content::Characters::CastMember;
using engine::Vec3;

class Stage {
public:
    explicit Stage(engine::Vec2i size = {1280, 720}) {
        m_dir = std::filesystem::temp_directory_path() / ("skywarden-kit-" + std::to_string(::getpid()));
        engine::PlatformSettings settings;
        settings.mode = engine::DrawMode::Offscreen;
        settings.size = size;
        settings.dataDir = m_dir.string();
        auto opened = engine::Platform::Open(settings);
        if (!opened.platform) throw std::runtime_error(opened.error);
        m_platform = std::move(opened.platform);
        m_engine = std::make_unique<engine::Engine>();
        m_engine->AddModule<engine::RenderModule>(*m_platform);
        m_engine->RegisterScene("Stage", [](engine::Scene&) {});
        m_engine->LoadScene("Stage");
        m_engine->Frame(1.0 / 30.0);
        engine::RenderSettings::Fog().enabled = false;
        auto& sun = m_engine->CreateObject("Sun");
        sun.SetEulerAngles({35, 48, 0});  // from the front left, behind the camera's shoulder
        sun.Add<engine::Light>(engine::LightType::Directional);
        Mesh ground;
        for (int i = -14; i < 14; i++)
            for (int j = -6; j < 16; j++)
                BevelBox(ground, {(float(i) + 0.5f) * 0.8f, -0.05f, (float(j) + 0.5f) * 0.8f}, {0.4f, 0.05f, 0.4f}, 0,
                         Shade(Hex(Palette::Paving), (i + j) % 2 ? 1.0f : 0.93f));
        m_ground = BuildModel(ground, "paving");
        m_engine->CreateObject("Ground").Add<engine::MeshRenderer>(m_ground.mesh, m_ground.materials);
    }
    ~Stage() {
        m_engine.reset();
        m_platform.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    engine::Camera& Camera(const Vec3& eye, const Vec3& target, float fov) {
        auto& o = m_engine->CreateObject("Camera", eye);
        o.LookAt(target);
        o.SetTag("MainCamera");
        auto& c = o.Add<engine::Camera>();
        c.FieldOfView = fov;
        c.NearClip = 1;
        return c;
    }
    /// A figure standing in a pose at a place, facing yaw degrees; the hero gets his cape.
    void Place(const Figure& f, const Model& model, const Pose& pose, const Vec3& at, float yaw) {
        auto& root = m_engine->CreateObject("Person", at);
        root.SetEulerAngles({0, yaw, 0});
        DressedFigure dressed = Dress(root, f, model);
        ApplyPose(dressed.skeleton, ToBonePose(Solve(f.body, pose), f.body.Height));
        if (f.caped) {
            Mesh cape;
            Cape(cape, f, Solve(f.body, pose), pose);
            m_capes.push_back(BuildModel(cape, "cape"));
            root.AddChild("Cape").Add<engine::MeshRenderer>(m_capes.back().mesh, m_capes.back().materials);
        }
    }
    void Frame() {
        m_engine->Frame(1.0 / 30.0);
        m_picture = m_platform->ReadPicture(m_size);
    }
    Vec3 Pixel(int x, int y) const {
        size_t i =
            (size_t(std::clamp(y, 0, m_size.y - 1)) * size_t(m_size.x) + size_t(std::clamp(x, 0, m_size.x - 1))) * 4;
        return Vec3{m_picture[i], m_picture[i + 1], m_picture[i + 2]} / 255.0f;
    }
    engine::Vec2i PixelOf(const engine::Camera& camera, const Vec3& world) const {
        Vec3 s = camera.WorldToScreenPoint(world);
        return {int(s.x), m_size.y - 1 - int(s.y)};
    }
    void Keep(const std::string& name) const {
        const char* dir = std::getenv("SKYWARDEN_PICTURES");
        if (dir && *dir) m_platform->WritePng((std::filesystem::path(dir) / (name + ".png")).string());
    }

private:
    std::filesystem::path m_dir;
    std::unique_ptr<engine::Platform> m_platform;
    std::unique_ptr<engine::Engine> m_engine;
    Model m_ground;
    std::vector<Model> m_capes;
    std::vector<uint8_t> m_picture;
    engine::Vec2i m_size{0};
};

TEST(KitPicture, TheCastStandsInTheLightWithTheHeroInHisColours) {
    Stage stage;
    engine::Camera& camera = stage.Camera({0, 0.95f, -10}, {0, 1.2f, 0}, 21.2f);
    struct Entry {
        CastMember who;
        Pose pose;
        float x, z, yaw;
    };
    Pose proud = Stand(Side::Right, 0.17f, -10), casual = Stand(Side::Left, 0.1f, 12),
         poised = Stand(Side::Right, 0.05f, -8);
    proud.chest.x = -6, proud.wind = {0.5f, -1, -0.3f};
    proud.Arm(Side::Left).wrist = {-0.13f, -0.48f, 0.05f}, proud.Arm(Side::Right).wrist = {0.13f, -0.48f, 0.05f};
    poised.Arm(Side::Left) = OnHip(Side::Left);
    Pose duty = Stand(Side::Left, 0.15f);
    duty.Arm(Side::Right) = OnHip(Side::Right);
    const Entry cast[] = {{CastMember::Man, casual, -2.92f, 0, 166},
                          {CastMember::Woman, poised, -2.2f, -0.1f, 170},
                          {CastMember::Police, duty, -1.38f, 0.05f, 172},
                          {CastMember::Hero, proud, -0.42f, -1.1f, 192},
                          {CastMember::Gang, Stand(Side::Left, 0.19f, 10), 0.4f, 0.05f, 188},
                          {CastMember::Soldier, Stand(Side::Right, 0.16f, -12), 1.18f, 0, 194},
                          {CastMember::Zombie, Stand(Side::Right, 0.12f), 1.9f, -0.05f, 196},
                          {CastMember::Robot, Stand(Side::Right, 0.19f, 8), 2.9f, 0.7f, 204}};
    std::vector<Model> models;
    models.reserve(std::size(cast));
    for (const Entry& e : cast) {
        const Figure& f = Content::Characters::Figure(e.who);
        models.push_back(FigureModel(f, "person"));
        stage.Place(f, models.back(), e.pose, {e.x, 0, e.z}, e.yaw);
    }
    stage.Frame();
    stage.Keep("cast");
    // Around the hero: teal suit, amber trim and cape, graphite legs, each a fair share of his outline.
    engine::Vec2i top = stage.PixelOf(camera, {-0.42f, 2.0f, -1.1f}),
                  bottom = stage.PixelOf(camera, {-0.42f, 0, -1.1f});
    int half = (bottom.y - top.y) / 4, teal = 0, amber = 0, dark = 0, all = 0;
    for (int y = top.y; y < bottom.y; y++)
        for (int x = top.x - half; x < top.x + half; x++, all++) {
            Vec3 p = stage.Pixel(x, y);
            teal += p.y > 1.4f * p.x && p.z > 1.3f * p.x && p.y > 0.3f;
            amber += p.x > 0.6f && p.y > 0.35f && p.z < 0.5f * p.x;
            dark += glm::length(p) < 0.6f && std::abs(p.x - p.z) < 0.12f;
        }
    EXPECT_GT(teal, all / 20);
    EXPECT_GT(amber, all / 100);
    EXPECT_GT(dark, all / 15);
}

TEST(KitPicture, TheRunStrip) {
    Stage stage;
    engine::Camera& camera = stage.Camera({0, 1.8f, -30}, {0, 0.96f, 0}, 15.0f);
    const Figure& hero = Content::Characters::Figure(CastMember::Hero);
    Model model = FigureModel(hero, "hero");
    for (int i = 0; i < 8; i++)
        stage.Place(hero, model, GaitPose(Gaits::Run, float(i) / 8), {(float(i) - 3.5f) * 1.64f, 0, 0}, 90);
    stage.Frame();
    stage.Keep("run");
    // Every runner is drawn: teal boots or suit in a column around his hips.
    for (int i = 0; i < 8; i++) {
        float x = (float(i) - 3.5f) * 1.64f;
        engine::Vec2i hips = stage.PixelOf(camera, {x, 1.0f, 0}), feet = stage.PixelOf(camera, {x, 0, 0});
        int teal = 0;
        for (int y = hips.y - (feet.y - hips.y); y < feet.y; y++)
            for (int dx = -40; dx <= 40; dx++) {
                Vec3 p = stage.Pixel(hips.x + dx, y);
                teal += p.y > 1.4f * p.x && p.z > 1.3f * p.x && p.y > 0.3f;
            }
        EXPECT_GT(teal, 200) << "runner " << i;
    }
}

TEST(KitPicture, TheKeyPoses) {
    Stage stage;
    engine::Camera& camera = stage.Camera({0, 4.5f, -30}, {0, 0.88f, 0}, 13.5f);
    const Figure& hero = Content::Characters::Figure(CastMember::Hero);
    Model model = FigureModel(hero, "hero");
    struct Entry {
        Pose pose;
        float x, yaw;
    };
    const Entry poses[] = {{KeyPoses::Punch(), -4.85f, 105}, {KeyPoses::Kick(), -3.0f, 105},
                           {KeyPoses::Aim(), -1.2f, 112},    {KeyPoses::Fly(), 0.75f, 116},
                           {KeyPoses::Swing(), 2.7f, 112},   {KeyPoses::Land(), 4.85f, 152}};
    for (const Entry& e : poses) stage.Place(hero, model, e.pose, {e.x, 0, 0}, e.yaw);
    stage.Frame();
    stage.Keep("key_poses");
    // The flyer is off the ground; the lander's hips are low.
    engine::Vec2i under = stage.PixelOf(camera, {0.75f, 0.3f, 0}), over = stage.PixelOf(camera, {0.75f, 1.2f, 0});
    Vec3 below = stage.Pixel(under.x, under.y), body = stage.Pixel(over.x, over.y);
    EXPECT_GT(glm::length(below - body), 0.15f);
}

}  // namespace
