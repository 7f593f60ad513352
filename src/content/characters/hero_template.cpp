/*
 * Assembles the player's character from engine components and puts him into a scene with his
 * managers. BuildPlayerBody makes the parts that do not depend on who the player is, driven by a
 * PlayerBody record, and BuildHeroObject adds the hero's cape, powers and suit handling on top.
 * The ragdoll and the wake-up object are separate templates that the player holds, built on the
 * same figure. The model, the resting cape and the sounds are made on first use and kept in
 * function statics, so later objects share them. PlaceHero does the whole job for a scene.
 */
#include "content/characters/hero_template.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/catalogue/suit_colours.h"
#include "content/characters/cast.h"
#include "content/characters/hero_animator.h"
#include "content/characters/player_body.h"
#include "content/city/city_plan.h"
#include "content/effects/combat_effects.h"
#include "content/kit/body/cape.h"
#include "content/kit/body/clips.h"
#include "content/kit/body/dress.h"
#include "content/kit/body/gait.h"
#include "content/kit/body/ragdoll.h"
#include "content/kit/sound/recipes.h"
#include "content/kit/sound/signal.h"
#include "content/vehicles/seated_drivers.h"
#include "content/weapons/hero_weapons.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/combat/rope.h"
#include "game/core/game_layers.h"
#include "game/items/item_kinds.h"
#include "game/items/stuff_helper.h"
#include "game/npc/ragdoll_status.h"
#include "game/player/animation_controller.h"
#include "game/player/arm_ik.h"
#include "game/player/character_sensor.h"
#include "game/player/climbing_sensors.h"
#include "game/player/cloak.h"
#include "game/player/dont_go_through_things.h"
#include "game/player/level_manager.h"
#include "game/player/player.h"
#include "game/player/player_die_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_setuper.h"
#include "game/player/ragdoll_wake_uper.h"
#include "game/player/water_sensor.h"

namespace Content::Characters {

using engine::LayerMask;
using engine::SceneObject;
using engine::Vec3;
namespace L = Game::GameLayers;

namespace {

constexpr float kMass = 70;                  ///< kg
constexpr float kAimHeight = 1.3f;           ///< m: chest-high, where people's guns aim at him
constexpr float kSensorRaise = 0.3f;         ///< m above the feet the ground ray starts
constexpr float kSensorReach = 0.42f;        ///< m: ends just under the feet, so any hit means standing
const Vec3 kVehicleReach{1.5f, 0.9f, 1.5f};  ///< m: half the proximity box for vehicles
constexpr int kDeathScreenOrder = 50;        ///< over the game's canvas
constexpr float kDeathMessageSize = 120;     ///< canvas units

const Kit::Figure& HeroFigure() { return Figure(CastMember::Hero); }

// Made on the first call and kept until the program ends. HeroBody stores its address and the
// ragdoll is dressed in it too, so it has to remain one lasting object.
const Kit::Model& HeroModel() {
    // His suit takes the colour chosen on the suit-colour screen.
    static const Kit::Model model = Catalogue::SuitColourModel(HeroFigure(), "Hero");
    return model;
}

/// The cape as it hangs at rest, and the point at its collar that it swings from.
struct RestingCape {
    Kit::Model model;
    engine::Vec3 chestAt{0};
    engine::Quat chestTurn{1, 0, 0, 0};
    engine::Vec3 collar{0};
    engine::Vec3 hem{0};
};

/// The middle of the cape's top (sign 1) or bottom (sign -1) edge, in character space.
engine::Vec3 EdgeOf(const Kit::Mesh& mesh, float sign) {
    constexpr float kEdge = 0.03f;  ///< m from the extreme still counted as the edge
    float extreme = -1e9f;
    // The sign turns the search for the lowest corner into one for the highest: with the lowest
    // corner at 0.4 and sign -1, extreme is -0.4 and corners up to 0.43 count as the hem.
    for (const auto& v : mesh.corners) extreme = std::max(extreme, sign * v.p.y);
    engine::Vec3 sum{0};
    int count = 0;
    for (const auto& v : mesh.corners)
        if (sign * v.p.y >= extreme - kEdge) sum += v.p, ++count;
    // A mesh without corners gives the origin and no division by zero.
    return count ? sum / float(count) : engine::Vec3{0};
}

const RestingCape& Cape() {
    static const RestingCape cape = [] {
        RestingCape c;
        const Kit::Figure& f = HeroFigure();
        // The mesh, the chest's placing and both edges come from this one pose. Taking one of them
        // from another pose would hang the cape away from the shoulders.
        const Kit::Pose pose = Kit::IdlePose(0);
        const Kit::SolvedPose solved = Kit::Solve(f.body, pose);
        Kit::Mesh mesh;
        Kit::Cape(mesh, f, solved, pose);
        c.model = Kit::BuildModel(mesh, "HeroCape");
        c.chestAt = Kit::JointAt(f, solved, Kit::Bone::Chest);
        c.chestTurn = solved.turn[size_t(+Kit::Bone::Chest)];
        c.collar = EdgeOf(mesh, 1);
        c.hem = EdgeOf(mesh, -1);
        return c;
    }();
    return cape;
}

// The cape rides the chest on a hinge at its collar, which the cloth swings.
void AddCape(SceneObject& chest) {
    const RestingCape& cape = Cape();
    // The cape is modelled in character space; back turns those directions into the chest's own.
    const engine::Quat back = glm::inverse(cape.chestTurn);
    auto& hinge = chest.AddChild("Cloak");
    hinge.SetLocalPosition(back * (cape.collar - cape.chestAt));
    hinge.Add<Game::CloakCloth>().RestDirection = engine::Normalized(back * (cape.hem - cape.collar));
    hinge.Add<Game::CloakResetter>();
    auto& holder = hinge.AddChild("Cape");
    // Brings the collar to the hinge's origin: a corner v lands at back * (v - collar) under the
    // hinge and, with the hinge's offset added, at back * (v - chestAt) under the chest. At rest
    // the cape therefore sits where it was modelled, and a turn of the hinge swings it about the
    // collar.
    holder.SetLocalPose(back * -cape.collar, back);
    holder.Add<engine::MeshRenderer>(cape.model.mesh, cape.model.materials);
}

/// A step: a dull thump of filtered noise at the start of a clip whose length sets the cadence of steps.
std::shared_ptr<engine::AudioClip> StepSound(const char* name, uint32_t seed, float brightness, float thump) {
    constexpr int kRate = 22050;
    constexpr float kStepClip = 0.5f;  ///< s: one step at a pace of 1, about a run's step at full stick
    // 0.5 s at 22050 samples a second is 11025 samples, silent but for the thump at the front.
    // thump must not exceed kStepClip, because the loop below writes that many seconds into this
    // buffer.
    std::vector<float> samples(size_t(kRate * kStepClip), 0.0f);
    float low = 0;
    uint32_t state = seed;
    const size_t length = size_t(kRate * thump);
    for (size_t i = 0; i < length; ++i) {
        // Unsigned arithmetic wraps round by definition, so a seed gives the same sound on each
        // run. The upper 24 bits are scaled to [0, 1) and then to [-1, 1).
        state = state * 1664525u + 1013904223u;
        const float noise = float(state >> 8) / float(1u << 24) * 2 - 1;
        // A one-pole low-pass filter: low moves by a share of its distance to the noise. A
        // brightness near 1 lets the hiss through, a small one leaves a dull thud.
        low += (noise - low) * brightness;
        const float t = float(i) / float(length);
        // The squared fade is down to a quarter at half way and close to nothing at the end, so
        // there is no click where the silence begins.
        samples[i] = low * 0.9f * (1 - t) * (1 - t);
    }
    return engine::AudioClip::Create(name, std::move(samples), kRate);
}

// Different seeds, tones and lengths keep one step from sounding just like another.
const std::vector<std::shared_ptr<engine::AudioClip>>& Steps() {
    static const std::vector<std::shared_ptr<engine::AudioClip>> steps{StepSound("Step1", 11, 0.18f, 0.06f),
                                                                       StepSound("Step2", 23, 0.22f, 0.05f),
                                                                       StepSound("Step3", 37, 0.16f, 0.07f)};
    return steps;
}

/// The spray round him where he meets the water, thrown up and falling back; the player keeps it on the surface.
engine::ParticleSystem& AddWaterSplash(SceneObject& root) {
    SceneObject& at = root.AddChild("WaterSplash");
    at.SetLocalRotation(engine::Euler(-90, 0, 0));  // the cone throws along its forward: up
    auto& spray = at.Add<engine::ParticleSystem>();
    // Does not start by itself, or a hero created on dry land would spray at once.
    spray.PlayOnEnable = false;
    spray.RatePerSecond = 32;
    spray.ConeAngle = 40;
    spray.Radius = 0.35f;
    spray.Lifetime = {0.35f, 0.6f};
    spray.Speed = {1.5f, 2.8f};
    spray.Size = {0.16f, 0.28f};
    spray.EndSize = 1.6f;
    spray.StartColor = {0.9f, 0.96f, 1, 0.85f};
    // The start colour with alpha 0, so the drops fade out without changing hue.
    spray.EndColor = {0.9f, 0.96f, 1, 0};
    spray.GravityScale = 1;
    spray.CastShadows = false;
    return spray;
}

// The step recipe with more brightness and a longer tail: Splash1 rings for 0.3 s where Step1
// takes 0.06 s.
const std::vector<std::shared_ptr<engine::AudioClip>>& Splashes() {
    static const std::vector<std::shared_ptr<engine::AudioClip>> splashes{StepSound("Splash1", 5, 0.6f, 0.3f),
                                                                          StepSound("Splash2", 9, 0.5f, 0.35f)};
    return splashes;
}

/// The wind of flight: a long breath of filtered noise, swelling and falling.
const std::vector<std::shared_ptr<engine::AudioClip>>& WindSounds() {
    static const std::vector<std::shared_ptr<engine::AudioClip>> wind = [] {
        constexpr int kRate = 22050;
        constexpr float kSeconds = 2.5f;
        std::vector<float> samples(size_t(kRate * kSeconds));
        float low = 0, lower = 0;
        uint32_t state = 77;
        for (size_t i = 0; i < samples.size(); ++i) {
            state = state * 1664525u + 1013904223u;
            const float noise = float(state >> 8) / float(1u << 24) * 2 - 1;
            // Two filters in a row take out more hiss than one but also much of the loudness,
            // which the factor of 2.2 below makes up for.
            low += (noise - low) * 0.08f;
            lower += (low - lower) * 0.3f;
            const float t = float(i) / float(samples.size());
            // Two swells over the 2.5 s, the level moving between 0.2 and 1. It is 0.6 at both
            // ends, so the swell does not jump if the clip is repeated.
            samples[i] = lower * 2.2f * (0.6f + 0.4f * std::sin(t * 6.2831853f * 2));
        }
        return std::vector<std::shared_ptr<engine::AudioClip>>{
            engine::AudioClip::Create("Wind", std::move(samples), kRate)};
    }();
    return wind;
}

// What counts as ground or as an obstacle to him. Water, characters and small dynamic objects are
// left out; the surface sensor adds water for itself.
LayerMask Solid() {
    return LayerMask::Of(L::Default) | LayerMask::Of(L::Terrain) | LayerMask::Of(L::SimpleStaticObject) |
           LayerMask::Of(L::ComplexStaticObject) | LayerMask::Of(L::Roof) | LayerMask::Of(L::BigDynamic);
}
// Narrower than Solid: without terrain and dynamic objects, a hillside or a movable thing is no
// wall to climb.
LayerMask Walls() {
    return LayerMask::Of(L::SimpleStaticObject) | LayerMask::Of(L::ComplexStaticObject) | LayerMask::Of(L::Roof);
}
// BigDynamic is in this mask and in Solid, so such an object can be both dragged and stood on.
LayerMask Draggable() {
    return LayerMask::Of(L::SmallDynamic) | LayerMask::Of(L::Character) | LayerMask::Of(L::BigDynamic);
}

/// Six values, one a stat level.
Game::StatsMas Stat(const char* name, Game::StatsList stat, std::vector<float> values) {
    return {name, stat, std::move(values), 0};
}

}  // namespace

// A better level is not always a higher number: Aim, Special cost and Fly sprint cost go down, the
// last from 8 to 3. Each row lists its six values in order of level, so inserting one in the
// middle shifts the levels after it.
std::vector<Game::StatsMas> HeroStats() {
    using S = Game::StatsList;
    return {
        Stat("Health", S::Health, {100, 120, 140, 165, 190, 220}),
        Stat("Health regeneration", S::HealthRegeneration, {1, 1.3f, 1.6f, 2, 2.5f, 3}),
        Stat("Stamina", S::Stamina, {100, 115, 130, 150, 170, 200}),
        Stat("Stamina regeneration", S::StaminaRegeneration, {1, 1.2f, 1.4f, 1.6f, 1.8f, 2}),
        Stat("Top speed", S::DrivingMaxSpeed, {1, 1.04f, 1.08f, 1.12f, 1.16f, 1.2f}),
        Stat("Acceleration", S::CarAcceleration, {1, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f}),
        Stat("Melee damage", S::MeleeWeaponDamage, {1, 1.15f, 1.3f, 1.5f, 1.7f, 2}),
        Stat("Melee speed", S::MeleeWeaponAttackSpeed, {1, 1.05f, 1.1f, 1.15f, 1.2f, 1.3f}),
        Stat("Aim", S::ScatterBullets, {1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f}),
        Stat("Special damage", S::SpecialWeaponDamage, {1, 1.15f, 1.3f, 1.5f, 1.7f, 2}),
        Stat("Special cost", S::SpecialWeaponStaminaCost, {1, 0.92f, 0.84f, 0.76f, 0.68f, 0.6f}),
        Stat("Fly speed", S::SuperFlySpeedMult, {1, 1.1f, 1.2f, 1.3f, 1.45f, 1.6f}),
        Stat("Fly sprint cost", S::SuperFlySprintStaminaCost, {8, 7, 6, 5, 4, 3}),
        Stat("Blast damage", S::ExplosionDamageMult, {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}),
        Stat("Blast force", S::ExplosionForceMult, {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}),
        // Resistances stay below 1 with the combo buff on top, or a hit would heal.
        Stat("Bullet defence", S::BulletsDefence, {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f}),
        Stat("Energy defence", S::EnergyDefence, {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f}),
        Stat("Blast defence", S::ExplosionsDefence, {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f}),
        Stat("Special 1", S::SpecialStat1, {0, 1, 2, 3, 4, 5}),
        Stat("Special 2", S::SpecialStat2, {0, 1, 2, 3, 4, 5}),
        Stat("Special 3", S::SpecialStat3, {0, 1, 2, 3, 4, 5}),
        Stat("Car armour", S::CarHealth, {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}),
        Stat("Health drops", S::HealthPickupChance, {0.1f, 0.13f, 0.16f, 0.2f, 0.24f, 0.3f}),
        Stat("Armour drops", S::BodyArmorPickupChance, {0.05f, 0.07f, 0.09f, 0.12f, 0.15f, 0.2f}),
    };
}

namespace {

void AddSensors(SceneObject& root, Game::Player& player, float capsuleHeight) {
    auto& surface = root.AddChild("SurfaceSensor", {0, kSensorRaise, 0});
    // A trigger, so the sphere notices contact without pushing anything.
    surface.Add<engine::SphereCollider>(0.25f).SetTrigger(true);
    auto& sensor = surface.Add<Game::PlayerSurfaceSensor>();
    // The ray starts 0.3 m up and is 0.42 m long, so it ends 0.12 m below the feet. Started at
    // foot height, it could begin inside the ground and miss it.
    sensor.CheckingRayLenght = kSensorReach;
    // Water is added because he has to notice it underfoot, though it is not in the ground mask
    // that the locomotion gets.
    sensor.SurfaceLayerMask = Solid() | LayerMask::Of(L::Water);
    sensor.player = player;

    // Vehicles in reach: a box round the body that the vehicles' own source boxes meet.
    auto& near = root.AddChild("CharacterSensor", {0, capsuleHeight / 2, 0});
    auto& sensing = near.Add<Game::CharacterSensor>();
    sensing.player = player;
    // Half sizes: the box is 3 m wide and deep and 1.8 m high, centred on the middle of the
    // capsule.
    sensing.HalfExtents = kVehicleReach;

    auto& climbing = root.AddChild("ClimbingSensors");
    auto& sensors = climbing.Add<Game::ClimbingSensors>();
    sensors.TopPoint = climbing.AddChild("TopPoint", {0, 1.65f, 0.1f});
    sensors.BottomPoint = climbing.AddChild("BottomPoint", {0, 0.95f, 0.1f});
    sensors.playerTransform = root;
    sensors.HookLayerMask = Walls();
}

void SetUpLocomotion(Game::AnimationController& c, const PlayerBody& kind, SceneObject& model, SceneObject* hook) {
    c.jumpPower = kind.jumpPower;
    c.gravityMultiplier = kind.gravityMultiplier;
    c.characterModel = model;
    c.advancedSettings.GroundLayerMask = Solid();
    c.obstaclesLayerMask = Solid();
    c.wallsLayerMask = Walls();
    c.dragLayerMask = Draggable();
    // A skeleton may come without a hook. Then no rope parts are made and c.rope stays as it was.
    if (hook) {
        auto& line = hook->Add<engine::LineRenderer>();
        line.StartWidth = line.EndWidth = 0.035f;  ///< m
        line.StartColor = line.EndColor = engine::Vec4{0.16f, 0.19f, 0.24f, 1};
        // Starts hidden, or a stray line would show before the first throw.
        line.SetEnabled(false);
        c.rope = hook->Add<Game::RopeNamespace::Rope>();
    }
}

// Fields not named here, such as jumpPower and the capsule's size, keep PlayerBody's own defaults.
// The model goes in by address, which HeroModel's static makes possible.
PlayerBody HeroBody() {
    return {.figure = &HeroFigure(),
            .model = &HeroModel(),
            .stats = HeroStats(),
            .ragdoll = HeroRagdollTemplate(),
            .wakeUp = HeroWakeUpTemplate(),
            .mass = kMass};
}

void BuildHeroObject(SceneObject& root) {
    // Has to come first: it makes the rig in which the chest is looked up next, and the skinned
    // renderer that the suit handling takes further down.
    Game::Player& player = BuildPlayerBody(root, HeroBody());
    if (auto* chest = root.Find("metarig/hips/spine/chest")) AddCape(*chest);
    auto& setup = root.Add<Game::PlayerSetuperHelper>();
    setup.PlayerScript = player;
    setup.Rope = setup.SuperFly = setup.SuperKick = true;
    // Worn suits recolour the body; his own look comes back when one comes off.
    auto& stuff = root.Add<Game::StuffHelper>();
    stuff.SlotRenderers.BodyRenderer = root.Get<engine::SkinnedMeshRenderer>();
    auto& own = root.Add<Game::Items::GameItemClothes>();
    own.Type = Game::Items::ItemsTypes::Clothes;
    own.OccupiedSlots = {Game::Items::SkinSlot::Body};
    // The mesh and materials he was dressed in are listed as an outfit for the body slot, so going
    // back to his own look works like putting on any other suit.
    own.SkinMesh = HeroModel().mesh;
    own.SkinMaterials = HeroModel().materials;
    stuff.DefaultClotheses.push_back(own);
}

// ---------------------------------------------------------------- ragdoll

void BuildRagdoll(SceneObject& root) {
    BuildFigureRagdoll(root, HeroFigure(), HeroModel(), kMass);
    // Dressed with him: the player manager hands it his default look, the outfits recolour both.
    root.Add<Game::StuffHelper>().SlotRenderers.BodyRenderer = root.Get<engine::SkinnedMeshRenderer>();
}
void BuildWakeUp(SceneObject& root) { BuildPlayerWakeUp(root, HeroFigure()); }

}  // namespace

// Fills an object with what a player's body needs. kind.figure and kind.model must both be set,
// since they are dereferenced without a check. The skeleton is made first because the locomotion
// needs its root and hook; controller and player follow, and the later parts are linked to those
// two.
Game::Player& BuildPlayerBody(SceneObject& root, const PlayerBody& kind) {
    const Kit::Figure& figure = *kind.figure;
    root.SetTag(Game::Tags::Player);
    root.SetLayer(L::Player);
    // The rig sits right under the body, where the animator's clips find "metarig/hips".
    auto dressed = Kit::Dress(root, figure, *kind.model);
    auto& model = *dressed.skeleton.root;

    root.Add<engine::CapsuleCollider>(kind.capsuleRadius, kind.capsuleHeight);
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(kind.mass);
    // Collisions may push him but cannot tip the capsule over.
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);

    auto& animator = root.Add<engine::Animator>();
    // The clips' root motion moves a rigidbody, so the animator advances with the physics and not
    // with the drawn frames.
    animator.UpdateMode = engine::AnimatorUpdateMode::AnimatePhysics;
    animator.SetAvatar(Kit::RigSkeleton(figure));
    // The graph is cached by figure, so a body with other proportions gets clips posed for its
    // own.
    animator.SetGraph(HeroAnimatorGraph(figure));

    auto& controller = root.Add<Game::AnimationController>();
    SetUpLocomotion(controller, kind, model, dressed.skeleton.hook.TryGet());

    auto& player = root.Add<Game::Player>();
    player.Faction = Game::Faction::Player;  // whom the city's sides love or hate, and whose blows are crimes
    // Aimed at his feet, people's shots struck the pavement under him.
    player.SetNPCShootVectorOffset({0, kAimHeight, 0});
    player.IsTransformer = kind.transformer;
    player.stats.upgradeValues = kind.stats;
    player.Ragdoll = kind.ragdoll;
    player.RagdollWakeUper = kind.wakeUp;
    player.rootModel = root;
    player.footsteps = Steps();
    player.SwimSplashes = Splashes();
    player.WaterEffect = AddWaterSplash(root);
    player.FlySounds = WindSounds();
    auto& warning = root.AddChild("StaminaWarning").Add<engine::AudioSource>();
    static const auto heartbeat = Kit::ToClip("Heartbeat", Kit::Sounds::Heartbeat());
    warning.SetClip(heartbeat);
    warning.Loop = true;
    player.StaminaAduioSource = warning;
    player.LandingExplosionPrefab = Effects::LandingShockwaveTemplate();  // thrown out only with that power worn
    AddSensors(root, player, kind.capsuleHeight);
    // Only the wall layers are given here, so terrain and dynamic objects are not part of this
    // check.
    root.Add<Game::DontGoThroughThings>().LayerMask = Walls();
    // Plans only, for the walk to a vehicle's door; the locomotion moves the body.
    auto& agent = root.Add<engine::NavAgent>();
    agent.Radius = kind.capsuleRadius;
    agent.Height = kind.capsuleHeight;
    agent.SetEnabled(false);
    player.agent = agent;
    player.BlockedLayerMask = Walls() | LayerMask::Of(L::BigDynamic);
    player.DriverStatusPrefab = Vehicles::PlayerDriverStatusTemplate();
    Weapons::AddHeroWeaponSet(root);
    // The left hand's goal and elbow hint, moved onto a two-handed gun's fore-grip while it is held.
    auto& hands = root.Add<Game::ShootinIKHandler>();
    hands.animator = animator;
    hands.AnimationController = controller;
    hands.leftIKHandTarget = root.AddChild("LeftHandIKTarget", {0, 1.3f, 0.45f});
    hands.leftIKHandHint = root.AddChild("LeftHandIKHint", {-0.4f, 1.1f, 0.1f});
    // The controller and the hand helper refer to each other, so this link has to wait until both
    // exist.
    controller.handsIK = hands;
    auto& init = root.Add<Game::PlayerInitializer>();
    init.PlayerStatus = player;
    init.PlayerAm = controller;
    return player;
}

// Gives each part in the description a capsule and a mass and joins it to its parent. The Ragdoll
// layer is in none of the masks built above, so the player's ground, wall and drag checks do not
// count a fallen body.
void BuildFigureRagdoll(SceneObject& root, const Kit::Figure& figure, const Kit::Model& model, float mass) {
    root.SetLayer(L::Ragdoll);
    auto dressed = Kit::Dress(root, figure, model);
    auto& animator = root.Add<engine::Animator>();
    animator.SetAvatar(Kit::RigSkeleton(figure));
    animator.SetGraph(HeroGetUpGraph(figure));
    // Off at first because physics moves the bones, and a running animator would pose them against
    // it. The graph is already in place for getting up.
    animator.SetEnabled(false);
    const auto description = Kit::DescribeRagdoll(figure, mass);
    for (const auto& part : description.parts) {
        auto& bone = dressed.skeleton.Bone(part.bone);
        bone.Add<engine::CapsuleCollider>(part.radius, part.height, part.centre);
        bone.Add<engine::Rigidbody>().SetMass(part.mass);
        // Count means no parent: this part is the root of the body and gets no joint.
        if (part.parent == Kit::Bone::Count) continue;
        auto& joint = bone.Add<engine::CharacterJoint>();
        // The parent's rigidbody is fetched at this point, so the description has to list a parent
        // before its children.
        joint.ConnectedBody = dressed.skeleton.Bone(part.parent).Get<engine::Rigidbody>();
        joint.Axis = part.axis;
        joint.SwingAxis = {1, 0, 0};
        joint.LowTwistLimit = -part.twist;
        joint.HighTwistLimit = part.twist;
        // A swing limit is one angle for both directions, so the wider side is taken: a bendMin of
        // -20 and a bendMax of 70 give 70 each way.
        joint.Swing1Limit = std::max(-part.bendMin, part.bendMax);
        joint.Swing2Limit = std::max(-part.sideMin, part.sideMax);
    }
}

void BuildPlayerWakeUp(SceneObject& root, const Kit::Figure& figure) {
    auto& wake = root.Add<Game::RagdollWakeUper>();
    // This is the same cached graph that the ragdoll's animator holds. The lengths below are the
    // constants its clips were made with, so the timing follows when a clip is made longer or
    // shorter.
    wake.WakeUpAnimController = HeroGetUpGraph(figure);
    wake.WakeUpFromBackAnimationLength = kGetUpFromBackSeconds;
    wake.WakeUpFromChestAnimLength = kGetUpFromChestSeconds;
    wake.RayLayerMask = Solid();
    root.Add<Game::RagdollStatus>();
}

const engine::Template& HeroTemplate() {
    static const engine::Template t("Hero", BuildHeroObject);
    return t;
}

const engine::Template& HeroRagdollTemplate() {
    static const engine::Template t("HeroRagdoll", BuildRagdoll);
    return t;
}

const engine::Template& HeroWakeUpTemplate() {
    static const engine::Template t("HeroWakeUp", BuildWakeUp);
    return t;
}

namespace {

/// A resurrection point looks out over the street it stands on, not into the wall behind it.
engine::Quat FacingTheStreet(const Vec3& point) {
    const auto& plan = City::CityPlan();
    // Gives the signed distance from at to the closest line: with lines at 0 and 100 and at = 12
    // it is -12. An empty list gives 1, which avoids calling front() on nothing.
    auto nearest = [](const std::vector<float>& lines, float at) {
        float best = lines.empty() ? at + 1 : lines.front();
        for (float line : lines)
            if (std::abs(line - at) < std::abs(best - at)) best = line;
        return best - at;
    };
    const float toX = nearest(plan.LinesX, point.x);
    const float toZ = nearest(plan.LinesZ, point.z);
    // He looks along the axis whose street is nearer: offsets of -12 in x and 5 in z give {0, 0,
    // 1}. Equal distances go to z, and an offset of exactly 0 still yields a direction, the
    // positive one.
    const Vec3 ahead =
        std::abs(toX) < std::abs(toZ) ? Vec3{toX < 0 ? -1.0f : 1.0f, 0, 0} : Vec3{0, 0, toZ < 0 ? -1.0f : 1.0f};
    return engine::LookRotation(ahead, engine::Axis::Up);
}

}  // namespace

engine::SceneObject& PlaceHero(engine::Scene& scene) {
    auto point = [&scene](const char* name) -> SceneObject& {
        const Vec3 at = City::Place(name).Point;
        auto& object = scene.CreateRoot(std::string(name) + "Point", at);
        object.SetRotation(FacingTheStreet(at));
        return object;
    };
    scene.CreateRoot("PlayerInteractionsManager").Add<Game::PlayerInteractionsManager>();
    scene.CreateRoot("LevelManager").Add<Game::LevelManager>();
    auto& die = scene.CreateRoot("PlayerDieManager").Add<Game::PlayerDieManager>();
    die.HospitalRessurectPoint = point("Hospital");
    die.PoliceRessurectPoint = point("PoliceStation");
    for (const char* port : {"NorthHarbour", "SouthDocks", "ChannelLanding"}) die.Ports.emplace_back(point(port));
    // The death screen sits over the game's controls: a black sheet and the typed message.
    namespace ui = engine::ui;
    auto screen = ui::Ui::Canvas(scene, "DeathScreen", kDeathScreenOrder);
    // Alpha 0: the sheet exists from the start but cannot be seen.
    auto black = screen.Panel("BlackScreen", engine::Vec4{0, 0, 0, 0});
    // The sheet fills the canvas above the game's controls, so without ClickThrough it would catch
    // their input even while it is invisible.
    black.Fill().Square().ClickThrough();
    auto message = screen.Label("DeadMessage", "", kDeathMessageSize);
    message.Place(ui::Anchor::Center, {0, 0}, {1600, 220}).Bold().Align(ui::TextAnchor::MiddleCenter).ClickThrough();
    message.TextColor(ui::Rgb(0xf7efdf));
    die.Links.BlackScreen = black.Object().Get<ui::Image>();
    die.Links.DeadMessageText = message.Object().Get<ui::Text>();
    // He starts 5 cm above the marked point, so the capsule settles onto the ground and does not
    // begin inside it.
    auto& hero = scene.CreateRoot("Hero", City::Place("HeroStart").Point + Vec3{0, 0.05f, 0});
    HeroTemplate().Build(hero);
    // Created after the hero, so he is already in the scene when the manager arrives.
    scene.CreateRoot("PlayerManager").Add<Game::PlayerManager>();
    return hero;
}

}  // namespace Content::Characters
