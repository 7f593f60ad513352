#pragma once
// The car recipe: a body lofted through sections whose lower edge follows the wheel arches, a separate cabin with
// see-through glass, door panels hinged at their front edge and wheels with faceted rims. One parameter set makes
// every car of the city.
#include <functional>
#include <vector>

#include "content/kit/mesh.h"
#include "content/kit/stencil.h"

namespace Content::Vehicles {

/// Lengths along z (forward), heights along y; length, width and axle are half sizes. Metres.
struct CarShape {
    Kit::Paint paint;
    Kit::Paint roof = paint;
    Kit::Paint trim = Kit::Shade(paint, 0.55f);
    Kit::Paint bumper = Kit::Hex(Kit::Palette::Gunmetal, 0.4f);
    Kit::Paint rim = Kit::Hex(Kit::Palette::Steel, 0.7f);
    float length = 2.2f, width = 0.92f, axle = 1.36f, tyre = 0.36f, sill = 0.22f;
    float nose = 0.76f, belt = 0.95f, tail = 0.94f, height = 1.46f;
    engine::Vec4 cabin{0.95f, 0.25f, -0.9f, -1.5f};  ///< z of windscreen foot, roof front, roof rear, rear window foot
    std::vector<float> pillars{-0.25f};              ///< z of the middle pillars; the first ends the front door
    float rearPillar = 0.24f, lean = 0.17f;
    float wheelWidth = 0.27f;
};

/// The parts of one car, each in the car's own frame (origin on the ground under its middle).
struct CarMeshes {
    Kit::Mesh body;               ///< paint, trim, lamps, interior floor
    Kit::Mesh glass;              ///< drawn see-through
    Kit::Mesh tailLights;         ///< the lit brake lamps, shown while braking
    Kit::Mesh door[2];            ///< left (-x), right (+x), hinged at their own origin
    engine::Vec3 doorHinge[2]{};  ///< where each door's origin sits on the body
    Kit::Mesh wheel[2];           ///< left and right wheel about their axle
};

using Livery = std::function<void(Kit::Stencil&)>;

CarMeshes BuildCar(const CarShape& shape, const Livery& livery = {});

/// Where the driver sits, in the car's space: the seat the body is built round and the rider rig stands on.
engine::Vec3 DriverSeat(const CarShape& shape);

}  // namespace Content::Vehicles
