// Animation/Crowd: a frame of many walkers, each blending three 20-bone gaits in a two-layer graph.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr int kBones = 20;

// Gives each bone of one chain the same rocking motion. Keys at 0, 0.25, 0.5, 0.75 and 1 alternate
// sign, so a swing of 20 runs -20, 20, -20, 20, -20 and ends on the pose it began with.
engine::ClipRef Gait(const std::string& name, float swing) {
    auto c = std::make_shared<engine::Clip>(name, 1.0f);
    std::string path = "metarig";
    for (int b = 0; b < kBones; ++b) {
        // The path keeps growing, "metarig/b0", then "metarig/b0/b1", so each bone is the child of
        // the one before. Crowd must build its bones with the same names and nesting.
        path += "/b" + std::to_string(b);
        for (int k = 0; k <= 4; ++k) c->Rotate(path, k * 0.25f, engine::Vec3{swing * ((k % 2) ? 1.0f : -1.0f), 0, 0});
    }
    // Wider swings travel further: 35 gives 1.75 along z over the clip, 2 only 0.1.
    c->RootMove(0, {0, 0, 0}).RootMove(1, {0, 0, swing * 0.05f});
    return c;
}

void Crowd(benchmark::State& state) {
    const int walkers = static_cast<int>(state.range(0));
    engine::Engine e;
    auto g = std::make_shared<engine::AnimatorGraph>("Walker");
    g->Float("Forward", 0.6f).Bool("Aim");
    auto base = g->Layer("Base");
    // Nothing here changes Forward from 0.6, which lies between the Walk and Run thresholds.
    base.State("Move", engine::Blend1D("Forward", {{0.0f, engine::ClipMotion(Gait("Idle", 2))},
                                                   {0.5f, engine::ClipMotion(Gait("Walk", 20))},
                                                   {1.0f, engine::ClipMotion(Gait("Run", 35))}}));
    g->Layer("Arms", 0.5f).Mask({"metarig/b0/b1/b2"}).State("Hold", engine::ClipMotion(Gait("Hold", 10)));
    e.RegisterScene("Bench", [&](engine::Scene& s) {
        for (int i = 0; i < walkers; ++i) {
            auto& body = s.CreateRoot("Walker", {float(i), 0, 0});
            engine::SceneObject* bone = &body.AddChild("metarig");
            for (int b = 0; b < kBones; ++b) bone = &bone->AddChild("b" + std::to_string(b));
            body.Add<engine::Animator>().SetGraph(g);
        }
    });
    e.LoadScene("Bench");
    // One frame before the loop keeps first-frame costs out of the timing.
    e.Frame(1.0 / 30);
    for (auto _ : state) e.Frame(1.0 / 30);
    state.counters["walkers"] = walkers;
}
BENCHMARK(Crowd)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
