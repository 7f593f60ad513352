#include "content/people/pedestrians.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/characters/cast.h"
#include "content/city/road_graph.h"
#include "content/kit/body/clips.h"
#include "content/kit/body/dress.h"
#include "content/kit/body/gait.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/dummy_npc_sensor.h"
#include "game/npc/npc_step_up.h"
#include "game/npc/sidewalk_lanes.h"
#include "game/npc/simple_humanoid_controller.h"

namespace Content::People {

using engine::SceneObject;
using engine::Vec3;
using Type = Game::BaseNPC::NPCControllerType;
namespace L = Game::GameLayers;

namespace {

constexpr float kMass = 70;              ///< kg
constexpr float kCapsuleRadius = 0.28f;  ///< m
constexpr float kCapsuleHeight = 1.75f;  ///< m
constexpr float kHealth = 60;            ///< a citizen takes a few blows
constexpr float kFeelerAhead = 0.75f;    ///< m in front of the feet
constexpr float kFeelerHeight = 1.0f;    ///< m: clear of the kerbs and the ground
constexpr float kFeelerRadius = 0.34f;   ///< m: a little wider than the body, so a pole at its shoulder stops it
constexpr float kSpawnSpacing = 6;       ///< m at least between two passers-by placed together
constexpr float kDrop = 0.05f;           ///< m above the sidewalk they are put down
constexpr float kFade = 0.2f;            ///< s between standing and walking
constexpr uint32_t kFirstCitizenSeed = 41;
constexpr float kAheadOfViewer = 15;  ///< m
constexpr float kSettleSeconds = 0.5f;

/// Two of the cast and four passers-by drawn from seeds.
const Kit::Figure& LookFigure(int look) {
    static const std::vector<Kit::Figure> citizens = [] {
        std::vector<Kit::Figure> out;
        for (int i = 0; i < kPedestrianLooks - 2; ++i)
            out.push_back(Characters::Citizen(kFirstCitizenSeed + uint32_t(i) * 7));
        return out;
    }();
    if (look == 0) return Characters::Figure(Characters::CastMember::Man);
    if (look == 1) return Characters::Figure(Characters::CastMember::Woman);
    return citizens[size_t(look - 2)];
}

const Kit::Model& LookModel(int look) {
    static std::map<int, std::unique_ptr<Kit::Model>> models;
    auto& slot = models[look];
    if (!slot)
        slot = std::make_unique<Kit::Model>(Kit::FigureModel(LookFigure(look), "Pedestrian" + std::to_string(look)));
    return *slot;
}

/// Standing and walking, switched by "Walk"; the walk's root motion carries the body, so the feet plant.
engine::AnimatorGraphRef QuietGraph(int look) {
    static std::map<int, engine::AnimatorGraphRef> built;
    auto& slot = built[look];
    if (slot) return slot;
    const Kit::Figure& f = LookFigure(look);
    auto idle = Kit::IdleClip("Idle", f);
    auto walk = Kit::GaitClip("Walk", f, Kit::Gaits::Walk);
    auto g = std::make_shared<engine::AnimatorGraph>("Pedestrian");
    g->Bool(Game::SimpleHumanoidController::kWalkParameter);
    auto base = g->Layer("Base");
    auto standing = base.State("Idle", engine::ClipMotion(idle));
    auto walking = base.State("Walk", engine::ClipMotion(walk));
    standing.To(walking).If(Game::SimpleHumanoidController::kWalkParameter).Fade(kFade);
    walking.To(standing).IfNot(Game::SimpleHumanoidController::kWalkParameter).Fade(kFade);
    slot = g;
    return slot;
}

void BuildPedestrian(SceneObject& root, int look) {
    root.SetLayer(L::Character);
    // The status goes first: the pool sets it up before the root attaches a controller that listens to it.
    auto& status = root.Add<Game::HumanoidStatusNPC>();
    status.Faction = Game::Faction::Civilian;
    status.Health.Setup(kHealth, kHealth);
    status.SetNPCShootVectorOffset({0, 1.3f, 0});

    Kit::Dress(root, LookFigure(look), LookModel(look));
    auto& capsule = root.Add<engine::CapsuleCollider>(kCapsuleRadius, kCapsuleHeight, Vec3{0, kCapsuleHeight / 2, 0});
    status.MainCollider = capsule;
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(kMass);
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);

    auto& animator = root.Add<engine::Animator>();
    animator.UpdateMode = engine::AnimatorUpdateMode::AnimatePhysics;
    animator.SetAvatar(Kit::RigSkeleton(LookFigure(look)));
    animator.SetGraph(QuietGraph(look));

    root.Add<Game::NPCStepUp>().GroundMask = engine::LayerMask::Of(L::Default) | engine::LayerMask::Of(L::Terrain) |
                                             engine::LayerMask::Of(L::SimpleStaticObject) |
                                             engine::LayerMask::Of(L::ComplexStaticObject);

    auto& npc = root.Add<Game::HumanoidNPC>();
    npc.QuietControllerType = Type::Pedestrian;
    npc.Controllers = {{Type::Simple, SimpleControllerTemplate()}, {Type::Pedestrian, PedestrianControllerTemplate()}};
    npc.StatusNpc = status;
    npc.NPCAnimator = animator;
}

/// The feeler rides in the brain, so any NPC that takes the brain also takes its feeler.
template <class Controller>
void BuildController(SceneObject& root) {
    auto& controller = root.Add<Controller>();
    auto& feeler = root.AddChild("Feeler", {0, kFeelerHeight, kFeelerAhead});
    feeler.SetLayer(L::CollisionSensor);
    feeler.Add<engine::SphereCollider>(kFeelerRadius).SetTrigger(true);
    controller.ObstacleSensor = feeler.Add<Game::DummyNPCSensor>();
}

std::vector<Game::SidewalkPoint> SidewalkPoints() {
    std::vector<Game::SidewalkPoint> points;
    for (const auto& node : City::CitySidewalks().Nodes) {
        Game::SidewalkPoint p;
        p.Point = node.Point;
        p.LineCount = node.LineCount;
        for (const auto& link : node.Links) p.Links.push_back(link.To);
        points.push_back(std::move(p));
    }
    return points;
}

/// Sidewalk points nearest to a place, none two closer together than the spacing.
std::vector<int> SpawnPoints(const Game::SidewalkLanes& lanes, const Vec3& around, int count) {
    const auto& points = lanes.Points();
    std::vector<int> order(points.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    auto distance = [&](int i) { return glm::length(engine::Flat(points[size_t(i)].Point - around)); };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return distance(a) < distance(b); });
    std::vector<int> chosen;
    for (int i : order) {
        if (int(chosen.size()) >= count) break;
        const bool spaced = std::all_of(chosen.begin(), chosen.end(), [&](int c) {
            return glm::length(points[size_t(c)].Point - points[size_t(i)].Point) >= kSpawnSpacing;
        });
        if (spaced && !points[size_t(i)].Links.empty()) chosen.push_back(i);
    }
    return chosen;
}

}  // namespace

const engine::Template& PedestrianTemplate(int look) {
    static const std::array<engine::Template, kPedestrianLooks> templates = [] {
        std::array<engine::Template, kPedestrianLooks> t;
        for (int i = 0; i < kPedestrianLooks; ++i)
            t[size_t(i)] = engine::Template("Pedestrian" + std::to_string(i),
                                            [i](SceneObject& root) { BuildPedestrian(root, i); });
        return t;
    }();
    return templates[size_t(((look % kPedestrianLooks) + kPedestrianLooks) % kPedestrianLooks)];
}

const engine::Template& PedestrianControllerTemplate() {
    static const engine::Template t("PedestrianController", BuildController<Game::PedestrianHumanoidController>);
    return t;
}

const engine::Template& SimpleControllerTemplate() {
    static const engine::Template t("SimpleController", BuildController<Game::SimpleHumanoidController>);
    return t;
}

namespace {

/// Hands the passers-by out once the scene runs, when the pools are up.
class PedestrianPlacement : public engine::Component {
public:
    engine::Ref<SceneObject> Viewer;
    int Count = 0;

protected:
    void OnStart() override { StartRoutine(Place()); }

private:
    engine::Routine Place() {
        // The hero is put at his start point in the first steps: the street is the one he stands in after them.
        co_await engine::Seconds(kSettleSeconds);
        auto* lanes = Game::SidewalkLanes::TryInstance();
        auto* pool = Game::GlobalComponent::PoolManager::TryInstance();
        auto* viewer = Viewer.TryGet();
        if (!lanes || !pool || !viewer) co_return;
        // Round the place the player looks at first, so the street he sees is not empty.
        const Vec3 around = viewer->Position() + engine::Flat(viewer->Forward()) * kAheadOfViewer;
        const std::vector<int> spots = SpawnPoints(*lanes, around, Count);
        for (size_t i = 0; i < spots.size(); ++i) {
            const Game::SidewalkPoint& at = *lanes->At(spots[i]);
            const Vec3 ahead = engine::Flat(lanes->At(at.Links.front())->Point - at.Point);
            const engine::Quat facing =
                glm::length(ahead) > 0.01f ? engine::LookRotation(glm::normalize(ahead)) : engine::Quat{1, 0, 0, 0};
            pool->GetFromPool(PedestrianTemplate(int(i)), at.Point + Vec3{0, kDrop, 0}, facing);
        }
    }
};

}  // namespace

void PlacePedestrians(engine::Scene& scene, SceneObject& viewer, int count) {
    auto& root = scene.CreateRoot("Sidewalks");
    auto& lanes = root.Add<Game::SidewalkLanes>();
    lanes.LaneSpacing = City::SidewalkSpacer;
    lanes.SetPoints(SidewalkPoints());
    auto& placement = root.Add<PedestrianPlacement>();
    placement.Viewer = viewer;
    placement.Count = count;
}

}  // namespace Content::People
