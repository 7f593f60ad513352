/*
 * Describes four work vehicles as CarModel values and returns them together from WorkCars. Bodies
 * here are drawn as one shape, and what makes each vehicle recognisable, such as a lamp bar, a
 * cargo bed or a ram bar, is added as blocks and rods by a callback. Those parts use fixed
 * positions that touch the shape's roof, belt or ends, so changing a height or length means moving
 * them too.
 */
#include "content/kit/shapes.h"
#include "content/vehicles/car_designs.h"

namespace Content::Vehicles {
namespace {

using Game::Vehicle::VehicleList;
using Kit::Hex;
using Kit::Rect;
using Kit::View;

/// The lamp bar of an emergency vehicle: red and blue halves.
void LampBar(Kit::Mesh& body, float y, float z, float halfWidth) {
    // Each half is centred at half of halfWidth but only 0.48 of it wide to either side, which
    // leaves a thin gap in the middle. With 0.55 the red half spans x 0.011 to 0.539. Blue goes on
    // the negative x side.
    for (float side : {-1.0f, 1.0f})
        Kit::Block(body, {side * halfWidth * 0.5f, y, z}, {halfWidth * 0.48f, 0.06f, 0.11f},
                   side < 0 ? Hex(Kit::Palette::BlueLamp, 0.5f, 0.8f) : Hex(Kit::Palette::RedLamp, 0.5f, 0.8f), {}, {},
                   0.85f);
}

// A rearPillar of 2.42, against 0.35 or less on ordinary cars, is longer than the distance from
// the pillar at z 0.3 to the cabin's end, which makes the rear a closed box. The last two cabin
// values are almost equal, so its back is nearly upright.
CarModel Ambulance() {
    CarModel m{VehicleList::Ambulance,
               {.paint = Lacquer(0xf2f0ea),
                .trim = Hex(Kit::Palette::Gunmetal, 0.4f),
                .length = 2.4f,
                .width = 1.0f,
                .axle = 1.5f,
                .tyre = 0.38f,
                .sill = 0.28f,
                .nose = 0.95f,
                .belt = 1.2f,
                .tail = 1.3f,
                .height = 2.3f,
                .cabin = {1.55f, 0.95f, -2.2f, -2.27f},
                .pillars = {0.3f},
                .rearPillar = 2.42f,
                .lean = 0.06f},
               [](Kit::Stencil& s) {
                   // Kept below the 1.2 belt, so that it runs the length of the lower body.
                   s.Pair(View::Right, Rect(-2.35f, 0.8f, 2.35f, 0.98f), Lacquer(0xdc4a3d));
                   // A cross on the box's flank: two bars.
                   s.Pair(View::Right, Rect(-1.6f, 1.45f, -1.0f, 1.63f), Lacquer(0xdc4a3d));
                   // Both bars measure 0.6 by 0.18 and share the centre z -1.3, height 1.54; move
                   // them together or the cross goes lopsided.
                   s.Pair(View::Right, Rect(-1.39f, 1.24f, -1.21f, 1.84f), Lacquer(0xdc4a3d));
               },
               [](Kit::Mesh& body) { LampBar(body, 2.34f, 0.7f, 0.55f); }};
    m.Mass = 2000;
    m.MaxSpeed = 120;
    m.Acceleration = 0.95f;
    m.PitchOffset = -0.1f;
    return m;
}

// The cabin ends at z -0.7, which leaves the rear deck free for the bed.
CarModel Pickup() {
    CarModel m{VehicleList::Avalanche,
               {.paint = Lacquer(0xc4664a),
                .trim = Hex(Kit::Palette::Rubber),
                .bumper = Hex(Kit::Palette::Steel, 0.7f),
                .length = 2.55f,
                .width = 1.0f,
                .axle = 1.62f,
                .tyre = 0.45f,
                .sill = 0.4f,
                .nose = 1.15f,
                .belt = 1.2f,
                .tail = 1.18f,
                .height = 1.95f,
                .cabin = {0.9f, 0.45f, -0.55f, -0.7f},
                .pillars = {-0.2f},
                .rearPillar = 0.08f,
                .lean = 0.1f,
                .wheelWidth = 0.33f},
               {},
               [](Kit::Mesh& body) {
                   // The open bed: a dark floor and three low walls.
                   const auto wall = Hex(0x9c4e38, 0.5f);
                   // The body is not hollowed out: this thin slab lies on the deck, its underside
                   // at the 1.2 belt, and the walls make it read as a bed.
                   Kit::Block(body, {0, 1.21f, -1.6f}, {0.86f, 0.01f, 0.88f}, Hex(Kit::Palette::Rubber));
                   // The walls' inner faces, 0.92 - 0.06 = 0.86, meet the floor's edges, and their
                   // front ends meet the cabin at z -0.7.
                   for (float side : {-1.0f, 1.0f})
                       Kit::Block(body, {side * 0.92f, 1.32f, -1.6f}, {0.06f, 0.12f, 0.9f}, wall);
                   // The tailgate spans z -2.52 to -2.42, closing the side walls' ends at -2.5
                   // while staying inside the 2.55 body.
                   Kit::Block(body, {0, 1.32f, -2.47f}, {0.98f, 0.12f, 0.05f}, wall);
                   // Roof lamps, with their underside 0.01 above the 1.95 roof.
                   Kit::Block(body, {0, 2.0f, -0.1f}, {0.55f, 0.04f, 0.05f}, Hex(Kit::Palette::Lamp, 0.5f, 0.8f));
               }};
    m.Mass = 2100;
    m.MaxSpeed = 125;
    m.Grip = 1.05f;
    m.PitchOffset = -0.2f;
    return m;
}

// Paint and roof use Hex with a gloss of 0.3 instead of Lacquer's 0.7, for a dull finish. The very
// long rearPillar closes the sides as on the ambulance.
CarModel ArmouredTruck() {
    CarModel m{VehicleList::F80Guard,
               {.paint = Hex(0x4a5446, 0.3f),
                .roof = Hex(0x4a5446, 0.3f),
                .trim = Hex(Kit::Palette::Black),
                .bumper = Hex(Kit::Palette::Black),
                .rim = Hex(Kit::Palette::Gunmetal, 0.5f),
                .length = 2.6f,
                .width = 1.08f,
                .axle = 1.62f,
                .tyre = 0.47f,
                .sill = 0.42f,
                .nose = 1.25f,
                .belt = 1.45f,
                .tail = 1.5f,
                .height = 2.45f,
                .cabin = {1.55f, 1.2f, -2.5f, -2.57f},
                .pillars = {0.55f},
                .rearPillar = 2.6f,
                .lean = 0.05f,
                .wheelWidth = 0.36f},
               [](Kit::Stencil& s) {
                   // Stops at z 0.5, just short of the pillar at 0.55.
                   s.Pair(View::Right, Rect(-2.55f, 1.2f, 0.5f, 1.3f), Hex(Kit::Palette::Gold, 0.4f));
                   // An eight-sided badge from 1.52 to 2.08, wholly above the 1.45 belt.
                   s.Pair(View::Right, Kit::Oval({-1.0f, 1.8f}, {0.28f, 0.28f}, 8), Hex(Kit::Palette::Gold, 0.4f));
               },
               [](Kit::Mesh& body) {
                   // A ram bar across the nose and a hatch on the roof.
                   Kit::Rod(body, {-0.9f, 0.85f, 2.72f}, {0.9f, 0.85f, 2.72f}, 0.06f, 0.06f, Hex(Kit::Palette::Black));
                   // The uprights span z 2.6 to 2.72, joining the body's front end to the bar's
                   // centre line; without them the bar would float.
                   for (float side : {-1.0f, 1.0f})
                       Kit::Block(body, {side * 0.6f, 0.7f, 2.66f}, {0.05f, 0.3f, 0.06f}, Hex(Kit::Palette::Black));
                   // Starts at 2.44, sunk 0.01 into the 2.45 roof so that no gap shows.
                   Kit::Block(body, {0, 2.5f, -1.0f}, {0.35f, 0.06f, 0.4f}, Hex(0x3b4238, 0.3f), {}, {}, 0.9f);
               }};
    m.Mass = 3000;
    m.MaxSpeed = 100;
    m.Acceleration = 0.9f;
    m.Grip = 1.1f;
    m.PitchOffset = -0.25f;
    // The one design of the three families that sets this; the others keep CarModel's default.
    m.Armored = true;
    return m;
}

// The three pillars stand 0.95 apart, at z 0.6, -0.35 and -1.3, to divide the long side evenly.
// The trim line stops 0.1 short of each end.
CarModel Limousine() {
    CarModel m{
        VehicleList::Longcarr,
        {.paint = Lacquer(0x1d2027),
         .trim = Hex(Kit::Palette::Black),
         .bumper = Hex(Kit::Palette::Steel, 0.8f),
         .rim = Hex(Kit::Palette::Steel, 0.9f),
         .length = 3.2f,
         .width = 0.95f,
         .axle = 2.2f,
         .tyre = 0.36f,
         .nose = 0.78f,
         .belt = 0.95f,
         .tail = 0.95f,
         .height = 1.45f,
         .cabin = {1.75f, 1.05f, -2.15f, -2.75f},
         .pillars = {0.6f, -0.35f, -1.3f},
         .rearPillar = 0.2f,
         .lean = 0.15f},
        [](Kit::Stencil& s) { s.Pair(View::Right, Rect(-3.1f, 0.46f, 3.1f, 0.49f), Hex(Kit::Palette::Steel, 0.8f)); },
        {}};
    m.Mass = 2400;
    m.MaxSpeed = 140;
    m.Acceleration = 1.05f;
    m.Grip = 1.1f;
    m.PitchOffset = -0.1f;
    return m;
}

}  // namespace

// As in the other families, the vector is built afresh on each call and the caller owns it.
std::vector<CarModel> WorkCars() { return {Ambulance(), Pickup(), ArmouredTruck(), Limousine()}; }

}  // namespace Content::Vehicles
