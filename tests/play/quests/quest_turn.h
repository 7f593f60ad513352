#pragma once
// Turning a car round where its way lies behind it, as a driver turns in a street: forward on full lock until
// the bumper nears the kerb or whatever stands there, back on the other lock until the tail does, and again,
// until the way lies ahead. Each run is measured against the road, not timed.
#include <algorithm>
#include <cmath>
#include <optional>

#include "content/city/city_layout.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/vehicles/drivable_vehicle.h"

namespace quests {

/// The keys a driver holds for a frame.
struct Pedals {
    bool forward = false, back = false, left = false, right = false;
};

/// A car's body on the ground: half its length and width, and how far its middle sits ahead of its origin.
struct Body {
    float halfLength = 2.3f;
    float halfWidth = 0.95f;
    float ahead = 0;
};

/// The body of a vehicle from its largest solid box.
inline Body BodyOf(const Game::Vehicle::DrivableVehicle& car) {
    Body body;
    float largest = 0;
    const engine::SceneObject& root = car.Owner();
    for (const auto* box : root.GetAllInChildren<engine::BoxCollider>()) {
        if (box->IsTrigger() || box->Size().x * box->Size().z <= largest) continue;
        largest = box->Size().x * box->Size().z;
        const Vec3 middle = box->WorldBounds().center;
        body = {box->Size().z / 2, box->Size().x / 2, glm::dot(engine::Flat(middle - root.Position()), root.Forward())};
    }
    return body;
}

inline constexpr float kBumperHeight = 1.2f;  ///< m of bumper and bonnet, the air a car sweeps over the ground

/// Whether a bumper may come to `at`: over a roadway, a lot or a yard, clear of every solid of the city. A
/// pavement is not room: its kerb stops the wheels, and its lamps and trees the bumper.
inline bool RoomAt(const Vec3& at) {
    using Content::City::SurfaceKind;
    const auto& city = Content::City::CityLayout();
    const engine::Vec2 flat{at.x, at.z};
    const auto* ground = city.GroundAt(flat);
    if (!ground) return false;
    switch (ground->Kind) {
        case SurfaceKind::Road:
        case SurfaceKind::Lot:
        case SurfaceKind::Yard:
        case SurfaceKind::Quay:
        case SurfaceKind::Bridge:
            break;
        default:
            return false;
    }
    constexpr float kProbe = 0.3f;  // m round the point
    return !city.Obstructed(Vec3{at.x, ground->HeightAt(flat), at.z}, kProbe, kBumperHeight);
}

class TurnRound {
public:
    explicit TurnRound(Game::Vehicle::DrivableVehicle& car) : m_car(car), m_body(BodyOf(car)) {}

    bool Turning() const { return m_on; }
    /// Starts a turn towards a way behind, on the left or the right: forward first, where a car mostly has room.
    void Begin(bool towardsLeft) {
        m_on = true;
        m_left = towardsLeft;
        m_runs = 0;
        StartRun(true);
    }
    /// The keys for this frame; none once the way lies ahead (`aside`, the sine of the angle to it, as the
    /// driver steers by: more than 1 behind him), or when the turn gives up.
    std::optional<Pedals> Step(float aside) {
        if (!m_on) return std::nullopt;
        if (std::abs(aside) < kAheadEnough || m_runs > kMostRuns) {
            m_on = false;
            return std::nullopt;
        }
        if (RunOver()) StartRun(!m_forward);
        const float speed = m_car.Speed();
        Pedals keys;
        if (m_forward) {
            keys.forward = speed < kTurnKmh;
            keys.back = speed > kTurnKmh + kOverKmh;
        } else {
            keys.back = speed > -kTurnKmh;
            keys.forward = speed < -kTurnKmh - kOverKmh;
        }
        // The nose swings towards the way: the wheel turned to it going forward, away from it going back.
        const bool lockLeft = m_forward == m_left;
        keys.left = lockLeft;
        keys.right = !lockLeft;
        return keys;
    }

private:
    static constexpr float kAheadEnough = 0.5f;  ///< sine of the angle to the way, 30 degrees, that ends the turn
    static constexpr int kMostRuns = 12;         ///< forward and back runs before the turn gives up
    static constexpr float kTurnKmh = 11.0f;     ///< the pace of a run
    static constexpr float kOverKmh = 4.0f;      ///< over it, the brake
    static constexpr float kMargin = 0.4f;       ///< m kept between the bumper and the kerb or a post
    static constexpr float kBrakingMs2 = 4.0f;   ///< what the brakes do at a turning pace, well inside
    static constexpr double kSettle = 1.0;       ///< s into a run before it can stall
    static constexpr double kStallWindow = 0.6;  ///< s over which a run must move
    static constexpr float kStallMetres = 0.15f;
    static constexpr float kLongestRun = 8.0f;  ///< m
    static constexpr double kLongestRunSeconds = 6;

    /// A run with no room before it goes the other way at once, if that has room: parked nose to a kerb, the
    /// first run backs.
    void StartRun(bool forward) {
        ++m_runs;
        m_forward = forward;
        if (!Room()) {
            m_forward = !forward;
            if (!Room()) m_forward = forward;
        }
        m_hadRoom = false;
        m_runFrom = m_sampleAt = m_car.Owner().Position();
        m_runStart = m_sampleTime = engine::Time::GameTime();
    }
    /// The run ends where the room ahead of its bumper does (once it had room), where the car stops moving,
    /// or at its longest.
    bool RunOver() {
        const double now = engine::Time::GameTime();
        const Vec3 at = m_car.Owner().Position();
        if (Room()) {
            m_hadRoom = true;
        } else if (m_hadRoom) {
            return true;
        }
        if (now - m_sampleTime >= kStallWindow) {
            const bool stalled =
                now - m_runStart > kSettle && glm::length(engine::Flat(at - m_sampleAt)) < kStallMetres;
            m_sampleAt = at, m_sampleTime = now;
            if (stalled) return true;
        }
        return glm::length(engine::Flat(at - m_runFrom)) > kLongestRun || now - m_runStart > kLongestRunSeconds;
    }
    /// Whether the bumper the run drives towards, both its corners and its middle, has room before it, its
    /// stopping distance and a margin on.
    bool Room() {
        const engine::SceneObject& car = m_car.Owner();
        const Vec3 forward = engine::Normalized(engine::Flat(car.Forward()));
        const Vec3 right{forward.z, 0, -forward.x};
        const float ms = m_car.Speed() / 3.6f;
        const float reach = m_body.halfLength + kMargin + ms * ms / (2 * kBrakingMs2);
        const Vec3 middle = car.Position() + forward * m_body.ahead;
        const Vec3 bumper = middle + forward * (m_forward ? reach : -reach);
        for (const float side : {-m_body.halfWidth, 0.0f, m_body.halfWidth})
            if (!RoomAt(bumper + right * side)) return false;
        return true;
    }

    Game::Vehicle::DrivableVehicle& m_car;
    Body m_body;
    bool m_on = false;
    bool m_left = false;     ///< the way lies on the left
    bool m_forward = true;   ///< the run in play goes forward
    bool m_hadRoom = false;  ///< the run in play has had room before its bumper
    int m_runs = 0;
    Vec3 m_runFrom{0}, m_sampleAt{0};
    double m_runStart = 0, m_sampleTime = 0;
};

}  // namespace quests
