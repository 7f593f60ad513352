#include "content/vehicles/car_model.h"

#include <algorithm>
#include <cmath>

#include "content/kit/shapes.h"
#include "content/kit/surface.h"

namespace Content::Vehicles {
namespace {

using engine::Vec2;
using engine::Vec3;
using Kit::Grid;
using Kit::Paint;
using Kit::Shape;

constexpr float kSides[] = {-1, 1};
const Paint kBlack = Kit::Hex(Kit::Palette::Black);
const Paint kRubber = Kit::Hex(Kit::Palette::Rubber);
const Paint kGunmetal = Kit::Hex(Kit::Palette::Gunmetal, 0.4f);
const Paint kSteel = Kit::Hex(Kit::Palette::Steel, 0.7f);
const Paint kWhite = Kit::Hex(Kit::Palette::White);
const Paint kGlass = Kit::Hex(Kit::Palette::Glass, 1);
const Paint kLamp = Kit::Hex(Kit::Palette::Lamp, 0.5f, 0.8f);
const Paint kTailLamp = Kit::Hex(0x8a1c1a, 0.5f);  ///< unlit; the lit lamp is a part of its own
const Paint kRedLamp = Kit::Hex(Kit::Palette::RedLamp, 0.5f, 0.9f);

float Cosd(float degrees) { return std::cos(glm::radians(degrees)); }
float Sind(float degrees) { return std::sin(glm::radians(degrees)); }

/// Axle along x, outer face towards s; the rim's facets alternate metal and dark to read as spokes.
Kit::Mesh Wheel(float radius, float width, float s, const Paint& rim) {
    constexpr int kSidesCount = 16;
    Kit::Mesh out;
    Grid g;
    for (Vec2 k : {Vec2(-width, 1), Vec2(-0.035f, 1), Vec2(0, 0.7f), Vec2(-0.012f, 0.6f), Vec2(-0.005f, 0)}) {
        g.emplace_back();
        for (int j = 0; j < kSidesCount; j++) {
            const float a = 360.0f * j / kSidesCount;
            g.back().push_back(Kit::Point{Vec3(s * k.x, Cosd(a) * k.y * radius, Sind(a) * k.y * radius)});
        }
    }
    Kit::Surface(
        out, g, true, [&](int i, int j) { return i < 2               ? kRubber
                                                 : (i == 3 && j % 2) ? kGunmetal
                                                                     : rim; }, 40);
    Kit::Rod(out, Vec3{0}, Vec3(s * 0.015f, 0, 0), radius * 0.24f, 0, rim, 6);
    // Centre the tread on the axle point so the wheel turns about the collider's hub.
    Kit::Transform(out, Vec3(s * width * 0.5f, 0, 0));
    return out;
}

/// The glasshouse: rings from the belt to the roof, glass between the pillars.
void Cabin(Kit::Mesh& body, Kit::Mesh& glass, const CarShape& c) {
    Grid g;
    for (Vec3 k : {Vec3(-0.25f, 0, 1), Vec3(0.06f, 0, 1), Vec3(0.88f, 0, 1), Vec3(1, 0.05f, 0.97f),
                   Vec3(1, 0.09f, 0.7f), Vec3(1, 0.11f, 0)}) {  // share of height, crown, share of width
        const float w = (c.width - 0.1f - c.lean * k.x) * k.z;
        const float y = glm::mix(c.belt, c.height - 0.07f, k.x) + k.y * 0.65f;
        const float inset = std::min(k.y * k.y * 22, 0.2f);
        const float front = glm::mix(c.cabin[0], c.cabin[1], k.x) - inset;
        const float rear = glm::mix(c.cabin[3], c.cabin[2], k.x) + inset;
        Shape half{{0, front + 0.13f}, {w * 0.55f, front + 0.09f}, {w * 0.93f, front}, {w, front - 0.08f}};
        for (float z : c.pillars)
            for (float edge : {0.04f, -0.04f}) half.push_back({w, z + edge});
        half.insert(half.end(), {{w, rear + c.rearPillar}, {w * 0.86f, rear}, {0, rear - 0.08f}});
        g.emplace_back();
        for (Vec2 p : half) g.back().push_back(Kit::Point{Vec3(p.x, y, p.y)});
        for (int j = static_cast<int>(half.size()) - 2; j > 0; j--)
            g.back().push_back(Kit::Point{Vec3(-half[j].x, y, half[j].y)});
    }
    const int columns = static_cast<int>(g[0].size());
    Kit::Mesh m;
    Kit::Surface(
        m, g, true,
        [&](int i, int column) {
            const int j = std::min(column, columns - 1 - column), last = columns / 2 - 1;
            if (i == 0) return c.paint;
            if (i > 1 || j == 2 || j == last - 1) return c.roof;
            return (j < 2 || j % 2 || j == last) ? kGlass : kBlack;
        },
        42);
    for (size_t t = 0; t + 2 < m.corners.size(); t += 3) {
        const bool isGlass = m.corners[t].paint == kGlass;
        Kit::Mesh& into = isGlass ? glass : body;
        into.corners.insert(into.corners.end(), m.corners.begin() + t, m.corners.begin() + t + 3);
    }
    // A sky gradient in the glass: dark at the belt, bright near the roof.
    for (auto& v : glass.corners)
        v.paint.rgb *= glm::mix(0.5f, 4.0f, std::clamp((v.p.y - c.belt) / (c.height - c.belt), 0.0f, 1.0f));
}

/// A door panel over the side between the windscreen foot and the first pillar, from the sill to the belt.
Kit::Mesh Door(const CarShape& c, float s, float front, float back) {
    Kit::Mesh out;
    const float depth = front - back;
    Kit::Block(out, Vec3(-s * 0.02f, (c.sill + 0.1f + c.belt) / 2, -depth / 2),
               Vec3(0.02f, (c.belt - c.sill - 0.1f) / 2, depth / 2), c.paint);
    Kit::Block(out, Vec3(-s * 0.04f, c.belt - 0.2f, -depth + 0.18f), Vec3(0.02f, 0.02f, 0.08f), kSteel);
    return out;
}

}  // namespace

CarMeshes BuildCar(const CarShape& c, const Livery& livery) {
    CarMeshes out;
    const float L = c.length, arch = c.tyre + 0.06f;
    Shape stations{{-L - 0.05f, c.sill + 0.12f}, {-L, c.sill + 0.12f}, {-L + 0.16f, c.sill + 0.06f}};  // z, lower edge
    for (float s : kSides)
        for (float a : {0.0f, 22.0f, 55.0f, 90.0f, 125.0f, 158.0f, 180.0f})
            stations.push_back({s * c.axle - arch * Cosd(a), (a == 0 || a == 180) ? c.sill : c.tyre + arch * Sind(a)});
    stations.insert(stations.end(), {{L - 0.2f, c.sill + 0.02f}, {L, c.sill + 0.06f}, {L + 0.07f, c.sill + 0.06f}});
    Grid g;
    for (Vec2 k : stations) {
        const float z = k.x, low = k.y;
        const float w = std::abs(z) > L
                            ? 0
                            : c.width * Kit::Lookup({{c.axle + 0.3f, 1}, {L - 0.18f, 0.96f}, {L, 0.8f}}, std::abs(z));
        const float top = Kit::Lookup({{-L, c.tail - 0.08f},
                                       {-L + 0.16f, c.tail},
                                       {-c.axle, c.belt},
                                       {std::min(c.cabin[0], c.axle), c.belt},
                                       {L - 0.2f, c.nose + 0.07f},
                                       {L, c.nose - 0.03f}},
                                      z);
        const float lip = std::max(low + 0.055f, c.sill + 0.1f), shoulder = std::max(top - 0.17f, lip + 0.015f);
        const float wing = std::max(top - 0.03f, shoulder + 0.04f);
        const float flare = low > c.tyre ? 1.025f : 0.96f;
        Shape half{{w * flare, low},
                   {w * (low > c.tyre ? 1.025f : 0.99f), lip},
                   {w, shoulder},
                   {w * 0.9f, wing},
                   {w * 0.55f, top + 0.015f}};
        g.emplace_back();
        for (Vec2 p : half) g.back().push_back(Kit::Point{Vec3(p.x, p.y, z)});
        g.back().push_back(
            Kit::Point{Vec3(0, top + 0.03f, std::abs(z) > L ? (z > 0 ? 1.0f : -1.0f) * (L + 0.001f) : z)});
        for (int j = 4; j >= 0; j--) g.back().push_back(Kit::Point{Vec3(-half[j].x, half[j].y, z)});
    }
    Kit::Mesh& m = out.body;
    Kit::Surface(
        m, g, true, [&](int, int j) { return j == 10              ? kBlack
                                             : (j == 0 || j == 9) ? c.trim
                                                                  : c.paint; },
        Kit::kCarCrease);
    {
        Kit::Stencil s(m);
        if (livery) livery(s);
        const float w = c.width, n = c.nose;
        s.Print(Kit::View::Front, {{-0.36f, n - 0.1f}, {-0.3f, n - 0.26f}, {0.3f, n - 0.26f}, {0.36f, n - 0.1f}},
                kBlack, 0.6f);
        s.Pair(Kit::View::Front, {{0.42f, n - 0.2f}, {w * 0.9f, n - 0.17f}, {w * 0.92f, n - 0.05f}, {0.46f, n - 0.09f}},
               kLamp, 0.5f);
        s.Pair(Kit::View::Back, Kit::Rect(0.4f, c.tail - 0.26f, w * 0.92f, c.tail - 0.14f), kTailLamp, 0.5f);
        for (float z : c.pillars)
            s.Pair(Kit::View::Right, Kit::Rect(z - 0.009f, c.sill + 0.1f, z + 0.009f, c.belt),
                   Kit::Shade(c.paint, 0.25f));
    }
    // The lit brake lamps: the tail lamps printed again on a copy of the body, kept apart and lifted clear.
    {
        Kit::Mesh tail = m;
        Kit::Stencil(tail).Pair(Kit::View::Back, Kit::Rect(0.4f, c.tail - 0.26f, c.width * 0.92f, c.tail - 0.14f),
                                kRedLamp, 0.5f);
        out.tailLights.corners.assign(tail.corners.begin() + static_cast<long>(m.corners.size()), tail.corners.end());
        for (auto& v : out.tailLights.corners) v.p.z -= 0.004f;
    }
    Cabin(m, out.glass, c);
    // The floor pan keeps the ground from showing through the arches.
    Kit::Block(m, Vec3(0, (c.sill + c.nose) / 2, 0), Vec3(c.width - 0.24f, (c.nose - c.sill) / 2, c.axle + arch),
               kBlack);
    for (float e : kSides) {
        Grid bumper;  // a three-face strip wrapped round each end
        for (Vec2 p : {Vec2(-0.97f, -0.36f), Vec2(-0.86f, 0), Vec2(0, 0.08f), Vec2(0.86f, 0), Vec2(0.97f, -0.36f)}) {
            bumper.emplace_back();
            for (Vec2 k : {Vec2(-0.06f, 0), Vec2(0.05f, 0.04f), Vec2(0.05f, 0.16f), Vec2(-0.06f, 0.2f)})
                bumper.back().push_back(
                    Kit::Point{Vec3(p.x * (c.width + k.x * 0.6f), c.sill + 0.02f + k.y, e * (L + p.y + k.x))});
        }
        Kit::Surface(
            m, bumper, false, [&](int, int) { return c.bumper; }, 35);
        Kit::Block(m, Vec3(0, c.sill + 0.13f, e * (L + 0.115f)), Vec3(0.18f, 0.045f, 0.015f), kWhite);
        Kit::Block(m, Vec3(e * (c.width - 0.04f), c.belt + 0.05f, c.cabin[0] - 0.25f), Vec3(0.09f, 0.05f, 0.04f),
                   c.roof, {}, Vec3(0, e * 15, 0), 0.85f);  // mirrors
    }
    // Seat and dashboard, seen through the glass.
    const Vec3 seat = DriverSeat(c);
    Kit::Block(m, seat + Vec3(0, 0.35f, -0.05f), Vec3(0.26f, 0.08f, 0.25f), kGunmetal);
    Kit::Block(m, seat + Vec3(0, 0.65f, -0.32f), Vec3(0.26f, 0.3f, 0.06f), kGunmetal, {}, Vec3(-12, 0, 0));
    Kit::Block(m, Vec3(0, c.belt - 0.02f, c.cabin[0] - 0.2f), Vec3(c.width - 0.2f, 0.08f, 0.12f), kBlack);
    const float doorFront = std::min(c.cabin[0] - 0.1f, c.axle - arch - 0.05f);
    const float doorBack = c.pillars.empty() ? c.cabin[2] : c.pillars.front() - 0.04f;
    for (int i = 0; i < 2; i++) {
        const float s = kSides[i];
        out.door[i] = Door(c, s, doorFront, doorBack);
        out.doorHinge[i] = Vec3(s * (c.width + 0.012f), 0, doorFront);
        out.wheel[i] = Wheel(c.tyre, c.wheelWidth, s, c.rim);
    }
    return out;
}

Vec3 DriverSeat(const CarShape& c) {
    constexpr float kSeatHeight = 0.1f;        ///< m over the sill
    constexpr float kSeatedHeadroom = 1.33f;   ///< m from the seat to just under the roof: the seated hero's crown
    constexpr float kSeatZ = -0.3f;            ///< m: behind the wheel of a car with a long front door
    constexpr float kBehindThePillar = 0.05f;  ///< m: a short front door puts him just behind its pillar
    // Low enough in a low car that his head stays under the roof, and by the front door's glass in a short-nosed
    // van, not behind its blind panel.
    const float z = c.pillars.empty() ? kSeatZ : std::max(kSeatZ, c.pillars.front() - kBehindThePillar);
    return Vec3(-0.4f, std::min(c.sill + kSeatHeight, c.height - kSeatedHeadroom), z);
}

}  // namespace Content::Vehicles
