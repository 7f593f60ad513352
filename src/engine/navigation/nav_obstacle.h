#pragma once
// A box or upright cylinder that carves the navigation meshes it stands on, so paths bend round it.
#include <cstdint>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class NavObstacleShape { Box, Capsule };

class NavObstacle : public Component {
public:
    NavObstacleShape Shape = NavObstacleShape::Box;
    Vec3 Center{0};      ///< m, in the object's frame
    Vec3 Size{1, 1, 1};  ///< m; a capsule's diameter is x and its height y
    bool Carving = true;
    bool CarveOnlyStationary = true;  ///< a moving obstacle carves again once it rests
    float MoveThreshold = 0.1f;       ///< m it may drift before it carves again
    float TimeToStationary = 0.5f;    ///< s at rest before it counts as stationary

    bool IsCarved() const { return m_carved; }

    /// Called by the service once a frame.
    void Tick(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Carve();
    void Uncarve();

    bool m_carved = false;
    uint64_t m_carveId = 0;
    Vec3 m_carvedAt{0};
    Vec3 m_carvedSize{0}, m_carvedCenter{0};
    NavObstacleShape m_carvedShape = NavObstacleShape::Box;
    Quat m_carvedRotation{1, 0, 0, 0};
    Vec3 m_lastPosition{0};
    float m_restTime = 0;
};

}  // namespace engine
