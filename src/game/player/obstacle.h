#pragma once
// Measuring an obstacle ahead for a vault, and the order of ray hits by distance.
#include <cstdint>

#include "engine/math/math.h"
#include "engine/physics/physics.h"

namespace Game {

enum class ObstacleType : int32_t { None = 0, ObstacleLow = 1, ObstacleMedium = 2, ObstacleHigh = 3 };

struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    engine::Vec3 WallPoint{0};   ///< the top point found by the downward ray
    engine::Vec3 WallNormal{0};  ///< the face's normal
    float Height = 0;            ///< downward ray length to the top point
    float Distance = 0;          ///< forward ray length to the face
};

class ObstacleHelper {
public:
    static constexpr float LowLimit = 1;         ///< m; below is a low obstacle
    static constexpr float MediumLimit = 1.5f;   ///< m; below is medium
    static constexpr float HighLimit = 3;        ///< m; below is high, above nothing
    static constexpr float HeadroomNeeded = 2;   ///< m free above the top
    static constexpr float SteepFaceDot = 0.2f;  ///< a face's normal must be below this against up

    static Obstacle FindObstacle(const engine::Vec3& position, const engine::Vec3& direction, float maxDistance,
                                 float maxHeight, engine::LayerMask layerMask);
    static ObstacleType GetType(const engine::Vec3& groundPoint, const engine::Vec3& topPoint);
};

struct RayHitComparer {
    bool operator()(const engine::RaycastHit& x, const engine::RaycastHit& y) const { return x.distance < y.distance; }
};

}  // namespace Game
