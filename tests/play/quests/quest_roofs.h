#pragma once
// Over the old town's roofs as a player crosses them: the rope shot at the wall of another house and a climb over
// its edge, or a running leap down onto a lower roof.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "game/combat/target_manager.h"
#include "game/player/animation_controller.h"
#include "game/player/camera_requests.h"
#include "quest_play.h"

namespace quests {

/// A flat roof: its outline on the ground and the height of its deck.
struct Roof {
    engine::Vec2 min, max;
    float top;
};

/// The roofs round the mentor's house: his own, with its outside stair, the shuttered house south of it and the
/// tall brick house east of both.
enum RoofName { kMentorsRoof, kShutteredRoof, kBrickRoof };
inline const std::vector<Roof>& Roofs() {
    static const std::vector<Roof> roofs{
        {{-360, -44.6f}, {-328, -26}, 12.2f},
        {{-360, -58}, {-338, -48}, 15.5f},
        {{-322, -58}, {-310, -26}, 18.8f},
    };
    return roofs;
}

/// The roof a point stands on, or -1.
inline int RoofOf(const Vec3& at) {
    constexpr float kOnTheDeck = 1.5f;  ///< m above or below a deck that still count as on it
    const auto& roofs = Roofs();
    for (size_t i = 0; i < roofs.size(); ++i) {
        const Roof& r = roofs[i];
        if (at.x >= r.min.x && at.x <= r.max.x && at.z >= r.min.y && at.z <= r.max.y &&
            std::abs(at.y - r.top) < kOnTheDeck)
            return int(i);
    }
    return -1;
}

/// How one roof is left for another: the rope shot at a wall point of another roof and a climb over its edge, or
/// a run and a jump at a spot of a lower one.
enum class Crossing { Rope, Leap };
struct RoofWay {
    int from, to;
    Crossing how;
    Vec3 stand;  ///< where he stands on `from` to cross
    Vec3 aim;    ///< the wall point the rope is shot at, or the spot leapt at
};

inline const std::vector<RoofWay>& RoofWays() {
    static const std::vector<RoofWay> ways{
        {kMentorsRoof, kShutteredRoof, Crossing::Rope, {-349, 12.2f, -41}, {-349, 14, -48}},
        {kMentorsRoof, kBrickRoof, Crossing::Rope, {-330, 12.2f, -35}, {-322, 16.5f, -35}},
        {kShutteredRoof, kBrickRoof, Crossing::Rope, {-340, 15.5f, -53}, {-322, 17, -53}},
        {kShutteredRoof, kMentorsRoof, Crossing::Leap, {-344, 15.5f, -56}, {-344, 12.2f, -37}},
        // Down onto the mentor's roof by rope at its wall: a running leap from the brick house fell over six
        // metres and left him hurt and held fast at the rim.
        {kBrickRoof, kMentorsRoof, Crossing::Rope, {-320, 18.8f, -32}, {-328, 11.2f, -32}},
    };
    return ways;
}

/// The way straight from one roof to another, or null.
inline const RoofWay* WayBetween(int from, int to) {
    if (from < 0 || to < 0 || from == to) return nullptr;
    for (const RoofWay& way : RoofWays())
        if (way.from == from && way.to == to) return &way;
    return nullptr;
}

/// Crosses between the roofs by the rope's button key and the jump, with the view turned by the look pad.
class Roofer {
public:
    Roofer(Play& p, Walker& walk) : m_play(p), m_walk(walk) {}

    /// From wherever he is on the way's first roof over onto its second; true once he stands there.
    bool Cross(const RoofWay& way) {
        m_walk.To(way.stand, kToTheStand, 0.6f);
        m_walk.Release();
        const bool over = way.how == Crossing::Rope ? Rope(way) : Leap(way);
        std::fprintf(stderr, "Ride: %s from roof %d to roof %d %s, at (%.1f, %.1f, %.1f)\n",
                     way.how == Crossing::Rope ? "roped" : "leapt", way.from, way.to, over ? "done" : "failed",
                     HeroAt().x, HeroAt().y, HeroAt().z);
        return over;
    }

private:
    static constexpr double kToTheStand = 25;    ///< s to walk across a roof to where he crosses
    static constexpr double kRopeFlies = 1.5;    ///< s for the rope to take him off his feet
    static constexpr double kOntoTheWall = 5;    ///< s of flight to the wall
    static constexpr double kClimbSeconds = 20;  ///< s of climbing over the edge
    static constexpr double kLeapSeconds = 8;    ///< s of the run, the jump and the landing
    static constexpr float kTakeOff = 1.6f;      ///< m before the roof's edge where he jumps

    Game::AnimationController& Body() const { return *Hero(m_play).Owner().Get<Game::AnimationController>(); }
    Vec3 HeroAt() const { return Hero(m_play).Owner().Position(); }
    bool Standing(int roof) const { return RoofOf(HeroAt()) == roof && Body().AnimOnGround(); }

    bool Rope(const RoofWay& way) {
        for (int shots = 0; shots < kMostShots; ++shots) {
            if (!Aim(way.aim)) continue;
            m_play.Hold(Key::Q, 0.3);
            if (!m_play.Until(kRopeFlies, [&] { return Body().IsRopeFlying() || Body().IsWallClimbing(); })) continue;
            if (!m_play.Until(kOntoTheWall, [&] { return Body().IsWallClimbing() || Standing(way.to); })) continue;
            m_play.HoldUntil(Key::W, kClimbSeconds, [&] { return !Body().IsWallClimbing() && Body().AnimOnGround(); });
            if (RoofOf(HeroAt()) == way.to) return true;
            // Fell off or climbed somewhere else: back to the stand for another shot, if he is still up there.
            if (RoofOf(HeroAt()) != way.from) return false;
            m_walk.To(way.stand, kToTheStand, 0.6f);
            m_walk.Release();
        }
        return false;
    }
    static constexpr int kMostShots = 3;

    /// Runs at the spot and jumps a little before the edge of the roof he leaves.
    bool Leap(const RoofWay& way) {
        const Roof& from = Roofs()[size_t(way.from)];
        bool jumped = false, spaceDown = false;
        m_play.KeyDown(Key::LeftShift);
        m_walk.To(way.aim, kLeapSeconds, 1.0f, [&] {
            if (spaceDown) m_play.KeyUp(Key::Space), spaceDown = false;
            const Vec3 at = HeroAt();
            const bool nearTheEdge = at.x < from.min.x + kTakeOff || at.x > from.max.x - kTakeOff ||
                                     at.z < from.min.y + kTakeOff || at.z > from.max.y - kTakeOff;
            if (!jumped && nearTheEdge && RoofOf(at) == way.from) {
                m_play.KeyDown(Key::Space);
                jumped = spaceDown = true;
            }
            return jumped && Standing(way.to);
        });
        m_walk.Release();
        if (spaceDown) m_play.KeyUp(Key::Space);
        m_play.KeyUp(Key::LeftShift);
        m_play.Until(2, [&] { return Body().AnimOnGround(); });
        return RoofOf(HeroAt()) == way.to;
    }

    /// Turns the view until the rope's crosshair rests on the point. The crosshair glides after a person it picks
    /// out and slowly back, and the view drifts behind him: a shot is fired only once it stays on the point.
    bool Aim(const Vec3& at) {
        for (int looks = 0; looks < kMostLooks; ++looks) {
            if (!Look(at)) continue;
            m_play.Seconds(kSteady);
            const std::optional<engine::Ray> aim = RopeAim();
            if (!aim) return false;
            const engine::Vec2 off = Off(*aim, at);
            if (std::abs(off.x) < kOnTheSpot && std::abs(off.y) < kOnTheSpot) return true;
        }
        return false;
    }
    static constexpr int kMostLooks = 6;
    static constexpr double kSteady = 0.3;  ///< s the crosshair stays on the point before he shoots

    /// Drags the look pad until the rope's crosshair, where the rope flies, is on the point. The crosshair's home
    /// lies above the picture's centre: aimed by the centre, a far wall's top was overshot.
    bool Look(const Vec3& at) {
        for (int drags = 0; drags < kMostDrags; ++drags) {
            const std::optional<engine::Ray> aim = RopeAim();
            if (!aim) return false;
            const engine::Vec2 off = Off(*aim, at);
            if (std::abs(off.x) < kOnTheSpot && std::abs(off.y) < kOnTheSpot) return true;
            const float dx = std::clamp(off.x * m_pixelsPerDegree.x, -kLongestDrag, kLongestDrag);
            const float dy = std::clamp(off.y * m_pixelsPerDegree.y, -kLongestDrag, kLongestDrag);
            m_play.Drag(kLookPad, kLookPad + engine::Vec2{dx, dy}, kDragSeconds, kLookFinger);
            m_play.Frames(2);
            // Learns how far a drag turns the view, and which way, on each axis.
            const std::optional<engine::Ray> moved = RopeAim();
            if (!moved) return false;
            const engine::Vec2 now = Off(*moved, at);
            if (std::abs(off.x - now.x) > 1) m_pixelsPerDegree.x = std::clamp(dx / (off.x - now.x), -40.0f, 40.0f);
            if (std::abs(off.y - now.y) > 1) m_pixelsPerDegree.y = std::clamp(dy / (off.y - now.y), -40.0f, 40.0f);
        }
        return false;
    }
    /// The ray the rope would fly along now: from the camera through the crosshair.
    static std::optional<engine::Ray> RopeAim() {
        const engine::SceneObject* cam = Game::CameraRequests::CameraObject();
        if (!cam) return std::nullopt;
        engine::Ray aim{cam->Position(), cam->Forward()};
        if (auto* targets = Game::Combat::TargetManager::Instance()) targets->RopeAimRay(aim);
        return aim;
    }
    /// Degrees from the aim to a point: across (right positive) and up.
    static engine::Vec2 Off(const engine::Ray& aim, const Vec3& at) {
        const Vec3 f = engine::Normalized(aim.direction);
        const Vec3 to = engine::Normalized(at - aim.origin);
        const Vec3 flatF = engine::Normalized(engine::Flat(f)), flatTo = engine::Normalized(engine::Flat(to));
        const Vec3 right{flatF.z, 0, -flatF.x};
        const float yaw = glm::degrees(std::atan2(glm::dot(flatTo, right), glm::dot(flatTo, flatF)));
        const float pitch =
            glm::degrees(std::asin(std::clamp(to.y, -1.0f, 1.0f)) - std::asin(std::clamp(f.y, -1.0f, 1.0f)));
        return {yaw, pitch};
    }
    static constexpr int kMostDrags = 12;
    static constexpr float kOnTheSpot = 2.0f;      ///< degrees off the picture's centre
    static constexpr float kLongestDrag = 320.0f;  ///< px of one drag
    static constexpr double kDragSeconds = 0.15;
    static constexpr int64_t kLookFinger = 7;
    static constexpr engine::Vec2 kLookPad{900, 360};  ///< px, the right half of the screen turns the view

    Play& m_play;
    Walker& m_walk;
    engine::Vec2 m_pixelsPerDegree{4.0f, -4.0f};  ///< drag upwards looks up
};

}  // namespace quests
