#pragma once
// Across town by the player's own means: on foot when the place is near, else in a car taken off the street and
// driven by keys along the roads, then out and on foot for the last metres. Every ride is logged with its length
// and its time.
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/city/city_layout.h"
#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "game/player/animation_controller.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"
#include "quest_drive.h"
#include "quest_play.h"
#include "quest_roofs.h"

namespace quests {

/// Which vehicles a ride or a task will take.
using CarFilter = std::function<bool(const DrivableVehicle&)>;

inline Game::PlayerInteractionsManager& Interactions() { return *Game::PlayerInteractionsManager::Instance.TryGet(); }

/// The vehicle the hero sits in, or null.
inline DrivableVehicle* Seated() {
    auto& interactions = Interactions();
    if (!interactions.inVehicle) return nullptr;
    DrivableVehicle* car = interactions.LastDrivableVehicle.TryGet();
    return car && car->Controller() ? car : nullptr;
}

inline float FlatDistance(const Vec3& a, const Vec3& b) { return glm::length(engine::Flat(a - b)); }

/// A police car: taking one sets the police on him.
inline bool Police(const DrivableVehicle& car) {
    const auto* model = car.SpecificPrefab();
    return model && model->Name == Game::Vehicle::VehicleList::Police;
}

using Smoke = Game::Vehicle::VehicleStatus::SmokeState;
/// Whether a vehicle smokes as thick as `from` or worse: from half its health gone a hard knock may blow it up,
/// and at the last grade it burns out with him inside.
inline bool Smokes(DrivableVehicle& car, Smoke from) {
    const auto* status = car.GetVehicleStatus();
    return status && status->CurrentSmokeState() >= from;
}

/// Whether a vehicle has gone into the sea or a pond: he would swim out to it and could not get in.
inline bool InTheWater(const DrivableVehicle& car) { return car.WaterSensor && car.WaterSensor->InWater(); }

/// The nearest vehicle within `within` that `fits`, standing still: a parked one, or one of the traffic held at a
/// light, whose driver he pulls out as a player would; never the police's, nor one smoking `tooDamaged` or worse,
/// nor one the game would not let him into, nor one in the water: off Mr Vured's street he swam out to a car
/// drifting off the north shore, could not get in and drowned there.
inline DrivableVehicle* StandingCarNear(Play& p, const Vec3& at, float within, const CarFilter& fits,
                                        Smoke tooDamaged = Smoke::Medium) {
    constexpr float kStandingKmh = 3;
    DrivableVehicle* best = nullptr;
    float nearest = within;
    for (auto* car : p.Engine().FindObjectsOfType<DrivableVehicle>()) {
        const engine::SceneObject& body = car->Owner();
        if (!body.ActiveInHierarchy() || car->Controller() || !body.CompareTag("Untagged") || Police(*car)) continue;
        if (Smokes(*car, tooDamaged) || InTheWater(*car) || !car->IsAbleToEnter()) continue;
        if (std::abs(car->Speed()) > kStandingKmh || !fits(*car)) continue;
        const float d = FlatDistance(body.Position(), at);
        if (d < nearest) best = car, nearest = d;
    }
    return best;
}

/// A way a walker takes from a street onto a roof or down into a pit.
struct Stair {
    Vec3 street;              ///< where the way up begins
    std::vector<Vec3> steps;  ///< from there onto the roof
    Vec3 roof;                ///< the middle of the roof or pit it serves
    float roofReach;          ///< m round that middle it spans
};

/// The ways off the street a walker knows: the mentor's outside stair, round the tall brick house and up the gap
/// between the houses, and the stair down the west side of the arena's sunken court.
inline const std::vector<Stair>& Stairs() {
    static const std::vector<Stair> stairs{
        {{-291, 0, -66},
         {{-325, 0, -66}, {-325, 0, -43.3f}, {-349, 0, -43.3f}, {-349, 0, -39}},
         {-344, 12.3f, -34},
         15.5f},
        {{197, 0, -289.6f}, {{217, 0, -289.6f}}, {231, -2.86f, -289.5f}, 20},
    };
    return stairs;
}

/// A walled yard a driver knows the way out of: from anywhere in `area` he drives `out` through its gate onto
/// the street, as the road graph does not go in there and the way to its nearest junction runs into the wall.
struct YardGate {
    Content::City::Rect area;
    std::vector<Vec3> out;
};

/// The military base: along the lane by the tank park to the cross lane, and up the gate lane out of the north
/// gate onto the avenue.
inline const std::vector<YardGate>& YardGates() {
    constexpr float y = Content::City::SidewalkY;
    static const std::vector<YardGate> gates{
        {{{273, -187}, {466, -18}}, {{373.5f, y, -112}, {369.5f, y, -88}, {369.5f, y, -30}, {369.5f, y, -5}}},
    };
    return gates;
}

class Route {
public:
    explicit Route(Play& p) : m_play(p), m_walk(p), m_roofs(p, m_walk) {}

    static constexpr float kWalkReach = 70.0f;       ///< m beyond which a car is worth fetching
    static constexpr float kRideOn = 25.0f;          ///< m beyond which the car he sits in is driven on
    static constexpr float kCarSearch = 60.0f;       ///< m round the hero where a car is looked for
    static constexpr float kTopKmh = 60.0f;          ///< across town, with the traffic about
    static constexpr float kCarStop = 12.0f;         ///< m from the place where the ride may stop
    static constexpr float kWalkPace = 3.0f;         ///< m/s the walks' time limits count on, well under a run
    static constexpr float kDrivePace = 6.0f;        ///< m/s of road the drives' limits count on, stops included
    static constexpr double kSpareSeconds = 20;      ///< s added to every limit
    static constexpr double kCarjackSeconds = 8;     ///< s a driver takes to be pulled out
    static constexpr float kCornerNear = 1.0f;       ///< m from a corner of a walk where he turns for the next
    static constexpr float kLastStretchKmh = 30.0f;  ///< off the road graph, straight at the place
    static constexpr float kSprintFrom = 40.0f;      ///< m of walk from which he runs

    /// Whether a walker knows a way there: a street, a roof or pit with a stair, or a roof crossed to from one.
    static bool Reachable(const Vec3& place) { return !OffTheStreet(place) || StairTo(place) || WayOnto(place); }

    /// To `place` within `near`, or until `done` holds: the car he sits in is driven on, a long way fetches one,
    /// and a roof is reached by its stair.
    bool To(const Vec3& place, float near, const std::function<bool()>& done = {}) {
        auto arrived = [&] { return (done && done()) || FlatDistance(HeroAt(), place) < near; };
        if (arrived()) return true;
        if (OverTheRoofs(place, near, arrived)) return arrived();
        const Stair* up = StairTo(place);
        const Stair* down = StairTo(HeroAt());
        if (down && down != up) {
            for (auto step = down->steps.rbegin(); step != down->steps.rend(); ++step)
                if (!Step(*step, 1.0f, arrived)) break;
            if (arrived()) return true;
            Step(down->street, 1.0f, arrived);
        }
        if (up && up != down) {
            const Vec3 foot = up->street;
            if (!Street(foot, 2.0f, [&] { return arrived() || FlatDistance(HeroAt(), foot) < 2.0f; })) return arrived();
            for (const Vec3& step : up->steps)
                if (!Step(step, 1.0f, arrived)) break;
            return Walk(place, near, arrived);
        }
        return Street(place, near, arrived);
    }

    /// On the streets to `place`: the car he sits in is driven on, a long way fetches one. A car that sticks fast
    /// is left for another.
    bool Street(const Vec3& place, float near, const std::function<bool()>& arrived) {
        if (arrived()) return true;
        DrivableVehicle* car = Seated();
        if (car && (FlatDistance(car->Owner().Position(), place) <= kRideOn || car->GetVehicleType() != CarType())) {
            Driver(m_play, *car).Stop(6);
            GetOut(m_play);
            car = nullptr;
        }
        // Across a walled yard on foot: the road graph runs outside its walls, and a car taken in the base for
        // its helipad was driven at the wall nearest the way's first junction and stuck there.
        if (!car && YardOf(HeroAt()) && YardOf(HeroAt()) == YardOf(place)) return Walk(place, near, arrived);
        const CarFilter anyCar = [](const DrivableVehicle& c) { return IsCar(c); };
        for (int cars = 0; cars < kMostCars; ++cars) {
            if (!car && FlatDistance(HeroAt(), place) > kWalkReach) car = TakeACar(kCarSearch, anyCar);
            // None sound by him: one that smokes will do for the ride, as a player takes back the car the fight
            // shot up, rather than walk 500 m off the eastern beach with his quest's clock running.
            if (!car && FlatDistance(HeroAt(), place) > kWalkReach) car = TakeACar(kCarSearch, anyCar, Smoke::Critical);
            if (!car && FlatDistance(HeroAt(), place) > kWalkReach) {
                LogCarsAround(kCarSearch);
                // None stands by him (off the roads, by a hospital's door): he sets off on foot, and takes the
                // first that stands near his way, one held at a light, say.
                WalkUntilACar(place, near, arrived, anyCar);
                if (arrived()) return true;
                car = TakeACar(kCarSpotted, anyCar);
            }
            if (!car) break;
            Drive(*car, place, kCarStop, m_topKmh, arrived, false);
            if (arrived()) return true;
            Driver(m_play, *car).Stop(6);
            GetOut(m_play);
            car = nullptr;
            // Still far, whether the car stuck fast or took to rocking on its springs: another car. Left on foot,
            // a car that rocked on the beach's kerb sent him walking 570 m back to Mr Vured, and out of time.
            if (FlatDistance(HeroAt(), place) <= kWalkReach) break;
        }
        return Walk(place, near, arrived);
    }

    /// On foot towards `place` until he is there or a car that `fits` stands within reach while the way left is
    /// still long; true when one does.
    bool WalkUntilACar(const Vec3& place, float near, const std::function<bool()>& arrived, const CarFilter& fits) {
        double nextLook = 0;
        bool spotted = false;
        Walk(place, near, [&] {
            if (arrived()) return true;
            if (engine::Time::GameTime() < nextLook || FlatDistance(HeroAt(), place) <= kWalkReach) return false;
            nextLook = engine::Time::GameTime() + kLookForCars;
            spotted = StandingCarNear(m_play, HeroAt(), kCarSpotted,
                                      [&](const DrivableVehicle& c) { return fits(c) && !Shunned(c); }) != nullptr;
            return spotted;
        });
        return spotted;
    }
    static constexpr float kCarSpotted = 35.0f;  ///< m off his way on foot at which a standing car is taken
    static constexpr double kLookForCars = 0.5;  ///< s between looks for one

    /// Whether he gave up that car where it stands: stuck fast, it is not taken again there.
    bool Shunned(const DrivableVehicle& car) const {
        for (const auto& [shunned, at] : m_shunned)
            if (shunned == &car && FlatDistance(car.Owner().Position(), at) < kShunnedReach) return true;
        return false;
    }

    /// Every car may be tried again: the cars given up count only on the rides of the quest that gave them up.
    /// The pool hands a car out again at the spot where an earlier one was left, and the one car that fit at
    /// Doz's lot, given up two quests before, was never taken again.
    void ForgetTheCarsGivenUp() { m_shunned.clear(); }

    static constexpr int kLooksAgain = 2;        ///< new ways over the walking mesh from where a blocked walk stands
    static constexpr float kOntoTheMesh = 4.0f;  ///< m from a place to the walking mesh that still count as on it

    /// On foot, along the city's walking mesh, and straight at the place for the last metres.
    bool Walk(const Vec3& place, float near, const std::function<bool()>& done = {}) {
        const Vec3 from = HeroAt();
        const double started = engine::Time::GameTime();
        auto arrived = [&] { return (done && done()) || FlatDistance(HeroAt(), place) < near; };
        // A long way is run, as far as his breath lasts.
        m_sprint = FlatDistance(from, place) > kSprintFrom;
        // The way is asked for to the place's point on the walking mesh: a stair's foot given at the height of 0
        // lay below the mesh's reach, no way was found, and he walked 170 m straight at it across the blocks.
        Vec3 onTheMesh = place;
        if (engine::NavHit hit; engine::NavMesh::SamplePosition(place, hit, kOntoTheMesh, engine::NavMesh::AllAreas))
            onTheMesh = hit.position;
        // A corner he could not reach (steps aside off the way, a jump off a wall) is given up for a new way from
        // where he stands: walking on to the next corner from there ran him into a building's side.
        for (int look = 0; look <= kLooksAgain && !arrived(); ++look) {
            engine::NavPath path;
            if (!engine::NavMesh::CalculatePath(HeroAt(), onTheMesh, engine::NavMesh::AllAreas, path)) break;
            bool blocked = false;
            for (size_t i = 1; i < path.corners.size() && !arrived() && !blocked; ++i)
                blocked = !Step(path.corners[i], kCornerNear, arrived);
            if (!blocked) break;
        }
        const bool ok = arrived() || Step(place, near, arrived);
        m_sprint = false;
        Sprint(false);
        Log("walked", from, started, ok);
        return ok;
    }

    /// Drives `car` along the roads to the road point nearest `place`, then straight at it to within `within`;
    /// he stays in. A car that took to rocking on its springs is left to settle and taken again. Where any car
    /// will do, one that sticks fast is given up: the drive ends, and `Shunned` tells it.
    bool Drive(DrivableVehicle& car, const Vec3& place, float within, float topKmh,
               const std::function<bool()>& done = {}, bool keepTheCar = true, bool anyCarWillDo = true) {
        const Vec3 from = car.Owner().Position();
        const double started = engine::Time::GameTime();
        auto there = [&] { return (done && done()) || FlatDistance(car.Owner().Position(), place) < within; };
        engine::Ref<DrivableVehicle> held = car;
        for (int settles = 0; settles <= kMostSettles && held && !there(); ++settles) {
            RockingWatch rocking(car);
            StuckWatch stuck(car, place);
            // A car at its last grade of smoke is near its end: it is left before it blows up with him, also
            // the model a task asks for (a dealer's sports car rammed along a pavement burnt out with him).
            auto wreck = [&] { return Smokes(car, Smoke::Critical); };
            // Put out of it (shot dead at the wheel, say): the keys no longer drive it, and the hero is elsewhere.
            auto out = [&] { return Seated() != &car; };
            if (!wreck())
                DriveOnce(car, place, within, topKmh, !keepTheCar,
                          [&] { return there() || out() || rocking() || (anyCarWillDo && stuck()) || wreck(); });
            if (out()) break;
            if (held && (stuck.Stuck() || wreck())) {
                std::fprintf(stderr, "Ride: the car %s at (%.0f, %.0f); it is left there\n",
                             stuck.Stuck() ? "sticks fast" : "smokes hard", car.Owner().Position().x,
                             car.Owner().Position().z);
                m_shunned.emplace_back(&car, car.Owner().Position());
                break;
            }
            if (there() || !held || !rocking.Rocked()) break;
            // Rocking, he has mostly run up onto something low: a motorcycle fallen in the lane (at the bridge's
            // north end), a body on the beach. Backed off it, the next go may steer round it.
            if (settles == 0) {
                std::fprintf(stderr, "Ride: the car rides up on something at (%.0f, %.0f); it backs off\n",
                             car.Owner().Position().x, car.Owner().Position().z);
                Driver(m_play, car).BackOff(kBackOffSeconds);
                continue;
            }
            if (!keepTheCar) {
                std::fprintf(stderr, "Ride: the car rocks on its springs at (%.0f, %.0f); on foot from here\n",
                             car.Owner().Position().x, car.Owner().Position().z);
                // Left rocking, it is not the car for the next ride: on the eastern beach's kerb he went back to
                // it six times and could not get in, and the way back ran past the quest's clock.
                m_shunned.emplace_back(&car, car.Owner().Position());
                break;
            }
            std::fprintf(stderr, "Ride: the car rocks on its springs at (%.0f, %.0f); out until it settles\n",
                         car.Owner().Position().x, car.Owner().Position().z);
            Driver(m_play, car).Stop(4);
            GetOut(m_play);
            m_play.Seconds(kSettleSeconds);
            // The traffic may have taken back a car left standing.
            if (!held || !car.Owner().ActiveInHierarchy() || !GetIn(m_play, m_walk, car)) break;
        }
        const bool ok = held && there();
        Log("drove", from, started, ok, held ? car.Owner().Position() : from);
        // Put out of it on the way (a wreck, a death): where he is now, and what is left of the car.
        if (Seated() != held.TryGet()) {
            const Vec3 at = Hero(m_play).Owner().Position();
            std::string left = "is gone";
            if (held && !car.Owner().ActiveInHierarchy())
                left = "is put away";
            else if (const auto* status = held ? car.GetVehicleStatus() : nullptr)
                left = fmt::format("keeps {:.0f} % of its health", status->HealthProcent() * 100);
            std::fprintf(stderr, "Ride: he is no longer in that car, but at (%.0f, %.0f); the car %s\n", at.x, at.z,
                         left.c_str());
        }
        return ok;
    }

    /// Into the nearest standing vehicle that `fits` within `within` of him, but one he gave up; null when none
    /// is there or he could not get in.
    DrivableVehicle* TakeACar(float within, const CarFilter& fits, Smoke tooDamaged = Smoke::Medium) {
        const CarFilter usable = [&](const DrivableVehicle& c) { return fits(c) && !Shunned(c); };
        for (int tries = 0; tries < 3; ++tries) {
            DrivableVehicle* car = StandingCarNear(m_play, HeroAt(), within, usable, tooDamaged);
            if (!car) return nullptr;
            engine::Ref<DrivableVehicle> held = *car;
            // Up to its tail by the walking mesh's way: the way round to its door is for the last metres. Straight
            // at it from the trash cans, he stood in the corner between a tree and a dumpster with the car beyond.
            Walk(BehindTheDriversDoor(*car), kCornerNear);
            GetIn(m_play, m_walk, *car);
            // A driver pulled out of his seat takes a moment longer.
            if (m_play.Until(kCarjackSeconds, [&] { return held && Seated() == held.TryGet(); })) return car;
            // The hero walks round to a door himself, and past a blocked one he is put in once his walk times out:
            // a player waits for that rather than walking off.
            if (m_play.Until(Game::Player::MoveToCarTimeout,
                             [&] { return (held && Seated() == held.TryGet()) || !Hero(m_play).MoveToCar; }) &&
                held && Seated() == held.TryGet())
                return car;
            // The game offers the car nearest him, which by a row of them need not be the one he walked up to: in
            // another that does as well, he drives that one.
            if (DrivableVehicle* in = Seated(); in && usable(*in) && !Smokes(*in, tooDamaged)) return in;
            m_walk.Release();
            // Tried again, the nearest car would be the same one he could not get into.
            if (held) m_shunned.emplace_back(held.TryGet(), held->Owner().Position());
            // The walks up to a car are not logged as walks: a few of them carried him 100 m with no line.
            std::fprintf(stderr, "Ride: he did not get into the car at (%.0f, %.0f); now at (%.0f, %.0f)%s\n",
                         held ? held->Owner().Position().x : 0.0f, held ? held->Owner().Position().z : 0.0f, HeroAt().x,
                         HeroAt().z, held ? WhyNotIn(*held).c_str() : "");
            // In one that will not do, his walk to the next would drive it.
            if (Seated()) GetOut(m_play);
        }
        return nullptr;
    }

    /// Why none of the cars round him would do, by the first reason each fails on.
    void LogCarsAround(float within) const {
        int driven = 0, moving = 0, smoking = 0, shunned = 0, other = 0, police = 0;
        for (auto* car : m_play.Engine().FindObjectsOfType<DrivableVehicle>()) {
            const engine::SceneObject& body = car->Owner();
            if (!body.ActiveInHierarchy() || !IsCar(*car) || FlatDistance(body.Position(), HeroAt()) > within) continue;
            if (car->Controller())
                ++driven;
            else if (!body.CompareTag("Untagged"))
                ++other;
            else if (Police(*car))
                ++police;
            else if (Smokes(*car, Smoke::Medium))
                ++smoking;
            else if (std::abs(car->Speed()) > 3)
                ++moving;
            else if (Shunned(*car))
                ++shunned;
        }
        std::fprintf(stderr,
                     "Ride: no car to take within %.0f m of (%.0f, %.0f): %d driven, %d moving, %d smoking, %d given "
                     "up, %d police, %d tagged\n",
                     within, HeroAt().x, HeroAt().z, driven, moving, smoking, shunned, police, other);
    }

    /// What stood between him and the seat of a car he did not get into.
    std::string WhyNotIn(DrivableVehicle& car) const {
        auto& interactions = Interactions();
        const DrivableVehicle* offered = interactions.LastDrivableVehicle.TryGet();
        const bool button = interactions.GetInVehicleButton && interactions.GetInVehicleButton->ActiveInHierarchy();
        std::string seated = "on foot";
        if (DrivableVehicle* in = Seated())
            seated = fmt::format("in the car at ({:.0f}, {:.0f})", in->Owner().Position().x, in->Owner().Position().z);
        const auto& hero = Hero(m_play);
        const auto* moves = hero.Owner().Get<Game::AnimationController>();
        return fmt::format(
            "; {}, {:.1f} m from its door, button {}, offered {}, {:.0f} km/h, {}, able {}, tag {}; walking to a door "
            "{} ({:.1f} s), pulled in {}, on the ground {}, allowed {}, tweak {}, enabled {}",
            seated, FlatDistance(HeroAt(), car.GetExitPosition(false)), button ? "up" : "down",
            offered == &car ? "this one"
            : offered       ? "another"
                            : "none",
            car.Speed(), car.Controller() ? "driven" : "standing", car.IsAbleToEnter(), car.Owner().Tag(),
            hero.MoveToCar, hero.MoveToCarTimer, interactions.MovePlayerToVehicle, moves && moves->AnimOnGround(),
            interactions.InteractionsAllowed(), moves && moves->TweakStart(), hero.Enabled());
    }

    play::Walker& Feet() { return m_walk; }
    /// The top speed of the rides across town: on a quest's clock he drives as fast as he dares.
    void Hurry(bool onTheClock) { m_topKmh = onTheClock ? kHurriedKmh : kTopKmh; }
    /// The point after the next, when a drive's place is a gate of a chain rather than its end: the car is not
    /// stopped at a gate near the one before, but driven through it into the turn for the next.
    void PassOnTo(std::optional<Vec3> next) { m_next = next; }
    static constexpr float kHurriedKmh = 85.0f;

    static bool IsCar(const DrivableVehicle& car) { return car.GetVehicleType() == CarType(); }

private:
    static constexpr int kMostSettles = 6;
    static constexpr int kMostCars = 3;            ///< cars tried on one way across town
    static constexpr float kShunnedReach = 10.0f;  ///< m from where a car was given up that it still counts so

    /// Watches a car for sticking fast: in a yard, against a wall, a post or a kerb it cannot climb, it has got
    /// no nearer the place for a while, however it was backed out and steered.
    class StuckWatch {
    public:
        StuckWatch(DrivableVehicle& car, const Vec3& place) : m_car(car), m_place(place) {}
        bool operator()() {
            const double now = engine::Time::GameTime();
            const Vec3 at = m_car.Owner().Position();
            const float left = FlatDistance(at, m_place);
            if (m_since < 0 || left < m_nearest - kNearer) m_nearest = left, m_since = now;
            // Not moving at all is seen sooner, as a player sees it: a car held on a yard's gate post stood 40 s.
            if (m_stoodSince < 0 || FlatDistance(at, m_stoodAt) > kMoved) m_stoodAt = at, m_stoodSince = now;
            m_stuck = now - m_since > kSeconds || now - m_stoodSince > kStandingSeconds;
            return m_stuck;
        }
        bool Stuck() const { return m_stuck; }

    private:
        static constexpr float kNearer = 3.0f;          ///< m nearer that count as getting somewhere
        static constexpr double kSeconds = 40;          ///< s without that; a way round a block takes less
        static constexpr float kMoved = 2.0f;           ///< m the car must move by
        static constexpr double kStandingSeconds = 12;  ///< s without that; longer than a wait boxed in
        DrivableVehicle& m_car;
        Vec3 m_place;
        Vec3 m_stoodAt{0};
        double m_stoodSince = -1;
        float m_nearest = 0;
        double m_since = -1;
        bool m_stuck = false;
    };
    static constexpr double kSettleSeconds = 1.5;   ///< s out of the car for its springs to come to rest
    static constexpr double kBackOffSeconds = 2.0;  ///< s in reverse off what the car ran up onto

    /// Watches a car for rocking from side to side, some wheels off the road and some on, for a good part of the
    /// last second and a half: the engine's pull is lost and it crawls.
    class RockingWatch {
    public:
        explicit RockingWatch(DrivableVehicle& car) : m_car(car) {}
        bool operator()() {
            // A tank's tracks carry it over a kerb with some of its road wheels in the air.
            if (m_car.GetVehicleType() == Game::Vehicle::VehicleType::Tank) return false;
            int off = 0, wheels = 0;
            for (auto* wheel : m_car.Owner().GetAllInChildren<engine::WheelCollider>()) {
                ++wheels;
                off += !wheel->IsGrounded();
            }
            // All off is a jump; some off is a car on its side springs.
            m_history = (m_history << 1) | uint64_t(off > 0 && off < wheels);
            m_rocked = std::popcount(m_history & kWindow) > kRockingFrames;
            return m_rocked;
        }
        bool Rocked() const { return m_rocked; }

    private:
        static constexpr uint64_t kWindow = (uint64_t(1) << 45) - 1;  ///< the last 45 frames
        static constexpr int kRockingFrames = 25;
        DrivableVehicle& m_car;
        uint64_t m_history = 0;
        bool m_rocked = false;
    };

    /// Along the road graph from where the car is to the road nearest `street`; false when its time ran out
    /// short of the way's end.
    bool AlongTheRoads(Driver& driver, DrivableVehicle& car, const Vec3& street, const Vec3& place, float within,
                       float topKmh, bool gate, const std::function<bool()>& stop) {
        const Vec3 from = car.Owner().Position();
        RoadWay way = RoadWayBetween(from, street, car.Owner().Forward());
        TrimTheEnds(way, from, street);
        // From where the car stands, also when the way is one street on: straight at the place it would keep
        // no lane, and a car turned round on a narrow street ran along the pavement into the lamp posts.
        way.corners.insert(way.corners.begin(), from);
        way.lanes.insert(way.lanes.begin(), Lanes{});
        if (m_next) SkipTheJunctionHeIsAt(way);
        SkipAJunctionBesideHim(way);
        float road = 0;
        for (size_t i = 1; i < way.corners.size(); ++i) road += FlatDistance(way.corners[i - 1], way.corners[i]);
        // A gate in line with the way's last leg is driven through in its right half; one round a corner from it
        // is turned to from the centre line, as any place is.
        const size_t n = way.corners.size();
        if (n < 2 || road <= FlatDistance(from, street) * 0.5f) return true;
        const bool inLine = gate && InLine(way.corners[n - 2], way.corners[n - 1], place);
        return driver.Along(way.corners, topKmh, Limit(road, kDrivePace), stop, way.lanes,
                            inLine ? within * kRightOfTheGate : 0.0f) ||
               FlatDistance(car.Owner().Position(), way.corners.back()) < kAtTheWaysEnd;
    }
    static constexpr int kNewWays = 3;             ///< ways along the roads in one go, the first and the new ones
    static constexpr float kAtTheWaysEnd = 20.0f;  ///< m from a way's end within which its drive got there

    /// One go along the roads and then straight at the place, until `stop` holds; a ride he ends on foot ends
    /// where the last stretch sticks.
    void DriveOnce(DrivableVehicle& car, const Vec3& place, float within, float topKmh, bool onFootAfter,
                   const std::function<bool()>& stop) {
        Driver driver(m_play, car);
        const YardGate* in = YardOf(place);
        if (const YardGate* out = YardOf(car.Owner().Position()); out && out != in)
            ThroughTheGate(driver, car, *out, false, stop);
        if (stop()) return;
        if (in == YardOf(car.Owner().Position())) in = nullptr;
        // Into a yard by the street before its gate.
        const Vec3 street = in ? in->out.back() : place;
        const Vec3 from = car.Owner().Position();
        const bool gate = m_next && !in;
        if (gate && FlatDistance(from, place) < kGateHop && Ahead(car, place)) {
            driver.To(RightHalf(from, place, within), topKmh, within, Limit(FlatDistance(from, place), kDrivePace),
                      stop, ThroughKmh(from, place, *m_next));
            return;
        }
        // A way whose time ran out (the car held up turning round, say) is taken up again from where the car
        // is: straight at the place from there, a limousine was driven 100 m across the blocks into a wall.
        for (int ways = 0; ways < kNewWays; ++ways) {
            if (AlongTheRoads(driver, car, street, place, within, topKmh, gate, stop) || stop() || ways + 1 == kNewWays)
                break;
            std::fprintf(stderr, "Ride: out of time on the way along the roads at (%.0f, %.0f); a new way from there\n",
                         car.Owner().Position().x, car.Owner().Position().z);
        }
        if (in && !stop()) ThroughTheGate(driver, car, *in, true, stop);
        if (stop()) return;
        const Vec3 at = car.Owner().Position();
        // On a ride he ends on foot, a car that sticks on the last stretch is left where it stands: straight at a
        // shop in a block from the street, the car ran up the pavement into its lamp posts and wall and pushed
        // against them for 25 s, where a driver pulls up and walks the last metres.
        // He also pulls up short of a post or tree in the car's way: pushed against the lamp at the mouth of
        // Redezur's passage, the car was pinned there for the next ride, which gave it up after 12 s.
        StallWatch stalled(car);
        Vec3 target = gate && Ahead(car, place) ? RightHalf(at, place, within) : place;
        if (onFootAfter) target = ShortOfTheFirstSolid(at, target);
        driver.To(target, std::min(topKmh, kLastStretchKmh), within, Limit(FlatDistance(at, place), kDrivePace),
                  [&] { return stop() || (onFootAfter && stalled()); });
    }

    static constexpr float kCarHalfWidth = 1.0f;  ///< m each side of the straight line the car sweeps
    static constexpr float kPullUpShort = 3.0f;   ///< m from the car's middle to the solid where it stops
    static constexpr float kSweepStep = 0.5f;     ///< m

    /// The point on the straight line from `from` to `to` where the car stops short of the first city solid in
    /// its way, or `to` when none stands there.
    static Vec3 ShortOfTheFirstSolid(const Vec3& from, const Vec3& to) {
        const auto& city = Content::City::CityLayout();
        const Vec3 way = engine::Flat(to - from);
        const float length = glm::length(way);
        if (length < kPullUpShort) return to;
        const Vec3 along = way / length;
        for (float d = kPullUpShort; d < length; d += kSweepStep) {
            const Vec3 p = from + along * d;
            const float ground = city.TerrainAt({p.x, p.z});
            if (std::isfinite(ground) && !city.Obstructed({p.x, ground, p.z}, kCarHalfWidth, kBumperHeight)) continue;
            return from + along * std::max(0.0f, d - kPullUpShort);
        }
        return to;
    }

    /// Watches a car for standing in one spot, however its wheels turn, for a few seconds.
    class StallWatch {
    public:
        explicit StallWatch(const DrivableVehicle& car) : m_car(car), m_at(car.Owner().Position()) {}
        bool operator()() {
            const double now = engine::Time::GameTime();
            if (FlatDistance(m_car.Owner().Position(), m_at) > kMoved) m_at = m_car.Owner().Position(), m_since = now;
            return now - m_since > kSeconds;
        }

    private:
        static constexpr float kMoved = 1.5f;  ///< m
        static constexpr double kSeconds = 4;  ///< s without that: stuck, and backed off once in vain
        const DrivableVehicle& m_car;
        Vec3 m_at;
        double m_since = engine::Time::GameTime();
    };

    /// Through a gate's right half, in his lane: one on a street's centre line, steered at dead centre, brushed the
    /// oncoming traffic and stopped the car dead; and so did one after a corner, reached from the centre line
    /// that ends a way.
    static Vec3 RightHalf(const Vec3& from, const Vec3& gate, float within) {
        const Vec3 in = engine::Normalized(engine::Flat(gate - from));
        return gate + Vec3{in.z, 0, -in.x} * (within * kRightOfTheGate);
    }
    /// Whether `place` lies on from the leg `from`-`to`, within the angle that counts as ahead.
    static bool InLine(const Vec3& from, const Vec3& to, const Vec3& place) {
        const Vec3 leg = engine::Flat(to - from), on = engine::Flat(place - to);
        return glm::length(on) < 0.01f || glm::dot(engine::Normalized(leg), engine::Normalized(on)) > kGateAhead;
    }

    static constexpr float kYardPassing = 4.5f;  ///< m left of a yard's way where he passes a car in it
    static constexpr float kGateHop =
        40.0f;  ///< m between gates of a chain driven straight from one to the next, in line
    static constexpr float kGateKmh = 40.0f;  ///< through a gate on a straight, slower as the turn beyond tightens
    static constexpr float kRightOfTheGate = 0.5f;  ///< of the reach that counts as there, right of a gate's middle

    /// Whether a gate lies before the nose: a chain's gate round a corner is reached by the road's turn, as
    /// straight at it from a standstill at the junction the car swung onto the corner's pavement.
    static bool Ahead(const DrivableVehicle& car, const Vec3& gate) {
        const Vec3 way = engine::Flat(gate - car.Owner().Position());
        const Vec3 nose = engine::Flat(car.Owner().Forward());
        return glm::dot(engine::Normalized(way), engine::Normalized(nose)) > kGateAhead;
    }
    static constexpr float kGateAhead = 0.77f;  ///< cosine of the angle, 40 degrees

    /// The speed through a gate: the more the way on turns from the way in, the slower.
    static float ThroughKmh(const Vec3& from, const Vec3& gate, const Vec3& next) {
        const Vec3 in = engine::Normalized(engine::Flat(gate - from)),
                   out = engine::Normalized(engine::Flat(next - gate));
        const float straight = std::clamp(glm::dot(in, out), 0.0f, 1.0f);
        return kGateKmh * (0.4f + 0.6f * straight);
    }

    static const YardGate* YardOf(const Vec3& at) {
        for (const YardGate& yard : YardGates())
            if (yard.area.Contains({at.x, at.z})) return &yard;
        return nullptr;
    }
    /// Along a yard's way between its gate and the street, out of it or into it.
    void ThroughTheGate(Driver& driver, DrivableVehicle& car, const YardGate& yard, bool inwards,
                        const std::function<bool()>& stop) {
        std::vector<Vec3> way{car.Owner().Position()};
        auto add = [&](const Vec3& point) {
            if (FlatDistance(point, way.back()) > kOnTheLeg) way.push_back(point);
        };
        if (inwards)
            std::for_each(yard.out.rbegin(), yard.out.rend(), add);
        else
            std::for_each(yard.out.begin(), yard.out.end(), add);
        float length = 0;
        for (size_t i = 1; i < way.size(); ++i) length += FlatDistance(way[i - 1], way[i]);
        // Down the middle of its lanes, round a car left standing in them on the left.
        driver.Along(way, kLastStretchKmh, Limit(length, kDrivePace), stop,
                     {Lanes{0, -kYardPassing - WiderThanACar(car)}});
    }

    /// A chain's gate at a junction leaves the car on it, and the road graph's way on may start with a few metres
    /// round the junction's points: a first leg across his way, which he never got along as he drove on, and
    /// turned him round in a loop into the median's kerb. Such stubs are cut, so he makes for the way's first
    /// long leg.
    static void SkipTheJunctionHeIsAt(RoadWay& way) {
        auto& c = way.corners;
        while (c.size() > 2 && FlatDistance(c[0], c[1]) < kAtTheJunction && FlatDistance(c[1], c[2]) < kAtTheJunction) {
            c.erase(c.begin() + 1);
            way.lanes.erase(way.lanes.begin() + 1);
        }
    }
    static constexpr float kAtTheJunction = 8.0f;  ///< m from the car within which a corner of the way is passed
    static constexpr float kTurnsBack = -0.5f;     ///< cosine of a bend, 120 degrees, that turns back
    /// A car left at a junction's corner has the junction's middle a few metres off, and the way on may turn
    /// back from there: out of the last stretch to a door, he was to drive 5 m to the middle of the junction
    /// behind his shoulder and then back past where he stood, and circled round that point for 10 s. Such a
    /// corner is cut: he drives on into the street the way takes.
    static void SkipAJunctionBesideHim(RoadWay& way) {
        auto& c = way.corners;
        while (c.size() > 2 && FlatDistance(c[0], c[1]) < kAtTheJunction &&
               glm::dot(engine::Normalized(engine::Flat(c[1] - c[0])), engine::Normalized(engine::Flat(c[2] - c[1]))) <
                   kTurnsBack) {
            c.erase(c.begin() + 1);
            way.lanes.erase(way.lanes.begin() + 1);
        }
    }

    static constexpr float kTurnInto = 10.0f;   ///< m before the place's foot on the road where he turns for it
    static constexpr float kPullOut = 8.0f;     ///< m down the street in which he pulls out onto it from the kerb
    static constexpr float kOffTheLane = 2.5f;  ///< m aside of his lane from which he stands off the street
    static constexpr float kOnTheLeg = 5.0f;    ///< m aside of a leg that are still on its street

    /// The road graph's points nearest the car and the place may lie behind them: a way that starts back at a
    /// point he has passed turns him round in the street, and one that ends past the place brings him back to it
    /// against his lane. The way starts where the car is on its first leg and ends a little before the place's
    /// foot on its last.
    static void TrimTheEnds(RoadWay& way, const Vec3& from, const Vec3& place) {
        auto& c = way.corners;
        // Passed: down the first leg from its start, and more along it than aside; a car beside a junction in
        // the cross street has still to turn there.
        // A way that drives on past the point the car faces starts with the one behind it, passed however far
        // aside of the street the car stands (in a bay).
        bool behind = way.startsBehind;
        auto passed = [&] {
            if (std::exchange(behind, false)) return true;
            const Vec3 leg = engine::Normalized(engine::Flat(c[1] - c[0])), car = engine::Flat(from - c[0]);
            const float along = glm::dot(car, leg), aside = std::abs(glm::dot(car, Vec3{leg.z, 0, -leg.x}));
            return along > 0 && aside < std::min(along, kOnTheLeg);
        };
        std::optional<std::pair<Vec3, Vec3>> beside;  // the leg he stands beside, once its start is passed
        while (c.size() >= 2 && passed()) {
            beside = {c[0], c[1]};
            c.erase(c.begin());
            way.lanes.erase(way.lanes.begin());
        }
        // Standing off its line (a bay, a lot by the kerb): out onto the street a few metres on first. Straight
        // from there to the far corner slants along the pavement, into its lamp posts and trees.
        if (beside) {
            const Vec3 start = engine::Flat(beside->first), leg = engine::Flat(beside->second) - start;
            const float length = glm::length(leg);
            const Vec3 dir = leg / length, car = engine::Flat(from) - start;
            const float along = glm::dot(car, dir) + kPullOut;
            const float offTheLane = std::abs(glm::dot(car, Vec3{dir.z, 0, -dir.x}) - way.lanes.front().keep);
            if (offTheLane > kOffTheLane && along < length - kPullOut) {
                c.insert(c.begin(), beside->first + dir * along);
                way.lanes.insert(way.lanes.begin(), way.lanes.front());
            }
        }
        while (c.size() >= 2) {
            const Vec3 start = c[c.size() - 2];
            const Vec3 leg = engine::Flat(c.back() - start);
            const float length = glm::length(leg);
            const float foot = length > 0 ? glm::dot(engine::Flat(place - start), leg) / length : 0;
            if (foot <= 0) {
                c.pop_back();
                way.lanes.pop_back();
                continue;
            }
            if (foot < length) c.back() = start + leg / length * std::max(foot - kTurnInto, foot * 0.5f);
            break;
        }
    }

    /// Across to a roof by rope or a leap, from the roof he stands on or from one that has a stair; false when no
    /// crossing leads there.
    bool OverTheRoofs(const Vec3& place, float near, const std::function<bool()>& arrived) {
        const int onto = RoofOf(place);
        // Across a roof no stair serves: straight over its deck, which the walking mesh does not cover.
        if (onto >= 0 && RoofOf(HeroAt()) == onto && !StairTo(place)) {
            Step(place, near, arrived);
            return true;
        }
        const RoofWay* way = WayBetween(RoofOf(HeroAt()), onto);
        if (!way && RoofOf(HeroAt()) != onto) way = WayOnto(place);
        if (!way) return false;
        if (RoofOf(HeroAt()) != way->from && !To(way->stand, 1.0f, arrived)) return true;
        if (!arrived() && m_roofs.Cross(*way)) Step(place, near, arrived);
        return true;
    }
    /// A crossing onto the roof of `place` from a roof with a stair, for a place no stair serves.
    static const RoofWay* WayOnto(const Vec3& place) {
        if (StairTo(place)) return nullptr;
        for (const RoofWay& way : RoofWays())
            if (way.to == RoofOf(place) && StairTo(way.stand)) return &way;
        return nullptr;
    }

    static constexpr float kOffTheStreet = 3.5f;  ///< m above or below the street from which a place is off it

    static bool OffTheStreet(const Vec3& place) { return std::abs(place.y - Content::City::SidewalkY) > kOffTheStreet; }
    static const Stair* StairTo(const Vec3& place) {
        if (!OffTheStreet(place)) return nullptr;
        for (const Stair& stair : Stairs())
            if (FlatDistance(place, stair.roof) < stair.roofReach) return &stair;
        return nullptr;
    }
    static Game::Vehicle::VehicleType CarType() { return Game::Vehicle::VehicleType::Car; }
    Vec3 HeroAt() const {
        if (DrivableVehicle* car = Seated()) return car->Owner().Position();
        return Hero(m_play).Owner().Position();
    }
    static double Limit(float metres, float pace) { return metres / pace + kSpareSeconds; }
    /// One straight walk, in a time fit for its length; the keys are let go however it ends. A cabinet on the
    /// pavement that a walk brushes starts its game: he leaves it by its exit button and walks on.
    bool Step(const Vec3& to, float near, const std::function<bool()>& arrived = {}) {
        bool ok = false;
        int games = 0, sidesteps = 0;
        double until = engine::Time::GameTime() + Limit(FlatDistance(HeroAt(), to), kWalkPace);
        for (;;) {
            Stall stalled(*this, to);
            ok = m_walk.To(to, until - engine::Time::GameTime(), near, [&] {
                Sprint(m_sprint && Facing(to));
                return InAnArcadeGame() || (arrived && arrived()) || stalled();
            });
            m_walk.Release();
            if (InAnArcadeGame()) {
                ok = false;
                if (++games > kMostArcadeGames) break;
                LeaveTheArcadeGame();
                until = engine::Time::GameTime() + Limit(FlatDistance(HeroAt(), to), kWalkPace);
                continue;
            }
            if (!stalled.Stalled()) break;
            // Something the walking mesh does not know (a bin, a parked car) stands in the way: a step aside,
            // one way and then the other, as a player walks round it. First a jump at it: an edge too high to
            // step up, as out of the park's pond, is jumped.
            ok = false;
            if (++sidesteps > kMostSidesteps || engine::Time::GameTime() >= until) break;
            sidesteps == 1 ? JumpAt(to) : SideStep(to, sidesteps - 1);
            OffTheWall();
        }
        return ok;
    }

    /// Whether a straight walk has stopped closing in on its place.
    class Stall {
    public:
        Stall(const Route& route, const Vec3& to)
            : m_route(route), m_to(to), m_since(engine::Time::GameTime()), m_left(route.FlatTo(to)) {}
        bool operator()() {
            if (engine::Time::GameTime() - m_since < kWindow) return false;
            const float left = m_route.FlatTo(m_to);
            m_stalled = m_left - left < kProgress;
            m_since = engine::Time::GameTime();
            m_left = left;
            return m_stalled;
        }
        bool Stalled() const { return m_stalled; }

    private:
        static constexpr double kWindow = 1.5;    ///< s over which a walk must get on
        static constexpr float kProgress = 0.3f;  ///< m it must get on by
        const Route& m_route;
        Vec3 m_to;
        double m_since;
        float m_left;
        bool m_stalled = false;
    };
    float FlatTo(const Vec3& to) const { return FlatDistance(HeroAt(), to); }

    void JumpAt(const Vec3& to) {
        const Vec3 way = engine::Flat(to - HeroAt());
        const Vec3 ahead = glm::length(way) > 0.1f ? engine::Normalized(way) : Vec3{0, 0, 1};
        bool held = true;
        m_play.KeyDown(Key::Space);
        m_walk.To(HeroAt() + ahead * kJumpAhead, kSideStepSeconds, 0.4f, [&] {
            if (std::exchange(held, false)) m_play.KeyUp(Key::Space);
            return false;
        });
        if (held) m_play.KeyUp(Key::Space);
        m_walk.Release();
    }
    static constexpr float kJumpAhead = 2.0f;  ///< m a jump at an edge carries him on

    /// A jump at what stalls him meets a building's side as well as an edge, and he goes up it: the steps aside
    /// that followed climbed on, and left him 15 m up the wall for good. He jumps off, as a player does, and
    /// lands before he walks on.
    void OffTheWall() {
        auto* body = Hero(m_play).Owner().Get<Game::AnimationController>();
        if (!body || !body->IsWallClimbing()) return;
        m_walk.Release();
        m_play.Press(Key::Space);
        m_play.Until(kDownFromTheWall, [&] { return !body->IsWallClimbing() && body->AnimOnGround(); });
    }
    static constexpr double kDownFromTheWall = 4;  ///< s to jump off a wall and land

    void SideStep(const Vec3& to, int n) {
        const Vec3 way = engine::Flat(to - HeroAt());
        const Vec3 ahead = glm::length(way) > 0.1f ? engine::Normalized(way) : Vec3{0, 0, 1};
        const Vec3 right{ahead.z, 0, -ahead.x};
        // Right, then as far left of where he stood, then further each way.
        const float side = (n % 2 ? 1.0f : -1.0f) * kSideStep * float(n);
        m_walk.To(HeroAt() + right * side - ahead * kStepBack, kSideStepSeconds, 0.4f);
        m_walk.Release();
    }
    static constexpr int kMostSidesteps = 5;  ///< a jump and four steps aside
    static constexpr float kSideStep = 1.5f;  ///< m aside of the first step
    static constexpr float kStepBack = 0.5f;  ///< m back off what holds him
    static constexpr double kSideStepSeconds = 2;
    static constexpr int kMostArcadeGames = 2;    ///< games left in one step before it gives up
    static constexpr float kSprintFacing = 0.5f;  ///< cosine of the angle, 60 degrees, within which he may run

    /// Runs only once he faces the way: a run starts straight ahead, and with the back key alone he would run
    /// off the way he faced instead of turning round.
    bool Facing(const Vec3& to) const {
        const Vec3 way = engine::Flat(to - HeroAt());
        if (glm::length(way) < 0.1f) return true;
        return glm::dot(engine::Normalized(way), engine::Normalized(engine::Flat(Hero(m_play).Owner().Forward()))) >
               kSprintFacing;
    }
    void Sprint(bool on) {
        if (on == m_running) return;
        on ? m_play.KeyDown(Key::LeftShift) : m_play.KeyUp(Key::LeftShift);
        m_running = on;
    }

public:
    /// Whether a cabinet's game has taken the screen: its start panel and its way out are up.
    static bool InAnArcadeGame() { return Showing(kRunnerExit) || Showing(kFlyerExit); }
    /// Out of a cabinet's game, as a player leaves it, back to the street.
    bool LeaveTheArcadeGame() {
        for (int taps = 0; taps < 3 && InAnArcadeGame(); ++taps) {
            m_play.Tap(Showing(kRunnerExit) ? kRunnerExit : kFlyerExit);
            m_play.Frames(3);
        }
        std::fprintf(stderr, "Ride: out of an arcade game at (%.0f, %.0f)\n", HeroAt().x, HeroAt().z);
        return !InAnArcadeGame();
    }

private:
    static constexpr const char* kRunnerExit = "ArcadeExit";
    static constexpr const char* kFlyerExit = "FlyerExit";
    void Log(const char* how, const Vec3& from, double started, bool ok, std::optional<Vec3> to = {}) const {
        const Vec3 end = to ? *to : Hero(m_play).Owner().Position();
        const std::string line = fmt::format(
            "Ride: {} {:.0f} m in {:.1f} s from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}){}", how, FlatDistance(from, end),
            engine::Time::GameTime() - started, from.x, from.z, end.x, end.z, ok ? "" : ", short of the place");
        engine::Log::Info("{}", line);
        std::fprintf(stderr, "%s\n", line.c_str());
    }

    Play& m_play;
    play::Walker m_walk;
    Roofer m_roofs;
    std::vector<std::pair<const DrivableVehicle*, Vec3>> m_shunned;  ///< cars given up, and where
    float m_topKmh = kTopKmh;
    std::optional<Vec3> m_next;
    bool m_sprint = false;   ///< the walk in play is long enough to run
    bool m_running = false;  ///< the run key is held
};

}  // namespace quests
