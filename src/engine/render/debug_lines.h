#pragma once
// Lines for looking at what code thinks (casts, paths, volumes), drawn by every camera that draws on screen.
#include <vector>

#include "engine/math/math.h"

namespace engine {

class DebugLines {
public:
    /// A line for `seconds` of game time; 0 draws it in the next picture only.
    static void Line(const Vec3& from, const Vec3& to, const Vec4& color = Vec4{1, 1, 0, 1}, float seconds = 0);
    static void Ray(const Vec3& origin, const Vec3& direction, const Vec4& color = Vec4{1, 1, 0, 1}, float seconds = 0);

    struct Segment {
        Vec3 from, to;
        Vec4 color;
        double expires;
    };
    static const std::vector<Segment>& Current();
    /// Drops lines whose time is up; called once per frame by the renderer.
    static void Expire(double now);
};

}  // namespace engine
