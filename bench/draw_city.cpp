// Draw/Street, Draw/Skyline, Draw/Low, Draw/Ultra and Draw/Crowd: the city as the game draws it, 1280x720 off
// screen, with the camera moving through it. Street walks the main avenue at eye height; Skyline circles the island
// 70 m up; Crowd is Street with passers-by walking both of the avenue's sidewalks, skinned and animated.
// Counters: frames a second, the triangles sent and the renderers drawn in the last frame, and the most triangles
// of any frame along the whole walk or orbit (`peak_triangles`): a timed run covers only part of it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/characters/cast.h"
#include "content/city/city_builder.h"
#include "content/city/city_plan.h"
#include "content/kit/body/clips.h"
#include "content/kit/body/dress.h"
#include "content/people/people_animation.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "game/npc/simple_humanoid_controller.h"
#include "offscreen.h"

namespace {

using namespace engine;
namespace City = Content::City;

enum class Shot { Street, Skyline };

constexpr float WalkSpeed = 0.6f;    ///< m a frame along the avenue
constexpr float OrbitStep = 0.004f;  ///< radians a frame round the island
constexpr float WalkLength = 360;    ///< m down the avenue and back
constexpr int WalkFrames = int(WalkLength / WalkSpeed);
constexpr int OrbitFrames = int(6.2831853f / OrbitStep + 0.5f);  ///< one turn round the island
constexpr int PeakSamples = 160;  ///< frames drawn evenly along the whole way for the peak

constexpr int CrowdSize = 80;                ///< passers-by, half on each sidewalk
constexpr int CrowdLooks = 8;                ///< different bodies among them
constexpr float AvenueX = -20;               ///< the main avenue's middle line
constexpr float SidewalkOffset = 10;         ///< m from the middle line to a sidewalk's middle
constexpr float CrowdMinZ = -140;            ///< the stretch of avenue they walk, south end
constexpr float CrowdMaxZ = 60;              ///< and north end
constexpr uint32_t CrowdFirstSeed = 301;     ///< the first body's seed
constexpr float CrowdSidewalkJitter = 1.6f;  ///< m either side of the sidewalk's middle

/// Walkers turn round at the ends of their stretch; their clips' root motion carries them.
class Walker : public Component {
protected:
    void FrameStep() override {
        float z = Owner().Position().z;
        Vec3 ahead = Owner().Forward();
        if ((z > CrowdMaxZ && ahead.z > 0) || (z < CrowdMinZ && ahead.z < 0))
            Owner().SetRotation(Owner().Rotation() * glm::angleAxis(glm::pi<float>(), Vec3{0, 1, 0}));
    }
};

void PlaceCrowd(Engine& engine) {
    static const std::vector<Content::Kit::Figure> figures = [] {
        std::vector<Content::Kit::Figure> out;
        for (int i = 0; i < CrowdLooks; ++i) out.push_back(Content::Characters::Citizen(CrowdFirstSeed + i * 11));
        return out;
    }();
    static const std::vector<Content::Kit::Model> models = [] {
        std::vector<Content::Kit::Model> out;
        for (int i = 0; i < CrowdLooks; ++i)
            out.push_back(Content::Kit::FigureModel(figures[size_t(i)], "Walker" + std::to_string(i)));
        return out;
    }();
    auto& crowd = engine.CreateObject("Crowd");
    for (int i = 0; i < CrowdSize; ++i) {
        const int look = i % CrowdLooks;
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const float along = float(i / 2) / float(CrowdSize / 2);
        const float jitter = std::sin(float(i) * 2.3f) * CrowdSidewalkJitter;
        auto& body = crowd.AddChild(
            "Walker" + std::to_string(i),
            {AvenueX + side * SidewalkOffset + jitter, City::SidewalkY, CrowdMinZ + along * (CrowdMaxZ - CrowdMinZ)});
        // Alternate directions on each sidewalk, as on a real one.
        if ((i / 2) % 2 == 1) body.SetRotation(glm::angleAxis(glm::pi<float>(), Vec3{0, 1, 0}));
        Content::Kit::Dress(body, figures[size_t(look)], models[size_t(look)]);
        auto& animator = body.Add<Animator>();
        animator.SetAvatar(Content::Kit::RigSkeleton(figures[size_t(look)]));
        Content::People::UseFigureClips(animator, figures[size_t(look)]);
        animator.SetGraph(Content::People::QuietGraph());
        animator.SetBool(Game::SimpleHumanoidController::kWalkParameter, true);
        body.Add<Walker>();
    }
}

void Place(SceneObject& eye, Shot shot, int frame) {
    if (shot == Shot::Street) {
        // Down the avenue's northbound lanes from the park towards the towers, and back.
        float t = std::fmod(frame * WalkSpeed, WalkLength);
        const bool out = t < WalkLength / 2;
        float z = -130 + (out ? t : WalkLength - t);
        eye.SetPosition({-16, City::StreetY + 2.5f, z});
        eye.LookAt({-16, City::StreetY + 6, z + (out ? 100.0f : -100.0f)});
    } else {
        float a = 4.1f + frame * OrbitStep;
        Vec3 centre{-10, 0, -120};
        eye.SetPosition(centre + Vec3(std::cos(a) * 430, 70, std::sin(a) * 330));
        eye.LookAt(centre + Vec3(0, 10, 0));
    }
}

struct Peak {
    int64_t triangles = 0;
    int frame = 0;
};

/// The frame that sends the most triangles of `PeakSamples` spread over the whole way, untimed.
Peak PeakTriangles(Engine& engine, RenderModule& renderer, SceneObject& eye, const Camera& view, Shot shot) {
    const int period = shot == Shot::Street ? WalkFrames : OrbitFrames;
    Peak peak;
    for (int i = 0; i < PeakSamples; ++i) {
        const int frame = i * period / PeakSamples;
        Place(eye, shot, frame);
        engine.Frame(1.0 / 30);
        renderer.Finish();
        if (view.LastStats().triangles > peak.triangles) peak = {view.LastStats().triangles, frame};
    }
    return peak;
}

void DrawCity(benchmark::State& state, Shot shot, int quality, bool crowd = false) {
    auto window = bench::Offscreen::Open(state, "city");
    if (!window) return;
    Engine engine;
    auto& renderer = engine.AddModule<RenderModule>(window->Platform());
    RenderSettings::SetQualityLevel(quality);
    City::BuildCityLooks(engine.CreateObject("Game"));
    if (crowd) PlaceCrowd(engine);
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
    int64_t peak = 0;
    for (auto _ : state) {
        Place(eye, shot, ++frame);
        engine.Frame(1.0 / 30);
        renderer.Finish();
        peak = std::max(peak, view.LastStats().triangles);
    }
    const auto last = view.LastStats();
    const std::string picture =
        "draw_city_" + std::to_string(int(shot)) + "_" + std::to_string(quality) + (crowd ? "_crowd" : "");
    window->WritePicture(picture + ".png");
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triangles"] = static_cast<double>(last.triangles);
    state.counters["renderers"] = static_cast<double>(last.renderers);
    const Peak whole = PeakTriangles(engine, renderer, eye, view, shot);
    Place(eye, shot, whole.frame);
    engine.Frame(1.0 / 30);
    renderer.Finish();
    window->WritePicture(picture + "_peak.png");
    state.counters["peak_triangles"] = static_cast<double>(std::max(peak, whole.triangles));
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
BENCHMARK_CAPTURE(DrawCity, Crowd, Shot::Street, 7, true)
    ->Name("Draw/Crowd")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
