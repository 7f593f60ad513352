#pragma once
// Fighting as a player does: the view turned onto a target by dragging the look pad, closing in on foot, and the
// fire key held while the sight's auto-aim holds him.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/target_manager.h"
#include "game/combat/weapon_controller.h"
#include "game/player/hit_entity.h"
#include "game/vehicles/dummy_driver.h"
#include "game/vehicles/vehicle_status.h"
#include "quest_play.h"
#include "quest_route.h"

namespace quests {

using Game::HitEntity;

/// Which living people a fight is after.
using TargetFilter = std::function<bool(const HitEntity&)>;

class Gunner {
public:
    Gunner(Play& p, Route& route) : m_play(p), m_route(route) {}

    static constexpr float kFiringRange = 25.0f;  ///< m from which he opens fire
    static constexpr float kSearchRange = 90.0f;  ///< m round him where targets are looked for

    /// The nearest living target round `at` that `fits`, or null: people on foot, not vehicles or their drivers,
    /// whom the car's body shields from the sight.
    HitEntity* Nearest(const Vec3& at, float within, const TargetFilter& fits) const {
        HitEntity* best = nullptr;
        float nearest = within;
        for (auto* entity : m_play.Engine().FindObjectsOfType<HitEntity>()) {
            if (entity->IsDead() || !entity->Owner().ActiveInHierarchy() || !fits(*entity)) continue;
            if (entity->Faction == Game::Faction::Player || !OnFoot(*entity)) continue;
            const float d = FlatDistance(entity->Owner().Position(), at);
            if (d < nearest) best = entity, nearest = d;
        }
        return best;
    }

    /// Takes the next weapon by its button's key until a gun is in hand, if he owns one; true when armed.
    bool Arm() {
        for (int presses = 0; presses < kMostWeapons && !Armed(); ++presses) {
            m_play.Press(Key::Z);
            m_play.Frames(3);
        }
        return Armed();
    }

    /// Closes in on the target and fires at it until it falls, `done` holds or `seconds` pass. A target that
    /// stays behind a wall after he has closed in, or keeps running, is left: false, and `Left()` says so.
    bool Kill(HitEntity& target, double seconds, const std::function<bool()>& done = {}) {
        engine::Ref<HitEntity> held = target;
        auto over = [&] { return !held || held->IsDead() || (done && done()); };
        const double started = engine::Time::GameTime(), until = started + seconds;
        m_left = false;
        int blockedLooks = 0, missedAims = 0, chases = 0;
        Arm();
        while (!over() && engine::Time::GameTime() < until) {
            const Vec3 at = held->Owner().Position();
            // Fists and blades reach no further than an arm; a wall in the way asks for a closer look.
            const float range = Armed() ? (blockedLooks > 0 ? kCloseRange : kFiringRange) : kArmsLength;
            if (FlatDistance(Hero(m_play).Owner().Position(), at) > range) {
                // One who keeps running is left for another.
                if (++chases > kMostChases) {
                    m_left = true;
                    break;
                }
                const double chaseUntil = std::min(until, engine::Time::GameTime() + kChaseSeconds);
                m_route.Walk(at, range * 0.7f, [&] {
                    return over() || engine::Time::GameTime() > chaseUntil ||
                           FlatDistance(Hero(m_play).Owner().Position(), held->Owner().Position()) < range * 0.7f;
                });
                continue;
            }
            // Turning and looking take frames, in which the target may fall and go back to its pool.
            TurnTowards(at);
            if (over()) break;
            Face(Chest(*held));
            if (over()) break;
            // A wall between them asks for a closer look; a sight that slid off him as he moved, another turn.
            if (Armed() && !InView(*held)) {
                if (++blockedLooks > kBlockedLooks) {
                    m_left = true;
                    break;
                }
                continue;
            }
            if (Armed() && !InSight(*held)) {
                if (++missedAims > kMissedAims) {
                    m_left = true;
                    break;
                }
                continue;
            }
            m_play.HoldUntil(Key::F, kBurst, over);
        }
        const bool down = !held || held->IsDead();
        const float off = down ? 0.0f : FlatDistance(Hero(m_play).Owner().Position(), held->Owner().Position());
        std::fprintf(
            stderr,
            "Fight: %s after %.1f s, %.0f m off, %d chases, %d looks at a wall, %d aims slid off, %d rounds left\n",
            down     ? "down"
            : m_left ? "left"
                     : "not down",
            engine::Time::GameTime() - started, off, chases, blockedLooks, missedAims, Rounds());
        return down;
    }
    /// Whether the last target was left, for a wall between them or a lead he kept.
    bool Left() const { return m_left; }

    /// Turns the view by dragging the look pad until the sight looks at `at` within a few degrees, both across
    /// and up or down.
    bool Face(const Vec3& at) {
        for (int drags = 0; drags < kMostDrags; ++drags) {
            const Off off = OffSight(at);
            if (off.OnTarget()) return true;
            const float dx = std::clamp(off.yaw * m_pixelsPerDegree.x, -kLongestDrag, kLongestDrag);
            const float dy = std::clamp(off.pitch * m_pixelsPerDegree.y, -kLongestDrag, kLongestDrag);
            m_play.Drag(kLookPad, kLookPad + engine::Vec2{dx, dy}, kDragSeconds, kLookFinger);
            m_play.Frames(2);
            // Learns how far a drag turns the view, and which way, on each axis.
            const Off now = OffSight(at);
            Learn(m_pixelsPerDegree.x, dx, off.yaw - now.yaw);
            Learn(m_pixelsPerDegree.y, dy, off.pitch - now.pitch);
        }
        return OffSight(at).OnTarget();
    }

    /// Turns his body to the target with a short step at it: the camera swings back behind him a second after
    /// the last look, so a body turned away would take the sight off the target mid-burst.
    void TurnTowards(const Vec3& at) {
        const engine::SceneObject& body = Hero(m_play).Owner();
        const Vec3 to = engine::Normalized(engine::Flat(at - body.Position()));
        if (glm::dot(to, engine::Normalized(engine::Flat(body.Forward()))) > kFacing) return;
        Face(at);
        m_play.KeyDown(Key::W);
        m_play.Seconds(kTurnStep);
        m_play.KeyUp(Key::W);
    }

    static bool OnFoot(const HitEntity& entity) {
        const engine::SceneObject& body = entity.Owner();
        return !dynamic_cast<const Game::Vehicle::VehicleStatus*>(&entity) &&
               !body.GetInParent<Game::Vehicle::DrivableVehicle>() && !body.GetInParent<Game::Vehicle::DummyDriver>();
    }

    /// Whether a shot fired now would meet the target: the crosshair on him, by the auto-aim's lock or the
    /// sight's own line.
    static bool InSight(const HitEntity& target) {
        auto* targets = Game::Combat::TargetManager::Instance();
        const bool locked = targets && targets->UseAutoAim && targets->AutoAimTarget.TryGet() == &target.Owner();
        const engine::Ray sight = SightLine();
        return locked || FirstHit(sight.origin, sight.direction, glm::length(Chest(target) - sight.origin), target);
    }
    /// Whether nothing solid stands between the view and his chest.
    static bool InView(const HitEntity& target) {
        const Vec3 from = SightLine().origin, to = Chest(target);
        return FirstHit(from, to - from, glm::length(to - from), target);
    }

    /// Where a shot at him is aimed: his body's shooting point, a little above the middle.
    static Vec3 Chest(const HitEntity& target) {
        const Vec3 offset = target.NPCShootVectorOffset();
        return target.Owner().Position() + (glm::length(offset) > 0.1f ? offset : Vec3{0, kChestHeight, 0});
    }

private:
    /// Whether a ray meets the target before anything solid, within `distance` and a body's depth.
    static bool FirstHit(const Vec3& from, const Vec3& direction, float distance, const HitEntity& target) {
        auto* targets = Game::Combat::TargetManager::Instance();
        const engine::LayerMask solid = targets ? targets->ShootingLayerMask : engine::LayerMask::Everything();
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(from, engine::Normalized(direction), hit, distance + kBodyDepth, solid,
                                      engine::QueryTriggers::Ignore))
            return false;
        const engine::SceneObject* object = hit.Object();
        return object && object->GetInParent<HitEntity>() == &target;
    }

    static constexpr float kChestHeight = 1.3f;
    static constexpr int kMissedAims = 6;        ///< turns onto a target in view whose sight slid off him
    static constexpr float kCloseRange = 6.0f;   ///< m he closes in to when a wall hides the target
    static constexpr int kBlockedLooks = 3;      ///< looks at a hidden target before he leaves it
    static constexpr int kMostChases = 4;        ///< walks after a target before he leaves it
    static constexpr double kChaseSeconds = 10;  ///< s of one walk after a target
    static constexpr float kBodyDepth = 1.0f;  ///< m past the chest the sight may meet the body  ///< m above the feet,
                                               ///< when the body names no shooting point
    static constexpr float kArmsLength = 1.6f;  ///< m

    int Rounds() const {
        auto* weapons = Hero(m_play).Owner().Get<Game::WeaponController>();
        auto* gun = weapons ? dynamic_cast<Game::RangedWeapon*>(weapons->CurrentWeapon()) : nullptr;
        return gun ? gun->AmmoCount() : 0;
    }
    bool Armed() const {
        auto* weapons = Hero(m_play).Owner().Get<Game::WeaponController>();
        return weapons && dynamic_cast<Game::RangedWeapon*>(weapons->CurrentWeapon());
    }

    static constexpr int kMostDrags = 8;
    static constexpr float kFacing = 0.94f;        ///< cosine of the angle, 20 degrees, within which he faces a target
    static constexpr double kTurnStep = 0.15;      ///< s of walking that turns him round
    static constexpr int kMostWeapons = 6;         ///< presses of the weapon key that go once round the set
    static constexpr float kOnTarget = 5.0f;       ///< degrees off the view's centre that still count as on it
    static constexpr float kFinestAim = 1.0f;      ///< degrees, for a target far off
    static constexpr float kBodyHalfWidth = 0.2f;  ///< m either side of a body's middle that a shot still hits
    static constexpr float kLongestDrag = 320.0f;  ///< px of one drag
    static constexpr double kDragSeconds = 0.15;
    static constexpr double kBurst = 0.8;  ///< s the fire key is held between looks
    static constexpr int64_t kLookFinger = 7;
    static constexpr engine::Vec2 kLookPad{900, 360};  ///< px, the right half of the screen turns the view

    /// Degrees from the sight's line to a point: positive to the right and upwards.
    struct Off {
        float yaw, pitch;
        float within = kOnTarget;  ///< degrees: the body's half width seen from the sight, at most kOnTarget
        bool OnTarget() const { return std::abs(yaw) < within && std::abs(pitch) < within; }
    };
    static Off OffSight(const Vec3& at) {
        const engine::Ray sight = SightLine();
        const Vec3 f = engine::Normalized(engine::Flat(sight.direction));
        const Vec3 to = engine::Normalized(at - sight.origin);
        const Vec3 flat = engine::Normalized(engine::Flat(to));
        const Vec3 right{f.z, 0, -f.x};
        const float yaw = glm::degrees(std::atan2(glm::dot(flat, right), glm::dot(flat, f)));
        const float pitch = glm::degrees(std::asin(std::clamp(to.y, -1.0f, 1.0f)) -
                                         std::asin(std::clamp(engine::Normalized(sight.direction).y, -1.0f, 1.0f)));
        const float across = glm::degrees(std::atan2(kBodyHalfWidth, glm::length(at - sight.origin)));
        return {yaw, pitch, std::clamp(across, kFinestAim, kOnTarget)};
    }
    /// The line the crosshair's resting place looks along, the one the weapons' auto-aim tests.
    static engine::Ray SightLine() {
        if (auto* targets = Game::Combat::TargetManager::Instance()) return targets->GetCameraScreenPointToRay();
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return {};
        return {camera->Owner().Position(), camera->Owner().Forward()};
    }
    static void Learn(float& pixelsPerDegree, float dragged, float turned) {
        if (std::abs(turned) > 1) pixelsPerDegree = std::clamp(dragged / turned, -40.0f, 40.0f);
    }

    Play& m_play;
    Route& m_route;
    bool m_left = false;
    engine::Vec2 m_pixelsPerDegree{4.0f, -4.0f};  ///< drag upwards looks up
};

}  // namespace quests
