#pragma once
// Sectors of directions in the ground plane: the one a collider blocks as seen from a point, their union, and
// the free sectors between them. An angle is atan2(z, x) in degrees; a sector runs from Left increasing to Right,
// through 180 when Left >= Right, its sides excluded.
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace engine {
class Collider;
}

namespace Brekko::AI {

class ColliderUtility {
public:
    struct SideInfo {
        engine::Ref<engine::Collider> BaseCollider;
        engine::Vec3 Vertex{0};  ///< the corner, its height set to 0
        float AngleNorm = 0;     ///< degrees
    };
    using Side = std::shared_ptr<const SideInfo>;

    /// One sector. Sides are shared between sectors; operations swap a sector's sides, never change one.
    struct BorderInfo {
        Side Left;
        Side Right;
        BorderInfo() = default;
        BorderInfo(Side left, Side right) : Left(std::move(left)), Right(std::move(right)) {}
        bool SectorContains(float angle) const;
    };
    using Border = std::shared_ptr<BorderInfo>;
    using Borders = std::vector<Border>;

    class BorderInfoMeneger {
    public:
        static BorderInfoMeneger& Instance();
        void SortBorderInfos(Borders& list);
        void AddBorderInfo(Border added, Borders& list);
        Borders Subtract(const Border& minuend, const Border& subtrahend);
    };

    /// The ground-plane angle of a vector, degrees in [-180, 180]; 0 for a zero vector.
    static float GroundAngle(const engine::Vec3& v);
    static Border GetBorderInfo(engine::Collider& collider, const engine::Vec3& point);
    /// Each collider's sector, merged.
    static Borders GetBorderInfo(const std::vector<engine::Collider*>& colliders, const engine::Vec3& point);
    /// The free sectors between the given ones.
    static Borders Inverse(const Borders& list);
    static bool Contains(const Borders& list, float angle);

    /// The sector of a box seen from a point: `rotation` applied to the box's half-extents round `position`.
    static Border SectorOfBox(const engine::Vec3& position, const engine::Quat& rotation,
                              const engine::Vec3& boundsCentre, const engine::Vec3& halfExtents,
                              const engine::Vec3& point, engine::Collider* collider = nullptr);
};

}  // namespace Brekko::AI
