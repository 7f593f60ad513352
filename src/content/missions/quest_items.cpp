#include "content/missions/quest_items.h"

#include <map>
#include <string>

#include "content/kit/mesh.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/items/pickups.h"
#include "game/vehicles/vehicle_respawner.h"

namespace Content::Missions {

using engine::Vec3;
using Game::GlobalComponent::Qwest::QwestPickupType;
using Game::Vehicle::VehicleList;

namespace {

constexpr float ItemTriggerRadius = 0.9f;  ///< m: easy to run over
constexpr float HaloRadius = 0.55f;        ///< m of the glowing ring under the item
constexpr uint32_t HaloColor = 0x8ee05a;   ///< the pickup green

void Drugs(Kit::Mesh& m) {
    // A taped bundle: a squashed pillow with a twist of tape on top.
    Kit::Lathe(m,
               {{0, 0.0f, Kit::Hex(0xf4f1e6)},
                {0.16f, 0.04f, Kit::Hex(0xf4f1e6)},
                {0.2f, 0.14f, Kit::Hex(0xe9e4d2)},
                {0.12f, 0.26f, Kit::Hex(0xe9e4d2)},
                {0.03f, 0.3f, Kit::Hex(0x9a7b4f)},
                {0, 0.34f, Kit::Hex(0x9a7b4f)}},
               8);
}

void Case(Kit::Mesh& m) {
    const auto leather = Kit::Hex(0x3b2a20, 0.3f);
    Kit::BevelBox(m, Vec3{0, 0.2f, 0}, Vec3{0.28f, 0.2f, 0.08f}, 0.03f, leather);
    Kit::Rod(m, Vec3{-0.08f, 0.42f, 0}, Vec3{0.08f, 0.42f, 0}, 0.018f, 0.018f, Kit::Hex(0x1c1c1c), 6, {}, true);
    Kit::Block(m, Vec3{0, 0.3f, 0.085f}, Vec3{0.04f, 0.02f, 0.01f}, Kit::Hex(0xd9b443, 0.8f));
}

std::shared_ptr<engine::Mesh> ItemMesh(QwestPickupType type) {
    static std::map<QwestPickupType, std::shared_ptr<engine::Mesh>> meshes;
    auto& mesh = meshes[type];
    if (!mesh) {
        Kit::Mesh m;
        type == QwestPickupType::Case ? Case(m) : Drugs(m);
        Kit::Rod(m, Vec3{0, -0.95f, 0}, Vec3{0, -0.93f, 0}, HaloRadius, HaloRadius, Kit::Hex(HaloColor, 0, 1), 20, {},
                 true);
        mesh = engine::Mesh::Create(
            Kit::ToMeshData(m, std::string("QuestItem") + Game::GlobalComponent::Qwest::ToString(type)));
    }
    return mesh;
}

engine::Template ItemTemplate(QwestPickupType type) {
    return engine::Template(std::string("QuestItem") + Game::GlobalComponent::Qwest::ToString(type),
                            [type](engine::SceneObject& o) {
                                o.SetLayer(Game::GameLayers::IgnoreRaycast);
                                o.Add<engine::SphereCollider>(ItemTriggerRadius).SetTrigger(true);
                                engine::SceneObject& spin = o.AddChild("RotateCenter");
                                static auto material = engine::Material::Create("QuestItem", engine::ShadingModel::Lit);
                                spin.Add<engine::MeshRenderer>(ItemMesh(type), material);
                                auto& item = o.Add<Game::PickUps::QuestPickUp>();
                                item.type = type;
                                item.RotateCenter = spin;
                            });
}

/// A spot at the kerb: the car stands on the road, facing with the traffic.
struct QuestCarSpot {
    VehicleList Model;
    Vec3 At;
    float Yaw;  ///< degrees
};

constexpr QuestCarSpot kSpots[] = {
    {VehicleList::Arancione, {165, 1.5f, -68.1f}, -90},  // the drag and the slalom
    // The beach loop's first leg runs north past the giver: the car waits in the southbound lane, out of its way.
    {VehicleList::Cervo, {-499.9f, 1.5f, -292}, 180},     // the beach loop and the final race
    {VehicleList::ZBird, {212, 1.5f, -463.1f}, -90},      // the jumps
    {VehicleList::MamasCar, {-25.9f, 1.5f, -148}, 180},   // the pizza round
    {VehicleList::MotoCrosser, {155, 1.5f, 195.1f}, 90},  // the dealer's first order
};

}  // namespace

std::vector<engine::Template> QuestItemTemplates() {
    return {ItemTemplate(QwestPickupType::Drug), ItemTemplate(QwestPickupType::Case)};
}

void ParkQuestVehicles(engine::SceneObject& root) {
    engine::SceneObject& holder = root.AddChild("QuestVehicles");
    for (const QuestCarSpot& spot : kSpots) {
        engine::SceneObject& place =
            holder.AddChild(std::string(Game::Vehicle::VehicleListName(spot.Model)) + "QuestSpot");
        place.SetPose(spot.At, engine::Euler({0, spot.Yaw, 0}));
        place.Add<Game::Vehicle::VehicleRespawner>().VehiclePrefab = Vehicles::VehicleTemplate(spot.Model);
    }
}

}  // namespace Content::Missions
