#pragma once
// Driving by keys alone for the quest plays: a steering driver of W, A, S and D, and getting in and out of a car.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/missions/race/race_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_type.h"
#include "quest_play.h"
#include "quest_roads.h"
#include "quest_turn.h"

namespace quests {

using Game::Vehicle::DrivableVehicle;

/// m more than a car's that a vehicle fills either side of its lane: a tank's hull is 3 m wide. Passed as if it
/// were a car, a car parked 2.1 m off the tank's line out of the base's yard held its side for 40 s.
inline float WiderThanACar(const DrivableVehicle& vehicle) {
    return vehicle.GetVehicleType() == Game::Vehicle::VehicleType::Tank ? 0.75f : 0.0f;
}

/// How boldly a loop is driven: in town, with the traffic about, or in a race on streets closed to it.
struct Pace {
    Lanes lanes;
    float cornerKmh = 30.0f;  ///< through a right-angled corner
    float braking = 3.5f;     ///< m/s2 the plan counts on, well inside what the brakes do
    float followGap = 8.0f;   ///< m kept behind a car when boxed in
    int legsToTheLine = 0;    ///< legs of a loop after which it is over, its last corner a line to cross flat out
};
/// In a race he stays close behind a car he is to pass. Later braking and faster corners ran him wide onto the
/// pavement's posts, and lanes nearer the kerbs caught his tail on the corner poles.
constexpr Pace kRacePace{{}, 30.0f, 3.5f, 5.0f};

/// Drives by W, S, A and D alone: steers at a point, holds a speed, brakes to a stop there.
class Driver {
public:
    Driver(Play& p, DrivableVehicle& car) : m_play(p), m_car(car), m_turn(car) {}
    ~Driver() { Release(); }

    /// Straight at a point until within `within` of it, or until `stop` holds; there at `throughKmh`, 0 to stop.
    bool To(Vec3 target, float kmh, float within, double seconds, const std::function<bool()>& stop = {},
            float throughKmh = 0) {
        m_movingAt = engine::Time::GameTime();
        const bool arrived = m_play.Until(seconds, [&] {
            if (stop && stop()) return true;
            const Vec3 at = m_car.Owner().Position();
            const Vec3 way = engine::Flat(target - at);
            const float left = glm::length(way);
            if (left < within) return true;
            const float speed = m_car.Speed();
            const float aside = Steer(PastOncoming(target, SightAhead(speed)));
            if (BackingOut(speed, aside)) return false;
            // Slow for the last stretch, so the stop lands on the point, or the turn beyond it is made; and
            // while the nose swings round to the point, as a gate after a corner asks, at a turning pace.
            float want = std::min(kmh, std::max(throughKmh, 6 + left * 1.6f));
            if (std::abs(aside) > kOffLine) want = std::min(want, kOffLineKmh);
            Set(Key::W, speed < want);
            Set(Key::S, speed > want + 8);
            return false;
        });
        Release();
        return arrived;
    }
    /// Laps a loop of street corners until `done` holds: keeps to the right lane of each leg by steering at a
    /// point a little ahead on it, and brakes so that each corner is taken at a walking car's pace.
    bool Circuit(const std::vector<Vec3>& corners, float topKmh, double seconds, const std::function<bool()>& done,
                 const Pace& pace = {}) {
        m_lanes = {pace.lanes};
        m_pace = pace;
        const bool finished = Legs(corners, true, topKmh, seconds, done);
        m_pace = {};
        m_lanes.clear();
        Release();
        return finished;
    }
    /// Drives an open way until `done` holds, and lets go of the keys. `lanes` holds, for each corner, the lanes
    /// of the leg that ends there; a street's when it is short. The way's end lies on a street's centre line, or
    /// `endLane` m right of it (a gate driven through into the next leg, in its right half); on an avenue's inner
    /// lane.
    bool Along(const std::vector<Vec3>& corners, float topKmh, double seconds, const std::function<bool()>& done,
               std::vector<Lanes> lanes = {}, float endLane = 0) {
        m_lanes = std::move(lanes);
        m_endLane = endLane;
        const bool held = corners.size() >= 2 && Legs(corners, false, topKmh, seconds, done);
        m_endLane = 0;
        m_lanes.clear();
        Release();
        return held;
    }
    /// Full throttle down the line from `from` through `through` and on past it, steered onto the line, up to
    /// `topKmh`: the run at a springboard. A nose turned away from the line is brought round slowly first. Until
    /// `done` holds.
    bool Charge(Vec3 from, Vec3 through, double seconds, const std::function<bool()>& done,
                float topKmh = std::numeric_limits<float>::max()) {
        from = engine::Flat(from);
        const Vec3 dir = engine::Normalized(engine::Flat(through) - from);
        m_movingAt = engine::Time::GameTime();
        const bool over = m_play.Until(seconds, [&] {
            if (done()) return true;
            const float speed = m_car.Speed();
            const float along = glm::dot(engine::Flat(m_car.Owner().Position()) - from, dir);
            const float aside = Steer(from + dir * (along + kLookAhead + std::abs(speed) / 3.6f * kLookAheadPerMs));
            if (BackingOut(speed, aside)) return false;
            const bool turning = std::abs(aside) > kOffLine;
            // The line behind him, come up its street the other way: slowed to turn round on the spot. Swung round
            // at a turning pace, the car ran across the junction onto its corner's pavement, into a post, for 40 s.
            const float pace = std::abs(aside) > 1 ? kOnTheSpotKmh : kOffLineKmh;
            Set(Key::W, (!turning || speed < pace) && speed < topKmh);
            Set(Key::S, turning && speed > pace + 6);
            return false;
        });
        Release();
        return over;
    }
    bool Stop(double seconds) {
        // The brake is the key against the way the car rolls, at every frame: rolling back (out of a backing-off,
        // or knocked from 13 km/h on to 12 back in one frame at the docks) the back key drove it on backwards.
        const bool stopped = m_play.Until(seconds, [&] {
            const float speed = m_car.Speed();
            Set(Key::S, speed > 0);
            Set(Key::W, speed < 0);
            return std::abs(speed) < 1.5f;
        });
        Release();
        return stopped;
    }
    /// Straight back for a while, off whatever the car ran up onto, and to a stop.
    void BackOff(double seconds) {
        Release();
        Set(Key::S, true);
        m_play.Seconds(seconds);
        Release();
        Stop(2);
    }
    std::string Where() const {
        const Vec3 at = m_car.Owner().Position();
        return fmt::format("car at ({:.1f}, {:.1f}) at {:.0f} km/h", at.x, at.z, m_car.Speed());
    }

private:
    /// The leg by leg driving of both: a loop goes round for good, an open way ends on its last corner, where
    /// the car is braked to a stop.
    bool Legs(const std::vector<Vec3>& corners, bool loop, float topKmh, double seconds,
              const std::function<bool()>& done) {
        m_movingAt = engine::Time::GameTime();
        const size_t n = corners.size();
        size_t leg = loop ? 0 : 1;
        int legsDone = 0;
        bool pastTheEnd = false;
        const bool over = m_play.Until(seconds, [&] {
            if (done()) return true;
            const bool last = !loop && leg + 1 == n;
            const Vec3 at = engine::Flat(m_car.Owner().Position());
            const Leg now = LegOf(corners, leg);
            float along = glm::dot(at - now.from, now.dir);
            // Past the end of an open way: it is over, whether or not the drive's goal was met there.
            if (last && along >= now.length) return pastTheEnd = true;
            if (!last && along > now.length - kLaneOffset) {
                leg = loop ? (leg + 1) % n : leg + 1;
                ++legsDone;
                return false;
            }
            const float speed = m_car.Speed();
            const Lanes lanes = LanesOf(leg);
            const float sight = SightAhead(speed);
            const Ahead inLane = ChooseLane(now, along, lanes, sight);
            float lane = m_passing ? lanes.pass : lanes.keep;
            const Ahead nose = GapAhead(sight, now, along, lane);
            const Ahead& blocked = nose.gap < inLane.gap ? nose : inLane;
            const float ahead = kLookAhead + std::abs(speed) / 3.6f * kLookAheadPerMs;
            // Onto the line of the end of an open way, where its place is: from a lane beside it the last metres
            // would circle round the place, and a gate 2 m wide was missed from an avenue's outer lane and
            // circled for good. An avenue's centre is its median, whose kerb stopped the car dead: there the
            // inner lane.
            if (last) {
                const float line = lanes.pass > 0 ? lanes.pass : m_endLane;
                lane =
                    line + (lane - line) * std::clamp((now.length - along - kOntoTheLine) / kOntoTheLine, 0.0f, 1.0f);
            }
            Vec3 aim = now.Point(along + ahead, lane);
            if (!last && along + ahead > now.length) {
                const Leg next = LegOf(corners, leg + 1);
                const float nextLane = LanesOf(leg + 1).keep;
                // A tank turns on the spot, where it meets the cross street's first point: aimed further on, it
                // ran past the turn at its corner's pace and pivoted onto the median.
                const float past = InATank() ? 0.0f : PastTheCorner(now, lane, next, nextLane);
                aim = next.Point(along + ahead - now.length + past, nextLane);
            }
            const float aside = Steer(aim);
            if (BackingOut(speed, aside)) return false;
            // The speed from which the car still brakes to the corner's pace in the distance left; to a stop at
            // the end of the way.
            const float left = std::max(0.0f, now.length - along);
            const bool toTheLine = loop && legsDone + 1 == m_pace.legsToTheLine;
            const float cornerMs = last ? 0.0f : (toTheLine ? topKmh : CornerKmh()) / 3.6f;
            float want = std::min(topKmh, std::sqrt(cornerMs * cornerMs + 2 * m_pace.braking * left) * 3.6f);
            if (last) want = std::max(want, kCreepKmh);
            // Well off the line: slow down until the nose points along the street again.
            if (std::abs(aside) > kOffLine) want = std::min(want, kOffLineKmh);
            // Coming up on a slower car: the speed from which he still brakes to its pace at the gap he keeps. Seen
            // only 22 m off, a car standing at a light was hit at 85 km/h and the two stuck together for 15 s.
            if (blocked.gap < sight) {
                const float ms = std::max(blocked.kmh, 0.0f) / 3.6f;
                const float room = std::max(0.0f, blocked.gap - m_pace.followGap);
                want = std::min(want, std::sqrt(ms * ms + 2 * m_pace.braking * room) * 3.6f);
            }
            // Boxed in behind a car: keep its pace at a safe gap, closing up or falling back to it.
            if (blocked.gap < kClearAhead)
                want = std::min(want, std::max(blocked.kmh, 0.0f) + (blocked.gap - m_pace.followGap) * kFollowKmhPerM);
            Set(Key::W, speed < want);
            Set(Key::S, speed > want + 6);
            return false;
        });
        return over && (!pastTheEnd || done());
    }

    static constexpr float kCreepKmh = 8.0f;      ///< the pace of the last metres to the end of a way
    static constexpr float kOntoTheLine = 12.0f;  ///< m before the end of a way where he leaves his lane
    static constexpr float kLaneOffset = Lanes{}.keep;
    static constexpr float kLookAhead = 5.0f;       ///< m ahead of the car along its leg, at a standstill
    static constexpr float kLookAheadPerMs = 0.5f;  ///< m more per m/s
    static constexpr float kTankCornerKmh = 8.0f;   ///< a tank turns on the spot, and swings wide at a car's pace
    static constexpr float kOffLineKmh = 16.0f;     ///< the pace while turning back to the line from well off it
    static constexpr float kOnTheSpotKmh = 6.0f;    ///< the pace while turning round to a line behind him
    static constexpr float kOffLine = 0.5f;         ///< sine of the angle to the aim point, 30 degrees

    static constexpr float kClearAhead = 22.0f;      ///< m of lane that must be free of cars
    static constexpr float kAlongside = 5.0f;        ///< m behind the car's centre that still counts as beside it
    static constexpr float kAbreast = 3.0f;          ///< m ahead of it within which a car is beside, not ahead
    static constexpr float kBetterGap = 6.0f;        ///< m more road that make a held-up driver change lanes
    static constexpr float kCarHalfWidth = 2.0f;     ///< m either side of a lane line that a car fills
    static constexpr float kFollowKmhPerM = 1.2f;    ///< km/h over the pace of the car ahead per m beyond the gap
    static constexpr float kOncoming = -0.5f;        ///< cosine between the headings, 120 degrees, of a car coming
    static constexpr float kComingKmh = 5.0f;        ///< from which a car facing him comes at him
    static constexpr float kPassBy = 2.8f;           ///< m between the middles of two cars that pass each other
    static constexpr float kStraightEnough = 0.97f;  ///< cosine of the nose to the leg, 14 degrees, to pull out

    bool InATank() const { return m_car.GetVehicleType() == Game::Vehicle::VehicleType::Tank; }
    /// m either side of his lane's line in which another car holds it up.
    float HalfWidthFilled() const { return kCarHalfWidth + WiderThanACar(m_car); }
    float CornerKmh() const { return InATank() ? kTankCornerKmh : m_pace.cornerKmh; }

    /// One leg of a circuit, from the corner before it to its own.
    struct Leg {
        Vec3 from, dir, right;
        float length;
        /// A point `along` the leg, `lane` m right of its centre line.
        Vec3 Point(float along, float lane) const { return from + dir * along + right * lane; }
    };
    /// The nearest car ahead: metres to it, a long way when there is none, and its speed; whether one is
    /// beside him, which a pull-out into that lane would sideswipe but which he need not slow for; and whether
    /// one comes the other way, whose lane is no lane to pass in.
    struct Ahead {
        float gap = 1e6f;
        float kmh = 0;
        bool beside = false;
        bool oncoming = false;
        void Take(float metres, DrivableVehicle& car) {
            if (metres < gap) gap = metres, kmh = car.Speed();
        }
        bool Free() const { return gap >= kClearAhead && !beside && !oncoming; }
    };
    /// Whether `car` comes against the way `dir`. One standing is not coming: a car parked facing him at the
    /// jumps' start held the lane to pass in, and he waited behind the one parked in his own for 25 s.
    static bool Oncoming(DrivableVehicle& car, const Vec3& dir) {
        return car.Speed() > kComingKmh &&
               glm::dot(engine::Normalized(engine::Flat(car.Owner().Forward())), dir) < kOncoming;
    }
    /// m ahead in which he looks for cars: the lane he needs free, and at speed as far as he takes to brake.
    float SightAhead(float kmh) const {
        const float ms = std::abs(kmh) / 3.6f;
        return std::max(kClearAhead, m_pace.followGap + ms * ms / (2 * m_pace.braking));
    }
    /// The nearest car ahead in the lane `lane` within `sight`. A car coming the other way is looked for twice as
    /// far, as the two close in on each other: a van waiting 22 m up the lane of the oncoming traffic left it
    /// free to pass in, and the car was stuck nose to nose with it for 20 s.
    Ahead GapInLane(const Leg& leg, float along, float lane, float sight) const {
        Ahead nearest;
        for (auto* other : m_play.Engine().FindObjectsOfType<DrivableVehicle>()) {
            if (other == &m_car || !other->Owner().ActiveInHierarchy()) continue;
            const Vec3 at = engine::Flat(other->Owner().Position()) - leg.from;
            const float ahead = glm::dot(at, leg.dir) - along;
            const bool oncoming = Oncoming(*other, leg.dir);
            // A car alongside holds the lane too: pulling out into it would push him off the road.
            if (ahead < -kAlongside || ahead > (oncoming ? 2 * sight : sight)) continue;
            if (std::abs(glm::dot(at, leg.right) - lane) >= HalfWidthFilled()) continue;
            if (oncoming) nearest.oncoming = true;
            if (ahead > sight) continue;
            // Side by side he keeps his pace: braking for a car abreast in the next lane, or one straddling the
            // line as the race's rivals do, stopped him dead on the grid.
            if (ahead < kAbreast)
                nearest.beside = true;
            else
                nearest.Take(ahead, *other);
        }
        return nearest;
    }
    /// Metres to the nearest car straight ahead of the bonnet, wherever the road goes: at a corner it may stand
    /// across both lanes. One coming the other way outside his lane on the leg is passed, not waited for: turning
    /// into a street his bonnet swept over a car waiting at its light, which waited for him in turn.
    Ahead GapAhead(float sight, const Leg& leg, float along, float lane) const {
        const Vec3 at = engine::Flat(m_car.Owner().Position());
        const Vec3 forward = engine::Normalized(engine::Flat(m_car.Owner().Forward()));
        const Vec3 right{forward.z, 0, -forward.x};
        Ahead nearest;
        for (auto* other : m_play.Engine().FindObjectsOfType<DrivableVehicle>()) {
            if (other == &m_car || !other->Owner().ActiveInHierarchy()) continue;
            const Vec3 onLeg = engine::Flat(other->Owner().Position()) - leg.from;
            if (Oncoming(*other, leg.dir) && glm::dot(onLeg, leg.dir) > along &&
                std::abs(glm::dot(onLeg, leg.right) - lane) >= kCarHalfWidth)
                continue;
            const Vec3 way = engine::Flat(other->Owner().Position()) - at;
            const float ahead = glm::dot(way, forward);
            if (ahead > kAbreast && ahead < sight && std::abs(glm::dot(way, right)) < HalfWidthFilled())
                nearest.Take(ahead, *other);
        }
        return nearest;
    }
    /// Where to steer on the straight to `target`: past the nearest car coming the other way in the line, on his
    /// right of it, as it keeps to its lane. From a gate in the oncoming lane the straight to the next ran into a
    /// car coming down it, and the two stood nose to nose for 15 s.
    Vec3 PastOncoming(const Vec3& target, float sight) const {
        const Vec3 at = engine::Flat(m_car.Owner().Position());
        const Vec3 way = engine::Flat(target) - at;
        const float length = glm::length(way);
        if (length < 0.01f) return target;
        const Vec3 dir = way / length, right{dir.z, 0, -dir.x};
        float nearest = std::min(sight, length);
        Vec3 aim = target;
        for (auto* other : m_play.Engine().FindObjectsOfType<DrivableVehicle>()) {
            if (other == &m_car || !other->Owner().ActiveInHierarchy() || !Oncoming(*other, dir)) continue;
            const Vec3 to = engine::Flat(other->Owner().Position()) - at;
            const float ahead = glm::dot(to, dir), side = glm::dot(to, right);
            if (ahead < kAbreast || ahead > nearest || std::abs(side) >= kPassBy) continue;
            nearest = ahead;
            aim = at + dir * ahead + right * (side + kPassBy);
        }
        return aim;
    }
    /// Keeps to his lane, overtakes in the other when a car holds it up, and comes back once past it. Returns the
    /// nearest car ahead in the chosen lane.
    Ahead ChooseLane(const Leg& leg, float along, const Lanes& lanes, float sight) {
        const Ahead keep = GapInLane(leg, along, lanes.keep, sight), pass = GapInLane(leg, along, lanes.pass, sight);
        // He pulls out once the nose points down the leg, or from a standstill: out of a turn into a street,
        // pulled out still swinging round, the car ran on across the far lane into the kerb; standing askew
        // behind a parked car, he never pulled out.
        const bool straight =
            std::abs(m_car.Speed()) < kOffLineKmh ||
            glm::dot(engine::Normalized(engine::Flat(m_car.Owner().Forward())), leg.dir) > kStraightEnough;
        if (keep.Free()) {
            m_passing = false;
        } else if (m_passing) {
            // Back into his own lane from one that a car comes down, or that gives him less road.
            if (!keep.beside && (pass.oncoming || keep.gap > pass.gap + kBetterGap)) m_passing = false;
        } else if (straight && !pass.beside && !pass.oncoming) {
            // Out into a free lane, or, both held up, one that gives him more road.
            m_passing = pass.Free() || pass.gap > keep.gap + kBetterGap;
        }
        return m_passing ? pass : keep;
    }
    Lanes LanesOf(size_t leg) const {
        if (m_lanes.empty()) return {};
        return m_lanes[leg % m_lanes.size()];
    }
    /// How much further along the next leg than an ordinary lane's its lane meets his own on a right turn: the
    /// turn is aimed that much further on. From an avenue's outer lane the cross street's lane is met some 5 m
    /// past its start; aimed at the start, the car swung left across its own lanes, found its aim behind it and
    /// turned round onto the median. None on a left turn, which the wider lane only makes wider, or where the way
    /// runs nearly straight on.
    static float PastTheCorner(const Leg& now, float lane, const Leg& next, float nextLane) {
        auto cross = [](const Vec3& a, const Vec3& b) { return a.x * b.z - a.z * b.x; };
        const float turn = cross(now.dir, next.dir);
        if (std::abs(turn) < kTurning) return 0;
        const Vec3 gap = next.from + next.right * nextLane - (now.from + now.right * lane);
        const float meets = -cross(now.dir, gap) / turn;
        return std::max(0.0f, meets - kLaneOffset);
    }
    static constexpr float kTurning = 0.5f;  ///< sine of the bend, 30 degrees, from which a corner is a turn

    static Leg LegOf(const std::vector<Vec3>& corners, size_t i) {
        const Vec3 to = engine::Flat(corners[i % corners.size()]);
        const Vec3 from = engine::Flat(corners[(i + corners.size() - 1) % corners.size()]);
        const float length = glm::length(to - from);
        const Vec3 dir = (to - from) / length;
        return {from, dir, Vec3{dir.z, 0, -dir.x}, length};
    }
    /// Holds A or D towards a point, seen in the car's own frame; returns how far aside it lies (sine).
    float Steer(Vec3 target) {
        const Vec3 way = engine::Flat(target - m_car.Owner().Position());
        const float distance = std::max(glm::length(way), 0.01f);
        const Vec3 forward = engine::Normalized(engine::Flat(m_car.Owner().Forward()));
        const Vec3 right{forward.z, 0, -forward.x};
        float aside = glm::dot(way, right) / distance;
        // Behind him: full lock round to it, not straight on away from it; more than 1 tells it is behind.
        if (glm::dot(way, forward) < 0) aside = aside < 0 ? -kBehind : kBehind;
        constexpr float kStraight = 0.06f;  // about 3.5 degrees either side
        Set(Key::D, aside > kStraight);
        Set(Key::A, aside < -kStraight);
        return aside;
    }

    static constexpr double kStuckAfter = 2.0;    ///< s without moving
    static constexpr double kBackFor = 1.2;       ///< s in reverse, wheel turned away
    static constexpr double kForwardFor = 1.5;    ///< s forward after a back, before he counts as wedged
    static constexpr float kTurnRoundKmh = 12;    ///< below which a way behind him is turned round to
    static constexpr float kBehind = 2;           ///< what Steer gives for a point behind him
    static constexpr float kWedged = 1.0f;        ///< m from where the last back began, within which he is held fast
    static constexpr double kTurnAgainAfter = 5;  ///< s of plain driving after a turn round that gave up

    /// Slow with the way behind him, he turns round as a driver does in a narrow street (see TurnRound): a back
    /// of a set time from a standstill moved the car half a metre, and a turn took 10-16 s. Caught on a kerb or a
    /// car: back off with the wheel turned the other way, then try again. Against a car at his side he backs with
    /// the nose swinging away from it: wedged beside a parked car at a start, with the way straight ahead, he
    /// backed into it and pushed against it again for 25 s. Wedged still after a back and a go forward, the next
    /// back swings the nose the other way: a limousine's front wing held on a lamp post swung into the post both
    /// ways and moved half a metre a try for 80 s.
    bool BackingOut(float speed, float aside) {
        const double now = engine::Time::GameTime();
        if (std::abs(speed) > 4) m_movingAt = now;
        if (TurningRound(speed, aside)) {
            m_movingAt = now;
            return true;
        }
        if (now - m_movingAt > kStuckAfter) {
            const Vec3 at = m_car.Owner().Position();
            const bool wedged = now - m_backUntil < kStuckAfter + kBackFor + kForwardFor &&
                                glm::length(engine::Flat(at - m_backFrom)) < kWedged;
            m_backUntil = now + kBackFor;
            m_movingAt = m_backUntil;
            m_backFrom = at;
            const float touching = SideOfACarAtHisSide();
            m_noseLeft = wedged ? !m_noseLeft : touching != 0 ? touching > 0 : aside < 0;
        }
        if (now >= m_backUntil) return false;
        Hold({.back = true, .left = !m_noseLeft, .right = m_noseLeft});
        return true;
    }
    /// Starts or goes on with a turn round; false once the way lies ahead, or the turn gave up.
    bool TurningRound(float speed, float aside) {
        const double now = engine::Time::GameTime();
        if (!m_turn.Turning() && std::abs(aside) > 1 && std::abs(speed) < kTurnRoundKmh && now > m_turnAgainAt)
            m_turn.Begin(aside < 0);
        if (!m_turn.Turning()) return false;
        if (const auto keys = m_turn.Step(aside)) {
            Hold(*keys);
            return true;
        }
        if (std::abs(aside) > 1) m_turnAgainAt = now + kTurnAgainAfter;
        return false;
    }
    void Hold(const Pedals& keys) {
        Set(Key::W, keys.forward);
        Set(Key::S, keys.back);
        Set(Key::A, keys.left);
        Set(Key::D, keys.right);
    }
    /// m right (positive) or left of the nearest car beside him close enough to touch; 0 when there is none.
    float SideOfACarAtHisSide() const {
        const Vec3 at = engine::Flat(m_car.Owner().Position());
        const Vec3 forward = engine::Normalized(engine::Flat(m_car.Owner().Forward()));
        const Vec3 right{forward.z, 0, -forward.x};
        float side = 0, nearest = kTouching;
        for (auto* other : m_play.Engine().FindObjectsOfType<DrivableVehicle>()) {
            if (other == &m_car || !other->Owner().ActiveInHierarchy()) continue;
            const Vec3 way = engine::Flat(other->Owner().Position()) - at;
            const float d = glm::length(way), aside = glm::dot(way, right);
            if (d < nearest && std::abs(aside) > kBesideFrom) nearest = d, side = aside;
        }
        return side;
    }
    static constexpr float kTouching = 4.0f;    ///< m between two cars' middles within which they touch
    static constexpr float kBesideFrom = 1.5f;  ///< m aside from which a car is at his side, not ahead
    void Set(engine::KeyCode key, bool want) {
        for (auto& [k, down] : m_down)
            if (k == key && down != want) {
                want ? m_play.KeyDown(k) : m_play.KeyUp(k);
                down = want;
            }
    }
    void Release() {
        for (auto& [key, down] : m_down)
            if (down) m_play.KeyUp(key), down = false;
    }
    Play& m_play;
    DrivableVehicle& m_car;
    TurnRound m_turn;
    double m_movingAt = 0, m_backUntil = -1e9, m_turnAgainAt = -1e9;
    Vec3 m_backFrom{0};          ///< where the last back began
    bool m_noseLeft = false;     ///< the way the nose swings while he backs off
    bool m_passing = false;      ///< in the overtaking lane
    float m_endLane = 0;         ///< m right of a street's centre line where the open way in play ends
    std::vector<Lanes> m_lanes;  ///< of the way in play, per corner
    Pace m_pace;
    std::pair<engine::KeyCode, bool> m_down[4]{{Key::W, false}, {Key::A, false}, {Key::S, false}, {Key::D, false}};
};

/// s the get-in button may take to come up: it waits a while after he leaves a car
constexpr double kGetInButtonWait = Game::PlayerInteractionsManager::waitingTimeForVehicleButtons + 1;
/// s a press at the door may take to seat him
constexpr double kGetInPressWait = 3;

/// Where the walk round to a car's driver's door begins: behind its tail, on the driver's side.
inline Vec3 BehindTheDriversDoor(const DrivableVehicle& car) {
    const engine::SceneObject& body = car.Owner();
    return body.Position() - body.Forward() * 3.8f - body.Right() * 1.2f;
}

/// Round the back of the car to its driver's door, then in by the key once its button shows, as a player taps it:
/// just out of another car, the key does nothing until then.
inline bool GetIn(Play& p, Walker& walk, DrivableVehicle& car) {
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    walk.To(BehindTheDriversDoor(car), 12, 1.0f);
    walk.Release();  // a walk that ran out of time still holds its keys
    const Vec3 door = car.GetExitPosition(false);
    const auto buttonUp = [&] {
        return interactions->GetInVehicleButton && interactions->GetInVehicleButton->ActiveInHierarchy();
    };
    if (!walk.To(door, 8, 1.5f,
                 [&] { return buttonUp() && glm::length(engine::Flat(door - Hero(p).Owner().Position())) < 1.5f; })) {
        walk.Release();
        return false;
    }
    walk.Release();
    if (!p.Until(kGetInButtonWait, buttonUp)) return false;
    p.Frames(3);
    const auto seated = [&] { return interactions->inVehicle && car.Controller() != nullptr; };
    p.Press(Key::E);
    if (p.Until(kGetInPressWait, seated)) return true;
    // Walked up against its side he can step onto the car and slide off it: the press found him in the air for
    // longer than the game keeps it. A player who sees nothing happen presses again once he stands.
    if (Hero(p).MoveToCar || !buttonUp()) return false;
    p.Press(Key::E);
    return p.Until(kGetInPressWait, seated);
}

/// Into the race car on the grid. The race seats him itself, but it asks once: a hero who cannot get in at that
/// moment (a fanfare up, a foot off the ground) gets in by the key, as a player would.
inline DrivableVehicle* IntoTheRaceCar(Play& p) {
    auto& races = Game::RaceManager::Instance();
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    auto seated = [&] {
        auto* car = races.PlayerVehicle();
        return car && car->Controller() && interactions->inVehicle;
    };
    if (p.Until(8, seated)) return races.PlayerVehicle();
    DrivableVehicle* car = races.PlayerVehicle();
    if (!car || !car->Owner().CompareTag("PlayerRacer")) return nullptr;
    Walker walk(p);
    return GetIn(p, walk, *car) && p.Until(3, seated) ? car : nullptr;
}

constexpr double kViewComesBack = 1.0;  ///< s

inline bool GetOut(Play& p, double seconds = 3) {
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    p.Seconds(0.5);
    // Still sitting down in a car he has just got into, the key is not taken: he stayed in, and the walk that
    // followed drove the car by its keys into a post on the south beach's promenade.
    p.Until(seconds, [&] { return !interactions->inVehicle || interactions->IsPossibleGetOut(); });
    p.Press(Key::E);
    const bool out = p.Until(seconds, [&] { return !interactions->inVehicle; });
    // The view swings back behind him on foot before the keys steer him by it.
    if (out) p.Seconds(kViewComesBack);
    return out;
}

/// The nearest car within reach that anyone may take: standing, empty, no driver of the traffic in it, no race's.
inline DrivableVehicle* FreeCarNear(Play& p, float within) {
    const Vec3 at = Hero(p).Owner().Position();
    DrivableVehicle* best = nullptr;
    float nearest = within;
    for (auto* car : p.Engine().FindObjectsOfType<DrivableVehicle>()) {
        const engine::SceneObject& body = car->Owner();
        if (!body.ActiveInHierarchy() || car->Controller() || car->GetVehicleType() != Game::Vehicle::VehicleType::Car)
            continue;
        if (car->CurrentDriver || car->DummyDriver || !body.CompareTag("Untagged") || std::abs(car->Speed()) > 3)
            continue;
        const float d = glm::length(engine::Flat(body.Position() - at));
        if (d < nearest) best = car, nearest = d;
    }
    return best;
}

}  // namespace quests
