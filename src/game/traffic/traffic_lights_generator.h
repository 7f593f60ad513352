#pragma once
// Places the light packs: one at every junction of the road nodes (three-way and larger packs), or one on every
// workpiece object standing where a light should be. Each run empties "Traffic Lights" and fills it again.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Game::Traffic {

class TrafficLightsGenerator : public engine::Component {
public:
    static constexpr const char* ContainerName = "Traffic Lights";

    engine::Ref<engine::SceneObject> VehicleNodesContainer;  ///< the road nodes, as `RoadNodeHolder`s below it
    engine::Template TripleTrafficLights;                    ///< the pack for a junction of three roads
    engine::Template FourthTrafficLights;                    ///< the pack for four or more
    std::string WorkpieceName;                               ///< the stand-in objects the workpiece packs replace
    engine::Template ConfigurateWorkpiecePrefab;             ///< holds a child named `WorkpieceName`

    /// A pack at each node with more than two links; false, with a logged error, without the nodes' container.
    bool GenerateTrafficLightsPacks();
    /// A pack on each object named `WorkpieceName`, taking its pose, crossing roads alternating `RedFirst`.
    void GenerateTrafficLightsOnWorkpiece();
    /// Drops emptied entries from the phases of every light in the scene.
    static void ClearTrafficLightsLinks(engine::Scene& scene);

private:
    engine::SceneObject& PrepareContainer();
};

}  // namespace Game::Traffic
