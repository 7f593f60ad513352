/*
 * Steers a human to a destination by writing the locomotion record his own input step would
 * otherwise supply. Each frame FrameStep runs ReadInput, FollowEnemy and Feed in that order: the
 * first picks a destination or an enemy, the second turns the enemy into a destination or a
 * strike, and the third reads the outcome. They share targetPos, enemyTarget and attackEnemy, so
 * swapping the steps would feed last frame's decision.
 */
#include "game/tools/samples/ai_controller.h"

#include <cmath>

#include "engine/input/input_module.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/input/input_manager.h"
#include "game/npc/entity_manager.h"
#include "game/player/animation_controller.h"
#include "game/player/human.h"
#include "game/player/locomotion_types.h"
#include "game/player/player.h"
#include "game/tools/samples/demo_parts.h"

namespace Game::Character::CharacterController {

namespace {
using engine::Vec2;
using engine::Vec3;
using Input::InputType;

constexpr engine::Vec4 kWhite{1, 1, 1, 1}, kRed{1, 0.2f, 0.2f, 1};
constexpr int64_t kLeftButton = -1;

// Vectors shorter than 0.0001 become zero, so nothing is divided by a vanishing length and no NaN
// reaches the locomotion.
Vec3 UnitOrZero(const Vec3& v) {
    const float l = glm::length(v);
    return l > 1e-4f ? v / l : Vec3{0};
}

// Without a main camera the world's X and Z axes serve as right and forward, so a move input still
// has a direction.
Vec3 CameraFlat(bool right) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return right ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
    return UnitOrZero(engine::Flat(right ? camera->Owner().Right() : camera->Owner().Forward()));
}

void Mark(const Vec3& point, const engine::Vec4& colour) {
    if (auto* projector = Extras::RTSProjector::Instance) projector->Project(point, colour);
}
}  // namespace

// References set beforehand are kept. The human must be resolved first, because the agent and the
// animation controller are looked up through him. Feed uses the filter unchecked and relies on its
// being made here.
void AIController::OnCreate() {
    filter = std::make_unique<Input::InputFilter>(10, 1.0f);
    if (!human) human = Owner().Get<Human>();
    if (human && !agent) agent = human->Owner().Get<engine::NavAgent>();
    if (human && !animationController) animationController = human->animController;
    targetPos = Owner().Position();
}

// Taking the present position as target keeps an old destination from being resumed. The agent is
// enabled before its path is reset, and on switching off the path is left alone.
void AIController::Activate(bool status) {
    active = status;
    targetPos = Owner().Position();
    enemyTarget = nullptr;
    if (auto* nav = agent.TryGet()) {
        nav->SetEnabled(status);
        if (status) nav->ResetPath();
    }
    // The hero's own step would feed the locomotion too.
    if (auto* player = dynamic_cast<Player*>(human.TryGet())) player->SetEnabled(!status);
}

// The tolerance also spares the agent a new path for each small shift: with the default 1 m, an
// enemy who has moved 0.6 m from the last target changes nothing, and at 1.2 m the path is asked
// for again.
void AIController::SetTarget(const Vec3& point, bool fromStick) {
    if (glm::distance(point, targetPos) < TargetChangeTolerance) return;
    targetPos = point;
    stickMove = fromStick;
    if (auto* nav = agent.TryGet(); nav && nav->Enabled()) nav->SetDestination(point);
    if (!enemyTarget && !fromStick) Mark(point, kWhite);
}

void AIController::ReadInput() {
    auto* input = Input::InputManager::TryInstance();
    // NaN stands for no click, since every real coordinate, zero included, could be a clicked
    // point.
    Vec3 clicked{std::nanf("")};
    if (input) clicked = input->GetInput(InputType::WaypointPos, clicked);
    // The game's own preset writes no waypoint: a click on the ground serves.
    if (auto* frame = engine::input::InputModule::Current(); std::isnan(clicked.x) && frame)
        for (const engine::PointerEvent& e : frame->Frame().pointers)
            if (e.phase == engine::PointerPhase::Down && e.id == kLeftButton && !engine::DebugGui::WantsPointer())
                Input::GameInput::FindWaypointPosition(e.position, clicked);
    if (!std::isnan(clicked.x)) {
        // The enemy is set before SetTarget, which looks at it to decide whether the ground gets a
        // white mark.
        enemyTarget = EntityManager::Instance().Find(clicked, EnemyPickRadius, "Player");
        SetTarget(clicked, false);
        return;
    }
    if (!input || input->InputPreset != Input::InputPreset::RPG) return;
    const Vec2 stick = input->GetInput(InputType::Move, Vec2{0});
    if (glm::length(stick) < 0.5f) return;
    // The direction is made a unit vector, so a stick at 0.6 and one at full both aim 10 m ahead.
    // The point moves on with him and passes SetTarget's tolerance again as he walks.
    const Vec3 dir = UnitOrZero(CameraFlat(true) * stick.x + CameraFlat(false) * stick.y);
    SetTarget(Owner().Position() + dir * StickReach, true);
}

void AIController::FollowEnemy() {
    // Cleared first, so that each early return below leaves him not striking.
    attackEnemy = false;
    HitEntity* enemy = enemyTarget.TryGet();
    if (!enemy) return;
    if (enemy->IsDead()) {
        enemyTarget = nullptr;
        if (auto* nav = agent.TryGet(); nav && nav->Enabled()) nav->ResetPath();
        return;
    }
    Mark(enemy->Owner().Position(), kRed);
    if (glm::distance(enemy->Owner().Position(), Owner().Position()) > AttackDistance) {
        SetTarget(enemy->Owner().Position(), false);
        return;
    }
    // Within reach he stands: the path is dropped and the target becomes his own position, which
    // makes Feed see a zero distance and send no movement.
    attackEnemy = true;
    if (auto* nav = agent.TryGet(); nav && nav->Enabled()) nav->ResetPath();
    targetPos = Owner().Position();
}

Vec3 AIController::Steering() const {
    const engine::NavAgent* nav = agent.TryGet();
    if (nav && nav->Enabled() && nav->HasPath()) return nav->SteeringTarget();
    return targetPos;  // off the mesh: straight for the point
}

void AIController::Feed() {
    AnimationController* animation = animationController.TryGet();
    Human* body = human.TryGet();
    if (!animation || !body) return;
    const Vec3 at = Owner().Position();
    LocomotionInput record;
    // Arrival is measured to the final target and not to the steering point, so passing close to a
    // corner of the path does not stop him.
    const bool far = glm::length(engine::Flat(targetPos - at)) > Arrived;
    const Vec3 d = far ? UnitOrZero(engine::Flat(Steering() - at)) : Vec3{0};
    filter->AddSample({d.x, d.z});
    const Vec2 f = filter->GetValue();
    // Normalising after the filter lets it smooth the heading without slowing him: Speed 100 gives
    // a length of 1, Speed 50 gives 0.5. Once he has arrived the movement is zero at once,
    // whatever the filter still holds.
    record.camMove = far ? UnitOrZero({f.x, 0, f.y}) * (Speed / 100) : Vec3{0};
    if (HitEntity* enemy = enemyTarget.TryGet(); enemy && attackEnemy) {
        record.lookPos = enemy->Owner().Position() + engine::Axis::Up * EnemyAimHeight;
        record.aimTurn = true;
        record.attackState = &body->UpdateAttackState(true);
    } else {
        // With nobody to strike he looks at a point 2 m ahead along his own facing.
        record.lookPos = at + engine::Flat(Owner().Forward()) * 2.0f + engine::Axis::Up * TargetLookOffset;
    }
    auto* input = Input::InputManager::TryInstance();
    record.reset = input && input->GetInput(InputType::Reset, false);
    record.die = body->IsDead();
    if (record.reset) {
        if (auto* manager = CameraManager::Instance()) manager->ResetCameraMode();
        body->Resurrect();
    }
    animation->Move(record);
}

void AIController::FrameStep() {
    // The key is tested before the checks below, otherwise it could not switch the control on
    // again. A zero key means no binding.
    if (ActivateKey && engine::input::Keyboard::GetKeyDown(ActivateKey)) Activate(!active);
    Human* body = human.TryGet();
    if (!active || !body || body->Remote() || body->IsDead()) return;
    ReadInput();
    FollowEnemy();
    Feed();
}

}  // namespace Game::Character::CharacterController
