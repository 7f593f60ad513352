#include "content/vehicles/garage/garage.h"

#include "content/city/garage_shed.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/object_respawner.h"
#include "game/vehicles/garage/garage_sensor.h"

namespace Content::Vehicles {

using engine::Vec3;

namespace {
namespace Shed = City::GarageShed;
constexpr float kSensorHeight = 3;  ///< m of the floor's volume
constexpr Game::Vehicle::VehicleList kFirstVehicle = Game::Vehicle::VehicleList::SteelSnake;

Kit::Model ShedModel() {
    static Kit::Model cached;
    if (cached.mesh) return cached;
    Kit::Mesh m;
    const Kit::Paint wall = Kit::Hex(0xd9d2c5), trim = Kit::Hex(0x27548f, 0.3f), floor = Kit::Hex(0x8f918f);
    const Kit::Paint stripe = Kit::Hex(0xffa81e, 0.2f), lamp = Kit::Hex(0xfff2d6, 0, 0.9f);
    const float halfW = Shed::Width / 2 + Shed::Wall / 2, halfD = Shed::Depth / 2;
    // The shed's own axes here: z forward (out of the door), x across.
    Kit::Block(m, {0, Shed::Height / 2, -halfD}, {halfW + Shed::Wall / 2, Shed::Height / 2, Shed::Wall / 2},
               wall);  // back wall
    for (float side : {-1.0f, 1.0f}) {
        Kit::Block(m, {side * halfW, Shed::Height / 2, 0}, {Shed::Wall / 2, Shed::Height / 2, halfD}, wall);
        Kit::Block(m, {side * halfW, Shed::Height - 0.25f, halfD}, {Shed::Wall / 2 + 0.05f, 0.25f, 0.12f}, trim);
        Kit::Block(m, {side * (halfW - Shed::Wall), 0.6f, 0}, {0.02f, 0.12f, halfD - 0.3f}, stripe);  // kerb guide
    }
    Kit::Block(m, {0, Shed::Height + Shed::RoofSlab / 2, 0}, {halfW + Shed::Wall, Shed::RoofSlab / 2, halfD + 0.4f},
               trim);                                                              // roof with an overhang
    Kit::Block(m, {0, Shed::Height - 0.25f, halfD}, {halfW, 0.25f, 0.12f}, trim);  // door lintel
    Kit::Block(m, {0, 0.02f, 0}, {Shed::Width / 2, 0.02f, halfD}, floor);          // the floor slab
    Kit::Block(m, {0, Shed::Height - 0.05f, -halfD / 2}, {1.2f, 0.05f, 0.2f}, lamp);
    Kit::Block(m, {0, Shed::Height - 0.05f, halfD / 2}, {1.2f, 0.05f, 0.2f}, lamp);
    cached = Kit::BuildModel(m, "GarageShed");
    return cached;
}

void Solid(engine::SceneObject& shed, const Shed::Part& part) {
    engine::SceneObject& o = shed.AddChild(part.Name, part.Centre);
    o.SetLayer(Game::GameLayers::ComplexStaticObject);
    o.Add<engine::BoxCollider>(part.Size);
}
}  // namespace

engine::SceneObject& PlaceGarage(engine::SceneObject& root) {
    engine::SceneObject& shed = root.AddChild("Garage");
    shed.SetPose(Shed::Origin(), Shed::Facing());
    Kit::Model look = ShedModel();
    engine::SceneObject& model = shed.AddChild("Model");
    model.SetLayer(Game::GameLayers::ComplexStaticObject);
    model.Add<engine::MeshRenderer>(look.mesh, look.materials);
    for (const Shed::Part& part : Shed::Parts()) Solid(shed, part);

    // The spot: a respawner with no child of its own (its first child would be taken for a placeholder).
    engine::SceneObject& spot = shed.AddChild("GarageSpot", {0, 0.1f, 0.5f});
    auto& respawner = spot.Add<Game::GlobalComponent::ControlableObjectRespawner>();
    respawner.ObjectPrefab = VehicleTemplate(kFirstVehicle);

    engine::SceneObject& floor = shed.AddChild("GarageSensor", {0, kSensorHeight / 2 + 0.05f, 0});
    floor.SetLayer(Game::GameLayers::IgnoreRaycast);
    floor.Add<engine::BoxCollider>(Vec3{Shed::Width - 0.2f, kSensorHeight, Shed::Depth - 0.2f}).SetTrigger(true);
    auto& sensor = floor.Add<Game::Vehicle::GarageSensor>();
    sensor.GarageRespawner = respawner;
    sensor.OccupantLayers =
        engine::LayerMask::Of(Game::GameLayers::Character) | engine::LayerMask::Of(Game::GameLayers::Player);
    return shed;
}

}  // namespace Content::Vehicles
