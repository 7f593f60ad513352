#pragma once
// Two wall rays in front of the hero: both hitting is a wall; only the lower one is the wall's top edge.
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Game {

class ClimbingSensors : public engine::Component {
public:
    float RaycastLength = 1;  ///< m
    engine::Ref<engine::SceneObject> TopPoint;
    engine::Ref<engine::SceneObject> BottomPoint;
    engine::Ref<engine::SceneObject> playerTransform;  ///< its forward is the rays' direction
    engine::LayerMask HookLayerMask = engine::LayerMask::Everything();
    int maxNoWallTick = 10;  ///< checks of grace after the wall was last seen
    float disableTime = 1;   ///< s off after a jump off the wall

    /// (has wall, should climb to the top).
    std::pair<bool, bool> CheckWall();
    void DisableSensorsForJumpOffTheWall();

private:
    static constexpr double kGraceGap = 0.5;  ///< s between checks that ends the grace

    bool prevHasWall = false;
    int timer = 0;
    bool disabled = false;
    double lastCheckTime = 0;
};

}  // namespace Game
