#include "game/traffic/traffic_lights_generator.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/traffic/road_node_holder.h"
#include "game/traffic/traffic_light.h"

namespace Game::Traffic {

using engine::SceneObject;

namespace {

SceneObject* FindInScene(engine::Scene& scene, const std::string& name) {
    for (SceneObject* root : scene.Roots())
        if (SceneObject* found = root->FindDeep(name)) return found;
    return nullptr;
}

void CollectNamed(SceneObject& object, const std::string& name, std::vector<SceneObject*>& out) {
    if (object.Name() == name) out.push_back(&object);
    for (SceneObject* child : object.Children()) CollectNamed(*child, name, out);
}

/// Sets every light of the pack and lets it join the clock again with that setting.
void SetRedFirst(SceneObject& pack, bool redFirst) {
    for (TrafficLight* light : pack.GetAllInChildren<TrafficLight>(true)) light->RedFirst = redFirst;
    // RedFirst is read when a light is enabled, so the pack is switched off and on for the new
    // value to count.
    pack.SetActive(false);
    pack.SetActive(true);
}

/// Moves the pack so that its descendant `anchor` lands on the target's pose.
void PlaceByAnchor(SceneObject& pack, const SceneObject& anchor, const SceneObject& target) {
    // Both offsets are taken in the pack's own frame and then undone from the target's pose. An
    // unturned anchor 2 m ahead of the pack puts the pack 2 m behind the target.
    const engine::Quat packRotation = pack.Rotation();
    const engine::Quat anchorInPack = glm::inverse(packRotation) * anchor.Rotation();
    const engine::Vec3 offsetInPack = glm::inverse(packRotation) * (anchor.Position() - pack.Position());
    const engine::Quat rotation = target.Rotation() * glm::inverse(anchorInPack);
    pack.SetPose(target.Position() - rotation * offsetInPack, rotation);
}

}  // namespace

SceneObject& TrafficLightsGenerator::PrepareContainer() {
    SceneObject* container = FindInScene(Owner().OwnerScene(), ContainerName);
    if (!container) return Owner().AddChild(ContainerName);
    // Copied, since each destruction changes the list of children.
    const std::vector<SceneObject*> children = container->Children();
    for (SceneObject* child : children) engine::Engine::Current().DestroyImmediate(*child);
    return *container;
}

bool TrafficLightsGenerator::GenerateTrafficLightsPacks() {
    // Tested before the container is emptied, so a failed run leaves the old packs standing.
    SceneObject* nodes = VehicleNodesContainer.TryGet();
    if (!nodes) {
        engine::Log::Error("Vehicle nodes container not found!");
        return false;
    }
    SceneObject& container = PrepareContainer();
    for (RoadNodeHolder* holder : nodes->GetAllInChildren<RoadNodeHolder>(true)) {
        const size_t links = holder->node.NodeLinks.size();
        if (links <= 2) continue;
        const engine::Template& pack = links == 3 ? TripleTrafficLights : FourthTrafficLights;
        SceneObject& made = engine::Instantiate(pack, &container, holder->Owner().Position());
        made.SetName(holder->Owner().Name() + "_" + pack.Name());
    }
    return true;
}

void TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece() {
    SceneObject& container = PrepareContainer();
    std::vector<SceneObject*> workpieces;
    // Collected before the first pack is made, because each pack brings a child of the same name.
    // For the same reason the old packs have to be gone by now.
    for (SceneObject* root : Owner().OwnerScene().Roots()) CollectNamed(*root, WorkpieceName, workpieces);
    bool redFirst = false;
    for (SceneObject* workpiece : workpieces) {
        SceneObject& pack = engine::Instantiate(ConfigurateWorkpiecePrefab, &container);
        SetRedFirst(pack, redFirst);
        // Alternates in the order the workpieces were found, whatever roads they stand on.
        redFirst = !redFirst;
        if (SceneObject* anchor = pack.FindDeep(WorkpieceName)) PlaceByAnchor(pack, *anchor, *workpiece);
        // Hidden, not destroyed, so the next run finds it again.
        workpiece->SetActive(false);
    }
}

void TrafficLightsGenerator::ClearTrafficLightsLinks(engine::Scene& scene) {
    for (SceneObject* root : scene.Roots())
        for (TrafficLight* light : root->GetAllInChildren<TrafficLight>(true))
            for (TrafficLight::LightObjects& phase : light->LightAndObjects)
                std::erase_if(phase.Objects, [](const engine::Ref<SceneObject>& o) { return !o.TryGet(); });
}

}  // namespace Game::Traffic
