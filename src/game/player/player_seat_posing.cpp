// A seated player takes the pose of the vehicle's rider skeleton: his hips move onto the rider's and every bone
// turns toward its namesake, a fixed share each frame, until the time limit.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/player/animation_controller.h"
#include "game/player/arm_ik.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/two_wheelers.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game {

using Vehicle::DrivableVehicle;
using Vehicle::VehicleType;

namespace {
// A vehicle's rider skeleton must use these two names, with the hips directly under the root;
// otherwise no driver hips are found and the rider is not posed.
constexpr const char* kRiderRoot = "metarig";
constexpr const char* kRiderHips = "hips";

// Looks at direct children only and returns the first match, so the order of siblings decides
// between equal names.
engine::SceneObject* ChildNamed(engine::SceneObject& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (parent.Child(i).Name() == name) return &parent.Child(i);
    return nullptr;
}
}  // namespace

// A bike holds its rider root itself. Other vehicles give a skeleton through their specific part,
// which may be the root or the parent of it. The root is also stored in skeletonInVehicle, even
// when it is null, and SwitchSkeletons depends on that value.
engine::SceneObject* PlayerInteractionsManager::GetDriverHips(DrivableVehicle& vehicle) {
    engine::SceneObject* root = nullptr;
    if (auto* bike = dynamic_cast<Vehicle::DrivableBike*>(&vehicle)) {
        root = bike->metarig.TryGet();
    } else if (auto* controller = vehicle.Controller(); controller && controller->VehicleSpecific) {
        if (auto* skeleton = controller->VehicleSpecific->PlayerSkeleton())
            root = skeleton->Name() == kRiderRoot ? skeleton : ChildNamed(*skeleton, kRiderRoot);
    }
    skeletonInVehicle = root;
    return root ? ChildNamed(*root, kRiderHips) : nullptr;
}

void PlayerInteractionsManager::MoveCharacterToSitPosition(engine::SceneObject& character, engine::SceneObject& sample,
                                                           float tic) {
    // Under the rider hips' parent, the player's hips travel along with the vehicle while they are
    // blended.
    character.SetParent(sample.Parent(), true);
    if (tic >= 1) {
        character.SetPose(sample.Position(), sample.Rotation());
        return;
    }
    // The distance shrinks by the same share each call. With tic 0.2 and hips 1 m away, 0.8 m
    // remain after one frame, 0.64 m after two and about 0.33 m after five; only a tic of 1 or
    // more lands exactly.
    const float t = std::clamp(tic, 0.0f, 1.0f);
    character.SetPose(glm::mix(character.Position(), sample.Position(), t),
                      glm::slerp(character.Rotation(), sample.Rotation(), t));
}

void PlayerInteractionsManager::TweakingSkeleton(engine::SceneObject& character, engine::SceneObject& sample,
                                                 float tic) {
    // A bone is turned before its children, because its turn carries them along and would spoil
    // rotations already set on them. Only rotations are taken over, so the player keeps his own
    // bone lengths.
    character.SetRotation(tic >= 1 ? sample.Rotation() : glm::slerp(character.Rotation(), sample.Rotation(), tic));
    for (int i = 0; i < character.ChildCount(); ++i) {
        engine::SceneObject& bone = character.Child(i);
        // A bone without a namesake at the same level is left alone together with everything below
        // it.
        if (auto* namesake = ChildNamed(sample, bone.Name())) TweakingSkeleton(bone, *namesake, tic);
    }
    // On other vehicles the player counts as seated from the first posed frame. On bicycles and
    // motorbikes this waits until the timer in PoseOnSeat runs out.
    if (auto* vehicle = LastDrivableVehicle.TryGet()) {
        const VehicleType kind = vehicle->GetVehicleType();
        if (kind != VehicleType::Bicycle && kind != VehicleType::Motorbike) sitInVehicle = true;
    }
}

// Undoes the reparenting done by MoveCharacterToSitPosition.
void PlayerInteractionsManager::ResetCharacterHipsParent() {
    if (characterHips && skeletonOfCharacter) characterHips->SetParent(skeletonOfCharacter.TryGet(), true);
}

// With the flag down, PoseOnSeat returns at its first check.
void PlayerInteractionsManager::StopTweakingSkeleton() {
    if (auto* controller = Player ? Player->animController.TryGet() : nullptr) controller->SetTweakStart(false);
}

// Switching on hangs the player's skeleton beside the rider's, under the same holder, and needs
// GetDriverHips to have found skeletonInVehicle first. Switching off returns it to the player's
// root model.
void PlayerInteractionsManager::SwitchSkeletons(bool on, bool isAnimatorRebind) {
    if (!skeletonOfCharacter) return;
    if (on) {
        if (!skeletonInVehicle) return;
        engine::SceneObject* holder = skeletonInVehicle->Parent();
        skeletonOfCharacter->SetParent(holder, true);
        // Detached and attached again, so that the rider skeleton comes after the player's among the children.
        skeletonInVehicle->SetParent(&Owner(), true);
        skeletonInVehicle->SetParent(holder, true);
        if (auto* bike = dynamic_cast<Vehicle::DrivableBike*>(LastDrivableVehicle.TryGet()); bike && isAnimatorRebind)
            if (auto* animator = bike->animator()) animator->Rebind();
        return;
    }
    if (!Player || !Player->rootModel) return;
    skeletonOfCharacter->SetParent(Player->rootModel.TryGet(), true);
    if (isAnimatorRebind) {
        if (auto* animator = Player->Owner().Get<engine::Animator>()) animator->Rebind();
        // Clears the offset left over from the seat, so that the skeleton lies on its model's
        // origin again.
        skeletonOfCharacter->SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    }
}

// Each late step while the get-in clip has raised the posing flag; the share is per frame, not per second.
void PlayerInteractionsManager::SetHandsIKEnabled(bool isEnable) {
    auto* vehicle = LastDrivableVehicle.TryGet();
    auto* controller = vehicle ? vehicle->Controller() : nullptr;
    auto* specific =
        controller ? dynamic_cast<Vehicle::MotorcycleSpecific*>(controller->VehicleSpecific.TryGet()) : nullptr;
    auto* ik = specific ? specific->HandsIKController.TryGet() : nullptr;
    // Only a motorcycle with a hands controller gets past this point, so callers need not check
    // the vehicle kind.
    if (!ik) return;
    // At most the first two limbs, the hands, are switched.
    for (size_t i = 0; i < ik->Limbs.size() && i < 2; ++i) {
        MyCustomIK::Limb& limb = ik->Limbs[i];
        limb.IsEnabled = isEnable;
        if (!isEnable) continue;
        // The grips take the seated hands' turn, and the seated arm is the rest the solver bends from.
        if (auto* hand = limb.hand.TryGet())
            if (auto* grip = limb.target.TryGet()) grip->SetRotation(hand->Rotation());
        limb.Initialialization(ik->Owner());
    }
}

void PlayerInteractionsManager::PoseOnSeat() {
    auto* controller = Player ? Player->animController.TryGet() : nullptr;
    auto* vehicle = LastDrivableVehicle.TryGet();
    if (!controller || !controller->TweakStart() || !vehicle) return;
    // A running animator would write its own pose over the bones set below.
    if (auto* animator = controller->mainAnimator.TryGet()) animator->SetEnabled(false);
    // The timer grows by the frame time until it exceeds the limit, 3 s by default. That frame
    // lowers the flag, marks the player as seated, turns on the hands and still poses once more
    // below; the next frame stops at the check above.
    if (tweakTimer > tweakTimeOut) {
        controller->SetTweakStart(false);
        tweakTimer = 0;
        sitInVehicle = true;
        SetHandsIKEnabled(true);
    } else {
        tweakTimer += engine::Time::DeltaTime();
    }
    TweakingTic = vehicle->ToSitPositionLerpTic;
    // Missing hips skip only the posing. The timer has already advanced, so the player still
    // becomes seated when it runs out.
    if (!characterHips || !driverHips) return;
    MoveCharacterToSitPosition(*characterHips, *driverHips, TweakingTic);
    TweakingSkeleton(*characterHips, *driverHips, TweakingTic);
}

}  // namespace Game
