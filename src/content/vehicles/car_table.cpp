/*
 * Fills in the city's cars by hand: each builder function starts from the CarShape defaults,
 * overrides the measures that set its car apart, and may attach two callbacks, a livery and
 * extras. The livery prints on the body during BuildCar, before the cabin is joined to it; the
 * extras add solid pieces to the finished body afterwards. Table() gathers these cars and three
 * further families into one vector on first use. CarModels and CarModelOf hand out views into that
 * vector, so it must not change once built.
 */
#include "content/vehicles/car_table.h"

#include <stdexcept>

#include "content/kit/shapes.h"
#include "content/vehicles/car_designs.h"

namespace Content::Vehicles {
namespace {

using Game::Vehicle::VehicleList;
using Kit::Hex;
using Kit::Rect;
using Kit::View;

// The plainest car: apart from the paint, its shape rests on the defaults. The two empty braces
// mean no livery and no extras, and both are tested before being called.
CarModel Sedan() {
    CarModel m{VehicleList::Cervo, {.paint = Lacquer(0x2b7fc4)}, {}, {}};
    m.Shape.pillars = {-0.25f};
    m.MaxSpeed = 125;
    return m;
}

// The band is a chequer: even squares span heights 0.52 to 0.59 and odd ones 0.59 to 0.66, each
// 0.14 long, so neighbours touch at a corner. Twelve of them run from z -0.84 to 0.84, centred on
// the car.
CarModel Taxi() {
    CarModel m{VehicleList::Taxi,
               {.paint = Lacquer(0xf5b81c), .roof = Lacquer(0xf5b81c), .length = 2.25f, .axle = 1.4f},
               [](Kit::Stencil& s) {
                   // A band of squares along each flank.
                   for (int i = 0; i < 12; i++)
                       s.Pair(
                           View::Right,
                           Rect(i * 0.14f - 0.84f, 0.52f + (i % 2) * 0.07f, i * 0.14f - 0.7f, 0.59f + (i % 2) * 0.07f),
                           Hex(Kit::Palette::Black));
               },
               [](Kit::Mesh& body) {
                   // The lit sign on the roof.
                   Kit::Block(body, {0, 1.53f, -0.25f}, {0.3f, 0.08f, 0.12f}, Hex(0xfff0c0, 0, 0.4f), {}, {}, 0.75f);
               }};
    m.MaxSpeed = 115;
    return m;
}

CarModel Police() {
    CarModel m{
        VehicleList::Police,
        {.paint = Lacquer(0x1c2c5c), .roof = Lacquer(0xf2f0ea), .length = 2.3f, .axle = 1.42f},
        [](Kit::Stencil& s) {
            // Side prints take (z, y) pairs. The gold oval on the next line spans z 0.28 to 0.52
            // and y 0.49 to 0.75, inside this panel.
            s.Pair(View::Right, Rect(-0.95f, 0.36f, 0.95f, 0.93f), Lacquer(0xf2f0ea));
            s.Pair(View::Right, Kit::Oval({0.4f, 0.62f}, {0.12f, 0.13f}, 8), Hex(Kit::Palette::Gold, 0.4f));
        },
        [](Kit::Mesh& body) {
            // The light bar, red and blue halves dark until the siren lights them, and a push bar.
            for (float side : {-1.0f, 1.0f})
                Kit::Block(
                    body, {side * 0.29f, 1.51f, -0.25f}, {0.27f, 0.06f, 0.11f},
                    Kit::Shade(side < 0 ? Hex(Kit::Palette::BlueLamp, 0.5f) : Hex(Kit::Palette::RedLamp, 0.5f), 0.45f),
                    {}, {}, 0.85f);
            // The posts stand at z 2.45 because the half length is 2.3 and the bumper bulges past
            // it. A longer car needs them moved by hand.
            for (float side : {-1.0f, 1.0f})
                Kit::Block(body, {side * 0.3f, 0.55f, 2.45f}, {0.03f, 0.25f, 0.04f}, Hex(Kit::Palette::Black));
            Kit::Rod(body, {-0.3f, 0.72f, 2.46f}, {0.3f, 0.72f, 2.46f}, 0.03f, 0.03f, Hex(Kit::Palette::Black));
        }};
    m.MaxSpeed = 150;
    m.Acceleration = 1.15f;
    m.Grip = 1.1f;
    return m;
}

CarModel Sports() {
    CarModel m{VehicleList::SteelSnake,
               {.paint = Lacquer(0xd8452a),
                .roof = Lacquer(0x1d2027),
                .bumper = Hex(Kit::Palette::Black),
                .rim = Hex(0xe8e2d0, 0.7f),
                .width = 0.99f,
                .tyre = 0.34f,
                .sill = 0.14f,
                .nose = 0.6f,
                .belt = 0.84f,
                .tail = 0.88f,
                .height = 1.2f,
                .cabin = {0.9f, 0.0f, -0.6f, -1.75f},
                .pillars = {-0.45f},
                .rearPillar = 0.12f,
                .lean = 0.27f},
               [](Kit::Stencil& s) {
                   // Twin bands over the bonnet, roof and boot.
                   s.Pair(View::Top, Rect(0.08f, -2.3f, 0.2f, 2.3f), Lacquer(0x1d2027));
                   s.Pair(View::Right, {{-0.9f, 0.3f}, {-0.2f, 0.36f}, {-0.9f, 0.58f}}, Hex(Kit::Palette::Black));
               },
               [](Kit::Mesh& body) {
                   // The rear wing on two struts.
                   Kit::Block(body, {0, 1.13f, -2.02f}, {0.9f, 0.018f, 0.17f}, Hex(Kit::Palette::Black), {}, {8, 0, 0});
                   // Before tilting, the struts reach from y 0.87 to 1.13: from the boot at 0.88
                   // up to the wing.
                   for (float side : {-1.0f, 1.0f})
                       Kit::Block(body, {side * 0.55f, 1.0f, -1.98f}, {0.015f, 0.13f, 0.08f}, Hex(Kit::Palette::Black),
                                  {}, {-20, 0, 0});
               }};
    m.MaxSpeed = 180;
    m.Acceleration = 1.35f;
    m.Grip = 1.2f;
    m.Mass = 1300;
    m.PitchOffset = 0.15f;
    return m;
}

// The large rearPillar makes the blind load bay. It is measured forward from the rear window foot,
// so at the belt the side glass stops at -2.27 + 2.42 = 0.15, and the side behind that takes the
// roof paint.
CarModel Van() {
    CarModel m{VehicleList::Van,
               {.paint = Lacquer(0xf2efe4),
                .trim = Hex(Kit::Palette::Gunmetal, 0.4f),
                .length = 2.4f,
                .width = 0.98f,
                .axle = 1.55f,
                .tyre = 0.38f,
                .sill = 0.26f,
                .nose = 0.95f,
                .belt = 1.2f,
                .tail = 1.22f,
                .height = 2.1f,
                .cabin = {1.55f, 0.95f, -2.2f, -2.27f},
                .pillars = {0.3f},
                .rearPillar = 2.42f,
                .lean = 0.09f},
               [](Kit::Stencil& s) {
                   s.Pair(View::Right, {{-2.2f, 0.86f}, {1.0f, 0.86f}, {1.2f, 1.0f}, {-2.2f, 1.0f}}, Lacquer(0x2a9d8f));
               },
               {}};
    m.MaxSpeed = 100;
    m.Acceleration = 0.8f;
    m.Mass = 1900;
    m.PitchOffset = -0.1f;
    return m;
}

// Pillars must run from front to back, since the cabin outline visits them in that order and the
// first one ends the front door. Two of them give three side windows. The extras sit at fixed
// heights just over the 1.9 roof, so a new height means moving them too.
CarModel OffRoader() {
    CarModel m{VehicleList::Jeep,
               {.paint = Lacquer(0x5c8a3a),
                .roof = Lacquer(0xece4cc),
                .trim = Hex(Kit::Palette::Rubber),
                .length = 2.15f,
                .width = 0.97f,
                .axle = 1.32f,
                .tyre = 0.46f,
                .sill = 0.42f,
                .nose = 1.12f,
                .belt = 1.25f,
                .tail = 1.25f,
                .height = 1.9f,
                .cabin = {0.75f, 0.45f, -1.88f, -2.0f},
                .pillars = {-0.25f, -1.1f},
                .rearPillar = 0.16f,
                .lean = 0.1f,
                .wheelWidth = 0.32f},
               {},
               [](Kit::Mesh& body) {
                   // Roof rails, a luggage box and a lamp bar.
                   for (float side : {-1.0f, 1.0f})
                       Kit::Block(body, {side * 0.6f, 1.95f, -0.8f}, {0.025f, 0.04f, 0.9f}, Hex(Kit::Palette::Black));
                   Kit::Block(body, {0, 2.02f, -1.0f}, {0.45f, 0.11f, 0.45f}, Hex(0xd9863a), {}, {}, 0.92f);
                   Kit::Block(body, {0, 1.95f, 0.35f}, {0.5f, 0.04f, 0.04f}, Hex(Kit::Palette::Lamp, 0.5f, 0.8f));
               }};
    m.MaxSpeed = 110;
    m.Mass = 1800;
    m.Grip = 1.05f;
    m.PitchOffset = -0.15f;
    return m;
}

const std::vector<CarModel>& Table() {
    // Built once, on the first call. Templates keep references to these models, so their addresses
    // must stay put.
    static const std::vector<CarModel> table = [] {
        std::vector<CarModel> all{Sedan(), Taxi(), Police(), Sports(), Van(), OffRoader()};
        // The range-for keeps the result of family() alive throughout the inner loop, so its
        // models can be moved out.
        for (auto family : {EverydayCars, WorkCars, FastCars})
            for (CarModel& m : family()) all.push_back(std::move(m));
        return all;
    }();
    return table;
}

}  // namespace

std::span<const CarModel> CarModels() { return Table(); }

const CarModel& CarModelOf(VehicleList name) {
    for (const auto& m : Table())
        if (m.Name == name) return m;
    throw std::out_of_range("no car model " + std::string(Game::Vehicle::VehicleListName(name)));
}

}  // namespace Content::Vehicles
