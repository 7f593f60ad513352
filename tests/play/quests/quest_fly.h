#pragma once
// Flying the helicopter by keys and the look pad, as a player does: up on Space to a height clear of the roofs,
// the view turned towards the place (the helicopter turns to face where the view looks), nose down on W across
// town, S to brake over the place, and down on C until the skids touch.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "content/city/city_layout.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/vehicles/helicopter.h"
#include "quest_drive.h"
#include "quest_play.h"
#include "quest_route.h"

namespace quests {

class Pilot {
public:
    Pilot(Play& p, DrivableVehicle& copter) : m_play(p), m_copter(copter) {}
    ~Pilot() { Release(); }

    /// Flies to `place` and lands within `within` of it, or until `done` holds; true once down there.
    bool FlyTo(const Vec3& place, float within, const std::function<bool()>& done) {
        auto* controls = dynamic_cast<Game::Vehicle::HelicopterController*>(m_copter.Controller());
        if (!controls) return false;
        const double started = engine::Time::GameTime();
        // Boarding plays its animation before the controls take over.
        if (!m_play.Until(kBoarding, [&] { return done() || controls->InitializedGetter(); })) return false;
        const bool far = FlatDistance(At(), place) > kBrakeFrom;
        m_cruiseY = CruiseOver(At(), place);
        const bool flown = (!far || (Climb(done) && Cross(place, done))) && Land(place, within, done);
        Release();
        std::fprintf(
            stderr,
            "Flight: %s after %.0f s, %.0f m off, at a height of %.0f m, %.0f km/h at most, cruising at %.0f m\n",
            flown ? "down" : "short", engine::Time::GameTime() - started, FlatDistance(At(), place), At().y, m_topKmh,
            m_cruiseY);
        return flown || done();
    }

private:
    static constexpr float kCruiseY = 70.0f;      ///< m, over most roofs
    static constexpr float kClimbOver = 30.0f;    ///< m more when a tower holds it up
    static constexpr float kHighestY = 180.0f;    ///< m, under the helicopter's ceiling
    static constexpr float kOverTheTops = 12.0f;  ///< m over the highest roof or mast in the way
    static constexpr float kClearance = 15.0f;    ///< m either side of the straight way: the rotor and the drift
    static constexpr float kSightStep = 5.0f;     ///< m between the points of the way he looks along
    static constexpr float kStalledKmh = 10.0f;   ///< under this with the stick pushed, it is held up
    static constexpr double kStalledSeconds = 3;
    static constexpr double kHeldOffSeconds = 10;    ///< s without way made and the stick let go: longer than a turn
    static constexpr float kHeightBand = 6.0f;       ///< m either side of the cruise height before he corrects it
    static constexpr float kBrakeFrom = 90.0f;       ///< m from the place where he starts braking
    static constexpr float kHoverKmh = 8.0f;         ///< the approach's speed at the place
    static constexpr float kApproachKmh = 60.0f;     ///< the approach's speed from afar
    static constexpr float kApproachHeight = 15.0f;  ///< m over the place on the way in
    static constexpr float kHoverFrom = 25.0f;       ///< m from the place where the hover takes over
    static constexpr float kHoverGain = 0.4f;        ///< m/s of speed wanted per m from the place
    static constexpr float kHoverMs = 5.0f;          ///< m/s at most in the hover
    static constexpr float kSpeedSlack = 0.6f;       ///< m/s off the wanted speed before the stick is pushed
    static constexpr float kSettledMs = 1.5f;        ///< m/s from which it goes straight down
    static constexpr float kOverThePlace = 0.5f;     ///< of the landing radius, flat, that counts as over it
    static constexpr float kHeadingDegrees = 8.0f;   ///< off the place's bearing that still counts as facing it
    static constexpr double kBoarding = 10;          ///< s of the boarding animation and the rotor's spin-up
    static constexpr double kClimbSeconds = 40;
    static constexpr double kCrossSeconds = 150;
    static constexpr double kLandSeconds = 60;
    static constexpr double kLookEvery = 1.0;      ///< s between turns of the view
    static constexpr float kLongestDrag = 300.0f;  ///< px
    static constexpr double kDragSeconds = 0.15;
    static constexpr int64_t kLookFinger = 7;
    static constexpr engine::Vec2 kLookPad{900, 360};  ///< px, the right half of the screen turns the view

    Vec3 At() const { return m_copter.Owner().Position(); }
    Vec3 FlatVelocity() const {
        auto* body = m_copter.MainRigidbody();
        return body ? engine::Flat(body->Velocity()) : Vec3{0};
    }
    float FlatKmh() {
        const float kmh = glm::length(FlatVelocity()) * 3.6f;
        m_topKmh = std::max(m_topKmh, kmh);
        return kmh;
    }

    /// The height that clears the roofs and masts he sees along the straight way: the usual cruise over the old
    /// town, higher where a tower stands in the line (at 70 m one of midtown's set it down on its crown at 82).
    static float CruiseOver(const Vec3& from, const Vec3& to) {
        const engine::Vec2 a{from.x, from.z}, b{to.x, to.z};
        const int steps = std::max(1, static_cast<int>(glm::length(b - a) / kSightStep));
        float highest = 0;
        for (const auto& building : Content::City::CityLayout().Buildings) {
            const auto crown = Content::City::CrownOf(building);
            const float top = crown ? std::max(building.Top, crown->CapTop) : building.Top;
            if (top <= highest) continue;
            const auto near = building.Footprint.Grown(kClearance);
            for (int i = 0; i <= steps; ++i)
                if (near.Contains(a + (b - a) * (static_cast<float>(i) / steps))) {
                    highest = top;
                    break;
                }
        }
        return std::clamp(highest + kOverTheTops, kCruiseY, kHighestY);
    }

    bool Climb(const std::function<bool()>& done) {
        Set(Key::Space, true);
        const bool up = m_play.Until(kClimbSeconds, [&] { return done() || At().y > m_cruiseY; });
        Set(Key::Space, false);
        return up && !done();
    }

    /// Nose towards the place at the cruise height, until it is near enough to brake.
    bool Cross(const Vec3& place, const std::function<bool()>& done) {
        double lookedAt = -1, stalledSince = engine::Time::GameTime();
        const bool near = m_play.Until(kCrossSeconds, [&] {
            if (done()) return true;
            const float left = FlatDistance(At(), place);
            FlatKmh();
            if (left < kBrakeFrom) return true;
            // No way made: a tower stands in the way, so over it. Also with the stick let go: pinned to a tower's
            // side the nose stayed 28 degrees off the place, so the stick was never pushed, and it hung there.
            if (FlatKmh() > kStalledKmh) stalledSince = engine::Time::GameTime();
            const double stall = Pushed(Key::W) ? kStalledSeconds : kHeldOffSeconds;
            if (engine::Time::GameTime() - stalledSince > stall && m_cruiseY < kHighestY) {
                m_cruiseY += kClimbOver;
                stalledSince = engine::Time::GameTime();
            }
            HoldHeight(m_cruiseY);
            // The stick stays pushed while the view turns: let go, the nose comes up and the speed is lost.
            if (engine::Time::GameTime() - lookedAt > kLookEvery) {
                TurnTheView(place);
                lookedAt = engine::Time::GameTime();
            }
            Set(Key::W, std::abs(Bearing(place)) < kHeadingDegrees * 3);
            return false;
        });
        Set(Key::W, false);
        return near && !done();
    }

    /// Down to a low height on the way in, then over the place by a hover's small pushes of the stick, each way
    /// against the speed it should have there, and straight down until the skids touch within `within`.
    bool Land(const Vec3& place, float within, const std::function<bool()>& done) {
        double lookedAt = -1;
        auto* controls = dynamic_cast<Game::Vehicle::HelicopterController*>(m_copter.Controller());
        const bool down = m_play.Until(kLandSeconds, [&] {
            if (done()) return true;
            const float left = FlatDistance(At(), place);
            const bool grounded = controls && controls->IsGrounded();
            if (grounded && left < within) return true;
            if (left > kHoverFrom) {
                if (engine::Time::GameTime() - lookedAt > kLookEvery) {
                    TurnTheView(place);
                    lookedAt = engine::Time::GameTime();
                }
                const Vec3 to = engine::Flat(place - At()) / left;
                const float closing = glm::dot(FlatVelocity(), to) * 3.6f;
                const float want = std::min(kApproachKmh, kHoverKmh + left * 0.8f);
                Set(Key::W, closing < want - 4 && std::abs(Bearing(place)) < kHeadingDegrees * 3);
                Set(Key::S, closing > want + 4);
                Set(Key::A, false);
                Set(Key::D, false);
                HoldHeight(place.y + kApproachHeight);
                return false;
            }
            Hover(place);
            const bool over = left < within * kOverThePlace && glm::length(FlatVelocity()) < kSettledMs;
            // On the ground beside the place: up a little to move over.
            Set(Key::Space, grounded && !over);
            Set(Key::C, over || At().y > place.y + kApproachHeight + kHeightBand);
            return false;
        });
        Release();
        return down;
    }

    /// The stick's pushes towards the speed that brings it over the place and stops it there, in its own frame:
    /// W and S along the nose, A and D across it.
    void Hover(const Vec3& place) {
        const Vec3 way = engine::Flat(place - At());
        Vec3 want = way * kHoverGain;
        if (glm::length(want) > kHoverMs) want = engine::Normalized(want) * kHoverMs;
        const Vec3 error = want - FlatVelocity();
        const float ahead = glm::dot(error, engine::Normalized(engine::Flat(m_copter.Owner().Forward())));
        const float aside = glm::dot(error, engine::Normalized(engine::Flat(m_copter.Owner().Right())));
        Set(Key::W, ahead > kSpeedSlack);
        Set(Key::S, ahead < -kSpeedSlack);
        Set(Key::D, aside > kSpeedSlack);
        Set(Key::A, aside < -kSpeedSlack);
    }

    void HoldHeight(float y) {
        Set(Key::Space, At().y < y - kHeightBand);
        Set(Key::C, At().y > y + kHeightBand);
    }

    /// Degrees from the helicopter's nose to the place, positive to the right.
    float Bearing(const Vec3& place) const { return BearingFrom(m_copter.Owner().Forward(), place - At()); }
    static float BearingFrom(const Vec3& facing, const Vec3& to) {
        const Vec3 f = engine::Normalized(engine::Flat(facing));
        const Vec3 t = engine::Normalized(engine::Flat(to));
        const Vec3 right{f.z, 0, -f.x};
        return glm::degrees(std::atan2(glm::dot(t, right), glm::dot(t, f)));
    }

    /// Drags the look pad until the view looks at the place across: the helicopter turns after the view.
    void TurnTheView(const Vec3& place) {
        for (int drags = 0; drags < 6; ++drags) {
            const engine::Camera* camera = engine::Camera::Main();
            if (!camera) return;
            const float off = BearingFrom(camera->Owner().Forward(), place - camera->Owner().Position());
            if (std::abs(off) < kHeadingDegrees) return;
            const float dx = std::clamp(off * m_pixelsPerDegree, -kLongestDrag, kLongestDrag);
            m_play.Drag(kLookPad, kLookPad + engine::Vec2{dx, 0}, kDragSeconds, kLookFinger);
            m_play.Frames(2);
            const float now = BearingFrom(camera->Owner().Forward(), place - camera->Owner().Position());
            // Learns how far a drag turns the view, and which way.
            if (std::abs(off - now) > 1) m_pixelsPerDegree = std::clamp(dx / (off - now), -40.0f, 40.0f);
        }
    }

    void Set(engine::KeyCode key, bool want) {
        for (auto& [k, down] : m_down)
            if (k == key && down != want) {
                want ? m_play.KeyDown(k) : m_play.KeyUp(k);
                down = want;
            }
    }
    bool Pushed(engine::KeyCode key) const {
        for (const auto& [k, down] : m_down)
            if (k == key) return down;
        return false;
    }
    void Release() {
        for (auto& [key, down] : m_down)
            if (down) m_play.KeyUp(key), down = false;
    }

    Play& m_play;
    DrivableVehicle& m_copter;
    float m_pixelsPerDegree = 4.0f;
    float m_topKmh = 0;
    float m_cruiseY = kCruiseY;
    std::pair<engine::KeyCode, bool> m_down[6]{{Key::W, false}, {Key::S, false},     {Key::A, false},
                                               {Key::D, false}, {Key::Space, false}, {Key::C, false}};
};

}  // namespace quests
