#pragma once
// A road-graph node placed in a scene: its position is the object's. The lights generator walks these, and the
// tools scene lays and links them by hand.
#include "engine/scene/component.h"
#include "game/traffic/road_map_preprocessor.h"

namespace Game {

class RoadNodeHolder : public engine::Component {
public:
    Traffic::Node node;
};

}  // namespace Game
