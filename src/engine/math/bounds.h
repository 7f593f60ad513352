#pragma once
// Axis-aligned boxes and rays: what culling, casts and cameras share.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/math.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< unit length, or zero for a ray that hits nothing
    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box by centre and half extents; an empty box has negative extents and absorbs nothing.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{-1};

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    bool Empty() const { return extents.x < 0 || extents.y < 0 || extents.z < 0; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }

    void Encapsulate(const Vec3& p) {
        if (Empty()) {
            *this = {p, Vec3{0}};
            return;
        }
        *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p));
    }
    void Encapsulate(const Bounds& b) {
        if (b.Empty()) return;
        Encapsulate(b.Min());
        Encapsulate(b.Max());
    }
    Vec3 ClosestPoint(const Vec3& p) const { return glm::clamp(p, Min(), Max()); }
    bool Contains(const Vec3& p) const {
        const Vec3 d = glm::abs(p - center);
        return !Empty() && d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    bool Intersects(const Bounds& b) const {
        if (Empty() || b.Empty()) return false;
        const Vec3 d = glm::abs(b.center - center);
        const Vec3 r = extents + b.extents;
        return d.x <= r.x && d.y <= r.y && d.z <= r.z;
    }
    /// The box around this one after a transform (corners moved, then boxed again).
    Bounds Transformed(const Mat4& m) const {
        if (Empty()) return *this;
        const Vec3 c = Vec3(m * Vec4(center, 1.0f));
        Vec3 e{0};
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row) e[row] += std::abs(m[col][row]) * extents[col];
        return {c, e};
    }
};

}  // namespace engine
