/*
 * Describes six plain road cars as data: each function fills a CarModel with its list entry, a
 * body shape, a callback that paints the flanks and one that adds solid parts, then sets the
 * driving figures. EverydayCars gathers them by value. Positions are taken from the car's middle
 * with z forward and y up, so a length of 1.95 reaches from z -1.95 to 1.95. The callbacks capture
 * nothing and repeat the shape's numbers, so a change of shape has to be carried into them by
 * hand.
 */
#include "content/kit/shapes.h"
#include "content/vehicles/car_designs.h"

namespace Content::Vehicles {
namespace {

using Game::Vehicle::VehicleList;
using Kit::Hex;
using Kit::Rect;
using Kit::View;

// Shape fields left out, such as the belt and pillars here, keep CarShape's defaults, and those
// named must follow its declaration order. The four cabin values fall from front to back. A point
// in the right view is (z, height).
CarModel Hatchback() {
    CarModel m{VehicleList::Pregunta,
               {.paint = Lacquer(0x86d6cc),
                .length = 1.95f,
                .axle = 1.25f,
                .tyre = 0.33f,
                .nose = 0.8f,
                .tail = 1.0f,
                .height = 1.5f,
                .cabin = {0.8f, 0.2f, -1.55f, -1.9f},
                .rearPillar = 0.3f,
                .lean = 0.14f},
               [](Kit::Stencil& s) {
                   // A cream waist line.
                   s.Pair(View::Right, Rect(-1.9f, 0.82f, 1.8f, 0.87f), Hex(Kit::Palette::CreamTrim));
               },
               {}};
    // The braces cover only the entry, shape and callbacks. A figure not set afterwards, such as
    // Grip here, keeps CarModel's default.
    m.Mass = 1150;
    m.MaxSpeed = 115;
    m.Acceleration = 0.95f;
    m.PitchOffset = 0.1f;
    return m;
}

// The empty third slot means no painting, and has to stay so that the roof bars land in the
// fourth. Block takes a centre and half sizes: 1.76 with 0.03 spans 1.73 to 1.79, just clear of
// the 1.72 roof.
CarModel Crossover() {
    CarModel m{
        VehicleList::Alpine,
        {.paint = Lacquer(0x92c8f4),
         .roof = Lacquer(0xf2f0ea),
         .trim = Hex(Kit::Palette::Gunmetal),
         .length = 2.2f,
         .axle = 1.38f,
         .tyre = 0.4f,
         .sill = 0.3f,
         .nose = 0.95f,
         .belt = 1.12f,
         .tail = 1.12f,
         .height = 1.72f,
         .cabin = {0.85f, 0.3f, -1.7f, -2.0f},
         .pillars = {-0.3f, -1.2f},
         .rearPillar = 0.2f,
         .lean = 0.12f,
         .wheelWidth = 0.29f},
        {},
        [](Kit::Mesh& body) {
            // Roof bars.
            for (float side : {-1.0f, 1.0f})
                Kit::Block(body, {side * 0.6f, 1.76f, -0.7f}, {0.025f, 0.03f, 0.85f}, Hex(Kit::Palette::Steel, 0.7f));
        }};
    m.Mass = 1650;
    m.MaxSpeed = 125;
    m.Grip = 1.05f;
    m.PitchOffset = -0.05f;
    return m;
}

// The roof runs back to z -2.0 and the cabin ends at -2.25, so the drop from 1.5 to the 1.0 tail
// is steep.
CarModel Estate() {
    CarModel m{VehicleList::Universal,
               {.paint = Lacquer(0x2f5e46),
                .length = 2.35f,
                .axle = 1.45f,
                .nose = 0.78f,
                .tail = 1.0f,
                .height = 1.5f,
                .cabin = {0.95f, 0.3f, -2.0f, -2.25f},
                .pillars = {-0.3f, -1.3f},
                .rearPillar = 0.1f,
                .lean = 0.13f},
               [](Kit::Stencil& s) {
                   // Wood panels along the flanks.
                   s.Pair(View::Right, Rect(-2.1f, 0.42f, 1.3f, 0.82f), Hex(0x9a6a3c, 0.3f));
               },
               {}};
    m.Mass = 1550;
    m.MaxSpeed = 120;
    m.PitchOffset = -0.05f;
    return m;
}

// The box spans 1.8 to 2.0, so its floor rests exactly on the 1.8 roof; raise both together.
CarModel Minivan() {
    CarModel m{
        VehicleList::MamasCar,
        {.paint = Lacquer(0xe8d3b0),
         .trim = Hex(0x8a7a62),
         .length = 2.35f,
         .width = 0.96f,
         .axle = 1.45f,
         .tyre = 0.36f,
         .sill = 0.25f,
         .nose = 0.9f,
         .belt = 1.05f,
         .tail = 1.1f,
         .height = 1.8f,
         .cabin = {1.2f, 0.3f, -2.05f, -2.3f},
         .pillars = {0.1f, -0.9f},
         .rearPillar = 0.12f,
         .lean = 0.15f},
        [](Kit::Stencil& s) { s.Pair(View::Right, Rect(-2.3f, 0.6f, 2.3f, 0.66f), Hex(0xc4664a, 0.5f)); },
        [](Kit::Mesh& body) {
            // A roof box for the family's things.
            Kit::Block(body, {0, 1.9f, -0.7f}, {0.42f, 0.1f, 0.7f}, Hex(Kit::Palette::Gunmetal, 0.4f), {}, {}, 0.9f);
        }};
    m.Mass = 1800;
    m.MaxSpeed = 105;
    m.Acceleration = 0.85f;
    m.PitchOffset = -0.1f;
    return m;
}

// The porthole reaches up to 0.62 + 0.14 = 0.76, which keeps it under the 0.95 belt.
CarModel CityCar() {
    CarModel m{VehicleList::Hammster,
               {.paint = Lacquer(0xeb9a22),
                .roof = Lacquer(0xf7efdf),
                .length = 1.75f,
                .width = 0.84f,
                .axle = 1.1f,
                .tyre = 0.32f,
                .nose = 0.82f,
                .belt = 0.95f,
                .tail = 1.0f,
                .height = 1.55f,
                .cabin = {0.75f, 0.3f, -1.3f, -1.65f},
                .rearPillar = 0.3f,
                .lean = 0.1f,
                .wheelWidth = 0.24f},
               [](Kit::Stencil& s) {
                   // Round cream portholes on the doors.
                   s.Pair(View::Right, Kit::Oval({0.2f, 0.62f}, {0.16f, 0.14f}, 10), Hex(Kit::Palette::CreamTrim));
               },
               {}};
    m.Mass = 1000;
    m.MaxSpeed = 105;
    m.Acceleration = 0.95f;
    m.Grip = 1.05f;
    m.PitchOffset = 0.2f;
    return m;
}

CarModel MicroCar() {
    CarModel m{VehicleList::MisterSmall,
               {.paint = Lacquer(0xdc4a3d),
                .roof = Lacquer(0x1d2027),
                .length = 1.4f,
                .width = 0.8f,
                .axle = 0.85f,
                .tyre = 0.31f,
                .nose = 0.85f,
                .belt = 0.98f,
                .tail = 1.05f,
                .height = 1.58f,
                .cabin = {0.6f, 0.25f, -1.05f, -1.3f},
                .pillars = {-0.55f},
                .rearPillar = 0.35f,
                .lean = 0.1f,
                .wheelWidth = 0.22f},
               [](Kit::Stencil& s) { s.Pair(View::Right, Rect(-1.35f, 0.4f, 1.35f, 0.46f), Hex(Kit::Palette::Black)); },
               {}};
    // Within this family PitchOffset never rises with mass: 0.3 at 850, 0.2 at 1000, down to -0.1
    // at 1800.
    m.Mass = 850;
    m.MaxSpeed = 95;
    m.Acceleration = 0.9f;
    m.Grip = 1.1f;
    m.PitchOffset = 0.3f;
    return m;
}

}  // namespace

// The functions are local to this file, so a design reaches the game only by being listed here.
std::vector<CarModel> EverydayCars() { return {Hatchback(), Crossover(), Estate(), Minivan(), CityCar(), MicroCar()}; }

}  // namespace Content::Vehicles
