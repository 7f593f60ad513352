/*
 * Measures what stands in front of a character with two rays and sorts it by height. A forward ray
 * finds the nearest steep face, a downward ray just behind that face finds its top, and GetType
 * turns the top's height above the feet into a class. An empty Obstacle, of type None, comes back
 * when either ray finds nothing usable.
 */
#include "game/player/obstacle.h"

#include <algorithm>

namespace Game {

namespace {
const engine::LayerMask kDefaultCastLayers = ~engine::LayerMask::Of(engine::kIgnoreRaycastLayer);
constexpr float kFaceRaise = 0.5f;       ///< m above the feet
constexpr float kTopProbeDepth = 0.25f;  ///< m past the face
}  // namespace

Obstacle ObstacleHelper::FindObstacle(const engine::Vec3& position, const engine::Vec3& direction, float maxDistance,
                                      float maxHeight, engine::LayerMask layerMask) {
    const engine::Vec3 up{0, 1, 0};
    auto hits =
        engine::Physics::RaycastAll(position + up * kFaceRaise, engine::Normalized(direction), maxDistance, layerMask);
    const engine::RaycastHit* face = nullptr;
    for (const auto& h : hits) {
        // Slopes are passed over: a floor's normal gives 1 against up, a vertical wall's gives 0.
        if (!h.collider || h.collider->IsTrigger() || glm::dot(h.normal, up) >= SteepFaceDot) continue;
        if (!face || h.distance < face->distance) face = &h;
    }
    if (!face) return {};

    const engine::Vec3 top = face->point + direction * kTopProbeDepth + up * maxHeight;
    auto down = engine::Physics::RaycastAll(top, -up, maxHeight, kDefaultCastLayers);
    const engine::RaycastHit* topHit = nullptr;
    for (const auto& h : down) {
        if (!h.collider || h.collider->IsTrigger()) continue;
        if (!topHit || h.distance < topHit->distance) topHit = &h;
    }
    if (!topHit) return {};
    // Height is measured down from the probe's start, so it shrinks as the obstacle grows: feet at
    // 0, maxHeight 3 and a top at 1.2 give 3.5 - 1.2 = 2.3.
    return {GetType(position, topHit->point), topHit->point, face->normal, topHit->distance, face->distance};
}

ObstacleType ObstacleHelper::GetType(const engine::Vec3& groundPoint, const engine::Vec3& topPoint) {
    engine::RaycastHit above;
    if (engine::Physics::Raycast(topPoint, engine::Vec3{0, 1, 0}, above, engine::kInfiniteDistance,
                                 kDefaultCastLayers) &&
        above.distance < HeadroomNeeded)
        return ObstacleType::None;
    const float d = topPoint.y - groundPoint.y;
    if (d < LowLimit) return ObstacleType::ObstacleLow;
    if (d < MediumLimit) return ObstacleType::ObstacleMedium;
    if (d < HighLimit) return ObstacleType::ObstacleHigh;
    return ObstacleType::None;
}

}  // namespace Game
