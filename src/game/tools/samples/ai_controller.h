#pragma once
// Click-to-move control of a human, for the development tools: a click on the ground (or the waypoint record of
// the strategy and role-playing presets) sends him there along the navigation mesh; a click by an enemy makes him
// walk up to it and attack. While it runs, the human's own input step is off; it feeds the locomotion itself.
#include <memory>

#include "engine/math/math.h"
#include "engine/platform/input_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/input/input_filter.h"

namespace engine {
class NavAgent;
}
namespace Game {
class HitEntity;
class Human;
class AnimationController;
}  // namespace Game

namespace Game::Character::CharacterController {

class AIController : public engine::Component {
public:
    float AttackDistance = 5;                    ///< m at which the human strikes his enemy
    float TargetChangeTolerance = 1;             ///< m: a new target closer than this to the current one is ignored
    float Speed = 100;                           ///< percent of a full stick
    float TargetLookOffset = 1.4f;               ///< m above the point ahead that he looks at
    static constexpr float EnemyPickRadius = 2;  ///< m round a clicked point
    static constexpr float StickReach = 10;      ///< m ahead that a move input sends him
    static constexpr float Arrived = 1;          ///< m from the destination at which he stops
    static constexpr float EnemyAimHeight = 1.6f;
    engine::KeyCode ActivateKey = 0;  ///< a development binding that switches it; none by default

    engine::Ref<Human> human;
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<AnimationController> animationController;

    /// Switches the control and the agent; the target becomes where he stands.
    void Activate(bool status);
    bool Active() const { return active; }
    /// Sends him to `point` unless it lies within the tolerance of the current target.
    void SetTarget(const engine::Vec3& point, bool fromStick);
    const engine::Vec3& Target() const { return targetPos; }
    HitEntity* Enemy() const { return enemyTarget.TryGet(); }

protected:
    void OnCreate() override;
    void FrameStep() override;

private:
    void ReadInput();
    void FollowEnemy();
    void Feed();
    engine::Vec3 Steering() const;

    bool active = false;
    engine::Ref<HitEntity> enemyTarget;
    bool attackEnemy = false;
    bool stickMove = false;
    engine::Vec3 targetPos{0};
    std::unique_ptr<Input::InputFilter> filter;
};

}  // namespace Game::Character::CharacterController
