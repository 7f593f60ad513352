// The animation controller's side of entering and leaving vehicles: the animator learns the vehicle kind and the
// manner of the move; a get-out holds a flag that keeps root motion and the player's step off until it ends.
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/combat/weapon_controller.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Game {

void AnimationController::GetInOutVehicle(int vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump,
                                          bool jumpInAir) {
    auto* a = mainAnimator.TryGet();
    if (!a) return;
    a->SetInteger(vehicleTypeHash, vehicleType);
    a->SetBool(characterLeftFromVehicleHash, isLeft);
    a->SetBool(jumpOutVehicleHash, jump);
    if (isGettingIn) {
        a->SetTrigger(getInVehicleHash);
        a->SetBool(forceGetVehicleHash, force);
    } else {
        a->SetTrigger(getOutVehicleHash);
        // A jump leaves the force flag as it was.
        if (!jump) a->SetBool(forceGetVehicleHash, force);
        if (jump && jumpInAir) a->SetBool(onGroundHash, false);
    }
    // Measured before the trigger takes effect: the clip playing now sets the pace of the end.
    const float delay = FirstClipLength();
    // A get-out holds the flag if the animator's object is active: the delayed ExitAnimEnd is what
    // lets it go again.
    if (!isGettingIn && a->Owner().ActiveInHierarchy()) {
        isGetinOutState = true;
        ExitAnimEndDelay(delay);
    }
}

void AnimationController::SetGetInTrigger(Vehicle::DrivableVehicle& vehicle) {
    auto* a = mainAnimator.TryGet();
    if (!a) return;
    a->SetTrigger(getInVehicleHash);
    a->SetInteger(vehicleTypeHash, static_cast<int>(vehicle.GetVehicleType()));
}

void AnimationController::ExitAnimStart() {
    if (isGetinOutState) return;
    if (auto* p = Owner().Get<Player>()) p->SetEnabled(false);
    isGetinOutState = true;
}

// Can be called directly or through the delayed call: the first to arrive cancels the pending one
// and lowers the flag, so a second does nothing. Without a player it returns with the flag still
// up.
void AnimationController::ExitAnimEnd() {
    auto* p = player.TryGet();
    if (!isGetinOutState || !p) return;
    CancelExitAnimEndCall();
    p->SetEnabled(true);
    if (auto* c = coll.TryGet()) c->SetEnabled(true);
    if (auto* weapons = Owner().Get<WeaponController>()) weapons->ShowWeapon();
    if (!p->IsTransformer) Owner().SetParent(nullptr, true);
    p->ResetRotation();
    isGetinOutState = false;
}

void AnimationController::ExitAnimEndDelay(float delay) {
    CancelExitAnimEndCall();
    exitAnimEndCall = Invoke(
        [this] {
            // The id is cleared first, as this call has already fired and ExitAnimEnd would
            // otherwise try to cancel it.
            exitAnimEndCall = 0;
            ExitAnimEnd();
        },
        delay);
}

void AnimationController::CancelExitAnimEndCall() {
    if (exitAnimEndCall) CancelInvoke(std::exchange(exitAnimEndCall, 0));
}

// Drops a get-out without finishing it: player, collider, weapon and parent aren't restored as
// ExitAnimEnd would.
void AnimationController::CancelGetOut() {
    CancelExitAnimEndCall();
    isGetinOutState = false;
}

// The flag is held here as in a get-out and is let go through ExitAnimEnd once the measured time
// is over.
void AnimationController::StartInCar(int vehicleType, bool force, bool driverDead) {
    auto* a = mainAnimator.TryGet();
    if (!a) return;
    a->SetInteger(vehicleTypeHash, vehicleType);
    a->SetBool(forceGetVehicleHash, force);
    a->SetBool(deadInCarHash, driverDead);
    a->SetTrigger(startInCarHash);
    isGetinOutState = true;
    ExitAnimEndDelay(FirstClipLength());
}

// Measures the clip playing on the base layer at the moment of the call, not the one a fresh
// trigger will bring. A 2 s clip and a multiplier of 0.8 give 1.6 s; with no animator or clip the
// wait is one step.
float AnimationController::FirstClipLength() const {
    const auto* a = mainAnimator.TryGet();
    if (!a) return StepTime();
    const auto clips = a->GetCurrentClips(BaseLayer);
    if (clips.empty() || !clips.front().clip) return StepTime();
    return clips.front().clip->Length() * ExitTimeMultipler;
}

}  // namespace Game
