#pragma once
// Driving by keys alone for the quest plays: a steering driver of W, A, S and D, and getting in and out of a car.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "quest_play.h"

namespace quests {

using Game::Vehicle::DrivableVehicle;

/// Drives by W, S, A and D alone: steers at a point, holds a speed, brakes to a stop there.
class Driver {
public:
    Driver(Play& p, DrivableVehicle& car) : m_play(p), m_car(car) {}
    ~Driver() { Release(); }

    bool To(Vec3 target, float kmh, float within, double seconds) {
        m_movingAt = engine::Time::GameTime();
        const bool arrived = m_play.Until(seconds, [&] {
            const Vec3 at = m_car.Owner().Position();
            const Vec3 way = engine::Flat(target - at);
            const float left = glm::length(way);
            if (left < within) return true;
            const Vec3 forward = engine::Normalized(engine::Flat(m_car.Owner().Forward()));
            const Vec3 right{forward.z, 0, -forward.x};
            const float aside = glm::dot(way, right) / left;
            constexpr float kStraight = 0.06f;  // about 3.5 degrees either side
            Set(Key::D, aside > kStraight);
            Set(Key::A, aside < -kStraight);
            const float speed = m_car.Speed();
            if (BackingOut(speed, aside)) return false;
            // Slow for the last stretch, so the stop lands on the point.
            const float want = std::min(kmh, 6 + left * 1.6f);
            Set(Key::W, speed < want);
            Set(Key::S, speed > want + 8);
            return false;
        });
        Release();
        return arrived;
    }
    bool Stop(double seconds) {
        Set(Key::S, true);
        const bool stopped = m_play.Until(seconds, [&] { return std::abs(m_car.Speed()) < 1.5f; });
        Release();
        return stopped;
    }
    std::string Where() const {
        const Vec3 at = m_car.Owner().Position();
        return fmt::format("car at ({:.1f}, {:.1f}) at {:.0f} km/h", at.x, at.z, m_car.Speed());
    }

private:
    static constexpr double kStuckAfter = 2.0;  ///< s without moving
    static constexpr double kBackFor = 1.2;     ///< s in reverse, wheel turned away

    /// Caught on a kerb or a car: back off with the wheel turned the other way, then try again.
    bool BackingOut(float speed, float aside) {
        const double now = engine::Time::GameTime();
        if (std::abs(speed) > 4) m_movingAt = now;
        if (now - m_movingAt > kStuckAfter) {
            m_backUntil = now + kBackFor;
            m_movingAt = m_backUntil;
        }
        if (now >= m_backUntil) return false;
        Set(Key::W, false);
        Set(Key::S, true);
        Set(Key::D, aside < 0);
        Set(Key::A, aside > 0);
        return true;
    }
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
    double m_movingAt = 0, m_backUntil = 0;
    std::pair<engine::KeyCode, bool> m_down[4]{{Key::W, false}, {Key::A, false}, {Key::S, false}, {Key::D, false}};
};

/// Round the back of the car to its driver's door, then in by the key.
inline bool GetIn(Play& p, Walker& walk, DrivableVehicle& car) {
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    engine::SceneObject& body = car.Owner();
    const Vec3 behind = body.Position() - body.Forward() * 3.8f - body.Right() * 1.2f;
    walk.To(behind, 12, 1.0f);
    const Vec3 door = car.GetExitPosition(false);
    if (!walk.To(door, 8, 1.5f, [&] {
            return interactions->GetInVehicleButton && interactions->GetInVehicleButton->ActiveInHierarchy() &&
                   glm::length(engine::Flat(door - Hero(p).Owner().Position())) < 1.5f;
        }))
        return false;
    p.Frames(3);
    p.Press(Key::E);
    return p.Until(3, [&] { return interactions->inVehicle && car.Controller() != nullptr; });
}

inline bool GetOut(Play& p) {
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    p.Seconds(0.5);
    p.Press(Key::E);
    return p.Until(3, [&] { return !interactions->inVehicle; });
}

}  // namespace quests
