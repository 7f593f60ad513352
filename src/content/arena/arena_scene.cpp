/*
 * Builds the pit out of generated geometry and plain box colliders, together with its navigation
 * mesh and the marker objects for spawning. The drawn rings and the wall colliders divide the
 * circle into the same segments, pieces centred on half steps and joints on whole steps, so what
 * is seen and what blocks movement line up. Models and navigation data are made on first use and
 * kept in function statics, so a second build of the scene reuses them. Geometry under the pit's
 * root is local to kPit, while navigation and spawn points carry world positions.
 */
#include "content/arena/arena_scene.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/arena/arena_place.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"

namespace Content::Arena {

namespace {
using engine::Quat;
using engine::Vec3;
namespace Pal = Kit::Palette;
namespace L = Game::GameLayers;

// 24 segments make 15 degrees each. Keep the count even, or two panels of the same colour meet
// where the ring closes, and divisible by 3, or the roof lamps lose their even spacing.
constexpr int kWallSegments = 24;
constexpr float kWallThickness = 1.2f;
constexpr float kStandDepth = 7;  ///< m of stepped seats behind the wall's top
constexpr int kStandSteps = 4;
constexpr float kFloorHalf = kPitRadius + 2;
constexpr float kPi = 3.14159265f;

Quat Yaw(float radians) { return glm::angleAxis(radians, Vec3{0, 1, 0}); }

// Angle 0 lies on +Z and grows towards +X, the same way Yaw turns. A piece placed at an angle and
// given that Yaw therefore has its local Z along the radius and its local X along the wall.
Vec3 OnRing(float radius, float angle, float y) { return Vec3{std::sin(angle) * radius, y, std::cos(angle) * radius}; }

/// Sand with a teal ring, a cream inner ring and the red centre star the fight turns round.
void Floor(Kit::Mesh& m) {
    Kit::BevelBox(m, Vec3{0, -0.5f, 0}, Vec3{kFloorHalf, 0.5f, kFloorHalf}, 0.2f, Kit::Hex(Pal::StuccoSand));
    const float step = 2 * kPi / kWallSegments;
    for (int i = 0; i < kWallSegments; ++i) {
        const float a = (i + 0.5f) * step;
        // The straight width between two joints, plus a small overlap to close the seam: 2 * 15 *
        // sin(7.5°) + 0.05 is about 3.97 m.
        const float chord = 2 * 15 * std::sin(step / 2) + 0.05f;
        Kit::BevelBox(m, OnRing(15, a, 0.02f), Vec3{chord / 2, 0.03f, 0.5f}, 0.02f, Kit::Hex(Pal::AccentTeal), {},
                      Yaw(a));
        const float inner = 2 * 6 * std::sin(step / 2) + 0.05f;
        Kit::BevelBox(m, OnRing(6, a, 0.02f), Vec3{inner / 2, 0.03f, 0.25f}, 0.02f, Kit::Hex(Pal::CreamTrim), {},
                      Yaw(a));
    }
    // Ten corners, 36 degrees apart, alternate between radius 3.0 and 1.2 to make five points.
    std::vector<engine::Vec2> star;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 ? 1.2f : 3.0f;
        const float a = i * kPi / 5;
        star.push_back({std::sin(a) * r, std::cos(a) * r});
    }
    Kit::Mesh emblem;
    Kit::Extrude(emblem, star, 0.08f, Kit::Hex(Pal::AccentRed), Kit::Hex(Pal::AccentRed), 0.02f);
    // A quarter turn about X lays the upright outline flat, with its +Z face up.
    Kit::Transform(emblem, Vec3{0, 0.03f, 0}, glm::angleAxis(-kPi / 2, Vec3{1, 0, 0}));
    Kit::Add(m, emblem);
}

/// The wall: cream panels on a brick plinth with an amber rail, piers between them, and stepped stands behind.
void Wall(Kit::Mesh& m) {
    const float step = 2 * kPi / kWallSegments;
    // The middle of the wall's thickness, so that its inner face falls on kPitRadius.
    const float r = kPitRadius + kWallThickness / 2;
    const float chord = 2 * r * std::sin(step / 2) + 0.1f;
    for (int i = 0; i < kWallSegments; ++i) {
        const float a = (i + 0.5f) * step;
        const Quat turn = Yaw(a);
        Kit::BevelBox(m, OnRing(r, a, 0.9f), Vec3{chord / 2, 0.9f, kWallThickness / 2 + 0.1f}, 0.08f,
                      Kit::Hex(Pal::Brick), {}, turn);
        // The panel fills what the 1.8 m plinth and the 0.6 m rail leave, hence the 2.4. Sizes are
        // half extents, and kWallHeight has to stay above 2.4.
        Kit::BevelBox(m, OnRing(r, a, 1.8f + (kWallHeight - 2.4f) / 2),
                      Vec3{chord / 2, (kWallHeight - 2.4f) / 2, kWallThickness / 2}, 0.05f,
                      Kit::Hex(i % 2 ? Pal::CreamTrim : Pal::StuccoSky), {}, turn);
        Kit::BevelBox(m, OnRing(r - 0.1f, a, kWallHeight - 0.3f), Vec3{chord / 2, 0.3f, kWallThickness / 2 + 0.15f},
                      0.06f, Kit::Hex(Pal::HeroAmber, 0.2f, 0.35f), {}, turn);
        // Piers at the joints, and a lamp on every other one.
        const float joint = i * step;
        // The pier covers the joint and reaches 0.3 m into the pit, beyond the colliders' inner
        // face.
        Kit::BevelBox(m, OnRing(r - 0.35f, joint, kWallHeight / 2), Vec3{0.45f, kWallHeight / 2, 0.55f}, 0.1f,
                      Kit::Hex(Pal::Iron), {}, Yaw(joint));
        if (i % 2 == 0)
            Kit::BevelBox(m, OnRing(r - 0.95f, joint, kWallHeight - 1.6f), Vec3{0.3f, 0.3f, 0.12f}, 0.08f,
                          Kit::Hex(Pal::Lamp, 0, 1), {}, Yaw(joint));
        // Each step is 1.75 m deep and its top 0.9 m above the last: 0.3, 1.2, 2.1 and 3.0 m over
        // the wall.
        for (int s = 0; s < kStandSteps; ++s) {
            const float depth = kStandDepth / kStandSteps;
            const float sr = r + kWallThickness / 2 + depth * (s + 0.5f);
            const float sc = 2 * sr * std::sin(step / 2) + 0.1f;
            Kit::BevelBox(m, OnRing(sr, a, kWallHeight + 0.6f * s), Vec3{sc / 2, 0.3f + 0.3f * s, depth / 2}, 0.05f,
                          Kit::Hex(s % 2 ? Pal::AccentBlue : Pal::Iron), {}, turn);
        }
    }
}

/// The hall over the pit: a back wall behind the stands and a roof of navy panels rising to a glowing skylight.
/// The roof casts no shadow, so the pit stays lit as if the sky came through.
void Roof(Kit::Mesh& m) {
    const float step = 2 * kPi / kWallSegments;
    // With the back wall's half thickness of 0.5, this leaves 0.1 m between it and the last step.
    const float back = kPitRadius + kWallThickness + kStandDepth + 0.6f;
    const float eaves = kWallHeight + kStandSteps * 0.6f + 4;
    const float top = eaves + 7;
    constexpr float kSkylight = 9;
    for (int i = 0; i < kWallSegments; ++i) {
        const float a = (i + 0.5f) * step;
        const Quat turn = Yaw(a);
        const float chord = 2 * back * std::sin(step / 2) + 0.2f;
        Kit::BevelBox(m, OnRing(back, a, (kWallHeight + eaves) / 2),
                      Vec3{chord / 2, (eaves - kWallHeight) / 2 + 0.5f, 0.5f}, 0.1f,
                      Kit::Hex(i % 2 ? Pal::Iron : Pal::AccentBlue), {}, turn);
        // A sloped panel from the eaves to the skylight's rim, a beam under each joint.
        const float mid = (back + kSkylight) / 2;
        // A positive turn about X lowers the outer end, so the panel falls from the skylight's rim
        // to the eaves. It is multiplied after the yaw so that it tilts about the panel's own
        // width.
        const float slope = std::atan2(top - eaves, back - kSkylight);
        const float length = std::hypot(top - eaves, back - kSkylight);
        const float width = 2 * mid * std::sin(step / 2) + 0.3f;
        Kit::BevelBox(m, OnRing(mid, a, (top + eaves) / 2), Vec3{width / 2, 0.25f, length / 2}, 0.05f,
                      Kit::Hex(i % 2 ? Pal::HudNavy : Pal::Iron), {}, turn * glm::angleAxis(slope, Vec3{1, 0, 0}));
        const float joint = i * step;
        Kit::BevelBox(m, OnRing(mid - 0.2f, joint, (top + eaves) / 2 - 0.4f), Vec3{0.25f, 0.3f, length / 2}, 0.05f,
                      Kit::Hex(Pal::CreamTrim), {}, Yaw(joint) * glm::angleAxis(slope, Vec3{1, 0, 0}));
        if (i % 3 == 0)
            Kit::BevelBox(m, OnRing(mid, joint, (top + eaves) / 2 - 0.8f), Vec3{0.5f, 0.15f, 0.5f}, 0.05f,
                          Kit::Hex(Pal::Lamp, 0, 1), {}, Yaw(joint));
    }
    // A low cone closes the roof's opening. Its rim is 0.5 m wider than the opening, so it
    // overlaps the panels' inner ends.
    Kit::Lathe(m,
               {{kSkylight + 0.5f, top, Kit::Hex(Pal::StuccoSky, 0.4f, 0.7f)},
                {0, top + 1.5f, Kit::Hex(Pal::StuccoSky, 0.4f, 0.7f)}},
               kWallSegments);
}

// Built on the first call and shared afterwards; the returned reference stays valid until the
// program ends. The floor and wall models work the same way.
const Kit::Model& RoofModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        Roof(m);
        return Kit::BuildModel(m, "ArenaRoof");
    }();
    return model;
}

const Kit::Model& FloorModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        Floor(m);
        return Kit::BuildModel(m, "ArenaFloor");
    }();
    return model;
}

const Kit::Model& WallModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        Wall(m);
        return Kit::BuildModel(m, "ArenaWall");
    }();
    return model;
}

/// The walkable floor, baked once a run: a disc inside the wall.
engine::NavMeshDataRef PitNavMesh() {
    // A failed bake is kept too: it is logged once, later calls return the same empty result
    // without trying again, and BuildArenaScene then adds no surface.
    static engine::NavMeshDataRef data = [] {
        Kit::Mesh m;
        // kPit is added here because the navigation root gets no position of its own, unlike the
        // drawn floor, which sits under the pit's root.
        Kit::Block(m, kPit + Vec3{0, -0.05f, 0}, Vec3{kPitRadius - 0.6f, 0.05f, kPitRadius - 0.6f},
                   Kit::Hex(Pal::StuccoSand));
        static const engine::MeshData mesh = Kit::ToMeshData(m, "ArenaNav");
        std::string error;
        auto baked = engine::NavMeshData::Bake({engine::NavBakeSource(mesh)}, engine::NavBakeSettings{}, &error);
        if (!baked) engine::Log::Error("The arena's navigation mesh did not bake: {}", error);
        return baked;
    }();
    return data;
}

// BoxCollider takes full sizes where the mesh helpers take half extents. The floor box is 1 m
// thick and centred at -0.5, so its top is at local height 0. The stands and the roof get no
// colliders.
void Colliders(engine::SceneObject& pit) {
    auto& floor = pit.AddChild("FloorCollider", Vec3{0, -0.5f, 0});
    floor.Add<engine::BoxCollider>(Vec3{kFloorHalf * 2, 1, kFloorHalf * 2});
    floor.SetLayer(L::Terrain);  // the ground the spawn test looks for
    const float step = 2 * kPi / kWallSegments;
    const float r = kPitRadius + kWallThickness / 2;
    const float chord = 2 * r * std::sin(step / 2) + 0.2f;
    for (int i = 0; i < kWallSegments; ++i) {
        const float a = (i + 0.5f) * step;
        auto& wall = pit.AddChild("WallCollider" + std::to_string(i), OnRing(r, a, kLidHeight / 2));
        wall.SetLocalRotation(Yaw(a));
        wall.Add<engine::BoxCollider>(Vec3{chord, kLidHeight, kWallThickness});
        wall.SetLayer(L::ComplexStaticObject);
    }
    // Centred on the top of the wall colliders, the 1 m slab reaches half a metre down inside
    // them, leaving no gap at the rim.
    auto& lid = pit.AddChild("Lid", Vec3{0, kLidHeight, 0});
    lid.Add<engine::BoxCollider>(Vec3{kFloorHalf * 2, 1, kFloorHalf * 2});
    lid.SetLayer(L::ComplexStaticObject);
}

}  // namespace

std::vector<std::pair<Vec3, Quat>> SpawnPoints() {
    std::vector<std::pair<Vec3, Quat>> points;
    for (int i = 0; i < kSpawnPointCount; ++i) {
        // The half step keeps points off angle 0. Adding half a turn to the yaw faces each one
        // back along its radius to the centre.
        const float a = (i + 0.5f) * 2 * kPi / kSpawnPointCount;
        points.push_back({kPit + OnRing(kSpawnRing, a, kSpawnLift), Yaw(a + kPi)});
    }
    return points;
}

void BuildArenaScene(engine::Scene& scene) {
    auto& pit = scene.CreateRoot("ArenaPit", kPit);
    auto& floor = pit.AddChild("Floor");
    floor.Add<engine::MeshRenderer>(FloorModel().mesh, FloorModel().materials);
    auto& wall = pit.AddChild("Wall");
    wall.Add<engine::MeshRenderer>(WallModel().mesh, WallModel().materials);
    auto& roof = pit.AddChild("Roof");
    auto& roofRenderer = roof.Add<engine::MeshRenderer>(RoofModel().mesh, RoofModel().materials);
    roofRenderer.CastShadows = false;
    Colliders(pit);
    auto& nav = scene.CreateRoot("ArenaNavigation");
    if (auto data = PitNavMesh()) nav.Add<engine::NavSurface>().SetData(data);
    auto& points = scene.CreateRoot("SpawnPoints");
    int n = 0;
    for (const auto& [at, turn] : SpawnPoints()) {
        auto& point = points.AddChild("SpawnPoint" + std::to_string(n++), at);
        point.SetLocalRotation(turn);
    }
    scene.CreateRoot("PlayerPoint", kPlayerPoint);
}

}  // namespace Content::Arena
