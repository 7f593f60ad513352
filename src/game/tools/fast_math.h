#pragma once
// Plane geometry for screen marks: points in rectangles and where a line leaves one.
#include "engine/math/math.h"

namespace Game::Tools {

/// x, y, width, height.
using RectF = engine::Vec4;

class FastMath {
public:
    /// Edges count as inside; z is ignored.
    static bool PointInRect(const engine::Vec3& point, const RectF& rect);
    /// Zero for a vector of length 0.00001 or less.
    static engine::Vec3 SetVectorLength(const engine::Vec3& v, float length);
    /// Segments a1-a2 and b1-b2 in the xy plane; `at` gets the crossing.
    static bool Intersects(const engine::Vec3& a1, const engine::Vec3& a2, const engine::Vec3& b1,
                           const engine::Vec3& b2, engine::Vec3& at);
    /// The first crossing of the segment with the right, left, top, bottom edge; zero when none.
    static engine::Vec3 LineIntersectionRect(const engine::Vec3& start, const engine::Vec3& end, const RectF& rect);
};

}  // namespace Game::Tools
