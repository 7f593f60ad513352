#pragma once
// Flying with the flight power as a player does: X to take off, the view turned by the look pad where he wants to
// go, since he flies along the view, W held up over the roofs, across town and down onto the place, and X again
// to drop onto his feet.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/player/animation_controller.h"
#include "game/player/camera_requests.h"
#include "quest_play.h"
#include "quest_route.h"

namespace quests {

class Flyer {
public:
    explicit Flyer(Play& p) : m_play(p) {}
    ~Flyer() { Release(); }

    /// Whether he wears the flight power, which puts its button among the on-foot controls.
    static bool CanFly(Play& p) {
        const auto* body = Hero(p).Owner().Get<Game::AnimationController>();
        return body && body->useSuperFly;
    }

    /// Flies to `place` and drops within `within` of it, or until `done` holds; true once he stands there.
    bool FlyTo(const Vec3& place, float within, const std::function<bool()>& done) {
        const Vec3 from = At();
        const double started = engine::Time::GameTime();
        m_cruiseY = std::max(place.y, from.y) + kOverTheRoofs;
        // The fly key does nothing for a moment after a landing or a conversation: pressed again.
        for (int presses = 0; presses < kTakeOffPresses && !Body().IsSuperFlying(); ++presses) {
            m_play.Hold(Key::X, kKeyHeld);
            m_play.Until(kTakeOff, [&] { return Body().IsSuperFlying(); });
        }
        if (!Body().IsSuperFlying()) {
            std::fprintf(stderr, "Flight: he does not take off at (%.0f, %.0f)\n", from.x, from.z);
            return false;
        }
        const double limit = FlatDistance(from, place) / kPace + kSpareSeconds;
        double lookedAt = -1, stalledSince = started;
        Vec3 stalledAt = from;
        m_play.KeyDown(Key::W);
        m_holding = true;
        const bool over = m_play.Until(limit, [&] {
            if (done()) return true;
            const Vec3 at = At();
            if (FlatDistance(at, place) < within * kOverThePlace && at.y - place.y < kDropHeight) return true;
            // Held up by a wall or a tower: higher.
            if (glm::length(at - stalledAt) > kStalledMetres) stalledAt = at, stalledSince = engine::Time::GameTime();
            if (engine::Time::GameTime() - stalledSince > kStalledSeconds) {
                m_cruiseY += kClimbOver;
                stalledAt = at, stalledSince = engine::Time::GameTime();
            }
            if (engine::Time::GameTime() - lookedAt > kLookEvery) {
                Look(Heading(at, place));
                lookedAt = engine::Time::GameTime();
            }
            return false;
        });
        Release();
        // Off the stick he drifts to a stop: let go at the speed of the way down, he lands hard enough to be
        // knocked flat, and the fly key does nothing while he lies there (the first take-off after a flight).
        m_play.Until(kSlowingDown, [&] { return !Body().IsSuperFlying() || Sinking() < kGentleMs; });
        if (!done()) {
            Land();
        } else {
            if (Body().IsSuperFlying()) m_play.Hold(Key::X, kKeyHeld);
            m_play.Until(kLanding, [&] { return Body().AnimOnGround(); });
        }
        const bool down = over && FlatDistance(At(), place) < within;
        std::fprintf(stderr, "Flight: flew %.0f m in %.1f s from (%.0f, %.0f) to (%.0f, %.0f)%s\n",
                     FlatDistance(from, At()), engine::Time::GameTime() - started, from.x, from.z, At().x, At().z,
                     down ? "" : ", short of the place");
        return down || done();
    }

    /// Lets go of the flight and comes down where he hovers; false when he stays up. A way that ends in a task's
    /// conversation leaves him hovering, as the fly key does nothing under it: the hunt that follows lands him, or
    /// his gun would fire nothing.
    bool Land() {
        for (int presses = 0; presses < kTakeOffPresses && Body().IsSuperFlying(); ++presses) {
            m_play.Hold(Key::X, kKeyHeld);
            m_play.Until(kTakeOff, [&] { return !Body().IsSuperFlying(); });
        }
        if (Body().IsSuperFlying()) {
            std::fprintf(stderr, "Flight: he does not come down at (%.0f, %.0f)\n", At().x, At().z);
            return false;
        }
        return m_play.Until(kLanding, [&] { return Body().AnimOnGround(); });
    }
    /// Whether he is up in the flight.
    static bool Flying(Play& p) {
        const auto* body = Hero(p).Owner().Get<Game::AnimationController>();
        return body && body->IsSuperFlying();
    }

private:
    static constexpr float kOverTheRoofs = 45.0f;  ///< m over the higher end, clear of the old town and midtown
    static constexpr float kClimbOver = 20.0f;     ///< m more when a tower holds him up
    static constexpr float kHeightBand = 4.0f;     ///< m under the cruise height where the climb ends
    static constexpr float kClimbAhead = 8.0f;     ///< m ahead per climb's look: a steep way up
    static constexpr float kDescent = 1.2f;        ///< m of way left per m of height where he heads down
    static constexpr float kOverThePlace = 0.5f;   ///< of the reach, flat, that counts as over it
    static constexpr float kDropHeight = 2.5f;     ///< m over the place from which he lets go
    static constexpr float kPace = 6.0f;           ///< m/s the flight's time limit counts on, climbs included
    static constexpr float kStalledMetres = 4.0f;  ///< m he makes in the stall time with W held, or is held up
    static constexpr double kStalledSeconds = 2;
    static constexpr double kSpareSeconds = 30;
    static constexpr double kTakeOff = 1.5;
    static constexpr int kTakeOffPresses = 3;
    static constexpr double kKeyHeld = 0.1;  ///< s: a step of the body's input reads it, one toggle at most
    static constexpr double kLanding = 10;
    static constexpr double kLookEvery = 0.25;  ///< s between turns of the view
    static constexpr int kDragsALook = 2;
    static constexpr float kOnCourse = 3.0f;       ///< degrees off the heading that need no turn
    static constexpr float kLongestDrag = 300.0f;  ///< px
    static constexpr double kDragSeconds = 0.1;
    static constexpr int64_t kLookFinger = 7;
    static constexpr engine::Vec2 kLookPad{900, 360};  ///< px, the right half of the screen turns the view

    Game::AnimationController& Body() const { return *Hero(m_play).Owner().Get<Game::AnimationController>(); }
    Vec3 At() const { return Hero(m_play).Owner().Position(); }

    /// The point he heads for now: up steeply to the cruise height, level across, and down once the way left is
    /// about as long as the drop.
    Vec3 Heading(const Vec3& at, const Vec3& place) const {
        const float left = FlatDistance(at, place);
        if (left < (at.y - place.y) * kDescent) return place;
        const Vec3 ahead = engine::Normalized(engine::Flat(place - at));
        if (at.y < m_cruiseY - kHeightBand) return at + ahead * kClimbAhead + Vec3{0, m_cruiseY - at.y, 0};
        return {place.x, m_cruiseY, place.z};
    }

    /// m/s he is coming down at.
    float Sinking() const {
        const auto* body = Hero(m_play).Owner().Get<engine::Rigidbody>();
        return body ? -body->Velocity().y : 0.0f;
    }
    static constexpr float kGentleMs = 2.0f;  ///< m/s down at which he lets go
    static constexpr double kSlowingDown = 4;

    /// Drags the look pad towards the point; he flies along the view.
    void Look(const Vec3& to) {
        for (int drags = 0; drags < kDragsALook; ++drags) {
            const engine::SceneObject* cam = Game::CameraRequests::CameraObject();
            if (!cam) return;
            const engine::Vec2 off = Off(*cam, to);
            if (std::abs(off.x) < kOnCourse && std::abs(off.y) < kOnCourse) return;
            const float dx = std::clamp(off.x * m_pixelsPerDegree.x, -kLongestDrag, kLongestDrag);
            const float dy = std::clamp(off.y * m_pixelsPerDegree.y, -kLongestDrag, kLongestDrag);
            m_play.Drag(kLookPad, kLookPad + engine::Vec2{dx, dy}, kDragSeconds, kLookFinger);
            m_play.Frames(2);
            // Learns how far a drag turns the view, and which way, on each axis.
            const engine::Vec2 now = Off(*cam, to);
            if (std::abs(off.x - now.x) > 1) m_pixelsPerDegree.x = std::clamp(dx / (off.x - now.x), -40.0f, 40.0f);
            if (std::abs(off.y - now.y) > 1) m_pixelsPerDegree.y = std::clamp(dy / (off.y - now.y), -40.0f, 40.0f);
        }
    }
    /// Degrees from the view's line to a point: across (right positive) and up.
    static engine::Vec2 Off(const engine::SceneObject& cam, const Vec3& at) {
        const Vec3 f = engine::Normalized(cam.Forward());
        const Vec3 to = engine::Normalized(at - cam.Position());
        const Vec3 flatF = engine::Normalized(engine::Flat(f)), flatTo = engine::Normalized(engine::Flat(to));
        const Vec3 right{flatF.z, 0, -flatF.x};
        const float yaw = glm::degrees(std::atan2(glm::dot(flatTo, right), glm::dot(flatTo, flatF)));
        const float pitch =
            glm::degrees(std::asin(std::clamp(to.y, -1.0f, 1.0f)) - std::asin(std::clamp(f.y, -1.0f, 1.0f)));
        return {yaw, pitch};
    }

    void Release() {
        if (m_holding) m_play.KeyUp(Key::W);
        m_holding = false;
    }

    Play& m_play;
    float m_cruiseY = 0;
    bool m_holding = false;
    engine::Vec2 m_pixelsPerDegree{4.0f, -4.0f};  ///< drag upwards looks up
};

}  // namespace quests
