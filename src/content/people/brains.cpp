#include "content/people/brains.h"

#include "content/people/people_animation.h"
#include "content/weapons/hero_weapons.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/combat/explosion.h"
#include "game/combat/melee_weapon.h"
#include "game/combat/ranged_weapon.h"
#include "game/core/game_layers.h"
#include "game/core/point_sound_manager.h"
#include "game/npc/dummy_npc_sensor.h"
#include "game/npc/npc_sensor.h"
#include "game/npc/simple_humanoid_controller.h"
#include "game/npc/smart_humanoid_animation_controller.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/npc/smart_humanoid_weapon_controller.h"

namespace Content::People {

using engine::SceneObject;
using engine::Vec3;
namespace L = Game::GameLayers;

namespace {

constexpr float kFeelerAhead = 0.75f;   ///< m in front of the feet
constexpr float kFeelerHeight = 1.0f;   ///< m: clear of the kerbs and the ground
constexpr float kFeelerRadius = 0.34f;  ///< m: a little wider than the body, so a pole at its shoulder stops it
constexpr float kSightRadius = 22;      ///< m the combat brain sees round itself
constexpr float kBlockerRadius = 0.3f;  ///< m
constexpr float kBlockerAhead = 0.7f;   ///< m
constexpr float kBlockerSide = 0.55f;   ///< m
constexpr float kAimRadius = 0.6f;      ///< m of the auto-aim volume round the chest
constexpr float kChest = 1.3f;          ///< m
// A crew met in the open wears a new hero down within half a minute; one taken a man at a time costs him health
// but not his life.
constexpr float kNpcPistolDamage = 3;    ///< a thug's shot: a new hero takes some thirty
constexpr float kNpcPistolDelay = 1.0f;  ///< s: a thug aims between shots
constexpr float kNpcPistolSpread = 5;    ///< degrees: hits close up, often misses across a street
constexpr int kNpcPistolReserve = 36;
constexpr float kNpcFistDamage = 6;
constexpr float kNpcFistDelay = 1.0f;  ///< s: a thug swings slower than the hero, whose fists are the same kit
constexpr float kNpcBatDamage = 12;
constexpr float kNpcBatDelay = 1.3f;     ///< s
constexpr float kFireDistance = 18;      ///< m from which an armed NPC shoots
constexpr float kSensorRaise = 1.0f;     ///< m
constexpr float kRobotSmashRange = 4;    ///< m round the spot struck
constexpr float kRobotSmashDamage = 12;  ///< at the centre: two of a thug's punches
constexpr float kRobotSmashForce = 250;  ///< N s at the centre: throws a man down, not across the street

/// The feeler rides in the brain, so any NPC that takes the brain also takes its feeler.
template <class Controller>
void BuildQuietController(SceneObject& root) {
    auto& controller = root.Add<Controller>();
    controller.AnimatorWithController = QuietGraph();
    auto& feeler = root.AddChild("Feeler", {0, kFeelerHeight, kFeelerAhead});
    feeler.SetLayer(L::CollisionSensor);
    auto& feel = feeler.Add<engine::SphereCollider>(kFeelerRadius);
    feel.SetTrigger(true);
    feel.SetHeardTriggers(engine::LayerMask::Nothing());  // the feeler heeds only solid things
    controller.ObstacleSensor = feeler.Add<Game::DummyNPCSensor>();
}

engine::SphereCollider& Trigger(SceneObject& at, float radius) {
    at.SetLayer(L::CollisionSensor);
    auto& sphere = at.Add<engine::SphereCollider>(radius);
    sphere.SetTrigger(true);
    // The blockers heed only solid things, and the aim volume hears nothing: it is only looked for.
    sphere.SetHeardTriggers(engine::LayerMask::Nothing());
    return sphere;
}

void BuildSmartController(SceneObject& root) {
    auto& brain = root.Add<Game::SmartHumanoidController>();
    brain.AnimatorWithController = CombatGraph();
    brain.RangeAttackDistance = kFireDistance;
    brain.VehiclesAsTargets = false;

    auto& animation = root.Add<Game::SmartHumanoidAnimationController>();
    animation.GroundLayerMask = GroundLayers();
    brain.AnimationController = animation;

    auto& sound = root.Add<engine::AudioSource>();
    sound.SpatialBlend = 1;
    sound.MaxDistance = 60;
    // Gunfire follows the sound setting and falls silent in a pause.
    root.Add<Game::BaseSoundController>().IsInGameSound = true;
    auto& weapons = root.Add<Game::SmartHumanoidWeaponController>();
    weapons.WeaponAudio = sound;
    brain.WeaponController = weapons;

    auto& agent = root.Add<engine::NavAgent>();
    agent.SetEnabled(false);
    brain.NavMeshAgent = agent;

    // The sight is no trigger volume: it looks round when the brain thinks, with what its layer may feel.
    auto& sight = root.AddChild("NPCSensor", {0, kSensorRaise, 0});
    sight.SetLayer(L::Sight);
    auto& sensor = sight.Add<Game::NPCSensor>();
    sensor.SmartNpcController = brain;
    sensor.Radius = kSightRadius;
    brain.Sensor = sensor;

    auto& aim = root.AddChild("AutoAimTrigger", {0, kChest, 0});
    auto& aimVolume = Trigger(aim, kAimRadius);
    aimVolume.SetEnabled(false);
    brain.AutoAimTrigger = aimVolume;

    using Side = Game::SmartHumanoidCollisionTrigger::HumanoidSensorType;
    const struct {
        const char* name;
        Side side;
        Vec3 at;
    } blockers[] = {{"Front", Side::Front, {0, kFeelerHeight, kBlockerAhead}},
                    {"Right", Side::Right, {kBlockerSide, kFeelerHeight, 0.2f}},
                    {"Left", Side::Left, {-kBlockerSide, kFeelerHeight, 0.2f}}};
    for (const auto& b : blockers) {
        auto& volume = root.AddChild(b.name, b.at);
        Trigger(volume, kBlockerRadius);
        auto& sensor = volume.Add<Game::SmartHumanoidCollisionTrigger>();
        sensor.SensorType = b.side;
        sensor.HumanoidController = brain;
    }
}

/// The hand's placeholder: weapons hang from it as the hero's hand holds them.
SceneObject& RightHand(SceneObject& root, Game::WeaponForSmartHumanoidNPC& set) {
    auto& right = root.AddChild("RightHandWeaponPlaceholder");
    auto& left = root.AddChild("LeftHandWeaponPlaceholder");
    set.RightHandWeaponPlaceholder = right;
    set.LeftHandWeaponPlaceholder = left;
    return right;
}

void AddFists(SceneObject& hand) {
    auto& fists = hand.AddChild("Fists");
    Weapons::FistsTemplate().Build(fists);
    auto& w = *fists.Get<Game::MeleeWeapon>();
    w.SetDamage(kNpcFistDamage);
    w.AttackDelay = kNpcFistDelay;
}

void AddPistol(SceneObject& hand) {
    auto& pistol = hand.AddChild("Pistol");
    Weapons::PistolTemplate().Build(pistol);
    auto& gun = *pistol.Get<Game::RangedWeapon>();
    gun.Damage = kNpcPistolDamage;
    gun.AttackDelay = kNpcPistolDelay;
    gun.AmmoOutOfCartridgeCount = kNpcPistolReserve;
    gun.IsFiniteAmmo = true;
    gun.RangedFireDistanceNPC = kFireDistance;
    gun.ScatterAngle = kNpcPistolSpread;
    gun.FireKickPower = 0;
}

void AddBat(SceneObject& hand) {
    auto& bat = hand.AddChild("Bat");
    Weapons::BatTemplate().Build(bat);
    auto& w = *bat.Get<Game::MeleeWeapon>();
    w.SetDamage(kNpcBatDamage);
    w.AttackDelay = kNpcBatDelay;
}

}  // namespace

engine::LayerMask GroundLayers() {
    return engine::LayerMask::Of(L::Default) | engine::LayerMask::Of(L::Terrain) |
           engine::LayerMask::Of(L::SimpleStaticObject) | engine::LayerMask::Of(L::ComplexStaticObject) |
           engine::LayerMask::Of(L::Roof) | engine::LayerMask::Of(L::BigDynamic);
}

const engine::Template& PedestrianControllerTemplate() {
    static const engine::Template t("PedestrianController", BuildQuietController<Game::PedestrianHumanoidController>);
    return t;
}

const engine::Template& SimpleControllerTemplate() {
    static const engine::Template t("SimpleController", BuildQuietController<Game::SimpleHumanoidController>);
    return t;
}

const engine::Template& SmartControllerTemplate() {
    static const engine::Template t("SmartController", BuildSmartController);
    return t;
}

namespace {
/// The blast of a robot's smash at the ground.
const engine::Template& RobotSmashTemplate() {
    static const engine::Template t("RobotSmash", [](SceneObject& root) {
        auto& blast = root.Add<Game::Explosion>();
        blast.AffectedLayerMask = engine::LayerMask::Of(L::Character) | engine::LayerMask::Of(L::Player) |
                                  engine::LayerMask::Of(L::Ragdoll) | engine::LayerMask::Of(L::BigDynamic) |
                                  engine::LayerMask::Of(L::SmallDynamic);
        blast.ExplosionBlockerLayerMask = engine::LayerMask::Of(L::Terrain) |
                                          engine::LayerMask::Of(L::SimpleStaticObject) |
                                          engine::LayerMask::Of(L::ComplexStaticObject);
        blast.ExplosionRange = kRobotSmashRange;
        blast.MaxDamage = kRobotSmashDamage;
        blast.MaxForce = kRobotSmashForce;
        blast.ChangeHumanOnRagdoll = true;
    });
    return t;
}
}  // namespace

const engine::Template& RobotControllerTemplate() {
    static const engine::Template t("RobotController", [](SceneObject& root) {
        // Tagged first: the body driver learns on creation that its blows are a robot's.
        root.SetTag(Game::Tags::Robot);
        BuildSmartController(root);
        root.Get<Game::SmartHumanoidAnimationController>()->SmashPrefab = RobotSmashTemplate();
    });
    return t;
}

const engine::Template& FistsSetTemplate() {
    static const engine::Template t("FistsSet", [](SceneObject& root) {
        auto& set = root.Add<Game::WeaponForSmartHumanoidNPC>();
        AddFists(RightHand(root, set));
    });
    return t;
}

const engine::Template& PistolSetTemplate() {
    static const engine::Template t("PistolSet", [](SceneObject& root) {
        auto& set = root.Add<Game::WeaponForSmartHumanoidNPC>();
        AddPistol(RightHand(root, set));
    });
    return t;
}

const engine::Template& PistolAndBatSetTemplate() {
    static const engine::Template t("PistolAndBatSet", [](SceneObject& root) {
        auto& set = root.Add<Game::WeaponForSmartHumanoidNPC>();
        auto& hand = RightHand(root, set);
        AddPistol(hand);
        AddBat(hand);
    });
    return t;
}

const engine::Template& BatSetTemplate() {
    static const engine::Template t("BatSet", [](SceneObject& root) {
        auto& set = root.Add<Game::WeaponForSmartHumanoidNPC>();
        AddBat(RightHand(root, set));
    });
    return t;
}

}  // namespace Content::People
