/*
 * Swaps the body the player controls. The default hero found in the scene is kept and only
 * switched off, while bodies made from templates are destroyed when left. Both switches take the
 * same path: LeaveCurrentBody ends vehicle, car form and ragdoll, the objects are exchanged,
 * TakeCurrent stores the new references, and WireCurrent connects HUD, camera target and quest
 * arrow. The ragdoll is built from the current player, so TakeCurrent has to run before a new one
 * is requested. The remaining queries answer from these same references: what stands for the
 * player as a target, lines of sight, reloading.
 */
#include "game/player/player_manager.h"
#include "game/vehicles/robot/transformer.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_collision.h"
#include "game/camera/camera_manager.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/super_kick.h"
#include "game/combat/weapon_controller.h"
#include "game/combat/weapon_manager.h"
#include "game/items/stuff_helper.h"
#include "game/missions/game_event_manager.h"
#include "game/npc/ragdoll_status.h"
#include "game/player/animation_controller.h"
#include "game/player/camera_requests.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/player_setuper.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Game {

engine::Ref<PlayerManager> PlayerManager::Instance;

// Only empty references are looked up, so parts assigned beforehand are kept, and a missing part
// is skipped while the others still run. The default hero goes through this at the start and again
// on each return to him, so the four initialisers must bear repeated calls.
void PlayerInitializer::Initialaize() {
    if (!PlayerAm) PlayerAm = Owner().Get<AnimationController>();
    if (!PlayerWc) PlayerWc = Owner().Get<WeaponController>();
    if (!PlayerStatus) PlayerStatus = Owner().Get<Game::Player>();
    if (!WaterSensor) WaterSensor = Owner().GetInChildren<SurfaceSensor>(true);
    if (auto* a = PlayerAm.TryGet()) a->Initialization();
    if (auto* w = PlayerWc.TryGet()) w->Initialization();
    if (auto* p = PlayerStatus.TryGet()) p->Initialization(true);
    if (auto* s = WaterSensor.TryGet()) s->Init();
}

void PlayerManager::OnCreate() {
    Instance = this;
    SetDefualtPlayer();
}

// Without a player in the scene nothing is stored, and GetDefaultHelper tries again on its next
// call.
void PlayerManager::SetDefualtPlayer() {
    auto* p = engine::Engine::Current().FindObjectOfType<Game::Player>(true);
    if (!p) return;
    m_defaultPlayer = p;
    m_defaultWeapons = p->Owner().Get<Game::WeaponController>();
    m_defaultAnimations = p->Owner().Get<Game::AnimationController>();
    m_defaultStuff = p->Owner().Get<StuffHelper>();
    defaultPlayerInstance = p->Owner();
    TakeCurrent(*p);
    // PlayerRagdoll records the first ragdoll it makes as the default one, so it is built here,
    // while the default hero is current. It reads Player and m_defaultStuff, which is why both are
    // set above.
    if (!playerRagdollInstance) PlayerRagdoll();
    if (auto* r = playerRagdollInstance.TryGet()) r->SetActive(false);
    defaultHelper = p->Owner().Get<PlayerSetuperHelper>();
    if (!defaultHelper) {  // a scene's player without its description gets the plain one
        defaultHelper = p->Owner().Add<PlayerSetuperHelper>();
        defaultHelper->PlayerScript = *p;
    }
    if (auto* init = p->Owner().Get<PlayerInitializer>()) init->Initialaize();
    // Kept because SwitchPlayer may overwrite ActivateModeOnStart; ResetPlayer puts this value
    // back.
    if (auto* camera = Character::CameraManager::Instance()) defaulCameraMode = camera->ActivateModeOnStart;
}

PlayerSetuperHelper* PlayerManager::GetDefaultHelper() {
    if (!defaultHelper) SetDefualtPlayer();
    return defaultHelper.TryGet();
}

// All current references change together. IsOriginalPlayer compares currPlayerInstance, so its
// answer flips here, and code that still has to treat the old body by its kind must run earlier.
void PlayerManager::TakeCurrent(Game::Player& player) {
    Player = player;
    WeaponController = player.Owner().Get<Game::WeaponController>();
    AnimationController = player.Owner().Get<Game::AnimationController>();
    CurrentStuffHelper = player.Owner().Get<StuffHelper>();
    currPlayerInstance = player.Owner();
    if (auto* interactions = PlayerInteractionsManager::Instance.TryGet()) interactions->Player = player;
}

// Acts on the old player, so both switches call it before they destroy or switch off his body.
void PlayerManager::LeaveCurrentBody() {
    // The robot steps out of its car form at once, and the car goes back to its pool.
    if (auto* p = Player.TryGet())
        if (auto* robot = p->Owner().Get<Vehicle::Transformer>();
            robot && robot->currentForm == Vehicle::TransformerForm::Car)
            robot->ResetToRobotForm();
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    if (interactions && interactions->inVehicle) interactions->InstantExitVehicle();
    if (auto* p = Player.TryGet()) p->ResetRagdoll();
}

// The default hero's setup lends its HUD widgets to the new one; without a default setup the UI
// step is left out. An assigned Initializer goes before one found on the setup's own object.
void PlayerManager::WireCurrent(PlayerSetuperHelper& setup) {
    PlayerSetuper::SetUpManagers(setup);
    if (auto* original = GetDefaultHelper()) PlayerSetuper::SetUpUI(setup, *original);
    if (auto* init = setup.Initializer ? setup.Initializer.TryGet() : setup.Owner().Get<PlayerInitializer>())
        init->Initialaize();
    if (auto* events = GlobalComponent::Qwest::GameEventManager::TryInstance()) events->RefreshQwestArrow();
    // This is the default hero's own kick, whoever has just become current.
    if (auto* original = m_defaultPlayer.TryGet())
        if (auto* kick = original->Owner().GetInChildren<SuperKick>(true)) kick->Reset();
}

namespace {
void ResetShootSounds() {
    if (auto* weapons = WeaponManager::Instance()) weapons->ResetShootSFX();
}
/// Out of the world now, freed at the frame's end: its capsule must not shove the body that takes its place.
void DestroyAtOnce(engine::SceneObject& body) {
    body.SetActive(false);
    engine::Engine::Current().Destroy(body);
}
void UseCameraCollision(const std::string& name) {
    if (auto* collision = Character::CameraCollision::Instance()) collision->SetCollisionConfig(name);
}
}  // namespace

// An empty template or no current player leaves everything as it was. Example from the default
// hero through template A to template B: the first call switches the hero off and makes A, the
// second destroys A and makes B, and ResetPlayer later destroys B and switches the hero on again.
void PlayerManager::SwitchPlayer(const engine::Template& newPlayerPrefab) {
    auto* old = Player.TryGet();
    if (!old || !newPlayerPrefab) return;
    LeaveCurrentBody();
    // Read only after LeaveCurrentBody, since leaving a vehicle or a ragdoll can move the body,
    // and the new one should appear where the old one ended up.
    const engine::Vec3 position = old->Owner().Position();
    const engine::Quat rotation = old->Owner().Rotation();
    // ResetPlayer needs the default hero again, so he is never destroyed here.
    if (IsOriginalPlayer()) {
        old->Owner().SetActive(false);
    } else {
        ResetShootSounds();
        DestroyAtOnce(old->Owner());
    }

    auto& made = engine::Instantiate(newPlayerPrefab, position, rotation);
    auto* setup = made.Get<PlayerSetuperHelper>();
    auto* player = setup && setup->PlayerScript ? setup->PlayerScript.TryGet() : made.Get<Game::Player>();
    if (!player) {
        engine::Log::Error("PlayerManager: the template {} has no player", newPlayerPrefab.Name());
        return;
    }
    // The old body's ragdoll goes the same way as the body: the default hero's is switched off and
    // kept, any other is destroyed.
    if (auto* ragdoll = playerRagdollInstance.TryGet()) {
        if (ragdoll != defaultRagdollInstance.TryGet())
            engine::Engine::Current().Destroy(*ragdoll);
        else
            ragdoll->SetActive(false);
    }
    // PlayerRagdoll returns an existing ragdoll unchanged, so the reference must be empty before
    // it can make one from the new player's template. TakeCurrent stands between the two because
    // that template is read from Player.
    playerRagdollInstance = nullptr;
    TakeCurrent(*player);
    PlayerRagdoll();
    if (!setup) {
        setup = &made.Add<PlayerSetuperHelper>();
        setup->PlayerScript = player;
    }
    WireCurrent(*setup);
    auto* camera = Character::CameraManager::Instance();
    // The start mode is replaced only when its type differs from the one the setup asks for. Mode
    // and collision settings are both in place before ResetCameraMode is requested.
    if (camera && camera->ActivateModeOnStart && setup->CameraModeType != camera->ActivateModeOnStart->GetType())
        camera->ActivateModeOnStart = &camera->GetCameraModeByType(setup->CameraModeType);
    UseCameraCollision(setup->CollisionConfigName);
    CameraRequests::ResetCameraMode();
}

// Does nothing when the default hero is already current.
void PlayerManager::ResetPlayer() {
    if (IsOriginalPlayer()) return;
    auto* current = Player.TryGet();
    auto* original = m_defaultPlayer.TryGet();
    if (!current || !original) return;
    LeaveCurrentBody();
    // Place and heading are copied while the current body still exists. The hero is switched on
    // only after that body is out of the world, so the two never stand in the same spot.
    original->Owner().SetPosition(current->Owner().Position());
    original->Owner().SetForward(current->Owner().Forward());
    ResetShootSounds();
    DestroyAtOnce(current->Owner());
    original->Owner().SetActive(true);
    if (auto* ragdoll = playerRagdollInstance.TryGet(); ragdoll && ragdoll != defaultRagdollInstance.TryGet())
        engine::Engine::Current().Destroy(*ragdoll);
    // The default ragdoll was kept through all switches, so it is taken back instead of being made
    // anew.
    playerRagdollInstance = defaultRagdollInstance;
    if (auto* r = playerRagdollInstance.TryGet()) r->SetActive(false);
    TakeCurrent(*original);
    // Setup and default are the same object here, so SetUpUI copies no widgets and only sets which
    // buttons show.
    if (auto* setup = GetDefaultHelper()) WireCurrent(*setup);
    if (auto* camera = Character::CameraManager::Instance(); camera && defaulCameraMode)
        camera->ActivateModeOnStart = defaulCameraMode;
    UseCameraCollision("Default");
    CameraRequests::ResetCameraMode();
}

// Returns null when there is no current player or he has no ragdoll template. A new ragdoll is
// handed out switched off, so the caller has to activate it.
engine::SceneObject* PlayerManager::PlayerRagdoll() {
    if (!playerRagdollInstance) {
        auto* p = Player.TryGet();
        if (!p || !p->Ragdoll) return nullptr;
        auto& made = engine::Instantiate(p->Ragdoll, p->Owner().Position(), p->Owner().Rotation());
        made.SetActive(false);
        playerRagdollInstance = made;
        if (!defaultRagdollInstance) {
            defaultRagdollInstance = made;
            m_defaultRagdollStuff = made.Get<StuffHelper>();
            if (auto* ragdoll = m_defaultRagdollStuff.TryGet(); ragdoll && m_defaultStuff)
                ragdoll->DefaultClotheses = m_defaultStuff->DefaultClotheses;
        }
    }
    return playerRagdollInstance.TryGet();
}

// The vehicle is asked first, then the ragdoll, then the body itself. The result is null without a
// player, and also in a vehicle that has no current driver. A ragdoll without a RagdollStatus
// falls back to the player.
HitEntity* PlayerManager::PlayerAsTarget() const {
    auto* p = Player.TryGet();
    if (!p) return nullptr;
    // Seated, his own body is switched off: what stands for him is the vehicle's driver, his hit box in the cabin.
    if (const auto* interactions = PlayerInteractionsManager::Instance.TryGet();
        interactions && interactions->inVehicle) {
        const auto* vehicle = interactions->LastDrivableVehicle.TryGet();
        return vehicle ? vehicle->CurrentDriver.TryGet() : nullptr;
    }
    if (auto* ragdoll = p->CurrentRagdoll()) {
        if (auto* status = ragdoll->GetInChildren<RagdollStatus>()) return status;
    }
    return p;
}

// Tests the straight line between the two objects' positions against PlayerSignlineMask. With no
// player the line counts as free.
bool PlayerManager::OnPlayerSignline(const engine::SceneObject& target) const {
    auto* p = Player.TryGet();
    return !p || !engine::Physics::Linecast(p->Owner().Position(), target.Position(), PlayerSignlineMask);
}

// Runs between the two shooting points instead of the object origins and tests at most maxDistance
// metres. With a limit of 50 and a target 80 m away, a wall at 60 m is not noticed and the result
// is true, so this does not tell whether the target is in range.
bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const {
    auto* p = Player.TryGet();
    if (!p) return true;
    const engine::Vec3 a = p->Owner().Position() + p->NPCShootVectorOffset();
    const engine::Vec3 b = target.Owner().Position() + target.NPCShootVectorOffset();
    const float distance = std::min(engine::Distance(a, b), maxDistance);
    return !engine::Physics::Raycast(a, engine::Normalized(b - a), distance, PlayerSignlineMask);
}

// No weapon controller, no weapon or a weapon that is not a RangedWeapon all give false.
bool PlayerManager::WeaponIsRecharging() const {
    auto* weapons = WeaponController.TryGet();
    const auto* gun = weapons ? dynamic_cast<const RangedWeapon*>(weapons->CurrentWeapon()) : nullptr;
    return gun && gun->IsRecharging;
}

bool PlayerManager::IsGettingInOrOut() const { return AnimationController && AnimationController->IsGettingInOrOut(); }

}  // namespace Game
