#pragma once
// Every model is a grid of points: rows along the form, columns around it. Surface turns a grid into triangles,
// with colour per quad so borders stay crisp, and normals smoothed across neighbours up to a crease angle.
#include <functional>
#include <vector>

#include "content/kit/mesh.h"

namespace Content::Kit {

struct Point {
    Point() = default;
    Point(const engine::Vec3& position, const Skin& skin = {}) : p(position), skin(skin) {}
    engine::Vec3 p{0};
    Skin skin;
};
using Grid = std::vector<std::vector<Point>>;
/// The paint of the quad between rows i, i+1 and columns j, j+1.
using QuadPaint = std::function<Paint(int row, int column)>;

inline constexpr float kBodyCrease = 70;   ///< degrees: people
inline constexpr float kCarCrease = 56;    ///< degrees: car bodies
inline constexpr float kRobotCrease = 25;  ///< degrees: plated robots
inline constexpr float kHardCrease = 20;   ///< degrees: boxes keep their edges

enum class Facing { Outward, Inward };

/// Appends the grid's quads. wrap joins the last column to the first. Facing is judged from the grid's centre, so a
/// grid may be written in either order. Degenerate triangles (poles, zero rings) are dropped.
void Surface(Mesh& out, const Grid& grid, bool wrap, const QuadPaint& paint, float crease = kBodyCrease,
             Facing facing = Facing::Outward);

}  // namespace Content::Kit
