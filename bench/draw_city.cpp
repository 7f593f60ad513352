// Draw/Street, Draw/Skyline, Draw/Low and Draw/Ultra: the city as the game draws it, 1280x720 off screen, with the
// camera moving through it. Street walks the main avenue at eye height; Skyline circles the island 70 m up.
// Counters: frames a second and the triangles sent in the last frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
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

namespace {

using namespace engine;
namespace City = Content::City;

enum class Shot { Street, Skyline };

constexpr float WalkSpeed = 0.6f;    ///< m a frame along the avenue
constexpr float OrbitStep = 0.004f;  ///< radians a frame round the island

void Place(SceneObject& eye, Shot shot, int frame) {
    if (shot == Shot::Street) {
        // Down the avenue's northbound lanes from the park towards the towers, and back.
        float t = std::fmod(frame * WalkSpeed, 360.0f);
        float z = -130 + (t < 180 ? t : 360 - t);
        eye.SetPosition({-16, City::StreetY + 2.5f, z});
        eye.LookAt({-16, City::StreetY + 6, z + (t < 180 ? 100.0f : -100.0f)});
    } else {
        float a = 4.1f + frame * OrbitStep;
        Vec3 centre{-10, 0, -120};
        eye.SetPosition(centre + Vec3(std::cos(a) * 430, 70, std::sin(a) * 330));
        eye.LookAt(centre + Vec3(0, 10, 0));
    }
}

void DrawCity(benchmark::State& state, Shot shot, int quality) {
    const auto dir = std::filesystem::temp_directory_path() / ("skywarden-bench-city-" + std::to_string(::getpid()));
    PlatformSettings settings;
    settings.mode = DrawMode::Offscreen;
    settings.size = {1280, 720};
    settings.dataDir = dir.string();
    auto opened = Platform::Open(settings);
    if (!opened.platform) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    {
        Engine engine;
        auto& renderer = engine.AddModule<RenderModule>(*opened.platform);
        RenderSettings::SetQualityLevel(quality);
        City::BuildCityLooks(engine.CreateObject("Game"));
        auto& eye = engine.CreateObject("Camera");
        eye.SetTag("MainCamera");
        auto& view = eye.Add<Camera>();
        view.FieldOfView = 56;
        view.NearClip = 0.3f;
        view.FarClip = quality <= 6 ? 650.0f : 1200.0f;
        RenderSettings::Fog().enabled = quality > 6;
        RenderSettings::Fog().start = 150;
        RenderSettings::Fog().end = 1100;
        int frame = 0;
        Place(eye, shot, frame);
        engine.Frame(1.0 / 30);  // uploads and the still world's shadows
        renderer.Finish();
        for (auto _ : state) {
            Place(eye, shot, ++frame);
            engine.Frame(1.0 / 30);
            renderer.Finish();
        }
        if (const char* pictures = std::getenv("SKYWARDEN_PICTURES"); pictures && *pictures)
            opened.platform->WritePng((std::filesystem::path(pictures) / ("draw_city_" + std::to_string(int(shot)) +
                                                                          "_" + std::to_string(quality) + ".png"))
                                          .string());
        state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["triangles"] = static_cast<double>(view.LastStats().triangles);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK_CAPTURE(DrawCity, Street, Shot::Street, 7)
    ->Name("Draw/Street")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK_CAPTURE(DrawCity, Skyline, Shot::Skyline, 7)
    ->Name("Draw/Skyline")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK_CAPTURE(DrawCity, Low, Shot::Street, 6)
    ->Name("Draw/Low")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK_CAPTURE(DrawCity, Ultra, Shot::Street, 9)
    ->Name("Draw/Ultra")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
