/*
 * Builds the zombie kinds as templates from one shared figure, along with the ragdoll, the wake-up
 * object and the bomber's blast. BuildZombie assembles a body in order, from hit entity, dressed
 * model and colliders to animator, locomotion, attacks and brain, handing earlier components to
 * the later ones that refer to them. The kinds differ in health, scale, way of dying, attacks and
 * behaviour graph. Models and templates live in function-local statics, made on first use and then
 * shared.
 */
#include "content/arena/enemies/zombies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/arena/enemies/zombie_animation.h"
#include "content/arena/enemies/zombie_graphs.h"
#include "content/characters/cast.h"
#include "content/characters/hero_animator.h"
#include "content/characters/player_body.h"
#include "content/kit/body/clips.h"
#include "content/kit/body/dress.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/combat/attack/animated_attack_behaviour.h"
#include "game/combat/explosion.h"
#include "game/core/game_layers.h"
#include "game/npc/arena/effect_dying_hit_entity.h"
#include "game/npc/arena/ground_sensor.h"
#include "game/npc/arena/navigate_agent.h"
#include "game/npc/arena/npc_animation_controller.h"
#include "game/npc/arena/npc_movable.h"
#include "game/npc/arena/ragdollable_hit_entity.h"
#include "game/npc/ragdoll_status.h"
#include "game/player/ragdoll_wake_uper.h"

namespace Content::Arena::Enemies {

using engine::LayerMask;
using engine::SceneObject;
using engine::Vec3;
namespace L = Game::GameLayers;
namespace AI = Brekko::AI;

namespace {

constexpr float kMass = 60;                    ///< kg
constexpr float kCapsuleRadius = 0.3f;         ///< m
constexpr float kCapsuleHeight = 1.75f;        ///< m
constexpr float kSenseRadius = 1.1f;           ///< m: other zombies inside it are stepped round
constexpr float kSenseHeight = 0.9f;           ///< m
constexpr float kBodyKeepTime = 6;             ///< s a dead zombie's body lies
// Works as a pair with the length below: the ray ends 0.45 - 0.3 = 0.15 m under the feet, so
// ground further down goes unnoticed.
constexpr float kGroundProbeRaise = 0.3f;      ///< m above the feet the ground ray starts
constexpr float kGroundProbeLength = 0.45f;    ///< m: short, so a kerb's drop lets the body fall
constexpr float kAimHeight = 1.3f;             ///< m: where guns aim
constexpr float kRoamFar = 10, kRoamNear = 2;  ///< m of a roaming step
constexpr float kBrutScale = 1.18f;
constexpr float kBlastOffset = 0.9f;  ///< m above the feet the bomber bursts
constexpr float kBlastRange = 4.5f;   ///< m
constexpr float kBlastDamage = 45;    ///< at the centre
constexpr float kBlastForce = 600;
constexpr float kBeltDrop = -0.2f;   ///< m below the chest joint
constexpr float kBeltFront = 0.13f;  ///< m in front of it

// The name labels the template and prefixes the spawner's name; the scale sizes the body and also
// picks the animator graph.
struct KindStats {
    const char* name;
    float health;
    float scale;
};

// Walker leaves the switch for the last return, which also serves a value outside the enum.
KindStats StatsOf(ZombieKind kind) {
    switch (kind) {
        case ZombieKind::Runner:
            return {"ZombieRunner", 60, 1};
        case ZombieKind::Brute:
            return {"ZombieBrute", 220, kBrutScale};
        case ZombieKind::Bomber:
            return {"ZombieBomber", 40, 1};
        case ZombieKind::Walker:
            break;
    }
    return {"ZombieWalker", 100, 1};
}

// Declared early because AddRagdollable refers to it, while its definition stands with the ragdoll
// builders below.
const engine::Template& WakeUpTemplate();

const Kit::Figure& ZombieFigure() { return Characters::Figure(Characters::CastMember::Zombie); }

const Kit::Model& ZombieModel() {
    static const Kit::Model model = Kit::FigureModel(ZombieFigure(), "Zombie");
    return model;
}

// One mask serves the ground ray, the cover that stops a blast and the wake-up ray, so a layer
// added here changes all three.
LayerMask Ground() {
    return LayerMask::Of(L::Default) | LayerMask::Of(L::Terrain) | LayerMask::Of(L::SimpleStaticObject) |
           LayerMask::Of(L::ComplexStaticObject);
}

/// Turns fast when far round, slowly when nearly facing: degrees to go -> degrees per second.
engine::Curve TurnRate() { return {{0, 0, 6, 6}, {20, 120, 4, 4}, {90, 300, 1, 1}, {180, 360, 0, 0}}; }
/// Cosine of the angle to the target -> forward amount: none when it lies behind, full straight ahead.
engine::Curve Pace() { return {{-1, 0}, {0, 0, 0, 0.6f}, {0.7f, 0.55f, 1.4f, 1.4f}, {1, 1, 1.6f, 0}}; }

// Expects the animator and rigidbody to be on the root already. The movable comes last because it
// is handed the sensor, agent and animation controller made before it.
void AddLocomotion(SceneObject& root, engine::Animator& animator, engine::Rigidbody& body) {
    auto& sensor = root.Add<AI::GroundSensor>();
    sensor.m_DetectingType = AI::SensorDetecting::Ray;
    sensor.m_RayData.m_Offset = {0, kGroundProbeRaise, 0};
    sensor.m_RayData.m_Direction = {0, -1, 0};
    sensor.m_RayData.m_Distance = kGroundProbeLength;
    sensor.m_GroundLayer = Ground();

    auto& agent = root.Add<AI::NavigateAgent>();
    // Zombies sit on the Character layer themselves, so this mask makes them obstacles to one
    // another.
    agent.dynamicObstacleMask = LayerMask::Of(L::Character) | LayerMask::Of(L::SmallDynamic);
    agent.MaxDistanceWalkTarget = kRoamFar;
    agent.MinDistanceWalkTarget = kRoamNear;

    auto& animation = root.Add<AI::NPCAnimationController>();
    animation.m_animator = animator;
    // Maps 0 to 0.35 and 1 to 1: low amounts come out raised, while full pace stays as it is.
    animation.ForwardSetting.ModifyCurve = {{0, 0.35f, 1.2f, 1.2f}, {1, 1, 0.3f, 0}};

    auto& movable = root.Add<AI::NPCMovable>();
    movable.m_AnimatorController = animation;
    movable.m_GroundSensor = sensor;
    movable.m_NavigateAgent = agent;
    movable.m_Rigidbody = body;
    movable.RotationCurve = TurnRate();
    // With the target about 45 degrees off, the cosine is 0.7 and the pace 0.55; from 90 degrees
    // on it is zero, so the zombie turns before it walks.
    movable.ForwardCurve = Pace();
}

// For every kind but the bomber: death swaps in a ragdoll, so the entity needs both the ragdoll's
// template and the one for getting up.
void AddRagdollable(SceneObject& root, const KindStats& stats) {
    auto& entity = root.Add<Brekko::Entity::RagdollableHitEntity>();
    entity.Faction = Game::Faction::Zombie;
    entity.Health.Setup(stats.health, stats.health);
    entity.m_RootModel = root;
    entity.m_Ragdoll = ZombieRagdollTemplate();
    entity.m_RagdollDestroyTime = kBodyKeepTime;
    entity.RagdollWakeUper = WakeUpTemplate();
    entity.SetNPCShootVectorOffset({0, kAimHeight, 0});
}

// The range of 4.5 m exceeds the 2.2 m at which the bomber's graph goes to Dead, so the hero is
// well inside it. The Character layer is in the mask too, which puts other zombies within its
// effect.
const engine::Template& BomberBlastTemplate() {
    static const engine::Template t("ZombieBlast", [](SceneObject& root) {
        auto& blast = root.Add<Game::Explosion>();
        blast.AffectedLayerMask = LayerMask::Of(L::Character) | LayerMask::Of(L::Player) | LayerMask::Of(L::Ragdoll) |
                                  LayerMask::Of(L::BigDynamic) | LayerMask::Of(L::SmallDynamic);
        blast.ExplosionBlockerLayerMask = Ground();
        blast.ExplosionRange = kBlastRange;
        blast.MaxDamage = kBlastDamage;
        blast.MaxForce = kBlastForce;
        blast.ChangeHumanOnRagdoll = true;
    });
    return t;
}

/// The bomber's tell: a belt of red canisters round the belly with a lamp that glows, readable from afar.
const Kit::Model& ChargeBeltModel() {
    static const Kit::Model model = [] {
        Kit::Mesh mesh;
        const Kit::Paint strap = Kit::Hex(Kit::Palette::Rubber), can = Kit::Hex(Kit::Palette::AccentRed, 0.4f);
        const Kit::Paint cap = Kit::Hex(Kit::Palette::Gunmetal, 0.5f), lamp = Kit::Hex(Kit::Palette::RedLamp, 0, 1);
        // In the chest bone's frame: the belly lies below and in front of the joint.
        Kit::BevelBox(mesh, {0, kBeltDrop, 0}, {0.17f, 0.035f, 0.13f}, 0.02f, strap);
        for (float x : {-0.1f, 0.0f, 0.1f}) {
            // Sets the outer cans back so that the row follows the belly: at x = 0.1 the depth is
            // 0.13 - 0.035 = 0.095 m.
            const float z = kBeltFront - std::abs(x) * 0.35f;
            Kit::Rod(mesh, {x, kBeltDrop - 0.09f, z}, {x, kBeltDrop + 0.09f, z}, 0.04f, 0.04f, can, 8, {}, true);
            Kit::Rod(mesh, {x, kBeltDrop + 0.09f, z}, {x, kBeltDrop + 0.11f, z}, 0.025f, 0.02f, cap, 6, {}, true);
        }
        // The lamp's centre lies 0.175 m out, just ahead of the middle can's front at 0.13 + 0.04
        // = 0.17 m, so the can doesn't hide it.
        Kit::BevelBox(mesh, {0, kBeltDrop + 0.03f, kBeltFront + 0.045f}, {0.025f, 0.018f, 0.01f}, 0.005f, lamp);
        return Kit::BuildModel(mesh, "ChargeBelt");
    }();
    return model;
}

// The bomber's counterpart to AddRagdollable: it leaves no body, and the blast takes the place of
// the ragdoll as its dead effect.
void AddEffectDying(SceneObject& root, const KindStats& stats) {
    auto& entity = root.Add<Brekko::Entity::EffectDyingHitEntity>();
    entity.Faction = Game::Faction::Zombie;
    entity.Health.Setup(stats.health, stats.health);
    entity.m_DeadEffectPrefab = BomberBlastTemplate();
    entity.m_Offset = {0, kBlastOffset, 0};
    entity.SetNPCShootVectorOffset({0, kAimHeight, 0});
}

void BuildZombie(SceneObject& root, ZombieKind kind) {
    const KindStats stats = StatsOf(kind);
    root.SetLayer(L::Character);
    root.SetLocalScale(Vec3{stats.scale});
    // The hit entity goes first: the pool sets it up before anything that reads its health.
    if (kind == ZombieKind::Bomber)
        AddEffectDying(root, stats);
    else
        AddRagdollable(root, stats);
    // Looked up by the base class, so it finds whichever entity the branch above added. It is
    // dereferenced below without a check, so one of the two must have run.
    auto* entity = root.Get<Game::HitEntity>();

    auto dressed = Kit::Dress(root, ZombieFigure(), ZombieModel());
    if (kind == ZombieKind::Bomber) {
        const auto& belt = ChargeBeltModel();
        // Hung on the chest bone, the belt follows the animated pose; the skeleton exists only
        // once Dress has run.
        dressed.skeleton.Bone(Kit::Bone::Chest)
            .AddChild("ChargeBelt")
            .Add<engine::MeshRenderer>(belt.mesh, belt.materials);
    }
    // The centre is raised by half the height, so the capsule stands on the root's origin at the
    // feet.
    auto& capsule = root.Add<engine::CapsuleCollider>(kCapsuleRadius, kCapsuleHeight, Vec3{0, kCapsuleHeight / 2, 0});
    entity->MainCollider = capsule;
    // A trigger only reports overlaps. It must not become the main collider, which stays the solid
    // capsule.
    root.Add<engine::SphereCollider>(kSenseRadius, Vec3{0, kSenseHeight, 0}).SetTrigger(true);
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(kMass);
    // Keeps collisions from tipping the body over; turning is left to the movable.
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);

    auto& animator = root.Add<engine::Animator>();
    // Runs the animator in step with physics, since its root motion has to move a rigidbody.
    animator.UpdateMode = engine::AnimatorUpdateMode::AnimatePhysics;
    animator.SetAvatar(Kit::RigSkeleton(ZombieFigure()));
    // Sets only the default of the graph's "Run" flag. Runner and Bomber share scale 1 as well, so
    // both get the same graph.
    const bool running = kind == ZombieKind::Runner || kind == ZombieKind::Bomber;
    // Pass the same scale as the root was given, or the strides no longer fit the size of the
    // body.
    animator.SetGraph(ZombieAnimatorGraph(ZombieFigure(), running, stats.scale));
    AddLocomotion(root, animator, body);

    auto& attacks = root.Add<Brekko::AttaskSystem::AnimatedAttackBehaviour>();
    attacks.m_Animator = animator;
    // The chasers' graph strikes with attack index 0, so the list needs at least one entry.
    attacks.SetAttacks(ZombieAttacks(kind));

    // Added last, as it refers to the entity, the movable from AddLocomotion and the attacks. The
    // graph is one object for the whole kind, so a change to it reaches every zombie of that kind.
    auto& brain = root.Add<AI::NPC::NPCBehaviour>();
    brain.m_BehaviourGraph = ZombieGraph(kind);
    brain.m_Movable = root.Get<AI::NPCMovable>();
    brain.m_Attacker = attacks;
    brain.HitEntity = entity;
}

// ---------------------------------------------------------------- ragdoll

void BuildRagdoll(SceneObject& root) { Characters::BuildFigureRagdoll(root, ZombieFigure(), ZombieModel(), kMass); }

// Zombies rise with the hero's get-up graph made for their own figure, so the lengths come from
// the hero's constants and must keep matching that graph.
void BuildWakeUp(SceneObject& root) {
    auto& wake = root.Add<Game::RagdollWakeUper>();
    wake.WakeUpAnimController = Characters::HeroGetUpGraph(ZombieFigure());
    wake.WakeUpFromBackAnimationLength = Characters::kGetUpFromBackSeconds;
    wake.WakeUpFromChestAnimLength = Characters::kGetUpFromChestSeconds;
    wake.RayLayerMask = Ground();
    root.Add<Game::RagdollStatus>();
}

const engine::Template& WakeUpTemplate() {
    static const engine::Template t("ZombieWakeUp", BuildWakeUp);
    return t;
}

}  // namespace

const engine::Template& ZombieRagdollTemplate() {
    static const engine::Template t("ZombieRagdoll", BuildRagdoll);
    return t;
}

const engine::Template& ZombieTemplate(ZombieKind kind) {
    // The first call makes the templates of all kinds at once; later calls index the same array,
    // so the returned reference stays valid.
    static const auto templates = [] {
        std::array<engine::Template, kZombieKinds> t;
        for (int k = 0; k < kZombieKinds; ++k) {
            const ZombieKind kind = ZombieKind(k);
            // The kind is captured by value because the builder outlives this loop.
            t[size_t(k)] = engine::Template(StatsOf(kind).name, [kind](SceneObject& root) { BuildZombie(root, kind); });
        }
        return t;
    }();
    return templates[size_t(kind)];
}

// Creates a root holding a spawner, not a zombie: a Walker gives "ZombieWalkerSpawner". The scene
// owns the root, and the caller gets a reference for further setup.
engine::SceneObject& PlaceZombieSpawner(engine::Scene& scene, const Vec3& at, float yawDegrees, ZombieKind kind) {
    auto& root = scene.CreateRoot(std::string(StatsOf(kind).name) + "Spawner", at);
    root.SetRotation(engine::Euler(0, yawDegrees, 0));
    root.Add<AI::NPC::NPCSpawner>().m_NPCPrefab = ZombieTemplate(kind);
    return root;
}

}  // namespace Content::Arena::Enemies
