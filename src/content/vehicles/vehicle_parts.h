#pragma once
// The parts every vehicle template shares: the hull with its health, the box the sensors find, the block it rests
// on while parked, sprung wheels, the water sensor and the layout points.
#include <memory>
#include <string>
#include <vector>

#include "content/kit/model.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace engine {
class AudioClip;
class AudioSource;
class MeshRenderer;
class SceneObject;
class WheelCollider;
}  // namespace engine

namespace Game {
class WaterSensor;
namespace Vehicle {
class DrivableVehicle;
class VehicleStatus;
}  // namespace Vehicle
}  // namespace Game

namespace Content::Vehicles {

struct HullLayout {
    engine::Vec3 size{1}, centre{0};  ///< the hull's box, m
    float health = 1000;
    bool armored = false;
    engine::Vec3 smokePoint{0};
    engine::Template wreck;
};

/// The hull's collider and the vehicle's health: smoke, fire, wreck and blast.
Game::Vehicle::VehicleStatus& AddHull(engine::SceneObject& root, const HullLayout& layout);
/// The trigger box that names the vehicle to sensors, a little larger than the hull.
void AddSource(engine::SceneObject& root, const engine::Vec3& size, const engine::Vec3& centre);
/// What a parked vehicle rests on in place of its wheels; it grips like a handbrake.
engine::SceneObject& AddSubstrate(engine::SceneObject& root, const engine::Vec3& size, const engine::Vec3& centre);
Game::WaterSensor& AddWaterSensor(engine::SceneObject& root, const engine::Vec3& at);

struct WheelLayout {
    std::string name;
    engine::Vec3 hub{0};                                               ///< where the wheel's hub rests, m
    float radius = 0.35f, suspension = 0.3f, restCompression = 0.11f;  ///< m
    float spring = 40000, damper = 4500;                               ///< N/m, N s/m
    float grip = 1;
    const Kit::Model* model = nullptr;
};

/// A sprung wheel under `holder` whose model hangs under `models`, so that it shows while the holder sleeps.
engine::WheelCollider& AddWheel(engine::SceneObject& holder, engine::SceneObject& models, const WheelLayout& layout);
/// A two-wheeler's pair: `front` as laid out and a "Rear" wheel as far behind the middle as it is ahead.
engine::WheelCollider& AddWheelsInLine(engine::SceneObject& holder, engine::SceneObject& models, WheelLayout front);

/// The police car's siren: the loop, the two roof lamps and the two map marks, off until an officer is seated.
void AddPoliceSiren(engine::SceneObject& root);

/// Seat, centre of mass and the five standing points round a vehicle `out` metres to each side of its middle.
void AddLayoutPoints(Game::Vehicle::DrivableVehicle& vehicle, const engine::Vec3& centreOfMass,
                     const engine::Vec3& seat, float out);

engine::MeshRenderer& Draw(engine::SceneObject& o, const Kit::Model& model);

/// A looping sound placed in the world that follows the sound setting and falls silent in a pause.
engine::AudioSource& AddLoopingSound(engine::SceneObject& at);

/// The engine's note in each of the six gears.
const std::vector<std::shared_ptr<engine::AudioClip>>& EngineLoops();

}  // namespace Content::Vehicles
