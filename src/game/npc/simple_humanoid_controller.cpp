/*
 * Steers a peaceful NPC towards MovePoint by turning its body and switching the walk animation,
 * and hands it to the combat brain when it is hit. The pedestrian variant supplies the points: a
 * slow tick driven by the physics step sees whether the current one is reached or blocked and
 * picks the next segment of the sidewalk. Both share the moving flag, which is refreshed every
 * frame and whenever the point changes.
 */
#include "game/npc/simple_humanoid_controller.h"

#include <algorithm>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/dummy_npc_sensor.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/traffic/traffic_manager.h"

namespace Game {

namespace {
constexpr float kShortest = 0.00001f;  ///< m: nearer than this there is no direction to turn to
}

void SimpleHumanoidController::Init(BaseNPC& npc) {
    BaseControllerNPC::Init(npc);
    // Starting on its own position, the NPC stands until somebody gives it another point.
    MovePoint = npc.Owner().Position();
    if (auto* status = npc.StatusNpc.TryGet())
        status->OnHitEvent.Add(*this, &SimpleHumanoidController::BecomeSmartOnHit);
}

void SimpleHumanoidController::DeInit() {
    // The handler is taken off before the base de-initialises, while the NPC can still be asked
    // for its status.
    if (auto* npc = CurrentControlledNpc())
        if (auto* status = npc->StatusNpc.TryGet())
            status->OnHitEvent.Remove(*this, &SimpleHumanoidController::BecomeSmartOnHit);
    BaseControllerNPC::DeInit();
}

// Without a sensor the way counts as free.
bool SimpleHumanoidController::PathClear() const {
    auto* sensor = ObstacleSensor.TryGet();
    return !sensor || sensor->CanMove();
}

void SimpleHumanoidController::TurnToward(engine::SceneObject& body, float seconds) const {
    engine::Vec3 d = MovePoint - body.Position();
    const float length = glm::length(d);
    d = length < kShortest ? engine::Vec3{0} : d / length;
    // Measures how far off the facing is: 0 straight ahead, 0.5 at a right angle, 1 behind.
    // Dividing by it makes the turn's share grow as the angle closes: where RotateSpeed * seconds
    // is 0.05, it is 0.05 from behind and 0.1 from the side. Near 0 the method returns, which also
    // avoids dividing by zero.
    const float b = 0.5f - 0.5f * glm::dot(d, body.Forward());
    if (b <= std::numeric_limits<float>::min()) return;
    // Upright: the facing follows the ground direction only.
    const engine::Vec3 flat = engine::Flat(d);
    // A point straight above or below, or on the body itself, leaves no ground direction to look
    // along.
    if (glm::length(flat) < kShortest) return;
    const engine::Quat turned = engine::Slerp(body.Rotation(), engine::LookRotation(glm::normalize(flat)),
                                              std::min(RotateSpeed * seconds / b, 1.0f));
    if (auto* rb = body.Get<engine::Rigidbody>(); rb && rb->IsActiveAndEnabled())
        rb->MoveRotation(turned);
    else
        body.SetRotation(turned);
}

// False has two causes, arrival and a blocked path; callers that need to know which ask PathClear
// as well.
void SimpleHumanoidController::UpdateMoving() {
    const BaseNPC* npc = CurrentControlledNpc();
    m_isMoving = npc && glm::length(MovePoint - npc->Owner().Position()) > StoppingDistance && PathClear();
}

// The NPC goes on turning while it stands, so it already faces the point when the path clears.
void SimpleHumanoidController::FrameStep() {
    BaseNPC* npc = CurrentControlledNpc();
    if (!IsInited() || !npc) return;
    UpdateMoving();
    TurnToward(npc->Owner(), engine::Time::DeltaTime());
    if (auto* animator = npc->NPCAnimator.TryGet()) animator->SetBool(kWalkParameter, m_isMoving);
}

void SimpleHumanoidController::BecomeSmartOnHit(engine::Ref<HitEntity> disturber) {
    BaseNPC* npc = CurrentControlledNpc();
    if (!npc) return;
    const bool log = DebugLog_SimpleHumanoidController;
    // This controller is de-initialised and pooled inside the switch: nothing of it is read afterwards.
    auto* brain = dynamic_cast<SmartHumanoidController*>(npc->ChangeController(BaseNPC::NPCControllerType::Smart));
    if (!brain) return;
    // The brain joins the hit event after this blow went out: it is told of the hitter here, and armed to hand the
    // NPC back once the hunt is over, or it would stand in the street with nobody to fight for good.
    brain->InitBackToDummyLogic();
    if (log)
        if (auto* attacker = disturber.TryGet())
            engine::Log::Info("'{}' turns on '{}'", npc->Owner().Name(), attacker->Owner().Name());
    brain->AddPersonalTarget(disturber);
}

// ---------------------------------------------------------------- pedestrian

void PedestrianHumanoidController::OnCreate() {
    m_slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { PedestrianTick(); }, kTickPeriod);
    // Each pedestrian seeds its own generator from the shared dice, so later lane draws don't
    // touch the shared sequence.
    m_random.Seed(Traffic::TrafficManager::Dice().Next());
}

void PedestrianHumanoidController::PhysicsStep() { m_slowUpdateProc.ProceedOnFixedUpdate(); }

void PedestrianHumanoidController::Init(BaseNPC& npc) {
    SimpleHumanoidController::Init(npc);
    // A path handed over before Init is kept; otherwise the nearest sidewalk is joined, and if
    // none is found the tick tries again.
    if (!m_currentFromPoint) JoinNearestSidewalk();
}

void PedestrianHumanoidController::JoinNearestSidewalk() {
    const auto* traffic = Traffic::TrafficManager::TryInstance();
    const BaseNPC* npc = CurrentControlledNpc();
    if (!traffic || !npc) return;
    const Traffic::RoadPoint* from = traffic->FindClosestPedestrianPoint(npc->Owner().Position());
    if (!from) return;
    m_currentFromPoint = from;
    // Lanes count from 1: a LineCount of 2 draws 0 or 1 and gives lane 1 or 2.
    m_currentLine = m_random.Range(0, std::max(from->LineCount, 1)) + 1;
    m_currentToPoint = Traffic::TrafficManager::BestDestinationPoint(*from);
    RecalcMovePoint();
}

void PedestrianHumanoidController::DeInit() {
    // Cleared so that a reused controller joins a sidewalk near its next NPC instead of following
    // the old route.
    m_currentFromPoint = m_currentToPoint = nullptr;
    SimpleHumanoidController::DeInit();
}

void PedestrianHumanoidController::InitPedestrianPath(const Traffic::RoadPoint* from, const Traffic::RoadPoint* to,
                                                      int line) {
    m_currentFromPoint = from;
    m_currentToPoint = to;
    m_currentLine = line;
    RecalcMovePoint();
}

// Without a traffic manager or either end, MovePoint stays as it was, but the waiting time
// restarts all the same.
void PedestrianHumanoidController::RecalcMovePoint() {
    const auto* traffic = Traffic::TrafficManager::TryInstance();
    if (traffic && m_currentFromPoint && m_currentToPoint)
        MovePoint = traffic->CalcTargetSidewalkPoint(*m_currentFromPoint, *m_currentToPoint, m_currentLine).End;
    m_stayingTime = 0;
    // A tick before the next frame step must not take the new point as reached.
    UpdateMoving();
}

void PedestrianHumanoidController::PedestrianTick() {
    if (!IsInited() || !Traffic::TrafficManager::TryInstance()) return;
    if (!m_currentFromPoint) JoinNearestSidewalk();
    if (!m_currentFromPoint || !m_currentToPoint) return;
    // Standing with a clear path means the point is reached; standing with a blocked one only adds
    // to the waiting time below.
    if (!IsMoving() && PathClear()) {
        Traffic::TrafficManager::GetNextRoute(m_currentFromPoint, m_currentToPoint, m_currentLine);
        RecalcMovePoint();
    }
    // Blocked for too long, he turns back to where he came from. With a timeout of 3 s and ticks
    // of 0.5 s, the seventh blocked tick brings the time to 3.5 and the eighth swaps the ends.
    if (m_stayingTime > StayTimeout) {
        std::swap(m_currentFromPoint, m_currentToPoint);
        RecalcMovePoint();
    }
    m_stayingTime = IsMoving() ? 0 : m_stayingTime + m_slowUpdateProc.DeltaTime();
}

}  // namespace Game
