/*
 * Describes eight sporting and showy cars as CarModel values, which FastCars returns in one
 * vector. Four of them (MuscleCoupe, Supercar, GrandTourer and Concept) start from the shared
 * shape that Low returns and overwrite some fields; the other four spell out a shape of their own.
 * The callbacks then paint stripes and add parts such as wings, pipes and lamps at fixed
 * positions, chosen to meet the shape's heights and ends, so the two have to be changed together.
 */
#include "content/kit/shapes.h"
#include "content/vehicles/car_designs.h"

namespace Content::Vehicles {
namespace {

using Game::Vehicle::VehicleList;
using Kit::Hex;
using Kit::Rect;
using Kit::View;

/// The low, wide stance every fast car shares; each design changes what makes it its own.
CarShape Low(uint32_t paint, uint32_t roof) {
    // Returned by value, so each design edits its own copy. Length and axle are not set here and
    // would stay at CarShape's defaults; the four designs that call this set both. The paint and
    // roof colours are separate so that a design can contrast them or pass the same value twice.
    return {.paint = Lacquer(paint),
            .roof = Lacquer(roof),
            .bumper = Hex(Kit::Palette::Black),
            .width = 0.98f,
            .tyre = 0.34f,
            .sill = 0.15f,
            .nose = 0.62f,
            .belt = 0.85f,
            .tail = 0.9f,
            .height = 1.25f,
            .cabin = {0.85f, 0.0f, -0.7f, -1.6f},
            .pillars = {-0.45f},
            .rearPillar = 0.15f,
            .lean = 0.25f};
}

// All edits to c must come before m is built, because m takes a copy of the shape. Tail, sill and
// width stay as Low gives them.
CarModel MuscleCoupe() {
    CarShape c = Low(0x5b3a8c, 0x5b3a8c);
    c.length = 2.3f;
    c.axle = 1.42f;
    c.nose = 0.72f;
    c.belt = 0.9f;
    c.height = 1.32f;
    c.cabin = {0.55f, -0.15f, -0.8f, -1.45f};
    c.tyre = 0.36f;
    // In the top view a point is (x, z), so each stripe lies 0.12 to 0.26 from the centre line and
    // runs the full length. The scoop's half width of 0.28 just covers both stripes from z 1.0 to
    // 1.7.
    CarModel m{VehicleList::ZBird, c,
               [](Kit::Stencil& s) { s.Pair(View::Top, Rect(0.12f, -2.3f, 0.26f, 2.3f), Hex(Kit::Palette::White)); },
               [](Kit::Mesh& body) {
                   // A scoop on the bonnet.
                   Kit::Block(body, {0, 0.79f, 1.35f}, {0.28f, 0.06f, 0.35f}, Hex(Kit::Palette::Black), {}, {}, 0.8f);
               }};
    m.Mass = 1500;
    m.MaxSpeed = 170;
    m.Acceleration = 1.3f;
    m.Grip = 1.1f;
    m.PitchOffset = -0.1f;
    return m;
}

// The lowest and widest car of this family; the intake's front edge slants back from z -0.2 at its
// foot to -0.35 at height 0.62.
CarModel Supercar() {
    CarShape c = Low(0xff8a1c, 0x1d2027);
    c.length = 2.25f;
    c.width = 1.02f;
    c.axle = 1.35f;
    c.nose = 0.55f;
    c.belt = 0.8f;
    c.tail = 0.92f;
    c.height = 1.12f;
    c.cabin = {0.75f, -0.1f, -0.75f, -1.85f};
    c.lean = 0.3f;
    CarModel m{VehicleList::Arancione, c,
               [](Kit::Stencil& s) {
                   // Black air intakes behind the doors.
                   s.Pair(View::Right, {{-0.75f, 0.32f}, {-0.2f, 0.32f}, {-0.35f, 0.62f}, {-0.75f, 0.7f}},
                          Hex(Kit::Palette::Black));
               },
               [](Kit::Mesh& body) {
                   // A rear wing: its underside, at 0.96 before the slight tilt about x, stands
                   // 0.04 above the 0.92 tail, and its half width of 0.92 stays inside the body's
                   // 1.02.
                   Kit::Block(body, {0, 0.98f, -2.05f}, {0.92f, 0.02f, 0.14f}, Hex(Kit::Palette::Black), {}, {6, 0, 0});
               }};
    m.Mass = 1350;
    m.MaxSpeed = 190;
    m.Acceleration = 1.4f;
    m.Grip = 1.25f;
    m.PitchOffset = 0.2f;
    return m;
}

// Nose, belt and tail heights are Low's own; the longer cabin, ending at z -1.95, and the wider
// rear pillar set the profile apart.
CarModel GrandTourer() {
    CarShape c = Low(0x2a7cff, 0x2a7cff);
    c.length = 2.35f;
    c.axle = 1.45f;
    c.height = 1.3f;
    c.cabin = {0.6f, -0.25f, -1.1f, -1.95f};
    c.rearPillar = 0.3f;
    CarModel m{
        VehicleList::SkyRay,
        c,
        [](Kit::Stencil& s) { s.Pair(View::Right, Rect(-2.2f, 0.5f, 2.2f, 0.54f), Hex(Kit::Palette::Steel, 0.8f)); },
        {}};
    m.Mass = 1450;
    m.MaxSpeed = 175;
    m.Acceleration = 1.25f;
    m.Grip = 1.15f;
    m.PitchOffset = 0.1f;
    return m;
}

// Built without Low, as its roof is 1.42 high and carries on to z -1.5 like a hatchback's.
CarModel HotHatch() {
    CarModel m{VehicleList::RateSpacer,
               {.paint = Lacquer(0x9ad13a),
                .roof = Lacquer(0x1d2027),
                .bumper = Hex(Kit::Palette::Black),
                .length = 2.0f,
                .width = 0.95f,
                .axle = 1.28f,
                .tyre = 0.34f,
                .sill = 0.18f,
                .nose = 0.76f,
                .tail = 1.0f,
                .height = 1.42f,
                .cabin = {0.8f, 0.15f, -1.5f, -1.95f},
                .rearPillar = 0.3f,
                .lean = 0.16f},
               [](Kit::Stencil& s) {
                   // A wedge rather than a Rect: 0.06 tall at the front end and 0.14 at the rear.
                   s.Pair(View::Right, {{-1.9f, 0.36f}, {1.8f, 0.36f}, {1.8f, 0.42f}, {-1.9f, 0.5f}},
                          Hex(Kit::Palette::Black));
               },
               [](Kit::Mesh& body) {
                   // A roof spoiler whose underside, before tilting, is at the 1.42 roof height.
                   // It spans z -1.67 to -1.43, so it overhangs the roof's rear edge at -1.5.
                   Kit::Block(body, {0, 1.44f, -1.55f}, {0.8f, 0.02f, 0.12f}, Hex(Kit::Palette::Black), {}, {10, 0, 0});
               }};
    m.Mass = 1200;
    m.MaxSpeed = 160;
    m.Acceleration = 1.25f;
    m.Grip = 1.15f;
    m.PitchOffset = 0.25f;
    return m;
}

CarModel HotRod() {
    CarModel m{
        VehicleList::Skull,
        {.paint = Lacquer(0x1d2027),
         .roof = Lacquer(0x1d2027),
         .bumper = Hex(Kit::Palette::Steel, 0.9f),
         .rim = Hex(0xdc4a3d, 0.7f),
         .length = 2.2f,
         .width = 0.95f,
         .axle = 1.4f,
         .tyre = 0.4f,
         .sill = 0.22f,
         .nose = 0.85f,
         .belt = 1.0f,
         .tail = 1.0f,
         .height = 1.4f,
         .cabin = {0.2f, -0.25f, -1.0f, -1.35f},
         .pillars = {-0.6f},
         .rearPillar = 0.1f,
         .lean = 0.08f,
         .wheelWidth = 0.32f},
        [](Kit::Stencil& s) {
            // Flames licking back from the nose.
            for (int i = 0; i < 4; i++) {
                // Each flame is a triangle with its base at the nose and its tip further back the
                // higher it sits: tips at z 0.6, 0.25, -0.1 and -0.45 for heights 0.5 to 0.8. A
                // base is 0.13 tall but the step is 0.1, so neighbours overlap by 0.03 and leave
                // no gap. Even ones are yellow, odd ones orange.
                const float y = 0.5f + i * 0.1f, tip = 0.6f - i * 0.35f;
                s.Pair(View::Right, {{2.15f, y - 0.05f}, {tip, y}, {2.15f, y + 0.08f}},
                       Hex(i % 2 ? 0xff8a1c : 0xffc83c, 0.5f));
            }
        },
        [](Kit::Mesh& body) {
            // Chrome pipes and an engine standing out of the bonnet.
            for (float side : {-1.0f, 1.0f})
                Kit::Rod(body, {side * 0.98f, 0.42f, 1.2f}, {side * 0.98f, 0.42f, -0.6f}, 0.05f, 0.06f,
                         Hex(Kit::Palette::Steel, 0.9f));
            // Spans 0.83 to 1.07 in height, so it breaks through a bonnet that starts at 0.85.
            Kit::Block(body, {0, 0.95f, 1.3f}, {0.32f, 0.12f, 0.4f}, Hex(Kit::Palette::Steel, 0.9f), {}, {}, 0.8f);
        }};
    m.Mass = 1350;
    m.MaxSpeed = 165;
    m.Acceleration = 1.35f;
    m.PitchOffset = -0.3f;
    return m;
}

CarModel Vintage() {
    CarModel m{
        VehicleList::Steam,
        {.paint = Lacquer(0x1f4a38),
         .roof = Lacquer(0xf7efdf),
         .trim = Hex(Kit::Palette::Black),
         .bumper = Hex(Kit::Palette::Steel, 0.9f),
         .rim = Hex(Kit::Palette::CreamTrim, 0.5f),
         .length = 2.25f,
         .width = 0.9f,
         .axle = 1.42f,
         .tyre = 0.4f,
         .sill = 0.3f,
         .nose = 1.05f,
         .belt = 1.1f,
         .tail = 1.0f,
         .height = 1.8f,
         .cabin = {0.45f, 0.3f, -1.25f, -1.45f},
         .pillars = {-0.45f},
         .rearPillar = 0.15f,
         .lean = 0.05f},
        [](Kit::Stencil& s) { s.Pair(View::Right, Rect(-2.2f, 0.98f, 2.2f, 1.02f), Hex(Kit::Palette::Gold, 0.6f)); },
        [](Kit::Mesh& body) {
            // A tall grille and two round head lamps on stalks.
            Kit::Block(body, {0, 0.8f, 2.26f}, {0.3f, 0.25f, 0.03f}, Hex(Kit::Palette::Steel, 0.9f));
            // The rods lie along z, so their round ends face forward as lamps. Centred at the 1.05
            // nose height, they show half above it.
            for (float side : {-1.0f, 1.0f})
                Kit::Rod(body, {side * 0.62f, 1.05f, 2.05f}, {side * 0.62f, 1.05f, 2.2f}, 0.14f, 0.14f,
                         Hex(Kit::Palette::Lamp, 0.5f, 0.8f), 10);
        }};
    m.Mass = 1600;
    m.MaxSpeed = 110;
    m.Acceleration = 0.9f;
    m.PitchOffset = -0.35f;
    return m;
}

// Belt and height are cut below Low's, while the cabin stretches from z 1.0 to -2.0 for one long
// sweep of glass and roof.
CarModel Concept() {
    CarShape c = Low(0xf2f0ea, 0x168c8c);
    c.length = 2.3f;
    c.width = 1.0f;
    c.axle = 1.4f;
    c.nose = 0.5f;
    c.belt = 0.78f;
    c.height = 1.15f;
    c.cabin = {1.0f, 0.1f, -0.9f, -2.0f};
    c.rim = Hex(0x168c8c, 0.8f);
    c.lean = 0.3f;
    CarModel m{VehicleList::NimbusOver9K, c,
               [](Kit::Stencil& s) {
                   // Glowing strips along the flanks.
                   s.Pair(View::Right, Rect(-2.2f, 0.4f, 2.2f, 0.44f), Hex(0x3ef0e0, 0.5f, 0.9f));
               },
               [](Kit::Mesh& body) {
                   // A light bar centred on the body's front end and at its 0.5 nose height, so
                   // half its depth stands out.
                   Kit::Block(body, {0, 0.5f, 2.3f}, {0.7f, 0.02f, 0.02f}, Hex(0x3ef0e0, 0.5f, 0.9f));
               }};
    m.Mass = 1400;
    m.MaxSpeed = 200;
    m.Acceleration = 1.45f;
    m.Grip = 1.25f;
    m.PitchOffset = 0.4f;
    return m;
}

// Tyre and sill are left at CarShape's defaults, not Low's smaller sporting values.
CarModel Executive() {
    CarModel m{
        VehicleList::Ombrix,
        {.paint = Lacquer(0x3b414c),
         .roof = Lacquer(0x3b414c),
         .bumper = Hex(Kit::Palette::Gunmetal, 0.6f),
         .rim = Hex(Kit::Palette::Steel, 0.9f),
         .length = 2.4f,
         .width = 0.95f,
         .axle = 1.5f,
         .nose = 0.8f,
         .belt = 0.98f,
         .tail = 0.98f,
         .height = 1.48f,
         .cabin = {0.95f, 0.2f, -1.0f, -1.65f},
         .pillars = {-0.35f},
         .rearPillar = 0.22f,
         .lean = 0.16f},
        [](Kit::Stencil& s) { s.Pair(View::Right, Rect(-2.3f, 0.5f, 2.3f, 0.53f), Hex(Kit::Palette::Steel, 0.9f)); },
        {}};
    m.Mass = 1750;
    m.MaxSpeed = 160;
    m.Acceleration = 1.15f;
    m.Grip = 1.1f;
    m.PitchOffset = -0.05f;
    return m;
}

}  // namespace

// An initializer list holds const elements, so each CarModel is copied into the vector and must
// stay copyable. Each call builds all eight again.
std::vector<CarModel> FastCars() {
    return {MuscleCoupe(), Supercar(), GrandTourer(), HotHatch(), HotRod(), Vintage(), Concept(), Executive()};
}

}  // namespace Content::Vehicles
