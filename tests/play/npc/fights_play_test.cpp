// City people in a fight: gangs that notice the hero, passers-by that flee or fight back, the police, the sea that
// drowns, and the whole road of a kill, played through the hero's own controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content/characters/cast.h"
#include "content/city/city_plan.h"
#include "content/people/brains.h"
#include "content/people/people.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "game/combat/factions.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/items/achievements.h"
#include "game/items/pickups.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/driver_status.h"
#include "game/npc/entity_manager.h"
#include "game/npc/ragdoll_status.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "play/harness/play.h"
#include "play/vehicles/start_street.h"

namespace Key = engine::Key;
using Game::BaseNPC;
using play::Hero;
using play::InGame;
using play::Play;
using play::UnderTheSight;
using Type = Game::BaseNPC::NPCControllerType;

namespace {

std::vector<BaseNPC*> People(Play& p, Game::Faction faction) {
    std::vector<BaseNPC*> out;
    for (auto* npc : p.Engine().FindObjectsOfType<BaseNPC>())
        if (auto* status = npc->StatusNpc.TryGet(); status && status->Faction == faction && !status->IsDead())
            out.push_back(npc);
    return out;
}

BaseNPC* Nearest(Play& p, Game::Faction faction, const engine::Vec3& to,
                 const std::function<bool(const BaseNPC&)>& which = {}) {
    BaseNPC* best = nullptr;
    float range = 1e9f;
    for (auto* npc : People(p, faction)) {
        if (which && !which(*npc)) continue;
        const float d = glm::length(npc->Owner().Position() - to);
        if (d < range) range = d, best = npc;
    }
    return best;
}

void PutHeroAt(Play& p, Game::Player& hero, const engine::Vec3& at, const engine::Vec3& facing) {
    hero.Teleport(at + engine::Vec3{0, 0.1f, 0}, engine::LookRotation(engine::Normalized(engine::Flat(facing))));
    p.Seconds(0.5);
}

}  // namespace

namespace {

engine::LayerMask Walls() {
    namespace L = Game::GameLayers;
    return engine::LayerMask::Of(L::Default) | engine::LayerMask::Of(L::Terrain) |
           engine::LayerMask::Of(L::SimpleStaticObject) | engine::LayerMask::Of(L::ComplexStaticObject);
}

/// Walls close on two opposite sides: in a passage the first of the crew to reach him stands in every other's
/// line of fire, and no step aside clears it.
bool InAPassage(const engine::Vec3& at) {
    constexpr float kRoom = 3;  ///< m
    const engine::Vec3 eye = at + engine::Vec3{0, 1.4f, 0};
    const auto wall = [&](const engine::Vec3& d) {
        return engine::Physics::Raycast(eye, d, kRoom, Walls(), engine::QueryTriggers::Ignore);
    };
    return (wall({1, 0, 0}) && wall({-1, 0, 0})) || (wall({0, 0, 1}) && wall({0, 0, -1}));
}

/// Whether the last `reach` metres of the way run through a passage, sampled a metre apart.
bool EndsInAPassage(const engine::NavPath& path, float reach) {
    float left = reach;
    for (size_t i = path.corners.size(); i-- > 1 && left > 0;) {
        const engine::Vec3 a = path.corners[i], b = path.corners[i - 1];
        const float leg = glm::length(b - a);
        for (float d = 0; d < std::min(leg, left); d += 1)
            if (InAPassage(a + (b - a) * (d / std::max(leg, 0.001f)))) return true;
        left -= leg;
    }
    return false;
}

/// A spot on the mesh 10 to 22 m from `from` that a wall hides from it and whose way there on the mesh is 40 %
/// longer than the straight line: a building stands between them. The way's last stretch, where a gunman stops
/// to shoot, runs through no passage.
bool SpotRoundABuilding(const engine::Vec3& from, engine::Vec3& spot, float& way) {
    constexpr float kGunmansReach = 15;  ///< m: a gang gun's reach
    const auto walls = Walls();
    for (int i = 0; i < 36 * 4; ++i) {
        const float a = glm::radians(10.0f * float(i % 36));
        const float r = 10.0f + 4.0f * float(i / 36);
        const engine::Vec3 o{std::sin(a) * r, 0, std::cos(a) * r};
        engine::NavHit hit;
        if (!engine::NavMesh::SamplePosition(from + o, hit, 1, engine::NavMesh::AllAreas)) continue;
        const engine::Vec3 eye{0, 1.4f, 0};
        if (!engine::Physics::Linecast(from + eye, hit.position + eye, walls, engine::QueryTriggers::Ignore)) continue;
        engine::NavPath path;
        engine::NavMesh::CalculatePath(from, hit.position, engine::NavMesh::AllAreas, path);
        if (path.status == engine::NavPathStatus::Complete && path.Length() > 1.4f * r && path.Length() < 50 &&
            !EndsInAPassage(path, kGunmansReach)) {
            spot = hit.position;
            way = path.Length();
            return true;
        }
    }
    return false;
}

/// What a gang member hurt the hero with: the kind of blow and his weapon set.
struct Blow {
    engine::Ref<Game::HitEntity> by;
    Game::DamageType type;
    std::string set;
    engine::Vec3 from;
};

std::string Told(const std::vector<Blow>& blows) {
    std::string out = std::to_string(blows.size()) + " blows:";
    for (const auto& b : blows) out += " " + std::to_string(int(b.type)) + " from " + b.set + ";";
    return out;
}

}  // namespace

TEST(FightsPlay, AGangMemberNoticesTheHeroChasesHimRoundABuildingAndTheCrewHurtsHimWithGunAndFists) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    Game::Player& hero = Hero(p);
    const engine::Vec3 hangout = Content::City::Place("GangHangout").Point;
    // Just inside the crew's sight, across the street from them.
    PutHeroAt(p, hero, hangout + engine::Vec3{-14, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(p.Until(3, [&] { return People(p, Game::Faction::Gang).size() >= 3; })) << p.Describe();
    hero.Health.Setup(1e6f, 1e6f);  // he stands it out: the play is the crew's
    std::vector<Blow> blows;
    hero.OnHitEvent.Add(hero, std::function<void(engine::Ref<Game::HitEntity>)>([&](engine::Ref<Game::HitEntity> by) {
                            auto* npc = by ? by->Owner().Get<BaseNPC>() : nullptr;
                            if (!npc || !npc->SpecificNpcLinks) return;
                            blows.push_back({by, hero.LastDamageType, npc->SpecificNpcLinks->UsingWeapons.Name(),
                                             by->Owner().Position()});
                        }));
    BaseNPC* gang = Nearest(p, Game::Faction::Gang, hero.Owner().Position(), [](const BaseNPC& npc) {
        return npc.SpecificNpcLinks && npc.SpecificNpcLinks->UsingWeapons.Name() != "FistsSet";
    });
    ASSERT_NE(gang, nullptr);
    auto* brain = dynamic_cast<Game::SmartHumanoidController*>(gang->CurrentController());
    ASSERT_NE(brain, nullptr) << "a guard stands in its combat mode";
    ASSERT_TRUE(p.Until(5, [&] { return brain->EnemyTarget() == &hero; })) << p.Describe();
    p.Picture("npc_gang_notices");

    // Out in the open the gunmen shoot him from across the street, and the crew's fist fighter runs up and lays
    // into him with his fists.
    auto hurtWith = [&](Game::DamageType type, bool fists) {
        for (const auto& b : blows)
            if (b.type == type && (b.set == "FistsSet") == fists) return true;
        return false;
    };
    ASSERT_TRUE(p.Until(20, [&] { return hurtWith(Game::DamageType::Bullet, false); })) << Told(blows) << "\n"
                                                                                        << p.Describe();
    ASSERT_TRUE(p.Until(20, [&] { return hurtWith(Game::DamageType::MeleeHit, true); })) << Told(blows) << "\n"
                                                                                         << p.Describe();
    p.Picture("npc_gang_fists");
    int shots = 0, punches = 0;
    for (const auto& b : blows) (b.type == Game::DamageType::Bullet ? shots : punches) += 1;

    // The hero slips round the corner of a building: the one who saw him has to come round it to get a shot.
    const engine::Vec3 seen = gang->Owner().Position();
    engine::Vec3 hideout;
    float way = 0;
    ASSERT_TRUE(SpotRoundABuilding(seen, hideout, way)) << "no building to slip behind near the hangout";
    PutHeroAt(p, hero, hideout, hideout - seen);
    blows.clear();
    const Game::HitEntity* chaser = gang->StatusNpc.TryGet();
    auto shotBy = [&](const Game::HitEntity* who) {
        for (const auto& b : blows)
            if (b.by.TryGet() == who && b.type == Game::DamageType::Bullet) return &b;
        return static_cast<const Blow*>(nullptr);
    };
    ASSERT_TRUE(p.Until(30, [&] { return shotBy(chaser) != nullptr; }))
        << "he stayed " << glm::length(gang->Owner().Position() - hero.Owner().Position()) << " m off on a " << way
        << " m way round; " << Told(blows) << "\n"
        << p.Describe();
    const Blow& shot = *shotBy(chaser);
    EXPECT_GT(glm::length(engine::Flat(shot.from - seen)), 3) << "he shot through the building";
    p.Picture("npc_gang_comes_round");
    std::printf("%d shots and %d blows in the open, then a %.0f m way round\n", shots, punches, way);
}

TEST(FightsPlay, AGunmanWhoseCrewmateStandsInHisLineOfFireStepsAsideAndShoots) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    Game::Player& hero = Hero(p);
    const engine::Vec3 square = Content::City::Place("LandingSquare").Point;
    PutHeroAt(p, hero, square, {0, 0, 1});
    hero.Health.Setup(1e6f, 1e6f);
    auto& pools = *Game::GlobalComponent::PoolManager::TryInstance();
    // The crewmate stands quiet halfway between them, right in the line.
    pools.GetFromPool(Content::People::GangTemplate(0), square + engine::Vec3{0, 0.05f, 6});
    auto& gunman = pools.GetFromPool(Content::People::GangTemplate(1), square + engine::Vec3{0, 0.05f, 12},
                                     engine::LookRotation({0, 0, -1}));
    auto* npc = gunman.Get<BaseNPC>();
    ASSERT_NE(npc, nullptr);
    npc->ChangeController(Type::Smart);
    auto* brain = dynamic_cast<Game::SmartHumanoidController*>(npc->CurrentController());
    ASSERT_NE(brain, nullptr);
    brain->AddPersonalTarget(&hero);
    bool shot = false;
    hero.OnHitEvent.Add(
        hero, std::function<void(engine::Ref<Game::HitEntity>)>([&](engine::Ref<Game::HitEntity> by) {
            if (by.TryGet() == npc->StatusNpc.TryGet() && hero.LastDamageType == Game::DamageType::Bullet) shot = true;
        }));
    const engine::Vec3 start = gunman.Position();
    ASSERT_TRUE(p.Until(15, [&] { return shot; }))
        << "he stood " << glm::length(engine::Flat(gunman.Position() - start)) << " m from where he began\n"
        << p.Describe();
    EXPECT_GT(std::abs(gunman.Position().x - start.x), 0.3f) << "he shot round his crewmate without a step aside";
}

// The crew is a real threat: a new hero who stands in the open across the street from them falls, though not in
// the first seconds, so one who takes them a man at a time has the time to do it.
TEST(FightsPlay, ANewHeroStandingInTheOpenBeforeTheCrewFalls) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    Game::Player& hero = Hero(p);
    const engine::Vec3 hangout = Content::City::Place("GangHangout").Point;
    PutHeroAt(p, hero, hangout + engine::Vec3{-14, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(p.Until(3, [&] { return People(p, Game::Faction::Gang).size() >= 3; })) << p.Describe();
    hero.Health.Setup();
    const double started = engine::Time::GameTime();
    double firstHit = -1;
    float shot = 0, struck = 0;
    hero.OnHitEvent.Add(hero, std::function<void(engine::Ref<Game::HitEntity>)>([&](engine::Ref<Game::HitEntity>) {
                            if (firstHit < 0) firstHit = engine::Time::GameTime();
                            (hero.LastDamageType == Game::DamageType::Bullet ? shot : struck) += hero.LastDamage;
                        }));
    ASSERT_TRUE(p.Until(90, [&] { return hero.IsDead(); }))
        << "still standing at " << hero.Health.Current << " of " << hero.Health.Max << "\n"
        << p.Describe();
    const double lasted = engine::Time::GameTime() - firstHit;
    std::printf("fell %.1f s after the first hit, %.1f s after he stood there; %.0f health to shots, %.0f to blows\n",
                lasted, engine::Time::GameTime() - started, shot, struck);
    EXPECT_GT(lasted, 15) << "a new hero should live through the first volleys and blows";
}

namespace {

/// The nearest walking civilian of that action type.
BaseNPC* NearestCivilian(Play& p, Game::ActionType action, const engine::Vec3& to) {
    BaseNPC* best = nullptr;
    float range = 1e9f;
    for (auto* npc : People(p, Game::Faction::Civilian)) {
        const auto* links = npc->SpecificNpcLinks.TryGet();
        if (!links || links->SmartActionType != action || npc->CurrentControllerType() != Type::Pedestrian) continue;
        const float d = glm::length(npc->Owner().Position() - to);
        if (d < range) range = d, best = npc;
    }
    return best;
}

/// Stands the hero face to face with someone, at arm's length.
void FaceTo(Play& p, Game::Player& hero, BaseNPC& npc) {
    const engine::Vec3 at = npc.Owner().Position() + engine::Flat(npc.Owner().Forward()) * 0.9f;
    PutHeroAt(p, hero, at, npc.Owner().Position() - at);
}

void Punch(Play& p, int blows) {
    for (int i = 0; i < blows; ++i) {
        p.Press(Key::F);
        p.Seconds(0.5);
    }
}

}  // namespace

TEST(FightsPlay, AStruckCowardFleesAndTheBlowIsACrime) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    Game::Player& hero = Hero(p);
    ASSERT_TRUE(p.Until(3, [&] { return NearestCivilian(p, Game::ActionType::Coward, hero.Owner().Position()); }));
    BaseNPC* npc = NearestCivilian(p, Game::ActionType::Coward, hero.Owner().Position());
    auto* factions = Game::FactionsManager::TryInstance();
    ASSERT_NE(factions, nullptr);
    const float police = factions->GetPlayerRelationsValue(Game::Faction::Police);
    // Stood in front of her again before each blow: a walker may have turned at a corner meanwhile.
    ASSERT_TRUE(p.Until(4, [&] {
        FaceTo(p, hero, *npc);
        Punch(p, 1);
        return npc->CurrentControllerType() == Type::Smart;
    })) << "a struck passer-by takes its combat brain";
    EXPECT_LT(factions->GetPlayerRelationsValue(Game::Faction::Police), police) << "hitting a citizen is a crime";
    auto* brain = dynamic_cast<Game::SmartHumanoidController*>(npc->CurrentController());
    ASSERT_NE(brain, nullptr);
    ASSERT_TRUE(
        p.Until(2, [&] { return brain->CurrentActionState() == Game::SmartHumanoidController::ActionState::RunOut; }));
    const float start = glm::length(npc->Owner().Position() - hero.Owner().Position());
    p.Seconds(2);
    p.Picture("npc_coward_flees");
    EXPECT_GT(glm::length(npc->Owner().Position() - hero.Owner().Position()), start + 4) << "it ran away";
}

TEST(FightsPlay, KillingAPasserByIsBookedLeavesABodyAndAngersThePolice) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    Game::Player& hero = Hero(p);
    ASSERT_TRUE(p.Until(3, [&] { return NearestCivilian(p, Game::ActionType::Neutral, hero.Owner().Position()); }));
    BaseNPC* npc = NearestCivilian(p, Game::ActionType::Neutral, hero.Owner().Position());
    Game::BaseStatusNPC& status = *npc->StatusNpc;
    auto* factions = Game::FactionsManager::TryInstance();
    ASSERT_NE(factions, nullptr);
    int killers = 0;
    Game::EntityManager::Instance().PlayerKillEvent.Add(
        hero, [&](Game::HitEntity& killed) { killers += &killed == &status; });

    bool foughtBack = false;
    ASSERT_TRUE(p.Until(30, [&] {
        if (!npc->Owner().ActiveInHierarchy()) return status.IsDead();
        FaceTo(p, hero, *npc);
        Punch(p, 2);
        if (auto* brain = dynamic_cast<Game::SmartHumanoidController*>(npc->CurrentController()))
            foughtBack = foughtBack || brain->CurrentActionState() == Game::SmartHumanoidController::ActionState::Enemy;
        return status.IsDead();
    })) << p.Describe();
    EXPECT_TRUE(foughtBack) << "a neutral passer-by stands up for himself while healthy";
    EXPECT_TRUE(Game::EntityManager::Instance().EntityWasKilled(status));
    EXPECT_EQ(killers, 1) << "the player-kill event";
    EXPECT_LE(factions->GetPlayerRelationsValue(Game::Faction::Police), -2) << "the police are after the hero";
    const float stars = Game::FactionsManager::StarsFor(factions->GetPlayerRelationsValue(Game::Faction::Police));
    EXPECT_GE(stars, 1);
    const engine::ui::Slider* shown = nullptr;
    for (auto* slider : p.Engine().FindObjectsOfType<engine::ui::Slider>())
        if (slider->Owner().Name() == "Stars" && slider->Owner().ActiveInHierarchy()) shown = slider;
    ASSERT_NE(shown, nullptr) << "the wanted stars are on the screen";
    EXPECT_EQ(shown->Value(), stars) << "as many gold stars as the police's attention";
    bool body = false;
    for (auto* mark : p.Engine().FindObjectsOfType<Game::RagdollMark>())
        body = body || mark->Owner().ActiveInHierarchy();
    EXPECT_TRUE(body) << "his body lies in the street";
    p.Picture("npc_after_a_kill");
}

TEST(FightsPlay, AKnockedDownPasserByLiesStillThenGetsUpAndHerRagdollGoesBack) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    Game::Player& hero = Hero(p);
    ASSERT_TRUE(p.Until(3, [&] { return NearestCivilian(p, Game::ActionType::Coward, hero.Owner().Position()); }));
    BaseNPC* npc = NearestCivilian(p, Game::ActionType::Coward, hero.Owner().Position());
    auto& status = dynamic_cast<Game::HumanoidStatusNPC&>(*npc->StatusNpc);
    p.Seconds(2.5);
    // Thrown ten metres along the sidewalk within a second, as a blast or a car would throw her.
    const engine::Vec3 thrown = npc->Owner().Position() + engine::Flat(npc->Owner().Forward()) * 10.0f;
    npc->Owner().SetPosition(thrown + engine::Vec3{0, 0.3f, 0});
    ASSERT_TRUE(p.Until(1.5, [&] { return status.CurrentRagdoll() != nullptr; })) << "too fast to stay on her feet";
    engine::SceneObject* body = status.CurrentRagdoll();
    EXPECT_FALSE(npc->Owner().ActiveSelf()) << "the ragdoll stands for her while she lies";
    p.Picture("npc_knocked_down");
    ASSERT_TRUE(p.Until(12, [&] { return npc->Owner().ActiveSelf(); })) << "she gets up once she lies still";
    EXPECT_FALSE(status.IsDead());
    EXPECT_EQ(status.CurrentRagdoll(), nullptr);
    EXPECT_FALSE(body->ActiveSelf()) << "her ragdoll went back to its pool";
    EXPECT_LT(glm::length(engine::Flat(npc->Owner().Position() - thrown)), 3) << "up where she fell";
}

namespace {

/// Someone of that template handed out by the pool at a place.
BaseNPC& Arrival(const engine::Template& person, const engine::Vec3& at) {
    auto& body = Game::GlobalComponent::PoolManager::Instance().GetFromPool(person, at + engine::Vec3{0, 0.1f, 0});
    return *body.Get<BaseNPC>();
}

}  // namespace

TEST(FightsPlay, APasserByThrownIntoTheOpenSeaDrowns) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    Game::Player& hero = Hero(p);
    const engine::Vec3 beach = Content::City::Place("SouthBeach").Point;
    // At the water's edge, out of reach of the crew that keeps the beach.
    PutHeroAt(p, hero, {beach.x, beach.y, Content::City::IslandMinZ + 3}, {0, 0, -1});
    p.Seconds(1);
    // Out past the beach, where the bed lies far below the surface.
    const engine::Vec3 sea{beach.x, Content::City::SeaLevel + 2, Content::City::IslandMinZ - 15};
    BaseNPC& npc = Arrival(Content::People::CivilianTemplate(5), sea);
    npc.ChangeController(Type::Simple);
    Game::BaseStatusNPC& status = *npc.StatusNpc;
    ASSERT_TRUE(p.Until(30, [&] { return status.IsDead(); })) << "health " << status.Health.Current << p.Describe();
    EXPECT_TRUE(Game::EntityManager::Instance().EntityWasKilled(status)) << "the sea's death is booked";
    p.Picture("npc_drowned");
}

// The car's driver answers for whom it runs down: the blow came with no one behind it, so the police never heard of
// a passer-by the hero drove into.
TEST(FightsPlay, APasserByRunDownByTheHerosCarIsHisCrime) {
    constexpr float kRamSpeed = 35;  ///< km/h: well above what knocks a standing man down
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    auto& car =
        *play::SetDownOnTheStartStreet(p, Game::Vehicle::VehicleList::Pregunta).Get<Game::Vehicle::DrivableVehicle>();
    ASSERT_NE(play::SeatTheHero(p, car), nullptr) << p.Describe();
    Game::Player& hero = Hero(p);
    const engine::SceneObject& body = car.Owner();
    BaseNPC& npc =
        Arrival(Content::People::CivilianTemplate(2), body.Position() + engine::Flat(body.Forward()) * 25.0f);
    npc.ChangeController(Type::Simple);
    Game::BaseStatusNPC& status = *npc.StatusNpc;
    auto* factions = Game::FactionsManager::TryInstance();
    ASSERT_NE(factions, nullptr);
    const float police = factions->GetPlayerRelationsValue(Game::Faction::Police);

    bool throttle = false;
    const bool struck = p.Until(10, [&] {
        const bool want = car.Speed() < kRamSpeed;
        if (want != throttle) want ? p.KeyDown(Key::W) : p.KeyUp(Key::W);
        throttle = want;
        return status.LastDamageType == Game::DamageType::Collision && status.LastDamage > 0;
    });
    if (throttle) p.KeyUp(Key::W);
    ASSERT_TRUE(struck) << "speed " << car.Speed() << p.Describe();
    EXPECT_EQ(status.LastHitOwner.TryGet(), static_cast<Game::HitEntity*>(hero.InitiatedDriverStatus.TryGet()))
        << "the blow is the driver's";
    EXPECT_LT(factions->GetPlayerRelationsValue(Game::Faction::Police), police) << "running her down is a crime";
}

// A robot's blows are smashes at the ground that throw the hero down: its brain was a man's, so it only punched.
TEST(FightsPlay, ARobotSmashesTheGroundByTheHeroAndThrowsHimDown) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    Game::Player& hero = Hero(p);
    PutHeroAt(p, hero, Content::City::Place("LandingSquare").Point, {1, 0, 0});
    const Content::People::PersonRole role{.Faction = Game::Faction::Transformer,
                                           .Action = Game::ActionType::Agressive,
                                           .Quiet = Type::Simple,
                                           .Health = 600,
                                           .Robot = true};
    const auto& robotTemplate = Content::People::PersonTemplate(
        "SquareRobot", Content::Characters::Figure(Content::Characters::CastMember::Robot), role,
        Content::People::FistsSetTemplate());
    BaseNPC& robot = Arrival(robotTemplate, hero.Owner().Position() + engine::Vec3{6, 0, 0});
    Game::BaseStatusNPC& status = *robot.StatusNpc;
    status.OnStatusAlarm(&hero);
    ASSERT_EQ(robot.CurrentControllerType(), Type::Smart);
    const float health = hero.Health.Current;
    bool smashed = false;
    hero.DamageEvent.Add(hero, [&](float, engine::Ref<Game::HitEntity> by) {
        smashed = smashed || (hero.LastDamageType == Game::DamageType::Explosion && by.TryGet() == &status);
    });
    ASSERT_TRUE(p.Until(20, [&] { return smashed; })) << "last hit " << int(hero.LastDamageType) << p.Describe();
    EXPECT_TRUE(p.Until(1, [&] { return hero.CurrentRagdoll() != nullptr; })) << "the blast throws him down";
    p.Seconds(1);
    EXPECT_LT(hero.Health.Current, health);
    EXPECT_GT(hero.Health.Current, health / 2) << "one smash knocks a new hero down, it does not kill him";
    p.Picture("npc_robot_smash");
}

constexpr float kOneShot = 15;  ///< health a pistol shot takes at once

TEST(FightsPlay, AGangMemberShotDeadPaysExperienceDropsMoneyDrawsThePoliceAndReachesTheBus) {
    Play p(play::NewPlayer());  // the start's own services keep the hero's experience
    ASSERT_TRUE(play::EnterCity(p));
    Game::Player& hero = Hero(p);
    // Beside the helicopter on the square, with open paving ahead: the crosshair's line would meet its hull.
    PutHeroAt(p, hero, Content::City::Place("LandingSquare").Point + engine::Vec3{-9, 0, 0}, {0, 0, 1});
    p.Seconds(1);
    auto& weapons = *hero.Owner().Get<Game::WeaponController>();
    for (int press = 0; press < 2; ++press) {  // fists, bat, pistol
        p.Press(Key::Z);
        p.Frames(2);
    }
    ASSERT_NE(dynamic_cast<Game::RangedWeapon*>(weapons.CurrentWeapon()), nullptr);

    // A fist fighter with his chest on the crosshair's line, so he comes at the hero along it.
    const engine::Vec3 line = engine::Normalized(engine::Flat(engine::Camera::Main()->Owner().Forward()));
    BaseNPC& gang = Arrival(Content::People::GangTemplate(2), UnderTheSight(hero));
    gang.Owner().SetRotation(engine::LookRotation(-line));
    gang.ChangeController(Type::Simple);
    Game::BaseStatusNPC& status = *gang.StatusNpc;
    status.Health.Setup(kOneShot, kOneShot);  // dead before he can come at the hero off the line
    auto* factions = Game::FactionsManager::TryInstance();
    ASSERT_NE(factions, nullptr);
    const float police = factions->GetPlayerRelationsValue(Game::Faction::Police);
    const int experience = Game::PlayerInfoManager::Experience();
    auto* kills = p.Engine().FindObjectOfType<Game::KillAchievement>(true);
    ASSERT_NE(kills, nullptr);
    const int counted = kills->achiveParams.achiveCounter;
    p.Seconds(0.3);

    p.KeyDown(Key::F);
    engine::Vec3 fell = gang.Owner().Position();
    ASSERT_TRUE(p.Until(15,
                        [&] {
                            if (!status.IsDead()) fell = gang.Owner().Position();
                            return status.IsDead();
                        }))
        << "health " << status.Health.Current << p.Describe();
    p.KeyUp(Key::F);
    p.Seconds(0.5);
    EXPECT_EQ(status.LastDamageType, Game::DamageType::Bullet);
    EXPECT_TRUE(Game::EntityManager::Instance().EntityWasKilled(status));
    EXPECT_GT(Game::PlayerInfoManager::Experience(), experience) << "a kill's experience";
    bool money = false;
    for (auto* pickup : p.Engine().FindObjectsOfType<Game::PickUps::MoneyPickup>())
        money = money || (pickup->Owner().ActiveInHierarchy() && glm::length(pickup->Owner().Position() - fell) < 3);
    EXPECT_TRUE(money) << "he drops his money";
    EXPECT_LT(factions->GetPlayerRelationsValue(Game::Faction::Police), police) << "any killing draws the police";
    EXPECT_EQ(kills->achiveParams.achiveCounter, counted + 1) << "the kill went down the event bus";
    p.Picture("npc_gang_shot_dead");
}
