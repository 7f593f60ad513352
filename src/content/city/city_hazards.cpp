#include "content/city/city_hazards.h"

#include <algorithm>
#include <array>
#include <vector>

#include "content/city/city_layout.h"
#include "content/city/city_plan.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/doors/closed_room.h"
#include "game/core/doors/door_animator.h"
#include "game/core/game_layers.h"
#include "game/core/hazards.h"

namespace Content::City {

namespace {
using engine::SceneObject;
using engine::Vec3;
namespace L = Game::GameLayers;

constexpr float FencePlayerDamage = 0.4f;  ///< health per physics step of touching the live fence
constexpr float FenceOtherDamage = 0.8f;   ///< the same for anyone else
constexpr float PressPlayerDamage = 1.5f;  ///< health per physics step under the press
constexpr float PressOtherDamage = 3.0f;
constexpr float PressReach = 3.2f;             ///< m the press slides out across the lane
constexpr float PressOutSpeed = 7.0f;          ///< m/s at the start of its slide out
constexpr float PressBackSpeed = 1.2f;         ///< m/s on its way back
constexpr float FastSpawnHalf = 12.0f;         ///< m, half the side of the proving ground's fast-spawn area
constexpr Vec3 FenceFromGround{-6, 0, 0};      ///< m from the proving ground's point
constexpr Vec3 FenceSize{0.3f, 1.5f, 6.2f};    ///< m, its collider along z
constexpr Vec3 PressFromGround{2, 0, -2};      ///< m from the proving ground's point
constexpr Vec3 HousingFromPress{-0.9f, 0, 0};  ///< m: the housing stands behind the slab
constexpr Vec3 HousingSize{1.2f, 2.6f, 3.2f};  ///< m
constexpr float GuardInset = 0.6f;             ///< m inside the walls: brushing a facade sets nothing off
constexpr float GuardFloor = 0.3f;             ///< m above the building's base
constexpr float GuardBelowRoof = 1.2f;         ///< m under the roof, clear of the feet of anyone standing on it
constexpr float GuardMinSide = 1.0f;           ///< m: thinner than this, a building is a wall the colliders hold
constexpr float EnteredReach = 2.0f;           ///< m round a building within which a door or a way in exempts it

/// Places the hero walks into: the buildings round them have insides of their own.
constexpr std::array EnteredPlaces = {"Garage",      "ArenaDoor", "ArenaForecourt", "MetroOldTown",
                                      "MetroTowers", "MetroEast", "MetroDocks",     "Pizzeria"};

const Kit::Model& FenceLook() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        const Kit::Paint post = Kit::Hex(Kit::Palette::Iron, 0.3f), wire = Kit::Hex(0x9fe8ff, 0.2f, 0.9f),
                         sign = Kit::Hex(0xffc533, 0.2f);
        for (float z : {-3.0f, 0.0f, 3.0f}) Kit::BevelBox(m, {0, 0.75f, z}, {0.08f, 0.75f, 0.08f}, 0.02f, post);
        for (float y : {0.35f, 0.75f, 1.15f}) Kit::BevelBox(m, {0, y, 0}, {0.03f, 0.03f, 3.0f}, 0.0f, wire);
        Kit::BevelBox(m, {0.1f, 0.75f, 1.5f}, {0.02f, 0.22f, 0.3f}, 0.01f, sign);
        return Kit::BuildModel(m, "LiveFence");
    }();
    return model;
}

const Kit::Model& PressLook() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        const Kit::Paint steel = Kit::Hex(0x6e737a, 0.5f), stripe = Kit::Hex(0xffc533, 0.2f),
                         dark = Kit::Hex(0x2b2d31, 0.2f);
        Kit::BevelBox(m, {0, 1.1f, 0}, {0.3f, 1.1f, 1.4f}, 0.04f, steel);
        for (float z : {-1.0f, 0.0f, 1.0f}) Kit::BevelBox(m, {0.31f, 1.1f, z}, {0.01f, 1.0f, 0.22f}, 0.0f, stripe);
        Kit::BevelBox(m, {0.31f, 2.1f, 0}, {0.02f, 0.06f, 1.4f}, 0.0f, dark);
        return Kit::BuildModel(m, "Press");
    }();
    return model;
}

const Kit::Model& PlateLook() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        Kit::BevelBox(m, {0, 0.03f, 0}, {1.2f, 0.03f, 1.2f}, 0.02f, Kit::Hex(Kit::Palette::AccentRed, 0.3f));
        return Kit::BuildModel(m, "PressPlate");
    }();
    return model;
}

void Show(SceneObject& o, const Kit::Model& look) { o.Add<engine::MeshRenderer>(look.mesh, look.materials); }

/// A fence along z whose wires hurt whoever keeps touching them.
void PlaceLiveFence(SceneObject& parent, Vec3 at) {
    SceneObject& fence = parent.AddChild("LiveFence", at);
    fence.SetLayer(L::ComplexStaticObject);
    Show(fence, FenceLook());
    fence.Add<engine::BoxCollider>(FenceSize, Vec3{0, FenceSize.y / 2, 0});
    auto& hazard = fence.Add<Game::DamageCollider>();
    hazard.m_PlayerDamage = FencePlayerDamage;
    hazard.m_OtherDamage = FenceOtherDamage;
}

/// A slab resting in its housing that slams out across the lane when the plate in front of it is stepped on.
void PlacePress(SceneObject& parent, Vec3 at) {
    SceneObject& housing = parent.AddChild("PressHousing", at + HousingFromPress);
    housing.SetLayer(L::ComplexStaticObject);
    housing.Add<engine::BoxCollider>(HousingSize, Vec3{0, HousingSize.y / 2, 0});

    SceneObject& slab = parent.AddChild("Press", at);
    slab.SetLayer(L::BigDynamic);
    Show(slab, PressLook());
    slab.Add<engine::BoxCollider>(Vec3{0.6f, 2.2f, 2.8f}, Vec3{0, 1.1f, 0});
    auto& body = slab.Add<engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    auto& press = slab.Add<Game::DeadPlane>();
    press.m_ActivateOffset = {PressReach, 0, 0};
    press.ActivateSpeed = engine::Curve::Linear(0, PressBackSpeed, 1, PressOutSpeed);
    press.DeactivateSpeed = engine::Curve::Constant(0, 1, PressBackSpeed);
    press.m_PlayerDamage = PressPlayerDamage;
    press.m_OtherDamage = PressOtherDamage;

    SceneObject& plate = parent.AddChild("PressPlate", at + Vec3{PressReach * 0.5f + 0.4f, 0, 2.6f});
    Show(plate, PlateLook());
    plate.SetLayer(L::AmbiantSound);  // a trigger that feels the player alone
    plate.Add<engine::BoxCollider>(Vec3{2.4f, 1.0f, 2.4f}, Vec3{0, 0.5f, 0}).SetTrigger(true);
    auto& step = plate.Add<Game::PlayerStepTrigger>();
    step.OnPlayerEnter.Add(press, &Game::DeadPlane::Activate);
}

void PlaceFastSpawnArea(SceneObject& parent, Vec3 at) {
    SceneObject& area = parent.AddChild("FastSpawnArea", at);
    area.SetLayer(L::AmbiantSound);
    area.Add<engine::BoxCollider>(Vec3{2 * FastSpawnHalf, 12, 2 * FastSpawnHalf}, Vec3{0, 6, 0}).SetTrigger(true);
    area.Add<Game::FastSpawnArea>();
}
/// Where the hero goes in: the named ways in, and every door and room already in the scene.
std::vector<Vec2> WaysIn(const engine::Scene& scene) {
    std::vector<Vec2> out;
    for (const char* name : EnteredPlaces) {
        const Vec3 at = Place(name).Point;
        out.push_back({at.x, at.z});
    }
    for (const SceneObject* root : scene.Roots()) {
        for (const auto* door : root->GetAllInChildren<Game::DoorAnimator>(true))
            out.push_back({door->Owner().Position().x, door->Owner().Position().z});
        for (const auto* room : root->GetAllInChildren<Game::ClosedRoom>(true))
            out.push_back({room->Owner().Position().x, room->Owner().Position().z});
    }
    return out;
}

bool Entered(const Building& b, const std::vector<Vec2>& waysIn) {
    const Rect near = b.Footprint.Grown(EnteredReach);
    return std::any_of(waysIn.begin(), waysIn.end(), [&](Vec2 p) { return near.Contains(p); });
}

/// A volume inside each solid building that puts a hero who got in (through a wall at speed, or dropped in) back
/// on open ground; buildings with a way in keep their insides open.
void PlaceBuildingGuards(SceneObject& parent, const engine::Scene& scene) {
    SceneObject& guards = parent.AddChild("BuildingGuards");
    guards.SetLayer(L::AmbiantSound);  // feels the player alone
    const std::vector<Vec2> waysIn = WaysIn(scene);
    for (const Building& b : CityLayout().Buildings) {
        const Vec2 half = b.Footprint.Size() * 0.5f - GuardInset;
        const float bottom = b.Base + GuardFloor, top = b.Top - GuardBelowRoof;
        if (half.x < GuardMinSide / 2 || half.y < GuardMinSide / 2 || top <= bottom || Entered(b, waysIn)) continue;
        const Vec2 c = b.Footprint.Centre();
        SceneObject& guard = guards.AddChild("DontGoTrowBuilding", {c.x, (bottom + top) / 2, c.y});
        guard.SetLayer(L::AmbiantSound);
        guard.Add<engine::BoxCollider>(Vec3{2 * half.x, top - bottom, 2 * half.y}).SetTrigger(true);
        guard.Add<Game::DontGoTrowBuilding>();
    }
}
}  // namespace

std::array<SolidBox, 2> HazardSolids() {
    const Vec3 ground = Place("ProvingGround").Point;
    const Vec3 fence = ground + FenceFromGround, housing = ground + PressFromGround + HousingFromPress;
    return {{
        {fence + Vec3{0, FenceSize.y / 2, 0}, FenceSize / 2.0f, engine::kIdentity, L::ComplexStaticObject},
        {housing + Vec3{0, HousingSize.y / 2, 0}, HousingSize / 2.0f, engine::kIdentity, L::ComplexStaticObject},
    }};
}

void PlaceHazards(engine::Scene& scene) {
    SceneObject& root = scene.CreateRoot("Hazards");
    PlaceBuildingGuards(root, scene);
    const Vec3 ground = Place("ProvingGround").Point;
    PlaceLiveFence(root, ground + FenceFromGround);
    PlacePress(root, ground + PressFromGround);
    PlaceFastSpawnArea(root, ground);
}

}  // namespace Content::City
