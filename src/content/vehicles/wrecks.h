#pragma once
// What a vehicle leaves when it dies: the smoke of each grade of damage and the burnt-out shell with loose wheels.
#include <string>
#include <vector>

#include "content/kit/mesh.h"
#include "engine/scene/template.h"
#include "game/vehicles/vehicle_status.h"

namespace Content::Vehicles {

/// Smoke for each grade of damage: thin grey, thick dark, black with flames.
const std::vector<Game::Vehicle::VehicleStatus::Smoke>& CarSmokes();

/// A shell to burn: the body's mesh, each loose wheel's mesh and hub, and the box that collides.
struct WreckShape {
    Kit::Mesh body;
    struct Wheel {
        Kit::Mesh mesh;
        engine::Vec3 hub{0};
        float radius = 0.35f;  ///< m
    };
    std::vector<Wheel> wheels;  ///< those on the left (x < 0) fly left, the others right
    engine::Vec3 boxCentre{0}, boxSize{1};
    engine::Vec3 smoulder{0};  ///< where the last smoke rises
    float mass = 800;          ///< kg
};

/// The burnt-out shell of that shape: every paint charred, the wheels loose; made once a name.
engine::Template WreckTemplate(const std::string& name, const WreckShape& shape);

}  // namespace Content::Vehicles
