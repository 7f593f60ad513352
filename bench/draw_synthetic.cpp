// Draw/Synthetic: one 1280x720 frame of about 50,000 visible triangles with the sun's shadows, off screen.
// Forty-nine still bodies of a thousand triangles stand on a ground; ten smaller ones move, so the movers' map
// is redrawn each frame while the still world's map stays cached. Argument: the quality preset.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_module.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "offscreen.h"

namespace {

using namespace engine;

// A sphere of rings x segments quads, clockwise seen from outside.
MeshData Ball(int rings, int segments, const Vec4& color) {
    MeshData m;
    m.name = "ball";
    // Both loops include their end value, so the seam column is stored twice and a row holds
    // segments + 1 vertices. For 20 by 25 that makes 21 * 26 = 546 vertices.
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            const float theta = kPi * r / rings, phi = 2 * kPi * s / segments;
            // The radius is 1 and the centre is the origin, so the position serves as the normal
            // too. Size comes from each object's scale.
            const Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            m.positions.push_back(n);
            m.normals.push_back(n);
            m.colors.push_back(color);
        }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // a lies on ring r and b straight below it on the next ring. With 25 segments a row is
            // 26 long, so r = 1, s = 2 gives a = 28 and b = 54. Two triangles a quad make 2 * 20 *
            // 25 = 1,000.
            const uint32_t a = r * (segments + 1) + s, b = a + segments + 1;
            m.indices.insert(m.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    return m;
}

MeshData Ground(float half) {
    MeshData m;
    m.name = "ground";
    m.positions = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
    m.normals.assign(4, Vec3{0, 1, 0});
    m.colors.assign(4, Vec4{0.45f, 0.42f, 0.36f, 1});
    // Same winding as Ball: the cross product of a triangle's first two edges points along its
    // normal, here up.
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}

// Adds a small sine step to x each frame, so the body drifts about 4 units towards +x and comes
// back, once in some 126 frames (2 pi / 0.05). The step counts frames, not seconds, so the motion
// doesn't depend on the frame time.
struct Mover : Component {
    float phase = 0;
    void FrameStep() override {
        phase += 0.05f;
        Owner().SetLocalPosition(Owner().LocalPosition() + Vec3{std::sin(phase) * 0.1f, 0, 0});
    }
};

void DrawSynthetic(benchmark::State& state) {
    // Declared before the engine and so destroyed after it: the render module is built on this
    // window's platform.
    auto window = bench::Offscreen::Open(state, "draw");
    if (!window) return;
    Engine engine;
    auto& renderer = engine.AddModule<RenderModule>(window->Platform());
    RenderSettings::SetQualityLevel(static_cast<int>(state.range(0)));

    auto& camera = engine.CreateObject("Camera", {0, 9, -22});
    camera.LookAt({0, 0, 8});
    camera.SetTag("MainCamera");
    auto& view = camera.Add<Camera>();
    view.FieldOfView = 56;
    auto& sun = engine.CreateObject("Sun");
    sun.SetEulerAngles({33, 40, 0});
    sun.Add<Light>(LightType::Directional);

    auto stone = Material::Create("stone", ShadingModel::Lit);
    engine.CreateObject("Ground").Add<MeshRenderer>(Mesh::Create(Ground(200)), stone).IsStatic = true;
    auto still = Mesh::Create(Ball(20, 25, Vec4{0.85f, 0.6f, 0.45f, 1}));  // 1,000 triangles
    for (int x = 0; x < 7; ++x)
        for (int z = 0; z < 7; ++z) {
            // Seven columns from x = -18 to 18 and seven rows from z = 0 to 36. Scale 2 makes the
            // radius 2, so a centre at y = 2 just touches the ground.
            auto& body = engine.CreateObject("Still", {(x - 3) * 6.0f, 2.0f, z * 6.0f});
            body.SetLocalScale(Vec3{2});
            body.Add<MeshRenderer>(still, stone).IsStatic = true;
        }
    auto moving = Mesh::Create(Ball(10, 10, Vec4{0.2f, 0.6f, 0.7f, 1}));  // 200 triangles
    for (int i = 0; i < 10; ++i) {
        // At z = 3 with radius 0.6 the movers slide between the still rows at z = 0 and z = 6,
        // which reach only to 2 and from 4. IsStatic is not set on them, unlike the bodies above.
        auto& body = engine.CreateObject("Mover", {(i - 5) * 3.0f + 1.5f, 0.6f, 3.0f});
        body.SetLocalScale(Vec3{0.6f});
        body.Add<MeshRenderer>(moving, stone);
        body.Add<Mover>();
    }

    engine.Frame(1.0 / 30);  // uploads and the still world's shadows
    renderer.Finish();
    for (auto _ : state) {
        engine.Frame(1.0 / 30);
        renderer.Finish();
    }
    window->WritePicture("draw_synthetic_" + std::to_string(state.range(0)) + ".png");
    state.counters["triangles"] = static_cast<double>(view.LastStats().triangles);
    state.counters["draw_calls"] = view.LastStats().drawCalls;
}

}  // namespace

BENCHMARK(DrawSynthetic)->Name("Draw/Synthetic")->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond)->MinTime(2.0);
