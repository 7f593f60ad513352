/*
 * Turns a grid of points into painted triangles with smoothed normals. Surface first collects the
 * quads with their flat normals, then settles which way they all face, and only then indexes them
 * and emits triangles. That order matters, because smoothing adds up neighbours' normals and they
 * must already point the final way. QuadIndex finds the neighbours by position, so a wrapped seam
 * or a pole smooths without any knowledge of rows and columns.
 */
#include "content/kit/surface.h"

#include <array>
#include <cmath>
#include <unordered_map>

namespace Content::Kit {

using engine::Vec3;

namespace {

constexpr float kWeldDistance = 1e-5f;     ///< m: corners this close share a normal
constexpr float kMinQuadArea = 1e-7f;      ///< m^2: thinner quads are poles
constexpr float kMinTriangleArea = 1e-8f;  ///< m^2

struct Quad {
    std::array<Point, 4> c;
    Vec3 n;
    Paint paint;
};

// Positions snapped to a fine lattice so that neighbours find each other in a hash map.
struct Cell {
    int64_t x, y, z;
    bool operator==(const Cell&) const = default;
};
struct CellHash {
    size_t operator()(const Cell& c) const {
        return size_t(c.x * 73856093) ^ size_t(c.y * 19349663) ^ size_t(c.z * 83492791);
    }
};
// Cells are four weld distances wide, so two corners close enough to weld are at most one cell
// apart on each axis. floor keeps the cells equally wide on both sides of zero, where a plain cast
// would merge two.
Cell CellOf(const Vec3& p) {
    constexpr float kInv = 1.0f / (kWeldDistance * 4);
    return {int64_t(std::floor(p.x * kInv)), int64_t(std::floor(p.y * kInv)), int64_t(std::floor(p.z * kInv))};
}

// Quads by the cells of their corners; a lookup checks the 27 cells around a point.
class QuadIndex {
public:
    // Keeps a reference to the quads, so the vector must outlive the index and stay unchanged
    // while it is used.
    explicit QuadIndex(const std::vector<Quad>& quads) : m_quads(quads) {
        for (size_t i = 0; i < quads.size(); i++)
            for (const Point& c : quads[i].c) {
                auto& list = m_cells[CellOf(c.p)];
                // Quads arrive in rising order, so a look at the last entry is enough to list a
                // quad once per cell.
                if (list.empty() || list.back() != i) list.push_back(i);
            }
    }
    Vec3 SmoothNormal(const Quad& quad, const Vec3& p, float cosCrease) const {
        Vec3 sum{0};
        Cell home = CellOf(p);
        std::vector<size_t> counted;
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                for (int dz = -1; dz <= 1; dz++) {
                    auto it = m_cells.find({home.x + dx, home.y + dy, home.z + dz});
                    if (it == m_cells.end()) continue;
                    for (size_t i : it->second) {
                        // A quad can be listed in several of the searched cells, but its normal
                        // must count once.
                        if (std::find(counted.begin(), counted.end(), i) != counted.end()) continue;
                        const Quad& o = m_quads[i];
                        // Compared with the normal of the quad being drawn, so each side of a
                        // sharp edge gets its own result. With a crease of 20 degrees the limit is
                        // about 0.94, and box faces at right angles (dot 0) do not blend.
                        if (glm::dot(o.n, quad.n) <= cosCrease) continue;
                        bool touches = false;
                        for (const Point& c : o.c) touches |= glm::distance(c.p, p) < kWeldDistance;
                        if (!touches) continue;
                        counted.push_back(i);
                        sum += o.n;
                    }
                }
        return engine::Normalized(sum);
    }

private:
    const std::vector<Quad>& m_quads;
    std::unordered_map<Cell, std::vector<size_t>, CellHash> m_cells;
};

Vertex Corner(const Point& c, const Vec3& n, const Paint& paint) { return {c.p, n, paint, 1, c.skin}; }

void EmitQuad(Mesh& out, const Quad& q, const QuadIndex& index, float cosCrease) {
    std::array<Vertex, 4> v;
    for (int k = 0; k < 4; k++) v[k] = Corner(q.c[k], index.SmoothNormal(q, q.c[k].p, cosCrease), q.paint);
    // Split along the short diagonal.
    int first = glm::distance(v[0].p, v[2].p) > glm::distance(v[1].p, v[3].p) ? 1 : 0;
    // Starting at corner 0 gives triangles 0 1 2 and 0 2 3; starting at 1 gives 1 2 3 and 1 3 0.
    // Both keep the quad's winding.
    for (int k : {1, 2}) {
        const Vertex& a = v[first];
        const Vertex& b = v[(first + k) % 4];
        const Vertex& c = v[(first + k + 1) % 4];
        if (glm::length(glm::cross(b.p - a.p, c.p - a.p)) > kMinTriangleArea) out.Triangle(a, b, c);
    }
}

}  // namespace

void Surface(Mesh& out, const Grid& grid, bool wrap, const QuadPaint& paint, float crease, Facing facing) {
    // The first row sets the column count, so every other row must have at least as many points.
    if (grid.size() < 2 || grid[0].size() < 2) return;
    const int columns = int(grid[0].size());
    Vec3 centre{0};
    for (const auto& row : grid)
        for (const Point& q : row) centre += q.p;
    centre /= float(grid.size() * columns);

    std::vector<Quad> quads;
    float volume = 0;
    for (size_t i = 0; i + 1 < grid.size(); i++)
        for (int j = 0; j < columns - (wrap ? 0 : 1); j++) {
            int next = (j + 1) % columns;
            std::array<Point, 4> c{grid[i][j], grid[i][next], grid[i + 1][next], grid[i + 1][j]};
            // The cross product of the diagonals still gives a normal when one side has shrunk to
            // a point, as next to a pole.
            Vec3 n = glm::cross(c[2].p - c[0].p, c[3].p - c[1].p);
            if (glm::length(n) < kMinQuadArea) continue;
            // Positive when the quad faces away from the centre. Only the sign of the sum is used;
            // a sum of exactly zero keeps the order as written.
            volume += glm::dot(n, c[0].p - centre);
            quads.push_back({c, glm::normalize(n), paint(int(i), j)});
        }
    bool flip = facing == Facing::Outward ? volume < 0 : volume > 0;
    if (flip)
        for (Quad& q : quads) {
            // Swapping two opposite corners reverses the winding, and the normal is negated to
            // agree with it.
            std::swap(q.c[1], q.c[3]);
            q.n = -q.n;
        }
    QuadIndex index(quads);
    float cosCrease = std::cos(crease * engine::kDeg2Rad);
    for (const Quad& q : quads) EmitQuad(out, q, index, cosCrease);
}

}  // namespace Content::Kit
