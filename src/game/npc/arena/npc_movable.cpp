/*
 * Turns a few commands into body motion that is worked out anew at each physics step. FollowTo,
 * ToRoam, RotateTo and Stop only store or clear the target to face and instruct the navigation
 * agent; PhysicsStep later reads both back. It first settles height and gravity from the ground
 * sensor, then yaws the body and hands a forward amount to the animator. Either helper does
 * nothing when a component it depends on is gone.
 */
#include "game/npc/arena/npc_movable.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/npc/arena/ground_sensor.h"
#include "game/npc/arena/navigate_agent.h"
#include "game/npc/arena/npc_animation_controller.h"

namespace Brekko::AI {

namespace {
constexpr float kTinyLengthProduct = 1e-15f;
constexpr float kTinyLength = 1e-5f;
}  // namespace

void NPCMovable::FollowTo(engine::SceneObject* target) {
    m_RotateTarget = nullptr;
    if (auto* agent = m_NavigateAgent.TryGet()) agent->FollowTarget(target, 0);
}

void NPCMovable::ToRoam() {
    m_RotateTarget = nullptr;
    if (auto* agent = m_NavigateAgent.TryGet()) agent->SetWalkPath();
}

// Facing and walking exclude each other: this stops the agent, while the other commands clear the
// face target.
void NPCMovable::RotateTo(engine::SceneObject* target) {
    m_RotateTarget = target;
    if (auto* agent = m_NavigateAgent.TryGet()) agent->Stop();
}

void NPCMovable::Stop() {
    m_RotateTarget = nullptr;
    if (auto* agent = m_NavigateAgent.TryGet()) agent->Stop();
}

engine::SceneObject* NPCMovable::MoveTarget() const {
    auto* agent = m_NavigateAgent.TryGet();
    return agent ? agent->Target() : nullptr;
}

void NPCMovable::PhysicsStep() {
    KeepHeight();
    Steer();
}

void NPCMovable::KeepHeight() {
    auto* body = m_Rigidbody.TryGet();
    auto* sensor = m_GroundSensor.TryGet();
    if (!body || !sensor) return;
    const bool grounded = sensor->IsGrounded();
    if (body->UseGravity() == grounded) body->SetUseGravity(!grounded);
    const float dt = engine::Time::FixedDeltaTime();
    engine::Vec3 p = body->Position();
    if (grounded) {
        const float h = sensor->Height();
        const float s = body->Velocity().y * dt;
        if (std::abs(h - p.y) <= s)
            p.y = h;
        else
            p.y += h >= p.y ? s : -s;
    } else {
        // Adds g * dt² / 2, about 2 mm for 9.8 m/s² and a step of 0.02 s.
        p += engine::Physics::Gravity() * (dt * dt / 2);
    }
    body->MovePosition(p);
}

void NPCMovable::Steer() {
    auto* agent = m_NavigateAgent.TryGet();
    auto* body = m_Rigidbody.TryGet();
    if (!agent || !body || !agent->HasPath()) return;
    auto* rotateTarget = m_RotateTarget.TryGet();
    // A face target that no longer exists gives way to the agent's steering point.
    const engine::Vec3 targetPoint = rotateTarget ? rotateTarget->Position() : agent->SteeringTarget();
    const engine::Quat rotation = body->Rotation();
    const engine::Vec3 local = glm::inverse(rotation) * (targetPoint - body->Position());
    const engine::Vec3 flat{local.x, 0, local.z};
    const engine::Vec3 forward{0, 0, 1};

    float turn = 0;
    // A target straight above or below flattens to zero length and has no heading, so the turn
    // stays 0.
    if (glm::length(forward) * glm::length(flat) >= kTinyLengthProduct) {
        const float angle = engine::Angle(forward, flat);
        if (angle != 0) turn = RotationCurve.Evaluate(angle) * rotationSpeed * engine::Time::FixedDeltaTime();
    }
    // Height counts here, unlike in the turn. A target 3 ahead and 4 aside has length 5, so the
    // curve is read at 3 / 5 = 0.6.
    const float length = glm::length(local);
    const float forwardAmount =
        rotateTarget ? ForwardCurve.Evaluate(0) : ForwardCurve.Evaluate(length > kTinyLength ? local.z / length : 0);
    if (auto* controller = m_AnimatorController.TryGet()) controller->SetForward(forwardAmount);
    if (turn == 0) return;
    // The angle has no sign, so the side comes from local.x. A curve value of 90 at rotationSpeed
    // 1 and a 0.02 s step gives 1.8 degrees, positive for a target at +x; one exactly behind has x
    // = 0 and turns negative.
    const float yaw = local.x <= 0 ? -turn : turn;
    body->MoveRotation(rotation * engine::AngleAxis(yaw, {0, 1, 0}));
}

}  // namespace Brekko::AI
