// Baking a 1 km city of blocks, streets and rooftops, loading it, and one long path across it along the streets.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh.h"

namespace {

using engine::MeshData;
using engine::Vec3;

/// A closed box from `lo` to `hi`, its faces wound to face outward.
void AddBox(MeshData& m, const Vec3& lo, const Vec3& hi) {
    // Corners 0 to 3 go round the bottom and 4 to 7 round the top, each i + 4 right above i.
    const Vec3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                       {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    const uint32_t faces[6][4] = {{4, 7, 6, 5}, {0, 1, 2, 3}, {0, 4, 5, 1}, {2, 6, 7, 3}, {1, 5, 6, 2}, {3, 7, 4, 0}};
    for (const auto& f : faces) {
        // Taken before the face's corners are added, so its indices start at them. Faces share no
        // vertices: a box adds 24 vertices and 12 triangles.
        auto base = static_cast<uint32_t>(m.positions.size());
        for (uint32_t k : f) m.positions.push_back(c[k]);
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

/// 1 km square: a ground plane, 40 by 40 blocks of 18 m with 7 m streets, each block a few buildings with flat roofs
/// and a raised sidewalk.
MeshData City() {
    MeshData m;
    // The ground's top is at y = 0, where the blocks and the path's end points stand.
    AddBox(m, {-500, -1, -500}, {500, 0, 500});
    const float pitch = 25, block = 18;
    for (int bx = 0; bx < 40; ++bx)
        for (int bz = 0; bz < 40; ++bz) {
            // 3.5 is half a street, so blocks sit in the middle of their 25 m cell. The first
            // spans -496.5 to -478.5 and the next starts at -471.5, which leaves 7 m between them.
            float x = -500 + bx * pitch + 3.5f, z = -500 + bz * pitch + 3.5f;
            AddBox(m, {x, 0, z}, {x + block, 0.15f, z + block});
            for (int i = 0; i < 4; ++i) {
                // i % 2 picks the column and i / 2 the row. Across the 18 m block that makes 1 +
                // 7.5 + 1 + 7.5 + 1, with a metre of sidewalk round each building.
                float ox = x + 1 + (i % 2) * 8.5f, oz = z + 1 + (i / 2) * 8.5f;
                // Roofs lie at y = 6 to 35 in a fixed pattern, so every run bakes the same city:
                // bx = 1, bz = 2, i = 3 gives 48 % 30 = 18, a roof at 24.
                float h = 6 + static_cast<float>((bx * 7 + bz * 13 + i * 5) % 30);
                AddBox(m, {ox, 0.15f, oz}, {ox + 7.5f, h, oz + 7.5f});
            }
        }
    return m;
}

void BakeCity(benchmark::State& state) {
    engine::Engine e;
    MeshData city = City();
    engine::NavBakeSettings settings;
    engine::NavBakeReport report;
    for (auto _ : state) {
        auto data = engine::NavMeshData::Bake({engine::NavBakeSource(city)}, settings, nullptr, &report);
        benchmark::DoNotOptimize(data);
    }
    state.counters["triangles"] = report.triangles;
    state.counters["layers"] = report.layers;
    state.counters["MB"] = static_cast<double>(report.bytes) / (1 << 20);
}
BENCHMARK(BakeCity)->Unit(benchmark::kSecond)->Iterations(1);

void LoadCity(benchmark::State& state) {
    engine::Engine e;
    MeshData city = City();
    // Baked once outside the loop, so only AddData is timed.
    auto data = engine::NavMeshData::Bake({engine::NavBakeSource(city)}, {});
    for (auto _ : state) {
        auto handle = engine::NavMesh::AddData(data);
        state.PauseTiming();
        // Taken out again with the timer paused, so that copies don't pile up from one iteration
        // to the next.
        engine::NavMesh::RemoveData(handle);
        state.ResumeTiming();
    }
}
BENCHMARK(LoadCity)->Unit(benchmark::kMillisecond)->Iterations(3);

void PathAcrossCity(benchmark::State& state) {
    engine::Engine e;
    MeshData city = City();
    engine::NavMesh::AddData(engine::NavMeshData::Bake({engine::NavBakeSource(city)}, {}));
    engine::NavPath path;
    for (auto _ : state) {
        // Both ends lie on street crossings: -475 is the middle of the gap from -478.5 to -471.5,
        // and 475 its mirror image.
        engine::NavMesh::CalculatePath({-475, 0, -475}, {475, 0, 475}, engine::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path);
    }
    // Read from the last path found; the status shows what kind of result was timed.
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["status"] = static_cast<double>(path.status);
}
BENCHMARK(PathAcrossCity)->Unit(benchmark::kMillisecond);

}  // namespace
