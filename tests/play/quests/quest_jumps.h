#pragma once
// Jumps from the springboards on the channel's quay as a player drives them: back up the street for a long run,
// full throttle over the lip and through the air, and braked into a turn on the docks after the landing.
#include <cmath>
#include <functional>
#include <optional>

#include "content/city/city_plan.h"
#include "engine/core/time.h"
#include "game/missions/catalogue/places.h"
#include "game/missions/qwest.h"
#include "game/missions/tasks.h"
#include "game/player/animation_controller.h"
#include "quest_drive.h"
#include "quest_route.h"

namespace quests {

class Springboards {
public:
    Springboards(Play& p, Route& route) : m_play(p), m_route(route) {}

    /// A point over the road by a springboard: its lip, or the air beyond it. The skyway's deck is high over
    /// the road too, but it is driven like any street.
    static bool InTheAir(const Vec3& point) {
        if (point.y <= Game::Catalogue::Places::RoadY + kOverTheRoad) return false;
        for (const auto& board : Content::City::CityPlan().Springboards)
            if (FlatDistance(point, board.Lip) < kFlightReach) return true;
        return false;
    }

    /// Drives a task whose point is in the air: the lip, then the points over the water, on down the run's line
    /// with the foot kept down. A run that missed its point is driven again from the start, as a player tries
    /// again. False when the task has no run-up before it.
    bool Jump(Q::Qwest& quest, Q::DriveToPointTask& task, DrivableVehicle& car, const std::function<bool()>& moved) {
        if (!m_jump) {
            const auto* runUp = dynamic_cast<const Q::DriveToPointTask*>(TaskBefore(quest, task));
            if (!runUp) return false;
            m_jump = JumpTo(runUp->PointPosition, task.PointPosition);
        }
        for (int run = 0; run < kMostRuns && !moved(); ++run) {
            if (run > 0 || !m_jump->charging) RunBack(car, moved);
            // Stuck fast on the way back, or smoking hard from the last landings: out of it, and the quest wants a
            // car again.
            if (!moved() && m_route.Shunned(car)) {
                GetOut(m_play);
                return true;
            }
            if (!moved() && !Charge(car, task.PointPosition, moved)) {
                // Held up on the run (a car in the lane): braked before the lip and driven again, as a player
                // would rather than roll over it into the channel.
                std::fprintf(stderr, "Jump: the run is too slow at (%.0f, %.0f), %.0f km/h; it is driven again\n",
                             car.Owner().Position().x, car.Owner().Position().z, car.Speed());
                Driver(m_play, car).Stop(kComingDown);
            }
            if (!Seated()) return true;
        }
        const auto* next = dynamic_cast<const Q::DriveToPointTask*>(task.NextTask);
        if (moved() && !(next && InTheAir(next->PointPosition)))
            Land(car, [&] {
                return !next || quest.GetCurrentTask() != next || !Q::GameEventManager::Instance().IsActive(quest);
            });
        return true;
    }
    /// Back on the ground: the next drive is an ordinary one.
    void Landed() { m_jump.reset(); }

private:
    struct Run {
        Vec3 from, lip;
        bool charging = false;  ///< down the line already, or to be driven back to its start first
    };

    /// The run at a springboard: from well back on the line from the run-up's point to its lip, so that the lip
    /// is hit at the car's best speed; the run-up's own point is too near the lip for that.
    static Run JumpTo(const Vec3& start, const Vec3& lip) {
        Vec3 back = start - engine::Normalized(engine::Flat(lip - start)) * kRunUpMetres;
        // Where the skyway comes down to the quay's street, the run starts on its deck.
        back.y = Content::City::ElevatedY;
        Vec3 roadBack = RoadPointNear(back);
        if (FlatDistance(roadBack, back) > kOnTheLine) {
            back.y = Content::City::StreetY;
            roadBack = RoadPointNear(back);
        }
        // The run goes down the street in line with the lip: the lip of an avenue's springboard stands in its
        // lanes, and the line from the centre would run along the median's trees. A lip on the centre line is
        // taken in his own lane, not head on at the cars coming up the other.
        const Vec3 street = engine::Normalized(engine::Flat(start - roadBack));
        const Vec3 right{street.z, 0, -street.x};
        const float aside = glm::dot(engine::Flat(lip - roadBack), right);
        const float shift = std::max(0.0f, kInLane - aside);
        return Run{roadBack + right * (aside + shift), lip + right * shift};
    }
    /// By the roads to the start of the run.
    void RunBack(DrivableVehicle& car, const std::function<bool()>& moved) {
        const Vec3 start = m_jump->from;
        m_jump->charging = false;
        m_route.Drive(car, start, 0, Route::kTopKmh,
                      [&] { return moved() || glm::length(car.Owner().Position() - start) < kRunUpReached; });
    }
    /// Full throttle down the run's line, up to the speed that lands on the docks, until the task moves on or the
    /// car is well past its point, then lets it come down. False when the run is given up short of the lip, too
    /// slow to clear the water.
    bool Charge(DrivableVehicle& car, const Vec3& point, const std::function<bool()>& moved) {
        m_jump->charging = true;
        const Vec3 from = engine::Flat(m_jump->from);
        const Vec3 line = engine::Normalized(engine::Flat(m_jump->lip) - from);
        const float past = glm::dot(engine::Flat(point) - from, line) + kPastThePoint;
        const float lip = glm::dot(engine::Flat(m_jump->lip) - from, line);
        // A run that starts inside the last look is not up to speed there by anyone's driving: it is not judged.
        const bool judged = lip > kLastLook;
        bool slow = false;
        auto over = [&] {
            const float along = glm::dot(engine::Flat(car.Owner().Position()) - from, line);
            slow = judged && !moved() && along < lip && lip - along < kLastLook && car.Speed() < kTooSlowKmh;
            return moved() || slow || along > past;
        };
        Driver(m_play, car).Charge(m_jump->from, m_jump->lip, kJumpSeconds, over, kJumpKmh);
        if (slow) return false;
        if (!moved()) m_play.Until(kComingDown, [&] { return moved() || std::abs(car.Speed()) < 5; });
        return true;
    }
    /// Down from a jump far too fast to stop before the sea beyond the docks: the brakes held, and out of the
    /// car once it is over the quay and its landing has counted, as a player bails out of a car he cannot stop.
    /// Out in the air before the landing counts, the quest wants a car again.
    void Land(DrivableVehicle& car, const std::function<bool()>& landed) {
        const float quay = Content::City::CityPlan().Channel.Min.y - kOverTheQuay;
        Driver driver(m_play, car);
        m_play.KeyDown(Key::S);
        m_play.Until(kComingDown, [&] {
            const float z = car.Owner().Position().z;
            return (z < quay && landed()) || z < quay - kLastBail || std::abs(car.Speed()) < 5;
        });
        m_play.KeyUp(Key::S);
        if (std::abs(car.Speed()) > kStopsInTime) {
            m_play.Press(Key::E);
            m_play.Until(kComingDown, [&] {
                return !Seated() && Hero(m_play).Owner().Get<Game::AnimationController>()->AnimOnGround();
            });
            return;
        }
        driver.Stop(kComingDown);
    }
    static const Q::BaseTask* TaskBefore(const Q::Qwest& quest, const Q::BaseTask& task) {
        for (const auto& t : quest.TasksList)
            if (t->NextTask == &task) return t.get();
        return nullptr;
    }
    static Vec3 RoadPointNear(const Vec3& at) {
        const auto corners = RoadCorners(at, at);
        return corners.empty() ? at : corners.front();
    }

    static constexpr float kOverTheRoad = 1.0f;    ///< m above the road from which a point is in the air
    static constexpr float kFlightReach = 40.0f;   ///< m from a lip within which a point over the road is a jump's
    static constexpr float kRunUpMetres = 130.0f;  ///< m of run before the run-up's point
    static constexpr float kRunUpReached = 12.0f;  ///< m from the run's start that count as there
    static constexpr float kOnTheLine = 5.0f;      ///< m off the run's line a road point may stand
    static constexpr float kInLane = 1.5f;         ///< m right of a street's centre a run keeps, still on the lip
    static constexpr double kJumpSeconds = 40;     ///< s of one run, flight and landing
    /// km/h at the lip: a sports car off the quay at 160 flew past the docks' far edge into the sea
    static constexpr float kJumpKmh = 125.0f;
    static constexpr float kLastLook = 60.0f;      ///< m before the lip where a slow run is given up
    static constexpr float kTooSlowKmh = 70.0f;    ///< km/h there under which the car would fall into the channel
    static constexpr float kPastThePoint = 12.0f;  ///< m beyond a missed point where a run is given up
    static constexpr double kComingDown = 8;       ///< s for a car to land and roll to a stop
    static constexpr int kMostRuns = 2;
    static constexpr float kOverTheQuay = 4.0f;   ///< m past the channel's edge where the car is over the docks
    static constexpr float kStopsInTime = 40.0f;  ///< km/h from which a car still stops on the docks
    static constexpr float kLastBail = 20.0f;     ///< m past the quay's edge where he bails out all the same

    Play& m_play;
    Route& m_route;
    std::optional<Run> m_jump;  ///< the run in play
};

}  // namespace quests
