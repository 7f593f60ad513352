/*
 * Takes the player from standing near a vehicle to sitting in it. On physics steps a slow update
 * picks a candidate into LastDrivableVehicle and shows the get-in button. A press then either
 * sends him walking to an entry point or goes straight to InteractionWithVehicle, which drives the
 * vehicle, parents him to it and raises MovePlayerToVehicle. From then on each frame slides him to
 * the entry point until he arrives. LastDrivableVehicle, inVehicle and MovePlayerToVehicle are
 * shared by nearly every step, so the order in which they are set matters.
 */
#include "game/player/player_interactions_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/combat/super_kick.h"
#include "game/core/radio_and_water.h"
#include "game/hud/in_game_log_manager.h"
#include "game/hud/mini_map.h"
#include "game/input/controls.h"
#include "game/missions/game_event_manager.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/dummy_driver.h"
#include "game/vehicles/metro/metro.h"
#include "game/vehicles/two_wheelers.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game {

using Vehicle::DrivableVehicle;
using Vehicle::VehicleType;

engine::Ref<PlayerInteractionsManager> PlayerInteractionsManager::Instance;

namespace {
// Measures between object origins, not surfaces, so a long vehicle can count as far away although
// its side is close.
float Distance(const engine::SceneObject& a, const engine::SceneObject& b) {
    return glm::distance(a.Position(), b.Position());
}
}  // namespace

void PlayerInteractionsManager::OnCreate() {
    // The first manager created keeps the slot; a later one leaves it alone.
    if (!Instance) Instance = this;
}

void PlayerInteractionsManager::OnDestroy() {
    // Only the registered manager clears the slot, so destroying a second one does not drop the
    // one in use.
    if (Instance.TryGet() == this) Instance = nullptr;
}

void PlayerInteractionsManager::OnStart() {
    // Only sets the timer up; PhysicsStep advances it, so candidates are chosen on physics steps
    // and not on rendered frames.
    slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, CandidatePeriod);
}

void PlayerInteractionsManager::PhysicsStep() { slowUpdateProc.ProceedOnFixedUpdate(); }

void PlayerInteractionsManager::FrameStep() {
    // Only one of the two buttons is looked at per frame, so the press that starts an entry cannot
    // also end it in the same frame.
    if (!inVehicle)
        KeepGetInPress();
    else if (Controls::GetButtonDown("GetOutButton"))
        GetOutFromVehicle();
    // Runs after the buttons, so an entry begun above starts sliding in this same frame.
    if (MovePlayerToVehicle) PullToEntryPoint();
}

// A press is not lost to a step off a kerb: for a few frames he is off the ground, and the entry refused then was
// never asked again, so a player stood at the door with the button pressed and nothing happened.
void PlayerInteractionsManager::KeepGetInPress() {
    const double now = engine::Time::GameTime();
    // A negative getInPressedAt means no press is waiting. A fresh press restarts the window, even
    // when an earlier one is still being kept.
    if (Controls::GetButtonDown("GetInButton")) getInPressedAt = now;
    if (getInPressedAt < 0) return;
    if (now - getInPressedAt > GetInPressKept) {
        getInPressedAt = -1;
        return;
    }
    // Called again on each frame of the window, so its refusals must stay quiet and repeatable.
    GetIntoVehicle();
    const auto* player = Player.TryGet();
    // Any of these shows that the press took effect: he is in, sliding in, or walking to the door.
    // Forgetting it then keeps the same press from starting another entry.
    if (inVehicle || MovePlayerToVehicle || (player && player->MoveToCar)) getInPressedAt = -1;
}

void PlayerInteractionsManager::LateFrameStep() { PoseOnSeat(); }

bool PlayerInteractionsManager::InteractionsAllowed() const {
    // A manager that does not exist forbids nothing: without a GameEventManager or PlayerManager
    // that check simply passes.
    if (auto* quests = GlobalComponent::Qwest::GameEventManager::TryInstance(); quests && quests->MassacreTaskActive)
        return false;
    auto* players = PlayerManager::Instance.TryGet();
    return !(players && players->WeaponIsRecharging());
}

// ---------------------------------------------------------------- candidates

void PlayerInteractionsManager::NewNearestVehicle(DrivableVehicle& vehicle) {
    const engine::Ref<DrivableVehicle> ref(&vehicle);
    // A vehicle is listed once however often it is reported. A duplicate would make the list two
    // long and take ChooseCandidate off its single-vehicle path.
    if (std::find(nearestVehicles.begin(), nearestVehicles.end(), ref) == nearestVehicles.end())
        nearestVehicles.push_back(ref);
}

void PlayerInteractionsManager::AddObstacle(DrivableVehicle& vehicle) {
    // Remembers only vehicles that answered true, so RemoveObstacles undoes just what was added
    // here.
    if (vehicle.AddObstacle()) vehiclesWithObstacles.emplace_back(&vehicle);
}

void PlayerInteractionsManager::RemoveObstacles() {
    for (auto& vehicle : vehiclesWithObstacles)
        if (vehicle) vehicle->RemoveObstacle();
    vehiclesWithObstacles.clear();
}

void PlayerInteractionsManager::SlowUpdate() {
    // While he is inside, no choice is made, so LastDrivableVehicle goes on naming the vehicle he
    // sits in.
    if (!inVehicle) ChooseCandidate();
}

void PlayerInteractionsManager::OfferVehicle(DrivableVehicle& vehicle) {
    // Must be set before the buttons are switched, because SetGetInSprite takes the vehicle type
    // from it to pick the picture.
    LastDrivableVehicle = vehicle;
    SwitchInOutVehicleButtons(true, false, false);
}

// Every candidate is measured against the first one's distance, so the last qualifying one in list order wins.
void PlayerInteractionsManager::ChooseCandidate() {
    // Removes vanished and inactive vehicles first; the code below dereferences the remaining
    // entries without checking.
    std::erase_if(nearestVehicles, [](const auto& v) { return !v || !v->Owner().ActiveInHierarchy(); });
    auto* player = Player.TryGet();
    // The dead are offered no vehicle: the death screen hid the buttons and they stay hidden until he is back.
    if (nearestVehicles.empty() || !InteractionsAllowed() || !player || player->Dead) {
        SwitchInOutVehicleButtons(false, false, false);
        return;
    }
    const engine::SceneObject& at = player->Owner();
    // A lone vehicle that cannot be entered falls through to the loop below, which may drop it for
    // distance but will not offer it.
    if (nearestVehicles.size() == 1 && nearestVehicles.front()->IsAbleToEnter()) {
        DrivableVehicle& only = *nearestVehicles.front();
        if (Distance(only.Owner(), at) >= distanceForDisableGetIn) {
            nearestVehicles.clear();
            SwitchInOutVehicleButtons(false, false, false);
        } else {
            OfferVehicle(only);
        }
        return;
    }
    // With several candidates the choice is frozen while he walks to a door, since the entry at
    // the end of the walk uses LastDrivableVehicle.
    if (player->MoveToCar) return;
    // Stays fixed for the whole loop. With enterable vehicles in range at 3, 1 and 2, all pass the
    // test against 3, and the one at 2, offered last, remains the choice.
    const float first = Distance(nearestVehicles.front()->Owner(), at);
    // Collected first and erased after the loop, because erasing while the loop runs could
    // invalidate its iterators.
    std::vector<engine::Ref<DrivableVehicle>> dropped;
    for (auto& candidate : nearestVehicles) {
        const float d = Distance(candidate->Owner(), at);
        if (d >= distanceForDisableGetIn)
            dropped.push_back(candidate);
        else if (d <= first && candidate->IsAbleToEnter())
            OfferVehicle(*candidate);
    }
    std::erase_if(nearestVehicles,
                  [&](const auto& v) { return std::find(dropped.begin(), dropped.end(), v) != dropped.end(); });
}

// ---------------------------------------------------------------- buttons

void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    // In transformer form the buttons and their remembered states are left exactly as they are.
    if (Player && Player->IsTransformer) return;
    // The vehicle control sets show their own get-out buttons, so the scene may leave that one unset.
    if (!GetInVehicleButton) {
        engine::Log::Warning("GetOutButton or GetInButton is not set");
        return;
    }
    // Stored before the delay is decided, so a change already waiting shows the newest get-in
    // state when it wakes.
    currentStateForGetInButton = vehicleIn;
    SetGetInSprite();
    // After an exit outFromCar delays even requests that did not ask to wait, so the regular
    // candidate update cannot bring the get-in button back early.
    if (wait || outFromCar) {
        // The same request joins the change already waiting; another one (an entry just after an exit) waits
        // afresh, so a new get-out button still takes the whole wait to show.
        if (delayedButtons.Running() && delayedGetOutState == vehicleOut) return;
        StopRoutine(delayedButtons);
        delayedGetOutState = vehicleOut;
        delayedButtons = StartRoutine(DelayedButtons());
        return;
    }
    SetButtons(vehicleIn, vehicleOut);
}

// Relies on the caller having checked GetInVehicleButton; only the get-out button may be unset
// here.
void PlayerInteractionsManager::SetButtons(bool vehicleIn, bool vehicleOut) {
    GetInVehicleButton->SetActive(vehicleIn);
    if (GetOutVehicleButton) GetOutVehicleButton->SetActive(vehicleOut);
}

void PlayerInteractionsManager::SetGetInSprite() {
    auto* vehicle = LastDrivableVehicle.TryGet();
    // Reads GetInVehicleButton without a check, so it may only run after the check in
    // SwitchInOutVehicleButtons.
    auto* image = vehicle ? GetInVehicleButton->Get<engine::ui::Image>() : nullptr;
    if (!image) return;
    std::shared_ptr<engine::ui::Sprite> sprite;
    switch (vehicle->GetVehicleType()) {
        case VehicleType::Car:
            sprite = GetInSprites.Car;
            break;
        case VehicleType::Motorbike:
            sprite = GetInSprites.Motorbike;
            break;
        case VehicleType::Bicycle:
            sprite = GetInSprites.Bicycle;
            break;
        case VehicleType::Tank:
            sprite = GetInSprites.Tank;
            break;
        case VehicleType::Copter:
            sprite = GetInSprites.Copter;
            break;
        case VehicleType::Boat:
            sprite = GetInSprites.Boat;
            break;
        case VehicleType::Mech:
            sprite = GetInSprites.Mech;
            break;
        default:
            break;
    }
    // A type without a case or a sprite left unset keeps the picture already shown instead of
    // blanking the button.
    if (sprite) image->Sprite = sprite;
}

engine::Routine PlayerInteractionsManager::DelayedButtons() {
    co_await engine::Seconds(waitingTimeForVehicleButtons);
    // Both buttons are checked again because they may have gone during the wait. The states are
    // read now, not when the wait began, so later requests that joined it count.
    if (GetInVehicleButton) GetInVehicleButton->SetActive(currentStateForGetInButton);
    if (GetOutVehicleButton) GetOutVehicleButton->SetActive(delayedGetOutState);
    // Ends the delay after an exit; from here requests without wait apply at once.
    outFromCar = false;
}

void PlayerInteractionsManager::ResetGetInOutButtons() {
    SwitchInOutVehicleButtons(true, false, true);
    outFromCar = true;
    // Lets SlowUpdate choose candidates again and makes FrameStep listen for the get-in button.
    inVehicle = false;
    sitInVehicle = false;
}

// ---------------------------------------------------------------- the get-in request

engine::SceneObject* PlayerInteractionsManager::EntryPoint(DrivableVehicle& vehicle, size_t index) const {
    const auto& points = vehicle.VehiclePoints.EnterFromPositions;
    // Gives null both for an index past the end and for a point left unset; PullToEntryPoint gives
    // up its slide on null.
    return index < points.size() ? points[index].TryGet() : nullptr;
}

void PlayerInteractionsManager::SendToDoor(DrivableVehicle& vehicle, size_t entryPoint) {
    // Only marks the walk as wanted and names its goal. Player is used unchecked, so the caller
    // must have made sure he exists.
    Player->MoveToCar = true;
    Player->MoveToCarTimer = 0;
    Player->CarToMove = EntryPoint(vehicle, entryPoint);
    skeletonOfCharacter = Player->GetMetarig();
    tweakTimeOut = WalkTweakTimeOut;
}

void PlayerInteractionsManager::PrepareMotorbike(DrivableVehicle& vehicle) {
    engine::SceneObject& bike = vehicle.Owner();
    // The dot product is 1 for an upright bike and 0 for one on its side. At or below the limit it
    // is lifted first, so that it is not turned while still lying in the ground.
    if (glm::dot(bike.Up(), engine::Axis::Up) <= LyingMotorbikeUp) bike.SetPosition(bike.Position() + engine::Axis::Up);
    for (auto* wheel : bike.GetAllInChildren<Vehicle::SimpleWheelController>(true)) wheel->ResetWheelCollider();
    bike.LookAt(bike.Position() + bike.Forward() * 2.0f);
    // Stopping it and freezing its roll keeps the bike from tipping or drifting away while the
    // player walks up to it.
    if (auto* body = vehicle.MainRigidbody()) {
        body->SetConstraints(engine::RigidbodyConstraints::FreezeRotationZ);
        body->SetVelocity(engine::Vec3{0});
    }
}

void PlayerInteractionsManager::GetIntoVehicle() {
    auto* vehicle = LastDrivableVehicle.TryGet();
    auto* player = Player.TryGet();
    // Entry is refused while he is inside or still sliding in, which would otherwise start a
    // second entry on top of the first.
    if (!vehicle || !player || inVehicle || MovePlayerToVehicle || !vehicle->IsAbleToEnter()) return;
    if (SuperKick::isInKickState) return;  // the kick still lands where he stood
    auto* controller = player->animController.TryGet();
    if (!controller || controller->TweakStart() || !controller->AnimOnGround()) return;
    if (!player->Enabled() || !player->Owner().ActiveInHierarchy()) return;
    engine::Vec3 offset{0};
    switch (vehicle->GetVehicleType()) {
        case VehicleType::Car:
            // A blocked door cannot be walked to, so the entry starts at once; otherwise he is
            // sent to entry point 0.
            if (vehicle->IsDoorBlockedOffset(player->BlockedLayerMask, &player->Owner(), offset, true))
                InteractionWithVehicle();
            else
                SendToDoor(*vehicle, 0);
            break;
        case VehicleType::Motorbike:
            PrepareMotorbike(*vehicle);
            // Point 0 serves the left side and point 1 the right. PullToEntryPoint picks by the
            // same rule, so the walk and the slide agree on the side.
            SendToDoor(*vehicle, vehicle->PointOnTheLeft(player->Owner().Position()) ? 0 : 1);
            break;
        case VehicleType::Bicycle: {
            engine::SceneObject& bike = vehicle->Owner();
            const engine::Vec3 e = bike.EulerAngles();
            // Drops the roll and keeps pitch and heading: angles of 10, 90 and 35 become 10, 90
            // and 0.
            bike.SetRotation(engine::Euler(e.x, e.y, 0));
            if (auto* body = vehicle->MainRigidbody())
                body->SetConstraints(engine::RigidbodyConstraints::FreezeRotationZ);
            SendToDoor(*vehicle, 0);
            break;
        }
        case VehicleType::Copter: {
            // Tested before SendToDoor, so a refusal leaves no walk behind.
            if (vehicle->WaterSensor && vehicle->WaterSensor->InWater()) return;
            SendToDoor(*vehicle, 0);
            engine::SceneObject& copter = vehicle->Owner();
            const engine::Vec3 e = copter.EulerAngles();
            copter.SetRotation(engine::Euler(e.x, e.y, 0));
            break;
        }
        case VehicleType::Tank:
        case VehicleType::Mech:
            // The model hides only once the entry goes ahead (InteractionWithVehicle may refuse).
            InteractionWithVehicle();
            return;
        default:
            return;
    }
    // Tank and Mech have returned by now, so they get no obstacle. One added here stays until the
    // next RemoveObstacles.
    if (LastDrivableVehicle) AddObstacle(*LastDrivableVehicle);
}

bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->IsAbleToEnter();
}

// ---------------------------------------------------------------- the entry

void PlayerInteractionsManager::InteractionWithVehicle() {
    auto* vehicle = LastDrivableVehicle.TryGet();
    auto* player = Player.TryGet();
    // InteractionsAllowed is asked here because GetIntoVehicle does not ask it, and things may
    // have changed during the walk. A refusal comes before any state is touched.
    if (!vehicle || !player || inVehicle || !InteractionsAllowed()) return;
    RemoveObstacles();
    const VehicleType kind = vehicle->GetVehicleType();
    if ((kind == VehicleType::Tank || kind == VehicleType::Mech) && player->rootModel)
        player->rootModel->SetActive(false);
    auto* seated = vehicle->Owner().GetInChildren<Vehicle::DummyDriver>(true);
    // True only for a living driver in the seat. It makes the slide use CarjackPoint, except on
    // motorbikes, and is passed on to the driver being put out.
    forceEnter = seated && !seated->DriverDead && seated->HaveDriver();
    if (const auto* specific = vehicle->SpecificPrefab(); specific && specific->HasRadio)
        if (auto* radio = RadioManager::Instance()) radio->EnableRadio();
    MovePlayerToVehicle = true;
    vehicle->Drive(player);
    skeletonOfCharacter = player->GetMetarig();
    characterHips = player->GetHips();
    // Has to follow Drive, for the same reason as in InstantEnterVehicle.
    driverHips = GetDriverHips(*vehicle);
    // As a child of the vehicle he is carried along if it moves while he is still sliding to the
    // entry point.
    player->Owner().SetParent(&vehicle->Owner(), true);
    player->GetInOutVehicle(true, forceEnter, *vehicle, false);
    if (auto* controller = vehicle->Controller()) controller->Animate(*vehicle);
    // A motorcycle's rider who was thrown off is still in the way for a moment: the hero's hit box waits.
    const bool riderThrown = seated && dynamic_cast<Vehicle::DrivableMotorcycle*>(vehicle);
    player->ProceedDriverStatus(*vehicle, true, riderThrown ? GetInMotorcycleAnimationLength : 0);
    ClearNearestVehicle();
    // With wait set, neither button changes at once: the get-in button goes and the get-out button
    // appears together after the delay.
    SwitchInOutVehicleButtons(false, true, true);
    if (seated) seated->InitOutOfVehicle(forceEnter, player, IsReplaceOnRagdollAfterAnimation());
    AnnounceEntry(*vehicle);
}

void PlayerInteractionsManager::AnnounceEntry(DrivableVehicle& vehicle) {
    if (auto* log = GlobalComponent::InGameLogManager::TryInstance()) {
        // A model without a name (the robot's own car form) has nothing to announce.
        const auto* specific = vehicle.SpecificPrefab();
        if (specific && specific->Name != Vehicle::VehicleList::None)
            log->RegisterNewMessage(MessageType::SitInCar, std::string(Vehicle::VehicleListName(specific->Name)));
    }
    if (auto* map = MiniMap::Instance()) map->SetTarget(&vehicle.Owner());
    // The entry counts as made only from here, though MovePlayerToVehicle has usually been up for
    // a while. FrameStep now listens for the get-out button, and further entries are refused.
    inVehicle = true;
    if (auto* quests = GlobalComponent::Qwest::GameEventManager::TryInstance()) quests->RefreshQwestArrow();
}

// Skips the walk and the tests GetIntoVehicle makes, including IsAbleToEnter and
// InteractionsAllowed, so the caller decides whether the entry is proper. For a transformer the
// player is neither parented nor pulled to an entry point.
void PlayerInteractionsManager::InstantEnterVehicle(DrivableVehicle& vehicle, bool isTransformer) {
    auto* player = Player.TryGet();
    if (!player) return;
    LastDrivableVehicle = vehicle;
    if (const auto* specific = vehicle.SpecificPrefab(); specific && specific->HasRadio)
        if (auto* radio = RadioManager::Instance()) radio->EnableRadio();
    skeletonOfCharacter = player->GetMetarig();
    characterHips = player->GetHips();
    vehicle.Drive(player);
    if (!isTransformer) {
        // The rider skeleton hangs under the driving controller, so the vehicle is driven first.
        driverHips = GetDriverHips(vehicle);
        player->Owner().SetParent(&vehicle.Owner(), true);
        if (characterHips && driverHips) MoveCharacterToSitPosition(*characterHips, *driverHips, 1);
        MovePlayerToVehicle = true;
    }
    player->GetInOutVehicle(true, forceEnter, vehicle, false);
    player->ProceedDriverStatus(vehicle, true, 0);
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    AnnounceEntry(vehicle);
}

// The player slides onto the entry point the get-in clip starts from.
void PlayerInteractionsManager::PullToEntryPoint() {
    auto* vehicle = LastDrivableVehicle.TryGet();
    auto* player = Player.TryGet();
    // Lowering the flag matters: left up, it would block both new entries and getting out.
    if (!vehicle || !player) {
        MovePlayerToVehicle = false;
        return;
    }
    engine::SceneObject& body = player->Owner();
    const bool bike = vehicle->GetVehicleType() == VehicleType::Motorbike;
    size_t index = 0;
    if (forceEnter && !bike)
        index = CarjackPoint;
    else if (bike && !vehicle->PointOnTheLeft(body.Position()))
        index = 1;
    engine::SceneObject* target = EntryPoint(*vehicle, index);
    if (!target) {
        MovePlayerToVehicle = false;
        return;
    }
    // Each frame covers a share of what is left. At a speed of 5 and a frame of 0.02 seconds that
    // is a tenth, so a distance of 1 shrinks to 0.9, then 0.81. The upper clamp keeps a long frame
    // from overshooting.
    const float share = std::clamp(engine::Time::DeltaTime() * MovePlayerToVehicleSpeed, 0.0f, 1.0f);
    body.SetPosition(body.Position() + (target->Position() - body.Position()) * share);
    body.SetRotation(
        glm::slerp(body.Rotation(), target->Rotation(), std::clamp(RotatePlayerToVehicleSpeed, 0.0f, 1.0f)));
    const engine::Vec3 left = target->Position() - body.Position();
    // Compares squared lengths to save a square root, so the limit must be a square too: for 0.1
    // units it would be 0.01.
    if (glm::dot(left, left) < PullArrivedSquared) {
        MovePlayerToVehicle = false;
        // The slide only closes in on the point, so the last bit is set exactly. The navigation
        // agent is switched off on arrival only, not when the slide is given up above.
        body.SetPose(target->Position(), target->Rotation());
        if (auto* agent = player->agent.TryGet()) agent->SetEnabled(false);
    }
}

bool PlayerInteractionsManager::IsReplaceOnRagdollAfterAnimation() const {
    return LastDrivableVehicle && LastDrivableVehicle->GetVehicleType() == VehicleType::Motorbike;
}

bool PlayerInteractionsManager::IsPossibleGetOut() const {
    auto* controller = Player ? Player->animController.TryGet() : nullptr;
    // He cannot get out until the slide has finished, even though inVehicle is already true by
    // then. A missing animation controller does not prevent it.
    return LastDrivableVehicle && !(controller && controller->TweakStart()) && inVehicle && !MovePlayerToVehicle;
}

bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    // Goes by the vehicle having a controller and does not look at inVehicle.
    return LastDrivableVehicle && LastDrivableVehicle->Controller() != nullptr;
}

engine::Vec3 PlayerInteractionsManager::GetPlayerPosition() const {
    // The vehicle comes first, then the ragdoll's hips, since a fallen body can lie away from the
    // player's own object. Without a player the result is the origin, which a caller cannot tell
    // from a real position there.
    if (IsDrivingAVehicle()) return LastDrivableVehicle->Owner().Position();
    if (!Player) return engine::Vec3{0};
    if (auto* hips = Player->GetRagdollHips()) return hips->Position();
    return Player->Owner().Position();
}

bool PlayerInteractionsManager::IsPlayerInMetro() {
    // Existence is asked first, so Instance is called only when there is a manager; without one
    // the answer is false.
    return MetroManager::InstanceExists() && MetroManager::Instance().InMetro;
}

}  // namespace Game
