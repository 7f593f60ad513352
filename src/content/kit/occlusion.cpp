#include "content/kit/occlusion.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <thread>
#include <unordered_map>

namespace Content::Kit {

using engine::Vec3;

namespace {

constexpr float kGoldenAngle = 2.39996f;   ///< radians: spreads the rays evenly
constexpr float kStartOffset = 0.04f;      ///< share of reach the ray starts above the surface
constexpr size_t kMaxBakeThreads = 8;      ///< the bake runs while the game loads; leave the rest of the machine
constexpr size_t kCornersPerThread = 256;  ///< below this a thread costs more than it saves

struct Triangle {
    Vec3 a, e1, e2;
    Vec3 centre;   ///< of the bounding sphere
    float radius;  ///< of the bounding sphere
};

Triangle MakeTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    Vec3 centre = (a + b + c) / 3.0f;
    float radius = std::sqrt(std::max(
        {glm::dot(a - centre, a - centre), glm::dot(b - centre, b - centre), glm::dot(c - centre, c - centre)}));
    return {a, b - a, c - a, centre, radius};
}

// Triangles bucketed in cells of the reach, so a vertex tests only what lies within reach of it.
class TriangleGrid {
public:
    TriangleGrid(const Mesh& mesh, float cell) : m_cell(cell) {
        for (size_t i = 0; i + 2 < mesh.corners.size(); i += 3) {
            const Vec3 &a = mesh.corners[i].p, &b = mesh.corners[i + 1].p, &c = mesh.corners[i + 2].p;
            size_t index = m_triangles.size();
            m_triangles.push_back(MakeTriangle(a, b, c));
            glm::ivec3 lo = CellOf(glm::min(a, glm::min(b, c))), hi = CellOf(glm::max(a, glm::max(b, c)));
            for (int x = lo.x; x <= hi.x; x++)
                for (int y = lo.y; y <= hi.y; y++)
                    for (int z = lo.z; z <= hi.z; z++) m_cells[Key(x, y, z)].push_back(index);
        }
    }
    /// Triangles that a ray from p no longer than reach can touch.
    std::vector<const Triangle*> Near(const Vec3& p, float reach) const {
        std::vector<const Triangle*> out;
        std::vector<size_t> seen;
        glm::ivec3 home = CellOf(p);
        for (int x = -1; x <= 1; x++)
            for (int y = -1; y <= 1; y++)
                for (int z = -1; z <= 1; z++) {
                    auto it = m_cells.find(Key(home.x + x, home.y + y, home.z + z));
                    if (it == m_cells.end()) continue;
                    for (size_t i : it->second) seen.push_back(i);
                }
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        for (size_t i : seen) {
            const Triangle& t = m_triangles[i];
            float within = reach + t.radius;
            if (glm::dot(t.centre - p, t.centre - p) <= within * within) out.push_back(&t);
        }
        return out;
    }

private:
    glm::ivec3 CellOf(const Vec3& p) const { return glm::ivec3(glm::floor(p / m_cell)); }
    static int64_t Key(int x, int y, int z) {
        return (int64_t(x) & 0x1fffff) | (int64_t(y) & 0x1fffff) << 21 | (int64_t(z) & 0x1fffff) << 42;
    }
    float m_cell;
    std::vector<Triangle> m_triangles;
    std::unordered_map<int64_t, std::vector<size_t>> m_cells;
};

/// A triangle near one corner, with what the quick rejection of a ray needs.
struct Candidate {
    const Triangle* triangle;
    Vec3 toCentre;  ///< from the ray origin
    float centreDistance2;
    float radius;
};

// Bounding spheres are rounded outward a little, so that the quick test never refuses a triangle a ray hits.
constexpr float kSphereMargin = 1e-4f;  ///< m

// Distance along d to the nearest front face, or limit.
float Cast(const Vec3& o, const Vec3& d, const std::vector<Candidate>& near, float limit) {
    float hit = limit;
    for (const Candidate& c : near) {
        // The ray misses the bounding sphere, or meets it only beyond the nearest hit so far.
        const float along = glm::dot(c.toCentre, d);
        if (along + c.radius < 0 || along - c.radius > hit) continue;
        if (c.centreDistance2 - along * along > c.radius * c.radius) continue;
        const Triangle* t = c.triangle;
        Vec3 h = glm::cross(d, t->e2), s = o - t->a;
        float det = glm::dot(t->e1, h), u = glm::dot(s, h);
        if (det <= 0 || u < 0 || u > det) continue;
        Vec3 q = glm::cross(s, t->e1);
        float v = glm::dot(d, q), dist = glm::dot(t->e2, q) / det;
        if (v >= 0 && u + v <= det && dist > -1e-6f) hit = std::min(hit, std::max(dist, 0.0f));
    }
    return hit;
}

/// The ray directions over the whole sphere, the same for every corner.
std::vector<Vec3> RayDirections(int rays) {
    std::vector<Vec3> out;
    const int sphere = rays * 2;  // half of a full sphere faces away from the normal
    for (int r = 0; r < sphere; r++) {
        float y = 1 - (float(r) + 0.5f) / float(rays), ring = std::sqrt(std::max(0.0f, 1 - y * y));
        out.push_back({ring * std::cos(float(r) * kGoldenAngle), y, ring * std::sin(float(r) * kGoldenAngle)});
    }
    return out;
}

float Openness(const Vec3& p, const Vec3& n, const TriangleGrid& grid, const std::vector<Vec3>& directions,
               const OcclusionSettings& s) {
    Vec3 o = p + n * (s.Reach * kStartOffset);
    std::vector<Candidate> near;
    for (const Triangle* t : grid.Near(o, s.Reach)) {
        // Wholly behind the corner's own plane: no ray that it casts can reach it.
        const Vec3 b = t->a + t->e1, c = t->a + t->e2;
        if (std::max({glm::dot(t->a - o, n), glm::dot(b - o, n), glm::dot(c - o, n)}) < -kSphereMargin) continue;
        const Vec3 toCentre = t->centre - o;
        near.push_back({t, toCentre, glm::dot(toCentre, toCentre), t->radius * (1 + kSphereMargin) + kSphereMargin});
    }
    float open = 0, total = 0;
    for (const Vec3& d : directions) {
        float weight = glm::dot(d, n);
        if (weight <= 0) continue;
        float limit = s.Reach;
        if (s.Ground && d.y < 0) limit = engine::Clamp((s.GroundY - o.y) / d.y, 0.0f, s.Reach);
        open += weight * Cast(o, d, near, limit) / s.Reach;
        total += weight;
    }
    return total > 0 ? open / total : 1;
}

}  // namespace

// Each distinct corner is baked once, spread over a few threads: the rays of one corner never depend on
// another's, so the result is the same on any number of threads.
void BakeOcclusion(Mesh& mesh, const OcclusionSettings& settings) {
    TriangleGrid grid(mesh, settings.Reach * 1.05f);
    std::map<std::array<float, 6>, size_t> index;
    std::vector<const Vertex*> distinct;
    std::vector<size_t> cornerSlot;
    cornerSlot.reserve(mesh.corners.size());
    for (const Vertex& v : mesh.corners) {
        auto [it, added] = index.try_emplace({v.p.x, v.p.y, v.p.z, v.n.x, v.n.y, v.n.z}, distinct.size());
        if (added) distinct.push_back(&v);
        cornerSlot.push_back(it->second);
    }

    std::vector<float> ao(distinct.size());
    const std::vector<Vec3> directions = RayDirections(settings.Rays);
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < distinct.size(); i = next++)
            ao[i] =
                glm::mix(settings.Darkest, 1.0f, Openness(distinct[i]->p, distinct[i]->n, grid, directions, settings));
    };
    size_t threads = std::min<size_t>(kMaxBakeThreads, std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min(threads, distinct.size() / kCornersPerThread + 1);
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; t++) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();

    for (size_t i = 0; i < mesh.corners.size(); i++) mesh.corners[i].ao = ao[cornerSlot[i]];
}

void CopyOcclusion(Mesh& bind, const Mesh& posed) {
    for (size_t i = 0; i < bind.corners.size() && i < posed.corners.size(); i++)
        bind.corners[i].ao = posed.corners[i].ao;
}

}  // namespace Content::Kit
