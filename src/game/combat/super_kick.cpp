/*
 * Finds a kick target in front of the player, offers the button, and lands the kick a moment after
 * the press. Trigger callbacks pick one target, PhysicsStep keeps checking its distance and runs
 * the cool-down, and FrameStep combines the conditions and reads the input. Kick then tries the
 * target as a person, a loose body, a vehicle and a prop, and the first handler that accepts it
 * ends the search. The flag isInKickState is static, so all instances share it; it is raised at
 * the press and must be lowered on every way out of Kick.
 */
#include "game/combat/super_kick.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "game/core/point_sound_manager.h"
#include "game/core/pseudo_dynamic_object.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/driver_status.h"
#include "game/npc/ragdoll_status.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/ragdoll_wake_uper.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/dummy_driver.h"
#include "game/vehicles/two_wheelers.h"

namespace Game {

namespace {
constexpr float kPushRaise = 1;  ///< m above the zone where the shove lands
constexpr const char* kHipsName = "hips";

void Sound(const engine::Vec3& at, TypeOfSound kind) {
    if (auto* sounds = PointSoundManager::Instance()) sounds->PlaySoundAtPoint(at, kind);
}

Player* CurrentPlayer() {
    auto* manager = PlayerManager::Instance.TryGet();
    return manager ? manager->Player.TryGet() : nullptr;
}

// Searches the whole subtree of the target, then that of each parent in turn, so the hips nearest
// in the hierarchy are found first. Gives null when the root is passed without a match.
engine::Rigidbody* HipsBody(engine::SceneObject& target) {
    for (engine::SceneObject* o = &target; o; o = o->Parent())
        for (auto* body : o->GetAllInChildren<engine::Rigidbody>())
            if (body->Owner().Name() == kHipsName) return body;
    return nullptr;
}

/// The body named "hips" on the target or one of its parents: the target is a bone of a lying body.
engine::Rigidbody* HipsAbove(engine::SceneObject& target) {
    for (engine::SceneObject* o = &target; o; o = o->Parent())
        if (auto* body = o->Get<engine::Rigidbody>(); body && o->Name() == kHipsName) return body;
    return nullptr;
}

/// The get-up component of the ragdoll that `hips` belongs to: under the hips or anywhere below the ragdoll's root.
RagdollWakeUper* WakeUperOf(engine::Rigidbody& hips) {
    auto* root = hips.Owner().GetInParent<engine::Animator>(true);
    return (root ? root->Owner() : hips.Owner()).GetInChildren<RagdollWakeUper>();
}
}  // namespace

void SuperKick::OnStart() {
    animationController = Owner().GetInParent<AnimationController>();
    player = CurrentPlayer();
}

bool SuperKick::KickConditions() const {
    // The timer must be below zero, not just at it, so from its initial 0 at least one physics
    // step has to pass before the first kick.
    return isAbleToKick && isGrounded && isEnoughStamina && isEnoughClose && player && !player->MoveToCar &&
           player->IsActiveAndEnabled() && kickTimer < 0;
}

// Forgets the target and hides the button at once. The cool-down is left running, so disabling and
// enabling the component does not give a free kick.
void SuperKick::Reset() {
    lastTarget = {};
    isAbleToKick = false;
    isInKickState = false;
    if (auto* b = SuperKickButton.TryGet()) b->SetActive(false);
}

void SuperKick::OnTriggerStay(engine::Collider& other) {
    // The first kickable object keeps the place until it leaves, goes inactive or gets too far
    // away; others in the zone are ignored meanwhile.
    if (lastTarget || !KickableLayers.Contains(other.Owner().Layer())) return;
    lastTarget = &other.Owner();
    isAbleToKick = true;
    hitPosition = other.Owner().Position();
}

void SuperKick::OnTriggerExit(engine::Collider& other) {
    // Other objects leaving the zone must not drop the current target.
    if (lastTarget.TryGet() == &other.Owner()) Reset();
}

void SuperKick::PhysicsStep() {
    const auto* animation = animationController.TryGet();
    isGrounded = animation && animation->AnimOnGround() && player && !player->IsSwiming;
    // A target that went inactive has disappeared.
    if (engine::SceneObject* target = lastTarget.TryGet(); target && target->ActiveInHierarchy() && player) {
        // Measured from the player to the target's origin, not to its surface, so a long object
        // can touch the zone and still be beyond 5 m.
        distance = glm::length(target->Position() - player->Owner().Position());
        isEnoughClose = distance <= MaxKickDistance;
        if (!isEnoughClose) {
            // With the place free, the next OnTriggerStay may choose another object. The stale
            // isEnoughClose does no harm without a target, since isAbleToKick blocks the kick.
            lastTarget = {};
            isAbleToKick = false;
        }
    } else if (lastTarget || (target && !target->ActiveInHierarchy())) {
        lastTarget = {};
        isAbleToKick = false;
    }
    // Runs on below zero; from 3 at the press it gets there after a little more than three
    // seconds.
    kickTimer -= engine::Time::DeltaTime();
}

void SuperKick::FrameStep() {
    // The player may not exist yet when OnStart runs, so the lookup is repeated until it succeeds.
    if (!player) player = CurrentPlayer();
    const bool ready = KickConditions();
    // The button is switched only when its state differs, not on every frame.
    if (auto* b = SuperKickButton.TryGet(); b && b->ActiveSelf() != ready) b->SetActive(ready);
    if (ready && engine::input::VirtualInput::GetButtonDown(SuperKickAxisName)) {
        // The cool-down starts at the press, not at the hit, so the next frame's conditions fail
        // and the button disappears.
        kickTimer = kCoolDown;
        isInKickState = true;
        if (auto* a = animationController ? animationController->mainAnimator.TryGet() : nullptr)
            if (a->HasParameter(engine::AnimHash("DoAbility"))) a->SetTrigger("DoAbility");
        // The hit is delayed to match the animation, and Kick reads the target again when it
        // lands. The stamina below is paid at the press, even if the target is gone by then.
        Invoke([this] { Kick(); }, TimeOffsetForAnimation);
        auto& stamina = player->stats.stamina;
        // Stamina never drops below zero: 70 becomes 20.
        stamina.Current = std::max(0.0f, stamina.Current - static_cast<float>(staminaForKick));
    }
    // Worked out after the cost is taken, so the next frame's KickConditions sees what is left.
    isEnoughStamina = player && player->stats.stamina.Current >= static_cast<float>(staminaForKick);
}

void SuperKick::Strike(HitEntity& entity, float damage) const {
    entity.OnHit(DamageType::MeleeHit, player, damage, hitPosition,
                 player ? player->Owner().Forward() : engine::Vec3{0}, 0);
}

void SuperKick::Kick() {
    engine::SceneObject* target = lastTarget.TryGet();
    // The target can vanish between press and hit; the kick then ends with no effect except the
    // lowered flag.
    if (!target || !target->ActiveInHierarchy() || !player) {
        isInKickState = false;
        return;
    }
    // The position stored when the target was picked may be out of date, and both the hit and the
    // sounds use it.
    hitPosition = target->Position();
    HitEntity* entity = target->GetInParent<HitEntity>();
    // A body part (a head's hit sphere) stands for its person; a kill through it counts as an ability's.
    WeaponNameList killedBy = WeaponNameList::SuperKick;
    if (auto* part = dynamic_cast<BodyPartDamageReciever*>(entity)) {
        // The reroute can be empty, so the entity has to be tested again below.
        entity = part->RerouteEntity.TryGet();
        killedBy = WeaponNameList::Ability;
    }
    // The cause of death has to be set before KickHuman deals the damage. Health equal to the
    // damage already counts as a kill: 100 against 100 does, 100 against 101 does not.
    if (entity && kickDamage >= entity->Health.Current) entity->KilledByAbillity = killedBy;
    if (entity && KickHuman(*entity)) return;
    if (target->Get<engine::Rigidbody>() && KickBody(*target)) return;
    if (KickVehicle(*target)) return;
    if (!KickProp(*target)) isInKickState = false;
}

// Returns false before changing anything if the entity is neither kind of person, so that Kick can
// go on to the other handlers.
bool SuperKick::KickHuman(HitEntity& entity) {
    engine::SceneObject* ragdoll = nullptr;
    if (auto* human = dynamic_cast<Human*>(&entity)) {
        currentMultipler = multipliers.human;
        // The first argument is true only if the person outlives the kick. The ragdoll is fetched
        // right after the swap, as it is what gets pushed.
        human->ReplaceOnRagdoll(kickDamage < human->Health.Current, false);
        ragdoll = human->CurrentRagdoll();
    } else if (auto* npc = dynamic_cast<HumanoidStatusNPC*>(&entity)) {
        // He is turned on the player while he is still standing, before a ragdoll takes his place.
        TurnOnPlayer(*npc);
        currentMultipler = multipliers.human;
        // A kick that kills leaves a body that stays down; a lighter one a body that gets up with what is left.
        const float left = npc->Health.Current - kickDamage;
        // Someone who is dead or cannot become a ragdoll is only hit, without a push. Health of
        // 150 leaves 50 and a body that gets up; 80 gives -20 and one that stays down.
        if (npc->Ragdollable && !npc->IsDead())
            ragdoll = left > 0 ? npc->ReplaceOnRagdollWithHealth(left) : npc->ReplaceOnRagdoll(false);
    } else {
        return false;
    }
    Strike(entity, kickDamage);
    // The hips are preferred as the point to push; failing that, any body of the ragdoll will do.
    engine::Rigidbody* body = ragdoll ? HipsBody(*ragdoll) : nullptr;
    if (!body && ragdoll) body = ragdoll->GetInChildren<engine::Rigidbody>();
    if (body) Push(*body, multipliers.human);
    Sound(hitPosition, TypeOfSound::KickHumen);
    isInKickState = false;
    return true;
}

// Does nothing for a person without a host, without a smart brain in the list, or while there is
// no player.
void SuperKick::TurnOnPlayer(HumanoidStatusNPC& npc) const {
    auto* host = npc.Owner().Get<BaseNPC>();
    if (!host || !player) return;
    // Switching to a brain the person lacks would leave him with none.
    const bool hasSmart = std::any_of(host->Controllers.begin(), host->Controllers.end(), [](const auto& link) {
        return link.ControllerType == BaseNPC::NPCControllerType::Smart;
    });
    if (!hasSmart) return;
    // The cast also covers a failed switch: a null controller stays null and is skipped.
    if (auto* brain =
            dynamic_cast<SmartHumanoidController*>(host->ChangeController(BaseNPC::NPCControllerType::Smart))) {
        brain->AddTarget(player, false);
        brain->InitBackToDummyLogic();
    }
}

// Expects a target with a rigidbody of its own, which Kick tests before the call; the fallback
// below relies on it.
bool SuperKick::KickBody(engine::SceneObject& target) {
    if (auto* part = target.Get<RagdollDamageReciever>()) {
        // A lying body is kept down and hurt through its part; it is not thrown again.
        if (auto* status = target.GetInParent<RagdollStatus>())
            if (auto* wake = status->wakeUper.TryGet()) wake->SetRagdollWakeUpStatus(false);
        Strike(*part, kRagdollHitDamage);
        Sound(hitPosition, TypeOfSound::KickHumen);
        isInKickState = false;
        return true;
    }
    engine::Rigidbody* body = HipsAbove(target);
    if (body) {
        // A lying body kicked by its hips is done for: it stays down dead and goes after its keep time.
        if (auto* wake = WakeUperOf(*body)) wake->DeInitRagdoll(true, true, false);
        Sound(hitPosition, TypeOfSound::KickHumen);
    } else {
        // An ordinary loose object is pushed by its own body and makes no sound here.
        body = target.Get<engine::Rigidbody>();
    }
    Push(*body, multipliers.ragdoll);
    return true;
}

bool SuperKick::KickVehicle(engine::SceneObject& target) {
    engine::SceneObject* parent = target.Parent();
    // The search starts at the parent, so a body on the target itself does not count. Without one
    // above, nothing has been changed yet and the prop handler gets its turn.
    engine::Rigidbody* body = parent ? parent->GetInParent<engine::Rigidbody>() : nullptr;
    if (!body) return false;
    if (auto* vehicle = target.GetInParent<Vehicle::DrivableVehicle>()) {
        // A parked car's brakes are let go, so the kick rolls it.
        for (auto* wheel : vehicle->Owner().GetAllInChildren<engine::WheelCollider>(true)) wheel->SetBrakeTorque(0);
        const bool motorcycle = vehicle->GetVehicleType() == Vehicle::VehicleType::Motorbike;
        currentMultipler = motorcycle ? multipliers.motorcycle : multipliers.car;
        // A rider is kicked off his machine, which is let go to fall.
        if (auto* bike = motorcycle ? dynamic_cast<Vehicle::DrivableMotorcycle*>(vehicle) : nullptr)
            if (auto* rider = bike->DummyDriver.TryGet(); rider && rider->HaveDriver() && rider->driverOnVehicle)
                bike->ThrowRider(*rider, player, bike->Owner().Up());
    }
    Sound(hitPosition, TypeOfSound::KickCar);
    Push(*body, currentMultipler);
    return true;
}

bool SuperKick::KickProp(engine::SceneObject& target) {
    auto* prop = target.GetInParent<GlobalComponent::PseudoDynamicObject>();
    if (!prop) return false;
    // The prop is made dynamic with zero vectors, so the motion comes from Push alone. The body is
    // fetched only after the switch, so that one added by it is found too.
    prop->ReplaceOnDynamic(engine::Vec3{0}, engine::Vec3{0});
    Sound(hitPosition, TypeOfSound::KickObj);
    if (auto* body = prop->Owner().Get<engine::Rigidbody>()) Push(*body, multipliers.PDO);
    isInKickState = false;
    return true;
}

void SuperKick::Push(engine::Rigidbody& body, float factor) {
    const engine::SceneObject& zone = Owner();
    // With IgnoreMass the force grows with the mass: 70 kg at factor 1 gets 49000 forward and
    // 17500 up, 1200 kg gets 840000 and 300000, which is 700 and 250 per kilogram for both.
    const engine::Vec3 force = (zone.Forward() * HorizontalPushForce + zone.Up() * VerticalPushForce) *
                               (IgnoreMass ? body.Mass() : 1.0f) * factor;
    body.AddForceAtPosition(force, zone.Position() + engine::Vec3{0, kPushRaise, 0});
    // The twist about the zone's vertical axis has a fixed size, independent of mass and factor.
    body.AddTorque(-zone.Up());
    isInKickState = false;
}

}  // namespace Game
