// The city drawn by the game's renderer, off screen: each district from the street and the skyline from above.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "content/city/city_builder.h"
#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"

namespace Content::City {
namespace {

// Added to StreetY, SidewalkY or ElevatedY in the view table, so a viewpoint follows its surface
// if that height changes.
constexpr float StreetEye = 2.5f;   ///< m above the pavement
constexpr float StreetFov = 56.0f;  ///< degrees

// Owns an off-screen platform, an engine and one camera over a city built once. Look renders a
// view and stores its pixels. Filled reads that store, which is empty until the first Look, so
// Look has to come first.
class Stage {
public:
    Stage() {
        // The process id keeps two test runs on one machine out of each other's data. The
        // destructor removes the directory.
        m_dir = std::filesystem::temp_directory_path() / ("skywarden-city-" + std::to_string(::getpid()));
        engine::PlatformSettings settings;
        settings.mode = engine::DrawMode::Offscreen;
        settings.size = m_size;
        settings.dataDir = m_dir.string();
        auto opened = engine::Platform::Open(settings);
        // A failed open leaves the platform null and carries its reason in the error text, so the
        // constructor stops here before anything is built on it.
        if (!opened.platform) throw std::runtime_error(opened.error);
        m_platform = std::move(opened.platform);
        m_engine = std::make_unique<engine::Engine>();
        m_engine->AddModule<engine::RenderModule>(*m_platform);
        // The scene's own setup adds nothing; the city and the camera are put in by hand below.
        m_engine->RegisterScene("Stage", [](engine::Scene&) {});
        m_engine->LoadScene("Stage");
        m_engine->Frame(1.0 / 30.0);
        engine::RenderSettings::SetQualityLevel(7);
        BuildCityLooks(m_engine->CreateObject("Root"));
        auto& eye = m_engine->CreateObject("Camera");
        eye.SetTag("MainCamera");
        // Borrowed from the engine's object, so the pointer is good only while m_engine lives.
        m_camera = &eye.Add<engine::Camera>();
        m_camera->NearClip = 0.3f;
        m_camera->FarClip = 1200;
    }
    ~Stage() {
        // The render module was built on the platform, so the engine has to go before it.
        m_engine.reset();
        m_platform.reset();
        // With an error code, a failed removal is reported instead of thrown. An exception leaving
        // a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    void Look(Vec3 from, Vec3 to, float fov) {
        m_camera->FieldOfView = fov;
        auto& o = m_camera->Owner();
        o.SetPosition(from);
        // LookAt is given only the target, so the position is set first and the direction is taken
        // from the new viewpoint.
        o.LookAt(to);
        m_engine->Frame(1.0 / 30.0);
        m_picture = m_platform->ReadPicture(m_size);
    }
    /// Share of pixels in the lower half that are not sky: the city fills the view.
    float Filled() const {
        // Every fourth pixel both ways is enough for a share: at 1280 by 720 that is 90 rows of
        // 320, or 28,800 samples.
        int filled = 0, total = 0;
        for (int y = m_size.y / 2; y < m_size.y; y += 4)
            for (int x = 0; x < m_size.x; x += 4) {
                // Four bytes a pixel, rows packed without gaps: pixel (4, 360) starts at byte (360
                // * 1280 + 4) * 4 = 1,843,216.
                size_t i = (size_t(y) * size_t(m_size.x) + size_t(x)) * 4;
                Vec3 c = Vec3(m_picture[i], m_picture[i + 1], m_picture[i + 2]) / 255.0f;
                // Distance from the sky's colour, with channels from 0 to 1. A pixel 0.05 off in
                // all three channels is 0.087 away and counts as filled.
                filled += glm::length(c - Vec3(0.835f, 0.902f, 0.941f)) > 0.08f;
                total++;
            }
        return float(filled) / float(total);
    }
    void Keep(const std::string& name) const {
        const char* dir = std::getenv("SKYWARDEN_PICTURES");
        // Nothing is written unless the variable names a directory. The platform writes the image,
        // not m_picture, so this belongs right after the Look it should show.
        if (dir && *dir) m_platform->WritePng((std::filesystem::path(dir) / (name + ".png")).string());
    }

private:
    engine::Vec2i m_size{1280, 720};
    std::filesystem::path m_dir;
    std::unique_ptr<engine::Platform> m_platform;
    // Declared after m_platform: members are destroyed in reverse order, so the engine still goes
    // first if the constructor throws half-way.
    std::unique_ptr<engine::Engine> m_engine;
    engine::Camera* m_camera = nullptr;
    std::vector<uint8_t> m_picture;
};

TEST(CityPicture, EachDistrictFromTheStreetAndTheSkyline) {
    Stage stage;
    struct View {
        const char* name;
        Vec3 from, to;
        float fov;
    };
    // Street views stand in a lane, 2.5 m up, looking along the street as a driver would.
    const View views[] = {
        {"city_towers", {-15, StreetY + StreetEye, -40}, {-15, 14, 60}, StreetFov},
        {"city_midtown", {-230, StreetY + StreetEye, 58.5f}, {-130, 9, 58.5f}, StreetFov},
        {"city_oldtown", {-430 + 1.5f, StreetY + StreetEye, -100}, {-428.5f, 7, 0}, StreetFov},
        {"city_blacktown", {-231.5f, StreetY + StreetEye, -250}, {-231.5f, 8, -150}, StreetFov},
        {"city_homes", {331.5f, StreetY + StreetEye, 30}, {331.5f, 6, 130}, StreetFov},
        {"city_docks", {150, StreetY + StreetEye, -466.5f}, {300, 6, -466.5f}, StreetFov},
        {"city_park", {-60, StreetY + StreetEye, -136.5f}, {40, 4, -136.5f}, StreetFov},
        {"city_harbour", {40, StreetY + StreetEye, 195.5f}, {160, 6, 195.5f}, StreetFov},
        {"city_channel", {260, StreetY + StreetEye, -330}, {260, 3, -470}, StreetFov},
        {"city_beach", {-150, SidewalkY + StreetEye, -401}, {-60, 0, -470}, StreetFov},
        {"city_base", {320, SidewalkY + 6, -2}, {360, 2, -120}, StreetFov},
        {"city_base_gate", {364, SidewalkY + StreetEye, -42}, {369.5f, 2, -10}, StreetFov},
        {"city_base_motor_pool", {290, SidewalkY + 4, -95}, {322, 1, -125}, StreetFov},
        {"city_base_camp", {425, SidewalkY + 6, -55}, {452, 1, -32}, StreetFov},
        {"city_docks_quay", {58, StreetY + StreetEye, -475.5f}, {160, 2, -471}, StreetFov},
        {"city_square", {-400, SidewalkY + StreetEye, -24}, {-400, 16, -60}, StreetFov},
        {"city_proving_ground", {375, SidewalkY + 9, -80}, {405, SidewalkY, -110}, StreetFov},
        {"city_ship", {250, SidewalkY + StreetEye, -462}, {300, 6, -482}, StreetFov},
        {"city_skyway", {186.5f, ElevatedY + StreetEye, 10}, {186.5f, 12, -100}, StreetFov},
        {"city_start", {-296.5f, StreetY + StreetEye, -75}, {-296.5f, 7, 20}, StreetFov},
        {"city_hangout", {53.5f, StreetY + StreetEye, -160}, {85, 3, -167.5f}, StreetFov},
        {"city_landing", {256, SidewalkY + 9, -415}, {256, StreetY, -500}, StreetFov},
        {"city_skyline", {380, 75, -520}, {60, 10, -150}, 50},
        {"city_skyline_sea", {120, 70, -660}, {-20, 5, -330}, 50},
        {"city_harbour_piers", {100, 30, 275}, {100, -4, 205}, 60},
    };
    for (const View& v : views) {
        stage.Look(v.from, v.to, v.fov);
        // Kept before the check, so a view that fails has its picture to look at too.
        stage.Keep(v.name);
        // More than 17,280 of the 28,800 samples must differ from the sky. A failed view does not
        // stop the ones after it.
        EXPECT_GT(stage.Filled(), 0.6f) << v.name;
    }
}

}  // namespace
}  // namespace Content::City
