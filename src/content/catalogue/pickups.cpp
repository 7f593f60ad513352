#include "content/catalogue/pickups.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/city/city_layout.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/kit/sound/recipes.h"
#include "content/kit/sound/signal.h"
#include "content/weapons/weapon_shapes.h"
#include "content/weapons/weapon_table.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/object_respawner.h"
#include "game/items/collections.h"
#include "game/items/kits.h"
#include "game/items/pick_up_manager.h"

namespace Content::Catalogue {

namespace {

using engine::Vec2;
using engine::Vec3;
namespace P = Kit::Palette;
namespace PU = Game::PickUps;
using Set = Game::GlobalComponent::CollectionPickUpsManager::CollectionTypes;

constexpr float kTriggerRadius = 0.9f;    ///< m: a walk-over catches it, a near miss does not
constexpr float kFloatHeight = 0.8f;      ///< m the model spins above the ground
constexpr float kShowScale = 1.8f;        ///< models are made life-size; shown larger to read from afar
constexpr float kKeptRespawnTime = 90;    ///< s before a kept pickup round the start comes back
constexpr float kFigureRadius = 0.5f;     ///< m kept free round a collectible
constexpr float kFigureHeight = 1.9f;     ///< m
constexpr float kRopeRoofMinTop = 14.0f;  ///< m: the rope set hides on roofs worth a swing
constexpr float kSetSpacing = 32.0f;      ///< m between two of one set: never both in sight
constexpr float kNearbyStep = 1.0f;       ///< m between the rings tried round a blocked kept spot
constexpr float kNearbyReach = 6.0f;      ///< m: the farthest ring (half a pavement and its kerb)

using ModelMaker = std::function<Kit::Model()>;

/// A pickup object: a trigger on the pickup layer and a spinning child with the model.
template <class Kind>
engine::Template PickupTemplate(const std::string& name, const Kit::Model& model,
                                std::function<void(Kind&)> setUp = {}) {
    return engine::Template(name, [name, model, setUp](engine::SceneObject& o) {
        o.SetLayer(Game::GameLayers::IgnoreRaycast);
        o.Add<engine::SphereCollider>(kTriggerRadius).SetTrigger(true);
        engine::SceneObject& spin = o.AddChild("RotateCenter", Vec3{0, kFloatHeight, 0});
        spin.SetLocalScale(Vec3{kShowScale});
        spin.Add<engine::MeshRenderer>(model.mesh, model.materials);
        Kind& kind = o.Add<Kind>();
        kind.RotateCenter = spin;
        if (setUp) setUp(kind);
    });
}

// ---------------------------------------------------------------- models

const Kit::Model& MoneyModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        const Kit::Paint bill = Kit::Hex(0x5fbf62, 0.15f, 0.15f);
        const Kit::Paint band = Kit::Hex(P::Gold, 0.5f, 0.3f);
        for (int i = 0; i < 3; ++i)
            Kit::BevelBox(m, {0, -0.09f + 0.07f * i, 0}, {0.2f, 0.03f, 0.11f}, 0.01f, Kit::Shade(bill, 1 - 0.08f * i));
        Kit::Block(m, {0, -0.02f, 0}, {0.035f, 0.115f, 0.115f}, band);
        return Kit::BuildModel(m, "MoneyPickup");
    }();
    return model;
}

const Kit::Model& AmmoModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        Kit::BevelBox(m, {0, -0.05f, 0}, {0.2f, 0.1f, 0.13f}, 0.015f, Kit::Hex(0x5d6b3a, 0.2f));
        Kit::Block(m, {0, -0.05f, 0.131f}, {0.12f, 0.04f, 0.002f}, Kit::Hex(P::Gold, 0.4f, 0.2f));
        for (int i = 0; i < 4; ++i) {
            const float x = -0.12f + 0.08f * i;
            Kit::Rod(m, {x, 0.05f, 0}, {x, 0.2f, 0}, 0.025f, 0.018f, Kit::Hex(P::Gold, 0.7f, 0.15f), 8, {}, true);
        }
        return Kit::BuildModel(m, "AmmoPickup");
    }();
    return model;
}

Kit::Model HealthModel(float size) {
    Kit::Mesh m;
    const float s = size;
    Kit::BevelBox(m, {0, 0, 0}, {0.18f * s, 0.14f * s, 0.12f * s}, 0.02f * s, Kit::Hex(P::White, 0.3f, 0.1f));
    const Kit::Paint cross = Kit::Hex(P::AccentRed, 0.2f, 0.45f);
    for (float side : {-1.0f, 1.0f}) {
        Kit::Block(m, {0, 0, side * 0.121f * s}, {0.1f * s, 0.03f * s, 0.003f}, cross);
        Kit::Block(m, {0, 0, side * 0.121f * s}, {0.03f * s, 0.1f * s, 0.003f}, cross);
    }
    Kit::Rod(m, {-0.06f * s, 0.14f * s, 0}, {0.06f * s, 0.14f * s, 0}, 0.02f * s, 0.02f * s, Kit::Hex(P::Gunmetal), 6);
    return Kit::BuildModel(m, "HealthPickup");
}

const Kit::Model& EnergyModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        const Kit::Paint bolt = Kit::Hex(P::BlueLamp, 0.3f, 0.9f);
        Kit::Extrude(m,
                     {{-0.05f, 0.22f},
                      {0.1f, 0.22f},
                      {0.02f, 0.04f},
                      {0.1f, 0.04f},
                      {-0.07f, -0.22f},
                      {-0.01f, -0.03f},
                      {-0.09f, -0.03f}},
                     0.05f, bolt, bolt, 0.01f);
        return Kit::BuildModel(m, "EnergyPickup");
    }();
    return model;
}

const Kit::Model& ArmourModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        Kit::BevelBox(m, {0, 0, 0}, {0.2f, 0.24f, 0.07f}, 0.04f, Kit::Hex(P::AccentBlue, 0.2f));
        const Kit::Paint plate = Kit::Hex(P::HeroAmber, 0.5f, 0.3f);
        Kit::BevelBox(m, {0, 0.04f, 0.06f}, {0.14f, 0.12f, 0.02f}, 0.015f, plate);
        for (float x : {-0.13f, 0.13f}) Kit::BevelBox(m, {x, 0.27f, 0}, {0.05f, 0.04f, 0.06f}, 0.015f, plate);
        return Kit::BuildModel(m, "BodyArmorPickup");
    }();
    return model;
}

/// The strength set: a golden dumbbell.
const Kit::Model& BicepsModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        const Kit::Paint gold = Kit::Hex(P::Gold, 0.8f, 0.55f);
        Kit::Rod(m, {-0.22f, 0, 0}, {0.22f, 0, 0}, 0.025f, 0.025f, gold, 10);
        for (float x : {-0.2f, 0.2f})
            Kit::Rod(m, {x - 0.04f, 0, 0}, {x + 0.04f, 0, 0}, 0.11f, 0.11f, gold, 16, {}, true);
        return Kit::BuildModel(m, "BicepsCollectible");
    }();
    return model;
}

/// The rope set: a glowing coil.
const Kit::Model& RopeModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        const Kit::Paint rope = Kit::Hex(P::HeroTeal, 0.3f, 0.7f);
        constexpr int kTurns = 3, kSegments = 14;
        for (int t = 0; t < kTurns; ++t)
            for (int i = 0; i < kSegments; ++i) {
                const float a0 = 2 * engine::kPi * i / kSegments, a1 = 2 * engine::kPi * (i + 1) / kSegments;
                const float r = 0.17f, y = -0.07f + 0.07f * t;
                Kit::Rod(m, {r * std::cos(a0), y, r * std::sin(a0)}, {r * std::cos(a1), y, r * std::sin(a1)}, 0.028f,
                         0.028f, rope, 6);
            }
        return Kit::BuildModel(m, "RopeCollectible");
    }();
    return model;
}

/// The hook set: a three-pronged grappling hook.
const Kit::Model& HookModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        const Kit::Paint steel = Kit::Hex(P::Steel, 0.9f, 0.35f);
        const Kit::Paint amber = Kit::Hex(P::HeroAmberGlow, 0.4f, 0.8f);
        Kit::Rod(m, {0, -0.15f, 0}, {0, 0.24f, 0}, 0.025f, 0.025f, steel, 8, {}, true);
        Kit::Rod(m, {0, 0.24f, 0}, {0, 0.3f, 0}, 0.045f, 0.045f, amber, 10, {}, true);
        for (int i = 0; i < 3; ++i) {
            const float a = 2 * engine::kPi * i / 3;
            const Vec3 out{std::cos(a), 0, std::sin(a)};
            Kit::Rod(m, {0, -0.15f, 0}, out * 0.14f + Vec3{0, -0.08f, 0}, 0.022f, 0.02f, steel, 6);
            Kit::Rod(m, out * 0.14f + Vec3{0, -0.08f, 0}, out * 0.16f + Vec3{0, 0.04f, 0}, 0.02f, 0.0f, steel, 6);
        }
        return Kit::BuildModel(m, "HookCollectible");
    }();
    return model;
}

// ---------------------------------------------------------------- templates

constexpr int kCollectionWeaponId = 314;  ///< the pump shotgun hidden with the collectibles
constexpr Game::WeaponNameList kCollectionWeapon = Game::WeaponNameList::Shotgun;

struct Templates {
    engine::Template money, health[3], energy, armour, weapon;
    std::vector<engine::Template> ammo;  ///< one per ammunition kind, in the kinds' order
    engine::Template collectible[3];
    const engine::Template& Ammo(Game::AmmoTypes type) const { return ammo.at(static_cast<size_t>(type)); }
};

/// A gun lying in the street: its own model, lying flat so it reads as a weapon from afar.
Kit::Model LyingWeaponModel(Game::WeaponNameList name) {
    const Weapons::WeaponRecord* record = Weapons::FindWeapon(name);
    return record ? Weapons::BuildGun(record->Gun, "WeaponPickup").Model : AmmoModel();
}

const Templates& AllTemplates() {
    static const Templates t = [] {
        Templates out;
        out.money = PickupTemplate<PU::MoneyPickup>("MoneyPickup", MoneyModel());
        for (const Weapons::AmmoStock& stock : Weapons::AmmoStocks()) {
            const Game::AmmoTypes type = stock.Type;
            out.ammo.push_back(
                PickupTemplate<PU::BulletsPickup>(std::string("AmmoPickup_") + Game::AmmoTypeName(type), AmmoModel(),
                                                  [type](PU::BulletsPickup& b) { b.BulletType = type; }));
        }
        static const Kit::Model weaponModel = LyingWeaponModel(kCollectionWeapon);
        out.weapon = PickupTemplate<PU::WeaponPickup>(
            "WeaponPickup_Shotgun", weaponModel, [](PU::WeaponPickup& w) { w.GameItemWeaponId = kCollectionWeaponId; });
        static const Kit::Model healthModels[3] = {HealthModel(0.8f), HealthModel(1.0f), HealthModel(1.25f)};
        for (int i = 0; i < 3; ++i) {
            const auto size = static_cast<PU::HealthPackType>(i);
            out.health[i] = PickupTemplate<PU::HealthPickup>(std::string("HealthPickup_") + PU::HealthPackName(size),
                                                             healthModels[i],
                                                             [size](PU::HealthPickup& h) { h.HealthPackType = size; });
        }
        out.energy = PickupTemplate<PU::EnergyPickup>("EnergyPickup", EnergyModel());
        out.armour = PickupTemplate<PU::BodyArmorPickUp>("BodyArmorPickup", ArmourModel());
        const Kit::Model* looks[3] = {&BicepsModel(), &RopeModel(), &HookModel()};
        for (Set set : Game::GlobalComponent::CollectionPickUpsManager::AllTypes) {
            const int i = static_cast<int>(set);
            out.collectible[i] = PickupTemplate<PU::CollectionPickup>(
                std::string("Collectible_") + Game::GlobalComponent::CollectionPickUpsManager::CollectionName(set),
                *looks[i], [set](PU::CollectionPickup& c) {
                    c.CollectionType = set;
                    c.collectionPickupSound = true;
                });
        }
        return out;
    }();
    return t;
}

// ---------------------------------------------------------------- where things lie

/// The point to put a pickup's trigger at, or nothing when a figure could not stand there.
std::optional<Vec3> StandingSpot(const City::Layout& city, Vec2 at, float above) {
    const float ground = city.SurfaceBelow(Vec3{at.x, above, at.y}, 0.5f);
    if (!std::isfinite(ground)) return std::nullopt;
    const Vec3 feet{at.x, ground, at.y};
    if (city.Obstructed(feet + Vec3{0, 0.05f, 0}, kFigureRadius, kFigureHeight)) return std::nullopt;
    return feet + Vec3{0, 0.1f, 0};
}

/// The standing spot at `at`, or the nearest one a few steps round it: a post or a step dressed onto the pavement
/// moves a kept pickup aside instead of taking it away.
std::optional<Vec3> FreeSpotNear(const City::Layout& city, Vec2 at, float above) {
    if (auto spot = StandingSpot(city, at, above)) return spot;
    constexpr int kDirections = 8;
    for (float shift = kNearbyStep; shift <= kNearbyReach; shift += kNearbyStep) {
        for (int d = 0; d < kDirections; ++d) {
            const float a = 6.2831853f * d / kDirections;
            if (auto spot = StandingSpot(city, at + shift * Vec2{std::cos(a), std::sin(a)}, above)) return spot;
        }
    }
    return std::nullopt;
}

/// Up to `count` spots from `candidates`, taken evenly through the list so the set spreads over the city; a spot
/// within sight of one already taken gives way to the next in the list, so a crowded stretch of the list (a row of
/// piers, one yard cut in two) never puts two of a set side by side.
std::vector<Vec3> Spread(const std::vector<Vec3>& candidates, int count) {
    std::vector<Vec3> out;
    if (candidates.empty()) return out;
    const auto farFromTaken = [&](const Vec3& at) {
        return std::none_of(out.begin(), out.end(),
                            [&](const Vec3& taken) { return glm::length(engine::Flat(at - taken)) < kSetSpacing; });
    };
    const float step = std::max(1.0f, static_cast<float>(candidates.size()) / count);
    for (float i = step * 0.5f; out.size() < static_cast<size_t>(count) && i < candidates.size(); i += step) {
        const size_t first = static_cast<size_t>(i);
        const size_t end = std::min(candidates.size(), static_cast<size_t>(i + step));
        for (size_t k = first; k < end; ++k) {
            if (!farFromTaken(candidates[k])) continue;
            out.push_back(candidates[k]);
            break;
        }
    }
    for (const Vec3& at : candidates) {  // a stretch that gave none: the rest of the list fills the set
        if (out.size() >= static_cast<size_t>(count)) break;
        if (farFromTaken(at)) out.push_back(at);
    }
    return out;
}

/// The strength set waits at sidewalk corners, where anyone walking by may find it.
std::vector<Vec3> SidewalkCorners(const City::Layout& city) {
    std::vector<Vec3> spots;
    for (const auto& block : city.Blocks) {
        if (!block.StreetSides || block.Use) continue;
        const Vec2 corner = block.Kerb.Min + Vec2{1.4f, 1.4f};
        if (auto spot = StandingSpot(city, corner, City::SidewalkY + 1)) spots.push_back(*spot);
    }
    return Spread(spots, kCollectiblesPerSet);
}

/// The rope set lies on the flat roofs of tall buildings: a swing or a climb away.
std::vector<Vec3> HighRoofs(const City::Layout& city) {
    std::vector<Vec3> spots;
    for (const auto& b : city.Buildings) {
        if (b.Roof != City::RoofKind::Flat || b.Top < kRopeRoofMinTop || City::CrownOf(b)) continue;
        if (auto spot = StandingSpot(city, b.Footprint.Centre(), b.Top + 0.5f);
            spot && std::abs(spot->y - 0.1f - b.Top) < 0.3f)
            spots.push_back(*spot);
    }
    return Spread(spots, kCollectiblesPerSet);
}

/// The hook set hides in yards, lawns and on the quays: off the main streets.
std::vector<Vec3> Backyards(const City::Layout& city) {
    std::vector<Vec3> spots;
    for (const auto& g : city.Ground) {
        using K = City::SurfaceKind;
        if (g.Kind != K::Yard && g.Kind != K::Lawn && g.Kind != K::Quay) continue;
        if (g.Area.Size().x < 3 || g.Area.Size().y < 3) continue;
        if (auto spot = StandingSpot(city, g.Area.Centre(), g.Top() + 1)) spots.push_back(*spot);
    }
    return Spread(spots, kCollectiblesPerSet);
}

/// The gun of the collections lies in the yard nearest the start that is clear of the hooks.
std::optional<Vec3> WeaponSpot() {
    const City::Layout& city = City::CityLayout();
    const Vec3 start = City::Place("HeroStart").Point;
    const std::vector<Vec3> hooks = Backyards(city);
    std::optional<Vec3> best;
    for (const auto& g : city.Ground) {
        using K = City::SurfaceKind;
        if (g.Kind != K::Yard) continue;
        auto spot = StandingSpot(city, g.Area.Centre(), g.Top() + 1);
        if (!spot) continue;
        const bool nearHook =
            std::any_of(hooks.begin(), hooks.end(), [&](const Vec3& h) { return glm::distance(h, *spot) < 20; });
        if (!nearHook && (!best || glm::distance(*spot, start) < glm::distance(*best, start))) best = spot;
    }
    return best;
}

void Respawner(engine::SceneObject& parent, const std::string& name, const Vec3& at, const engine::Template& prefab,
               float respawnTime) {
    engine::SceneObject& spot = parent.AddChild(name, at);
    auto& respawner = spot.Add<Game::GlobalComponent::ObjectRespawner>();
    respawner.ObjectPrefab = prefab;
    respawner.ObjectType = Game::GlobalComponent::RespawnedObjectType::Pickup;
    respawner.RespawnTime = respawnTime;
}

void BuildCollections(engine::Scene& scene) {
    const Templates& t = AllTemplates();
    engine::SceneObject& container = scene.CreateRoot("Collections");
    for (Set set : Game::GlobalComponent::CollectionPickUpsManager::AllTypes) {
        const int i = static_cast<int>(set);
        int n = 0;
        for (const Vec3& at : CollectibleSpots(set))
            Respawner(
                container,
                std::string(Game::GlobalComponent::CollectionPickUpsManager::CollectionName(set)) + std::to_string(n++),
                at, t.collectible[i], kKeptRespawnTime);
    }
    // Last, so the sets keep their places in the stored flags: a gun in a yard, found once.
    if (auto spot = WeaponSpot()) Respawner(container, "WeaponElement", *spot, t.weapon, kKeptRespawnTime);
    auto& manager = scene.CreateRoot("CollectionManager").Add<Game::GlobalComponent::CollectionPickUpsManager>();
    manager.collectionsContainer = container;
}

/// A few kept pickups on the way from the start: a first taste of money, health, stamina and armour.
void BuildStartPickups(engine::Scene& scene) {
    const City::Layout& city = City::CityLayout();
    const Templates& t = AllTemplates();
    const Vec3 start = City::Place("HeroStart").Point;
    struct Kept {
        const char* name;
        Vec2 offset;
        const engine::Template* prefab;
    };
    const Kept kept[] = {
        {"StartMoney0", {4, 6}, &t.money},   {"StartMoney1", {-5, 12}, &t.money},
        {"StartMoney2", {6, 18}, &t.money},  {"StartHealth", {-6, 24}, &t.health[1]},
        {"StartEnergy", {5, 30}, &t.energy}, {"StartAmmo", {-4, 36}, &t.Ammo(Game::AmmoTypes::mm9)},
        {"StartArmour", {3, -8}, &t.armour},
    };
    engine::SceneObject& root = scene.CreateRoot("KeptPickups");
    for (const Kept& k : kept)
        if (auto spot = FreeSpotNear(city, Vec2{start.x, start.z} + k.offset, City::SidewalkY + 1))
            Respawner(root, k.name, *spot, *k.prefab, kKeptRespawnTime);
}

}  // namespace

std::vector<engine::Vec3> CollectibleSpots(Game::GlobalComponent::CollectionPickUpsManager::CollectionTypes set) {
    const City::Layout& city = City::CityLayout();
    switch (set) {
        case Set::Biceps:
            return SidewalkCorners(city);
        case Set::Rope:
            return HighRoofs(city);
        case Set::Hook:
            return Backyards(city);
    }
    return {};
}

void BuildPickups(engine::Scene& scene, engine::SceneObject& items) {
    const Templates& t = AllTemplates();
    auto& manager = scene.CreateRoot("PickUps").Add<PU::PickUpManager>();
    manager.Pickups = {t.money, t.health[0], t.health[1], t.health[2], t.energy, t.armour, t.weapon};
    manager.Pickups.insert(manager.Pickups.end(), t.ammo.begin(), t.ammo.end());
    for (const engine::Template& c : t.collectible) manager.Pickups.push_back(c);
    static const auto coin = Kit::ToClip("PickupCoin", Kit::Sounds::Coin());
    static const auto click = Kit::ToClip("PickupClick", Kit::Sounds::Click());
    static const auto confirm = Kit::ToClip("PickupConfirm", Kit::Sounds::Confirm());
    manager.MoneyPickupSound = coin;
    manager.BulletsPickupSound = click;
    manager.HealthPackPickupSound = confirm;
    manager.QuestItemPickupSound = confirm;
    manager.WeaponItemPickupSound = click;
    if (auto* kits = items.Get<Game::PowerShield::BodyArmorManager>()) {
        manager.HealthKitGameItem = kits->HealthKitGameItem.TryGet();
        manager.BodyArmorGameItem = kits->BodyArmorGameItem.TryGet();
    }
    BuildCollections(scene);
    BuildStartPickups(scene);
}

}  // namespace Content::Catalogue
