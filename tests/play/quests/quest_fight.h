#pragma once
// Fighting as a player does: the view turned onto a target by dragging the look pad, closing in on foot, and the
// fire key held while the sight's auto-aim holds him.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/player/hit_entity.h"
#include "quest_play.h"
#include "quest_route.h"

namespace quests {

using Game::HitEntity;

/// Which living people a fight is after.
using TargetFilter = std::function<bool(const HitEntity&)>;

class Gunner {
public:
    Gunner(Play& p, Route& route) : m_play(p), m_route(route) {}

    static constexpr float kFiringRange = 14.0f;  ///< m from which he opens fire
    static constexpr float kSearchRange = 90.0f;  ///< m round him where targets are looked for

    /// The nearest living target round `at` that `fits`, or null.
    HitEntity* Nearest(const Vec3& at, float within, const TargetFilter& fits) const {
        HitEntity* best = nullptr;
        float nearest = within;
        for (auto* entity : m_play.Engine().FindObjectsOfType<HitEntity>()) {
            if (entity->IsDead() || !entity->Owner().ActiveInHierarchy() || !fits(*entity)) continue;
            if (entity->Faction == Game::Faction::Player) continue;
            const float d = FlatDistance(entity->Owner().Position(), at);
            if (d < nearest) best = entity, nearest = d;
        }
        return best;
    }

    /// Closes in on the target and fires at it until it falls, `done` holds or `seconds` pass.
    bool Kill(HitEntity& target, double seconds, const std::function<bool()>& done = {}) {
        engine::Ref<HitEntity> held = target;
        auto over = [&] { return !held || held->IsDead() || (done && done()); };
        const double until = engine::Time::GameTime() + seconds;
        while (!over() && engine::Time::GameTime() < until) {
            const Vec3 at = held->Owner().Position();
            // Fists and blades reach no further than an arm.
            const float range = Armed() ? kFiringRange : kArmsLength;
            if (FlatDistance(Hero(m_play).Owner().Position(), at) > range) {
                m_route.Walk(at, range * 0.7f, [&] {
                    return over() ||
                           FlatDistance(Hero(m_play).Owner().Position(), held->Owner().Position()) < range * 0.7f;
                });
                continue;
            }
            Face(at);
            m_play.HoldUntil(Key::F, kBurst, over);
        }
        return !held || held->IsDead();
    }

    /// Turns the view by dragging the look pad until the camera looks at `at` within a few degrees.
    bool Face(const Vec3& at) {
        for (int drags = 0; drags < kMostDrags; ++drags) {
            const float angle = AngleTo(at);
            if (std::abs(angle) < kOnTarget) return true;
            const float dx = std::clamp(angle * m_pixelsPerDegree, -kLongestDrag, kLongestDrag);
            m_play.Drag(kLookPad, kLookPad + engine::Vec2{dx, 0}, kDragSeconds, kLookFinger);
            m_play.Frames(2);
            // Learns how far a drag turns the view, and which way.
            const float turned = angle - AngleTo(at);
            if (std::abs(turned) > 1) m_pixelsPerDegree = std::clamp(dx / turned, -40.0f, 40.0f);
        }
        return std::abs(AngleTo(at)) < kOnTarget;
    }

private:
    static constexpr float kArmsLength = 1.6f;  ///< m

    bool Armed() const {
        auto* weapons = Hero(m_play).Owner().Get<Game::WeaponController>();
        return weapons && dynamic_cast<Game::RangedWeapon*>(weapons->CurrentWeapon());
    }

    static constexpr int kMostDrags = 8;
    static constexpr float kOnTarget = 5.0f;       ///< degrees off the view's centre that still count as on it
    static constexpr float kLongestDrag = 320.0f;  ///< px of one drag
    static constexpr double kDragSeconds = 0.15;
    static constexpr double kBurst = 0.8;  ///< s the fire key is held between looks
    static constexpr int64_t kLookFinger = 7;
    static constexpr engine::Vec2 kLookPad{900, 360};  ///< px, the right half of the screen turns the view

    /// Signed degrees from the camera's view to `at`, positive to the right.
    static float AngleTo(const Vec3& at) {
        const engine::SceneObject& camera = engine::Camera::Main()->Owner();
        const Vec3 f = engine::Normalized(engine::Flat(camera.Forward()));
        const Vec3 to = engine::Normalized(engine::Flat(at - camera.Position()));
        const Vec3 right{f.z, 0, -f.x};
        return glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, f)));
    }

    Play& m_play;
    Route& m_route;
    float m_pixelsPerDegree = 4.0f;
};

}  // namespace quests
