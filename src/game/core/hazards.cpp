/*
 * Damages bodies that touch a hazard, slides a hazard out and back, moves the player out of
 * buildings and notes when he stands in a fast-spawn area. Engine callbacks drive all of it:
 * contacts end in OnHit on the victim, while DeadPlane, once activated, advances its state once
 * per physics step until it rests again. The spawn areas share one time stamp, so PlayerInArea
 * answers for all of them together.
 */
#include "game/core/hazards.h"

#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"

namespace Game {

// The victim is looked up on the owner of the touched rigidbody, so a contact without a body, or a
// body without a HitEntity beside it, does no damage.
void DamageCollider::Hurt(const engine::Contact& contact) {
    auto* body = contact.body.TryGet();
    if (!body) return;
    auto* victim = body->Owner().Get<HitEntity>();
    if (!victim) return;
    float damage = victim->Faction == Faction::Player ? m_PlayerDamage : m_OtherDamage;
    engine::Vec3 at = contact.points.empty() ? body->Position() : contact.points[0].point;
    engine::Vec3 normal = contact.points.empty() ? engine::Vec3{0, 1, 0} : contact.points[0].normal;
    victim->OnHit(DamageType::Collision, engine::Ref<HitEntity>(this), damage, at, normal, 0);
}

void DeadPlane::OnCreate() {
    HitEntity::OnCreate();
    m_body = Get<engine::Rigidbody>();
    m_state = ActiveState::Deactivate;
    m_deactivatePosition = Owner().Position();
    m_activatePosition = m_deactivatePosition + m_ActivateOffset;
    m_activateDistance = glm::length(m_ActivateOffset);
}

void DeadPlane::Activate(engine::SceneObject*) {
    // Calls during a slide are ignored, so a started cycle is neither restarted nor reversed.
    if (m_state == ActiveState::Deactivate) m_state = ActiveState::ActiveProcess;
}

bool DeadPlane::Slide(const engine::Vec3& target, const engine::Curve& speed) {
    engine::Vec3 now = m_body ? m_body->Position() : Owner().Position();
    float left = glm::distance(now, target);
    // Falls from 1 at the start to 0 at the target: with an offset 4 long and 1 left, the curve is
    // read at 0.25.
    float fraction = m_activateDistance > 0 ? left / m_activateDistance : 0;
    float step = speed.Evaluate(fraction) * engine::Time::FixedDeltaTime();
    // Landing exactly on the target prevents overshoot, and the zero test keeps the division from
    // becoming 0/0.
    engine::Vec3 next = left <= step || left == 0 ? target : now + (target - now) * (step / left);
    if (auto* body = m_body.TryGet())
        body->MovePosition(next);
    else
        Owner().SetPosition(next);
    // Arrival is judged by the position asked for, because MovePosition need not have moved the
    // body yet.
    engine::Vec3 d = next - target;
    return glm::dot(d, d) < 1e-10f;
}

void DeadPlane::PhysicsStep() {
    switch (m_state) {
        case ActiveState::ActiveProcess:
            if (Slide(m_activatePosition, ActivateSpeed)) m_state = ActiveState::Activate;
            break;
        case ActiveState::Activate:
            m_state = ActiveState::DeactiveProcess;
            break;
        case ActiveState::DeactiveProcess:
            if (Slide(m_deactivatePosition, DeactivateSpeed)) m_state = ActiveState::Deactivate;
            break;
        case ActiveState::Deactivate:
            break;
    }
}

void DontGoTrowBuilding::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag(Tags::Player)) return;
    auto* body = other.AttachedRigidbody();
    engine::SceneObject& player = body ? body->Owner() : other.Owner();
    engine::Vec3 p = player.Position();
    auto& random = engine::Random::Shared();
    bool hitAny = false;
    engine::Vec3 found{0};
    for (int i = 0; i < kTries; ++i) {
        float r = static_cast<float>(random.Range(5, 10));
        float a = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
        // The hops add up to a random walk, so later tries can reach farther out than a single hop
        // of 5 to 10 units.
        p += engine::Vec3{std::cos(a) * r, 0, std::sin(a) * r};
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(p + engine::Vec3{0, 10, 0}, engine::Vec3{0, -1, 0}, hit)) continue;
        // A ray that starts inside a taller building passes its walls and finds its floor: no place to stand.
        if (engine::Physics::CheckSphere(hit.point + kStandingCheck, kStandingRadius, engine::LayerMask::Everything(),
                                         engine::QueryTriggers::Ignore))
            continue;
        hitAny = true;
        found = hit.point;
        // Terrain ends the search; any other spot with room is kept as a fallback, and a later one
        // replaces it.
        if (auto* o = hit.Object(); o && o->Layer() == GameLayers::Terrain) break;
    }
    if (!hitAny) return;
    player.SetPosition(found + engine::Vec3{0, 1, 0});
}

void PlayerStepTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag(Tags::Player)) return;
    auto* body = other.AttachedRigidbody();
    OnPlayerEnter.Raise(body ? &body->Owner() : &other.Owner());
}

namespace {
double& LastTimeTriggerStay() {
    static double last = 0;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // Registered once, on first use, so that a static reset clears the stamp too; 0 means no
        // player seen yet.
        engine::Engine::RegisterStaticReset([] { LastTimeTriggerStay() = 0; });
    }
    return last;
}
}  // namespace

bool FastSpawnArea::PlayerInArea() {
    double last = LastTimeTriggerStay();
    // With a stay at 100.0 the player counts as inside at 100.9 and no longer at 101.0.
    return last != 0 && engine::Time::GameTime() - last < dt;
}

void FastSpawnArea::OnTriggerStay(engine::Collider& other) {
    if (DebugLog) engine::Log::Info("{}", other.Owner().Name());
    if (!other.Owner().CompareTag(Tags::Player)) return;
    if (DebugLog) engine::Log::Info("Игрок в зоне.");
    LastTimeTriggerStay() = engine::Time::GameTime();
}

}  // namespace Game
