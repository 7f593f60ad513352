/*
 * Builds the city's people as templates, from a figure, a role and a weapon set. The public
 * functions choose these three and pass them to PersonTemplate, which caches the result by name
 * and leaves the assembly to BuildPerson. BuildPerson puts status, body, animator, voice and
 * sensors on the root, then wires them to the NPC and its brains. The model and the ragdoll and
 * get-up templates are cached under the same name, so one name must stand for one figure, role and
 * weapon set. The build callbacks hold the figure by reference, so it has to outlive the
 * templates.
 */
#include "content/people/people.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "content/characters/cast.h"
#include "content/characters/hero_animator.h"
#include "content/characters/player_body.h"
#include "content/kit/body/clips.h"
#include "content/kit/body/dress.h"
#include "content/people/brains.h"
#include "content/people/people_animation.h"
#include "content/people/voices.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/point_sound_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/driver_status.h"
#include "game/npc/npc_step_up.h"
#include "game/npc/ragdoll_status.h"
#include "game/npc/specific_npc_links.h"
#include "game/npc/talking_object.h"
#include "game/player/ragdoll_wake_uper.h"
#include "game/player/water_sensor.h"

namespace Content::People {

using engine::SceneObject;
using engine::Vec3;
using Type = Game::BaseNPC::NPCControllerType;
namespace L = Game::GameLayers;

namespace {

constexpr float kMass = 70;              ///< kg
constexpr float kCapsuleRadius = 0.28f;  ///< m
constexpr float kCapsuleHeight = 1.75f;  ///< m
constexpr float kAimHeight = 1.3f;       ///< m: chest-high, where guns aim
constexpr float kHeadRadius = 0.13f;     ///< m
constexpr float kHeadShot = 2;           ///< a shot to the head
constexpr float kRagdollKeep = 20;       ///< s a dead body lies in the street
constexpr float kWaterSensorRadius = 0.2f;
constexpr float kGreetingReach = 1.2f;  ///< m round the voice at which the hero walking up is greeted
constexpr uint32_t kFirstCitizenSeed = 41;
constexpr float kPoliceHealth = 90;
constexpr float kGangHealth = 80;
constexpr float kPoliceExperience = 60;
constexpr float kGangExperience = 120;
constexpr float kCivilianExperience = 40;
constexpr float kManiacHealth = 100;
constexpr uint32_t kManiacSeed = 977;  ///< a plain face: nothing marks him out until he swings

// The figure counts only on the first call for a name; later calls get the stored model whatever
// figure they pass. Entries are never erased, so the returned reference may be captured by the
// build callbacks.
const Kit::Model& ModelOf(const std::string& name, const Kit::Figure& figure) {
    static std::map<std::string, std::unique_ptr<Kit::Model>> models;
    auto& slot = models[name];
    if (!slot) slot = std::make_unique<Kit::Model>(Kit::FigureModel(figure, name));
    return *slot;
}

/// A water sensor's sphere: of the other triggers it hears only the water.
void WaterSensorVolume(SceneObject& at) {
    auto& sphere = at.Add<engine::SphereCollider>(kWaterSensorRadius);
    sphere.SetTrigger(true);
    sphere.SetHeardTriggers(engine::LayerMask::Of(L::Water));
}

// The ragdoll gets the same mass as the walking body's rigidbody.
void BuildRagdoll(SceneObject& root, const Kit::Figure& figure, const Kit::Model& model) {
    Characters::BuildFigureRagdoll(root, figure, model, kMass);
}

void BuildWakeUp(SceneObject& root, const Kit::Figure& figure) {
    auto& wake = root.Add<Game::RagdollWakeUper>();
    // The graph and the two lengths below describe the same get-up moves, so they have to change
    // together.
    wake.WakeUpAnimController = Characters::HeroGetUpGraph(figure);
    wake.WakeUpFromBackAnimationLength = Characters::kGetUpFromBackSeconds;
    wake.WakeUpFromChestAnimLength = Characters::kGetUpFromChestSeconds;
    wake.RayLayerMask = GroundLayers();
    root.Add<Game::RagdollStatus>();
    // A body that lies in deep water drowns.
    auto& water = root.AddChild("WaterSensor");
    water.SetLayer(L::CollisionSensor);
    WaterSensorVolume(water);
    water.Add<Game::CharacterWaterSensor>();
}

// The two bodies a person's status holds besides the walking one: the limp body and the setup for
// getting up again.
struct BodyTemplates {
    engine::Template ragdoll, wakeUp;
};

// Looks the pair up by name and makes it on a miss. The callbacks keep references to the figure
// and the cached model, since they may run long after this call returns.
const BodyTemplates& BodyOf(const std::string& name, const Kit::Figure& figure) {
    static std::map<std::string, BodyTemplates> built;
    auto it = built.find(name);
    if (it != built.end()) return it->second;
    const Kit::Model& model = ModelOf(name, figure);
    BodyTemplates t;
    t.ragdoll =
        engine::Template(name + "Ragdoll", [&figure, &model](SceneObject& r) { BuildRagdoll(r, figure, model); });
    t.wakeUp = engine::Template(name + "WakeUp", [&figure](SceneObject& r) { BuildWakeUp(r, figure); });
    return built.emplace(name, std::move(t)).first->second;
}

/// A head that takes hits harder than the body. A trigger: a solid part riding an animated bone would jolt the
/// walking body.
void AddHead(SceneObject& head, Game::HumanoidStatusNPC& status) {
    auto& part = head.AddChild("HeadHit", {0, 0.08f, 0});
    part.SetLayer(L::Character);
    auto& sphere = part.Add<engine::SphereCollider>(kHeadRadius);
    sphere.SetTrigger(true);
    sphere.SetHeardTriggers(engine::LayerMask::Nothing());  // it only takes hits
    auto& receiver = part.Add<Game::BodyPartDamageReciever>();
    // The head refers back to the person's status, so a hit here counts against the one health he
    // has.
    receiver.RerouteEntity = status;
    receiver.DamageCounter = kHeadShot;
    // This is a copy, so the status must have its faction before AddHead runs.
    receiver.Faction = status.Faction;
}

// Fills one person's root. The references gathered on the way (status, capsule, rigidbody,
// animator, links, phrases, water sensor) are handed to the NPC at the end, which is why it is
// added last.
void BuildPerson(SceneObject& root, const std::string& name, const Kit::Figure& figure, const PersonRole& role,
                 const engine::Template& weapons) {
    root.SetLayer(L::Character);
    // The status goes first: the pool sets it up before the root attaches a controller that listens to it.
    auto& status = root.Add<Game::HumanoidStatusNPC>();
    status.Faction = role.Faction;
    status.Health.Setup(role.Health, role.Health);
    status.SetNPCShootVectorOffset({0, kAimHeight, 0});
    // Factions other than gang and police fall through to the civilian value: the maniac, a
    // Redneck, gives 40 although he fights.
    status.ExperienceForAKill = role.Faction == Game::Faction::Gang     ? kGangExperience
                                : role.Faction == Game::Faction::Police ? kPoliceExperience
                                                                        : kCivilianExperience;
    // Ragdoll and walker both get their model through ModelOf under this name, so the falling body
    // looks like the one it replaces.
    const BodyTemplates& body = BodyOf(name, figure);
    status.Ragdoll = body.ragdoll;
    status.RagdollWakeUper = body.wakeUp;
    status.RagdollDestroyTime = kRagdollKeep;

    auto dressed = Kit::Dress(root, figure, ModelOf(name, figure));
    // The centre lies at half the height, 0.875 m, so the capsule's bottom rests at the root's
    // origin, where the feet are.
    auto& capsule = root.Add<engine::CapsuleCollider>(kCapsuleRadius, kCapsuleHeight, Vec3{0, kCapsuleHeight / 2, 0});
    status.MainCollider = capsule;
    auto& rigidbody = root.Add<engine::Rigidbody>();
    rigidbody.SetMass(kMass);
    // Without this, a push or a slope could tip the upright capsule over; turning is left to the
    // code that steers him.
    rigidbody.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    AddHead(dressed.skeleton.Bone(Kit::Bone::Head), status);

    auto& animator = root.Add<engine::Animator>();
    animator.UpdateMode = engine::AnimatorUpdateMode::AnimatePhysics;
    animator.SetAvatar(Kit::RigSkeleton(figure));
    UseFigureClips(animator, figure);
    // A Restless person starts with the quiet graph too; nothing here sets the combat graph.
    animator.SetGraph(QuietGraph());

    root.Add<Game::NPCStepUp>().GroundMask = GroundLayers();

    auto& links = root.Add<Game::SpecificNPCLinks>();
    links.Hips = dressed.skeleton.Bone(Kit::Bone::Hips);
    links.Head = dressed.skeleton.Bone(Kit::Bone::Head);
    // Weapons hang on the skeleton's weapon mounts, not on the hand bones themselves.
    links.RightHand = dressed.skeleton.rightWeapon;
    links.LeftHand = dressed.skeleton.leftWeapon;
    links.ModelColliders = {capsule};
    links.UsingWeapons = weapons;
    links.SmartActionType = role.Action;

    auto& voice = root.AddChild("Voice", {0, 1.6f, 0});
    auto& mouth = voice.Add<engine::AudioSource>();
    mouth.SpatialBlend = 1;
    mouth.MaxDistance = 40;
    // Greetings and cries follow the sound setting and fall silent in a pause.
    voice.Add<Game::BaseSoundController>().IsInGameSound = true;
    auto& phrases = voice.Add<Game::TalkingObject>();
    phrases.Phrases = VoicePhrases(role.HighVoice);
    // What the hero's proximity sensor meets to be greeted.
    auto& reach = voice.AddChild(Game::TalkingObject::kSourceName, {0, -0.6f, 0});
    reach.SetLayer(L::Voice);
    // The centre is 1.6 - 0.6 = 1.0 m above the feet, so the sphere spans from 0.2 m below the
    // ground to 2.2 m above it.
    reach.Add<engine::SphereCollider>(kGreetingReach).SetTrigger(true);

    auto& water = root.AddChild("WaterSensor", {0, 1.0f, 0});
    water.SetLayer(L::CollisionSensor);
    // At 1.0 m up with a radius of 0.2 m, the sensor first touches water about 0.8 m deep, so
    // wading through a puddle does not set it off.
    WaterSensorVolume(water);
    auto& waterSensor = water.Add<Game::CharacterWaterSensor>();
    status.WaterSensor = waterSensor;

    auto& npc = root.Add<Game::HumanoidNPC>();
    npc.QuietControllerType = role.Quiet;
    // Robot changes the combat brain alone; the quiet and the walking brain stay the same.
    const engine::Template& combat = role.Robot ? RobotControllerTemplate() : SmartControllerTemplate();
    // Restless replaces just the Simple entry, so it takes effect only in a role whose Quiet is
    // Simple, as the maniac's is. With Quiet left at Pedestrian he would start out as an ordinary
    // walker.
    npc.Controllers = {{Type::Simple, role.Restless ? combat : SimpleControllerTemplate()},
                       {Type::Smart, combat},
                       {Type::Pedestrian, PedestrianControllerTemplate()}};
    npc.NPCRigidbody = rigidbody;
    npc.NPCAnimator = animator;
    npc.RootModel = root;
    npc.SpecificNpcLinks = links;
    npc.StatusNpc = status;
    npc.NPCPhrases = phrases;
    npc.WaterSensor = waterSensor;
}

/// Two of the cast and a dozen passers-by drawn from seeds, built once.
const Kit::Figure& CivilianFigure(int look) {
    // Filled once and never resized afterwards, so references to its elements stay good for the
    // templates that hold them.
    static const std::vector<Kit::Figure> citizens = [] {
        std::vector<Kit::Figure> out;
        // Twelve citizens with seeds 41, 48, 55 and so on up to 118. Changing the first seed or
        // the step gives every one of them another look.
        for (int i = 0; i < kCivilianLooks - 2; ++i)
            out.push_back(Characters::Citizen(kFirstCitizenSeed + uint32_t(i) * 7));
        return out;
    }();
    if (look == 0) return Characters::Figure(Characters::CastMember::Man);
    if (look == 1) return Characters::Figure(Characters::CastMember::Woman);
    // Expects a look already wrapped to 0..13, as both callers do: look 2 is the first citizen,
    // look 13 the twelfth.
    return citizens[size_t(look - 2)];
}

}  // namespace

// The first call for a name decides figure, role and weapons; later calls with that name return
// the same template and ignore the rest.
const engine::Template& PersonTemplate(const std::string& name, const Kit::Figure& figure, const PersonRole& role,
                                       const engine::Template& weapons) {
    static std::map<std::string, engine::Template> built;
    auto it = built.find(name);
    if (it != built.end()) return it->second;
    // Name, role and weapons are copied because callers pass temporaries and locals. The figure is
    // not, so a caller must pass one that stays alive.
    engine::Template t(
        name, [name, &figure, role, weapons](SceneObject& root) { BuildPerson(root, name, figure, role, weapons); });
    return built.emplace(name, std::move(t)).first->second;
}

const engine::Template& CivilianTemplate(int look) {
    // The second modulo handles negative looks: -1 % 14 is -1, plus 14 is 13, which stays 13,
    // while 14 wraps to 0.
    look = ((look % kCivilianLooks) + kCivilianLooks) % kCivilianLooks;
    PersonRole role;
    // Every fourth one stands up for himself while he is not badly hurt.
    role.Action = look % 4 == 3 ? Game::ActionType::Neutral : Game::ActionType::Coward;
    // Odd looks speak high, in step with look 1, the Woman. The neutral looks 3, 7 and 11 are odd
    // as well.
    role.HighVoice = look % 2 == 1;
    return PersonTemplate("Pedestrian" + std::to_string(look), CivilianFigure(look), role, FistsSetTemplate());
}

// Quiet is Pedestrian, so an officer walks the sidewalks like a civilian until his combat brain
// takes over.
const engine::Template& PoliceTemplate() {
    PersonRole role{.Faction = Game::Faction::Police,
                    .Action = Game::ActionType::Agressive,
                    .Quiet = Type::Pedestrian,
                    .Health = kPoliceHealth};
    return PersonTemplate("PoliceOfficer", Characters::Figure(Characters::CastMember::Police), role,
                          PistolSetTemplate());
}

// Variants 0 and 1 are armed, 2 has fists, 3 is armed again; a negative variant gives a remainder
// of 0, -1 or -2 and is armed. All variants share one figure, so two names are enough, and they
// must differ because the weapon set is fixed by name.
const engine::Template& GangTemplate(int variant) {
    PersonRole role{.Faction = Game::Faction::Gang,
                    .Action = Game::ActionType::Agressive,
                    .Quiet = Type::Simple,
                    .Health = kGangHealth};
    // Most carry a gun and a bat; the odd one fights with his fists.
    const bool armed = variant % 3 != 2;
    return PersonTemplate(armed ? "GangArmed" : "GangFists", Characters::Figure(Characters::CastMember::Gang), role,
                          armed ? PistolAndBatSetTemplate() : FistsSetTemplate());
}

const engine::Template& StanderTemplate(int look) {
    look = ((look % kCivilianLooks) + kCivilianLooks) % kCivilianLooks;
    PersonRole role;
    // Action stays at its Coward default, so a stander never fights back, even with a look whose
    // walker is neutral.
    role.Quiet = Type::Simple;
    role.HighVoice = look % 2 == 1;
    // A pool of their own: a stander's quiet type must not leak into a walker of the same look.
    return PersonTemplate("Stander" + std::to_string(look), CivilianFigure(look), role, FistsSetTemplate());
}

const engine::Template& ManiacTemplate() {
    // Static because the template keeps a reference to it; a plain local would be gone before the
    // first maniac is built.
    static const Kit::Figure figure = Characters::Citizen(kManiacSeed);
    PersonRole role{.Faction = Game::Faction::Rednecks,
                    .Action = Game::ActionType::Agressive,
                    .Quiet = Type::Simple,
                    .Health = kManiacHealth,
                    .Restless = true};
    return PersonTemplate("AlleyManiac", figure, role, BatSetTemplate());
}

}  // namespace Content::People
