/*
 * Swaps one character between a robot and a drivable car through two coroutines, ToCar and
 * ToRobot, with Transform as the gate that checks cooldown and room before starting either. The
 * transformating flag ties the parts together: it blocks a second start, silences player input and
 * tells PhysicsStep when to grow the collider. Init has to run first, because it caches the
 * components and the collider size that later steps read. While the car form is out, the robot is
 * parented to it and the car carries the health, which LeaveCar copies back before the car returns
 * to the pool.
 */
#include "game/vehicles/robot/transformer.h"

#include <algorithm>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/contact.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/point_sound_manager.h"
#include "game/core/pool_manager.h"
#include "game/input/controls.h"
#include "game/input/input_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/player/animation_controller.h"
#include "game/player/camera_requests.h"
#include "game/player/dont_go_through_things.h"
#include "game/player/hit_entity.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace Game::Vehicle {

namespace L = Game::GameLayers;
using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr engine::LayerMask kTerrain = engine::LayerMask::Of(L::Terrain);

float Now() { return static_cast<float>(engine::Time::GameTime()); }

void PlaySound(const Vec3& at, TypeOfSound sound) {
    if (auto* sounds = PointSoundManager::Instance()) sounds->PlaySoundAtPoint(at, sound);
}

/// A health stat of the same kind, full and tied to no display: the car's own once the robot leaves it.
CharacterStat FreshStat(const CharacterStat& like) {
    CharacterStat fresh(like.Name, like.Max, 0);
    fresh.Setup();
    return fresh;
}

}  // namespace

void Transformer::OnStart() { Init(TransformerForm::Robot); }

// Switches the model and the root renderer together; ShowTransformation calls this with the
// opposite of its own flag, so robot and transformation model trade places.
void Transformer::ShowRobot(bool on) {
    if (auto* model = robotModel.TryGet()) model->SetActive(on);
    // A body skinned on its root draws from there, not from the model below it.
    if (auto* skin = Owner().Get<engine::Renderer>()) skin->SetEnabled(on);
}

// The animator is looked up again because the one cached by Init belongs to the previous model;
// without this ShowTransformation would set its parameters on the wrong animator.
void Transformer::UseTransformationModel(engine::SceneObject& model) {
    transformationModel = model;
    transformAnimator = model.GetInChildren<engine::Animator>(true);
}

void Transformer::Init(TransformerForm form) {
    // Repeated calls do nothing until DeInit clears the flag, so OnStart and ToRobot can both call
    // this without overwriting a form already in use.
    if (inited) return;
    ShowRobot(true);
    currentForm = form;
    SceneObject& root = Owner();
    mainAnimator = root.Get<engine::Animator>();
    if (auto* model = transformationModel.TryGet()) {
        transformAnimator = model->GetInChildren<engine::Animator>(true);
        model->SetActive(false);
    }
    mainController = root.Get<AnimationController>();
    baseNpc = root.Get<BaseNPC>();
    owner = root.Get<HitEntity>();
    dontGoThroughThings = root.Get<DontGoThroughThings>();
    rb = root.Get<engine::Rigidbody>();
    if (auto* box = transformationCollider.TryGet()) {
        // The authored box is kept once: after a death's DeInit the collider holds the zero set here.
        if (!authoredBoxKept) {
            trColSize = box->Size();
            trColCenter = box->Center();
            authoredBoxKept = true;
        }
        box->SetSize(Vec3{0});
        box->Owner().SetActive(false);
    }
    inited = true;
}

void Transformer::DeInit() {
    // A stopped coroutine does not reach its own closing lines, so the flag it would have lowered
    // is lowered here; left up, it would block later calls to Transform.
    if (routine) StopRoutine(routine);
    routine = {};
    transformating = false;
    if (auto* box = transformationCollider.TryGet()) box->Owner().SetActive(false);
    if (auto* model = transformationModel.TryGet()) model->SetActive(false);
    inited = false;
}

void Transformer::FrameStep() {
    // Root motion is off while transforming, so the animator does not move the object during the
    // change. Polling below is for the player; an NPC changes form when other code calls
    // Transform.
    if (auto* animator = mainAnimator.TryGet()) animator->ApplyRootMotion = !transformating;
    if (!isPlayer || transformating) return;
    auto* input = Character::Input::InputManager::TryInstance();
    const bool action = input && input->GetInput(Character::Input::InputType::Action, false);
    if (action || Controls::GetButtonDown(TransformationButton)) Transform();
}

void Transformer::Transform(DrivableVehicle* existingCar, HitEntity* target) {
    // The start value of -1000 lets the first attempt through: at time 0 the difference is 1000,
    // well over the 1 s default. The time is stamped before the room checks, so an attempt refused
    // for lack of space also starts the cooldown, while one refused here does not extend it.
    if (transformating || Now() - transformationTryTime < transformationTryCD) return;
    transformationTryTime = Now();
    bool started = false;
    if (currentForm == TransformerForm::Car || existingCar) {
        if (EnoughSpaceForRobot() || existingCar) {
            routine = StartRoutine(ToRobot(existingCar, target));
            started = true;
        }
    } else if (EnoughSpaceForCar()) {
        routine = StartRoutine(ToCar());
        started = true;
    }
    // A routine's first step may wait for the next frame: the flag goes up now, so a second press finds it.
    if (started) transformating = true;
    PlaySound(Owner().Position(), started ? TypeOfSound::TransformationMain : TypeOfSound::Fail);
}

// Turns carOffset into world axes using the robot's present rotation, so the result changes when
// the robot turns. With carOffset (0, 0.5, 1) the car sits 0.5 along the robot's up and 1 along
// its forward. ToCar adds the offset to place the car; LeaveCar and EnoughSpaceForRobot subtract
// it to find the robot's place.
Vec3 Transformer::OffsetFromRobot() const {
    const SceneObject& o = Owner();
    return o.Right() * carOffset.x + o.Up() * carOffset.y + o.Forward() * carOffset.z;
}

bool Transformer::EnoughSpaceForRobot() const {
    const SceneObject* parent = Owner().Parent();
    if (currentForm == TransformerForm::Robot || !parent) return true;
    // The parent is the car, so subtracting the offset gives the spot where LeaveCar would put the
    // robot. The ray starts 0.2 above it and runs 4 upwards, covering heights 0.2 to 4.2; the lift
    // keeps the floor itself out of the test.
    const Vec3 feet = parent->Position() - OffsetFromRobot() + engine::Axis::Up * RobotRoomRayLift;
    std::vector<engine::RaycastHit> hits;
    engine::Physics::RaycastAll(feet, engine::Axis::Up, hits, RobotRoomHeight, SpaceCheckMask,
                                engine::QueryTriggers::Ignore);
    // The car the robot sits in is what it unfolds from, not something in its way.
    return std::none_of(hits.begin(), hits.end(), [parent](const engine::RaycastHit& hit) {
        const SceneObject* object = hit.Object();
        return object && !object->IsChildOf(*parent);
    });
}

bool Transformer::EnoughSpaceForCar() const {
    if (currentForm == TransformerForm::Car) return true;
    const auto* box = transformationCollider.TryGet();
    if (!box) return true;
    const SceneObject& o = box->Owner();
    // CheckBox takes half extents, hence the 0.5: a 2 x 1.5 x 4 box at scale 1 gives 1 x 0.75 x 2.
    // The size kept by Init is used because the collider's own size is zero or partly grown.
    const Vec3 half = o.LocalScale() * trColSize * 0.5f;
    // The ground it stands on is no obstacle.
    const engine::LayerMask blockers = SpaceCheckMask & ~kTerrain;
    return !engine::Physics::CheckBox(o.Position() + trColCenter, half, o.Rotation(), blockers,
                                      engine::QueryTriggers::Ignore);
}

void Transformer::ShowTransformation(bool on, float speedSign) {
    ShowRobot(!on);
    if (auto* model = transformationModel.TryGet()) model->SetActive(on);
    if (auto* animator = transformAnimator.TryGet()) {
        if (on) animator->SetFloat(SpeedParameter, speedSign);
        animator->SetBool(TransformatingParameter, on);
    }
}

// Acts on whichever controller the NPC has at the moment of the call, and does nothing when there
// is no NPC or no controller.
void Transformer::SetNpcController(bool on) {
    auto* npc = baseNpc.TryGet();
    if (auto* controller = npc ? npc->CurrentController() : nullptr) controller->SetEnabled(on);
}

engine::Routine Transformer::ToCar() {
    transformating = true;
    Trace("to the car");
    auto* controller = mainController.TryGet();
    if (isPlayer) {
        if (controller) controller->useIkLook = false;
        CameraRequests::SetCameraConfigMode("Default");
        CameraRequests::SprintShake(false);
    }
    co_await engine::Seconds(timeToTPose);

    if (auto* animator = mainAnimator.TryGet()) animator->SetEnabled(false);
    transformationStartTime = Now();
    if (auto* box = transformationCollider.TryGet()) {
        box->SetSize(Vec3{0});
        box->Owner().SetActive(true);
    }
    if (auto* body = rb.TryGet()) {
        // The body is halted and made kinematic so that physics does not push the robot about
        // while the box around it grows.
        body->SetVelocity(Vec3{0});
        body->SetKinematic(true);
    }
    // One clip serves both directions: with animationDirection 1 it runs at -1 on the way to the
    // car and at 1 on the way back in ToRobot.
    ShowTransformation(true, -animationDirection);
    co_await engine::Seconds(timeToTransformation);

    ShowTransformation(false, 0);
    // Ending the transformation has just shown the robot again through ShowRobot, so it must be
    // hidden once more now that the car takes its place.
    ShowRobot(false);
    currentForm = TransformerForm::Car;
    if (auto* box = transformationCollider.TryGet()) box->Owner().SetActive(false);
    if (isPlayer && controller) controller->ExitAnimEnd();

    SceneObject& robot = Owner();
    SceneObject& copy = GlobalComponent::PoolManager::Instance().GetFromPool(
        carPrefab, robot.Position() + OffsetFromRobot(), robot.Rotation());
    // The car stays inactive while health, defence and faction are written, so it is switched on
    // with the robot's values already in place.
    copy.SetActive(false);
    auto* vehicle = copy.Get<DrivableVehicle>();
    if (auto* status = vehicle ? vehicle->GetVehicleStatus() : nullptr; status && owner) {
        // One health for both forms: the car starts where the robot is and hands it back on the way out.
        status->Health = owner->Health;
        status->Defence.Set(owner->Defence);
        status->Faction = owner->Faction;
    }
    copy.SetActive(true);
    car = vehicle;
    if (auto* body = vehicle ? vehicle->MainRigidbody() : nullptr) body->SetVelocity(rb ? rb->Velocity() : Vec3{0});
    // From here the robot moves with the car, and EnoughSpaceForRobot relies on this link to find
    // the car as the robot's parent.
    robot.SetParent(&copy, true);
    if (isPlayer) {
        if (auto* interactions = PlayerInteractionsManager::Instance.TryGet(); interactions && vehicle)
            interactions->InstantEnterVehicle(*vehicle, true);
        transformating = false;
        if (controller) controller->ExitAnimStart();
    } else {
        transformating = false;
        SetNpcController(false);
    }
}

void Transformer::PhysicsStep() {
    // Growth belongs to the change into the car: ToCar leaves currentForm at Robot until the
    // animation is over, whereas a robot leaving its own car still has the Car form and stops
    // here.
    if (!transformating || currentForm != TransformerForm::Robot) return;
    auto* box = transformationCollider.TryGet();
    if (!box || timeToTransformation <= 0) return;
    // The fraction of the animation already played scales size and centre alike. With the default
    // 3.54 s, 1.77 s after the start gives 0.5 and a half-size box; the clamp holds it at full
    // size if a step lands late.
    const float t = std::clamp((Now() - transformationStartTime) / timeToTransformation, 0.0f, 1.0f);
    box->SetSize(trColSize * t);
    box->SetCenter(trColCenter * t);
}

void Transformer::LeaveCar() {
    SceneObject& robot = Owner();
    if (isPlayer) {
        if (auto* controller = mainController.TryGet()) controller->ExitAnimStart();
        if (auto* guard = dontGoThroughThings.TryGet()) guard->SetPreviousPosition(robot.Position());
        if (auto* interactions = PlayerInteractionsManager::Instance.TryGet()) interactions->InstantExitVehicle();
    }
    robot.SetParent(nullptr, true);
    auto* vehicle = car.TryGet();
    if (!vehicle) return;
    const SceneObject& carObject = vehicle->Owner();
    // The car's heading is flattened so that the robot stands upright even if the car is tilted. A
    // car pointing straight up or down leaves almost no horizontal part, and normalizing that
    // would fail, so world forward stands in.
    Vec3 ahead = engine::ProjectOnPlane(carObject.Forward(), engine::Axis::Up);
    if (glm::dot(ahead, ahead) < 1e-6f) ahead = engine::Axis::Forward;
    // The robot's own axes place it, so it is turned first and then set back from the car.
    robot.SetRotation(engine::LookRotation(glm::normalize(ahead), engine::Axis::Up));
    robot.SetPosition(carObject.Position() - OffsetFromRobot());
    if (auto* status = vehicle->GetVehicleStatus()) {
        if (owner && owner.TryGet() != status) {
            // Current and Max are copied one by one instead of the whole stat, which leaves the
            // rest of the robot's own stat as it was. No copy is needed when both refer to the
            // same entity.
            owner->Health.Current = status->Health.Current;
            owner->Health.Max = status->Health.Max;
        }
        // The pooled car gets a full stat of its own, so its next user does not inherit this
        // fight's damage.
        status->Health = FreshStat(status->Health);
    }
    car = nullptr;
    if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(*vehicle);
}

// The arguments are taken by value because the coroutine outlives the call that started it; target
// is tested again after the wait, when it may no longer be there.
engine::Routine Transformer::ToRobot(engine::Ref<DrivableVehicle> existingCar, engine::Ref<HitEntity> target) {
    transformating = true;
    Trace("to the robot");
    // A car handed in from outside is treated as the robot's own from here on: LeaveCar takes
    // position and health from it and then returns it to the pool.
    if (existingCar) {
        Init(TransformerForm::Robot);
        car = existingCar;
    }
    if (auto* body = rb.TryGet()) body->SetKinematic(true);
    auto* controller = mainController.TryGet();
    if (isPlayer) {
        if (controller) controller->useIkLook = false;
    } else {
        SetNpcController(false);
    }
    ShowTransformation(true, animationDirection);
    // The car goes at the start of the animation, not the end, so the transformation model unfolds
    // in the spot the car has just left.
    LeaveCar();
    co_await engine::Seconds(timeToTransformation);

    ShowTransformation(false, 0);
    if (auto* animator = mainAnimator.TryGet()) animator->SetEnabled(true);
    currentForm = TransformerForm::Robot;
    if (auto* body = rb.TryGet()) body->SetKinematic(false);
    if (isPlayer) {
        if (controller) {
            controller->useIkLook = true;
            controller->ExitAnimEnd();
        }
    } else {
        SetNpcController(true);
        auto* npc = baseNpc.TryGet();
        if (npc && target) {
            auto* smart =
                dynamic_cast<SmartHumanoidController*>(npc->ChangeController(BaseNPC::NPCControllerType::Smart));
            if (smart) {
                smart->AddTarget(target, false);
                smart->InitBackToDummyLogic();
            }
        }
    }
    transformating = false;
}

void Transformer::ResetToRobotForm() {
    // The coroutine is stopped before anything is restored, otherwise its remaining steps could
    // undo the reset. LeaveCar copes with there being no car, so this can be called in either
    // form.
    if (routine) StopRoutine(routine);
    routine = {};
    transformating = false;
    LeaveCar();
    if (auto* animator = mainAnimator.TryGet()) animator->SetEnabled(true);
    ShowRobot(true);
    currentForm = TransformerForm::Robot;
    if (auto* body = rb.TryGet()) body->SetKinematic(false);
    if (isPlayer) {
        if (auto* controller = mainController.TryGet()) controller->ExitAnimEnd();
    } else {
        SetNpcController(true);
    }
}

void Transformer::OnContactBegin(const engine::Contact& contact) {
    if (contact.points.empty() || !contact.object || contact.object->Layer() == L::Terrain) return;
    const engine::ContactPoint& first = contact.points.front();
    // Speed along the contact normal is what counts, so scraping along a wall at 20 with 2 of it
    // towards the wall stays silent. Above 7 a person gives the human sound; a small dynamic
    // object without a body gives CarHit below 30 and StrongCarHit from 30 up.
    const float x = std::abs(glm::dot(contact.relativeVelocity, first.normal));
    if (x <= CarHitSpeed) return;
    const int layer = contact.object->Layer();
    if (layer == L::Character)
        PlaySound(first.point, TypeOfSound::CarHitHuman);
    else if (layer == L::SmallDynamic && !contact.body)
        PlaySound(first.point, x < StrongCarHitSpeed ? TypeOfSound::CarHit : TypeOfSound::StrongCarHit);
}

void Transformer::Trace(const char* what) const {
    if (DebugLog) engine::Log::Info("{} transforms {}", Owner().Name(), what);
}

}  // namespace Game::Vehicle
