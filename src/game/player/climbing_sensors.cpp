/*
 * Casts two rays along the body's forward and turns their hits into a wall flag and a climb-to-top
 * flag, bridging brief losses of the wall by counting checks, not seconds.
 */
#include "game/player/climbing_sensors.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace Game {

std::pair<bool, bool> ClimbingSensors::CheckWall() {
    const double now = engine::Time::GameTime();
    // After a pause in checking longer than kGraceGap, the earlier wall no longer earns grace.
    if (now - lastCheckTime > kGraceGap) prevHasWall = false;
    if (disabled) {
        prevHasWall = false;
        return {false, false};
    }
    const auto* body = playerTransform ? playerTransform.TryGet() : &Owner();
    const engine::Vec3 dir = body->Forward();
    auto cast = [&](const engine::Ref<engine::SceneObject>& from) {
        // An unset point counts as a miss.
        return from && engine::Physics::Raycast(from->Position(), dir, RaycastLength, HookLayerMask,
                                                engine::QueryTriggers::Ignore);
    };
    const bool upper = cast(TopPoint);
    const bool lower = cast(BottomPoint);
    // Not subject to the grace below, so both results can be true while the upper ray has just
    // cleared the edge.
    const bool climbToTop = lower && !upper;
    bool hasWall = upper && lower;
    if (!hasWall && prevHasWall) {
        if (timer < maxNoWallTick) {
            ++timer;
            hasWall = true;
        } else {
            timer = 0;
        }
    }
    prevHasWall = hasWall;
    lastCheckTime = now;
    return {hasWall, climbToTop};
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    Invoke([this] { disabled = false; }, disableTime);
}

}  // namespace Game
