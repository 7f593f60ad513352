/*
 * Carries a vehicle from set-up through driving and collisions back to its pool. Drive borrows a
 * controller from the pool and GetOut or DeInit gives it back; that controller and CurrentDriver
 * are the state by which the other methods tell whether the vehicle is in use. PhysicsStep
 * refreshes the water height, WaterCheck turns it into DeepInWater at its own pace, and the next
 * steps drown whoever is inside. Contacts become sounds, sparks and damage credited to the driver.
 * Init must find a controller prefab, and the clean-up paths look for the hero before the body
 * goes.
 */
#include "game/vehicles/drivable_vehicle.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/contact.h"
#include "engine/scene/scene_object.h"
#include "fmt/core.h"
#include "game/core/game_layers.h"
#include "game/core/point_sound_manager.h"
#include "game/core/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/npc/driver_status.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/dummy_driver.h"
#include "game/vehicles/robot/car_transformer.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace Game::Vehicle {
namespace {

// Built on first use, so it does not depend on the order in which statics are set up. It holds
// plain pointers: a vehicle stays listed from OnCreate to OnDestroy, also while it is disabled.
std::vector<DrivableVehicle*>& Registry() {
    static std::vector<DrivableVehicle*> all;
    return all;
}

bool OnLayer(const engine::SceneObject* o, int layer) { return o && o->Layer() == layer; }

constexpr float kTinyLength = 1e-5f;

}  // namespace

const std::vector<DrivableVehicle*>& DrivableVehicle::All() { return Registry(); }

// ------------------------------------------------------------------ life cycle

void DrivableVehicle::OnCreate() {
    AnimateGetInOut = true;
    if (auto* source = Owner().GetInChildren<VehicleSource>(true)) {
        vehicleSource = source;
        boxSource = source->SourceCollider();
        source->owner = this;
    }
    // Only sets the timer up; PhysicsStep has to tick it, or VerySlowUpdate would not run.
    verySlowUpdateProc = GlobalComponent::SlowUpdateProc([this] { VerySlowUpdate(); }, VerySlowUpdatePeriod);
    isTransformer = Owner().Get<CarTransformer>() != nullptr;
    Registry().push_back(this);
}

void DrivableVehicle::OnDestroy() { std::erase(Registry(), this); }

void DrivableVehicle::Init() {
    // Checked before anything is changed, so a vehicle without the prefab fails here and not at
    // the first Drive.
    if (!VehicleControllerPrefab)
        throw std::runtime_error(fmt::format("{0} DrivableVehicle is missing VehicleControllerPrefab", Owner().Name()));
    if (auto* status = GetVehicleStatus()) status->Initialization(true);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.TryGet());
    ChangeBodyColor(BodyRenderers);
    if (!WaterSensor) WaterSensor = Owner().GetInChildren<Game::WaterSensor>(true);
    if (WaterSensor) WaterSensor->Init();
    // Hung on the vehicle's own body, so the hero is put out before the body is returned, whoever
    // returns it.
    if (auto* pool = GlobalComponent::PoolManager::TryInstance())
        pool->AddBeforeReturnEvent(&Owner(), *this, [this](engine::SceneObject&) { PutOutPlayer(); });
}

void DrivableVehicle::DeInit() {
    AnimateGetInOut = true;
    if (controller) {
        // The controller goes back directly, without the DeInit call and the quest event that
        // GetOut makes.
        if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(*controller);
        controller = nullptr;
    }
    RemoveObstacle();
    if (WaterSensor) WaterSensor->Reset();
}

void DrivableVehicle::OnEnable() {
    // The brakes go on at each enabling, so a vehicle fresh from its pool does not roll away.
    StopVehicle();
    StartRoutine(WaterCheck());
}

void DrivableVehicle::OnDisable() {}

engine::Routine DrivableVehicle::WaterCheck() {
    for (;;) {
        const engine::SceneObject& o = Owner();
        // waterDepth is the height of the surface, not a depth. With the vehicle at 10 and a limit
        // of 1.5, water above 11.5 is deep when it stands upright; on its side the limit adds
        // nothing and 10 is enough, and upside down it is 8.5.
        DeepInWater = waterDepth > o.Position().y + o.Up().y * MaxAcceptableWaterHigh;
        co_await engine::Seconds(WaterCheckPeriod);
    }
}

void DrivableVehicle::PhysicsStep() {
    verySlowUpdateProc.ProceedOnFixedUpdate();
    // Falls by 2 a second, so the 1 set in Effects holds back the next small-object sound for half
    // a second. It stops falling just past -1.
    if (hitTimer > -1) hitTimer -= 2 * engine::Time::FixedDeltaTime();
    if (WaterSensor) waterDepth = WaterSensor->CurrWaterSurfaceHeight();
    // The driver is told on every physics step while this holds, and so are the quests. It comes
    // before DrownSeatedDriver, which empties CurrentDriver.
    if (WaterSensor && WaterSensor->InWater() && DeepInWater && CurrentDriver) {
        CurrentDriver->Drowning(waterDepth, 1);
        if (auto* bus = GlobalComponent::Qwest::GameEventManager::TryInstance()) bus->Event().VehicleDrawingEvent(this);
    }
    if (DeepInWater) DrownSeatedDriver();
    CheckLocationOnGround();
}

void DrivableVehicle::DrownSeatedDriver() {
    auto* seated = DummyDriver.TryGet();
    if (!seated || !seated->HaveDriver() || !seated->driverOnVehicle) return;
    // He floats out as a body that never gets up, at the water's surface.
    seated->DropRagdoll(nullptr, engine::Vec3{0}, false, true, waterDepth);
    // With the driver gone, the drowning call in PhysicsStep has nobody left to act on.
    CurrentDriver = nullptr;
    if (auto* status = GetVehicleStatus()) status->Faction = Faction::NoneFaction;
}

void DrivableVehicle::VerySlowUpdate() {
    auto* sectors = GlobalComponent::SectorManager::TryInstance();
    // Without a sector manager nothing is known to be out of range, so the vehicle stays.
    if (!sectors || sectors->IsInActiveSector(Owner().Position())) return;
    // Racers and driven vehicles are kept however far they are from the active sectors.
    if (Owner().CompareTag("Racer") || Owner().CompareTag("PlayerRacer") || controller) return;
    DestroyVehicle();
}

void DrivableVehicle::DestroyVehicle() {
    // A blast throws him out before it gets here; anything else waits until he has left.
    if (CarriesPlayer()) {
        engine::Log::Warning("{}: not returned to its pool with the hero in it", Owner().Name());
        return;
    }
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    // Destroying is the last resort, for when there is no pool or the pool does not take the body.
    if (pool && pool->ReturnToPool(&Owner())) return;
    engine::Log::Info("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
    engine::Engine::Current().Destroy(Owner());
}

// Every way the hero can be in a vehicle, so that no clean-up takes it from under him: his body under it (seated,
// or getting in or out), his hit box at its wheel, or the interactions' seat, and his hips in its seat, should his
// body have been let go of.
bool DrivableVehicle::CarriesPlayer() const {
    if (Owner().GetInChildren<Player>(true) || DrivingPlayer()) return true;
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    if (!interactions) return false;
    if (interactions->inVehicle && interactions->LastDrivableVehicle.TryGet() == this) return true;
    auto* player = interactions->Player.TryGet();
    auto* hips = player ? player->GetHips() : nullptr;
    return hips && hips->IsChildOf(Owner());
}

// Whatever sends the body back to its pool, the hero must not ride it there: he is left where it stood.
void DrivableVehicle::PutOutPlayer() {
    auto* player = Owner().GetInChildren<Player>(true);
    if (!player) return;
    engine::Log::Warning("{}: returned to its pool with the hero in it; he gets out", Owner().Name());
    if (auto* interactions = PlayerInteractionsManager::Instance.TryGet()) interactions->InstantExitVehicle();
    // Covers a missing interactions manager, or an exit that left him attached: he is cut loose
    // with his world pose kept.
    if (player->Owner().IsChildOf(Owner())) player->Owner().SetParent(nullptr, true);
}

// ------------------------------------------------------------------ lookups

engine::Rigidbody* DrivableVehicle::MainRigidbody() {
    // Looked up once and kept; while nothing is found, each call searches again. Callers must be
    // ready for null.
    if (!mainRigidbody) mainRigidbody = Owner().Get<engine::Rigidbody>();
    return mainRigidbody.TryGet();
}

VehicleStatus* DrivableVehicle::GetVehicleStatus() {
    if (!vehStatus) vehStatus = Owner().GetInChildren<VehicleStatus>(true);
    return vehStatus.TryGet();
}

const VehicleSpecific* DrivableVehicle::SpecificPrefab() const {
    // Reads the prefab itself, so sizes can be asked for without taking an interior from the pool.
    return VehicleSpecificPrefab ? VehicleSpecificPrefab.Proto<VehicleSpecific>() : nullptr;
}

float DrivableVehicle::Speed() {
    auto* body = MainRigidbody();
    if (!body) return 0;
    // Signed km/h along the nose: reversing at 5 m/s gives -18, and a pure sideways slide gives 0.
    return glm::dot(body->Velocity(), Owner().Forward()) * 3.6f;
}

bool DrivableVehicle::DriverIsVulnerable() {
    // Without a status there is no armour to count on, so the driver can be hurt.
    auto* status = GetVehicleStatus();
    return !status || !status->IsArmored;
}

bool DrivableVehicle::IsAbleToEnter() {
    auto* body = MainRigidbody();
    // The full length of the velocity in m/s, unlike Speed(), so sliding sideways or falling also
    // bars entry. No body counts as standing still.
    const float speed = body ? glm::length(body->Velocity()) : 0;
    return speed < MaxSpeedToEnter && !isTransformer && !Owner().CompareTag("Racer");
}

// ------------------------------------------------------------------ driving hand-over

void DrivableVehicle::Drive(HitEntity* driver) {
    // A second Drive is ignored while a controller is in. One still leaving does not block it,
    // because GetOut has already moved it to oldController.
    if (!VehicleControllerPrefab || controller) return;
    // The wheels must be back before the controller starts to work with them.
    ChangeSubstrate(false);
    VehicleStatus* status = GetVehicleStatus();
    if (status) {
        status->SetCameraIgnoreCollision();
        if (driver) status->Faction = driver->Faction;
    }
    if (auto* body = MainRigidbody()) body->SetVelocity(engine::Vec3{0});
    auto& pool = GlobalComponent::PoolManager::Instance();
    engine::SceneObject& copy = pool.GetFromPool(VehicleControllerPrefab);
    // Tied to the controller's return and not to GetOut, so the plain model also comes back when
    // DeInit or another path returns the controller.
    pool.AddBeforeReturnEvent(&copy, *this, [this](engine::SceneObject&) {
        if (SimpleModel) SimpleModel->SetActive(true);
    });
    copy.SetParent(&Owner(), false);
    copy.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    controller = copy.Get<VehicleController>();
    // Comes after the parenting and the pose, so the controller starts out already in place under
    // its vehicle.
    if (controller) controller->Init(*this);
    if (SimpleModel) SimpleModel->SetActive(false);
    AnimateGetInOut = true;
    // Quests hear only of the hero getting in; the cast gives null for other drivers and for no
    // driver.
    if (dynamic_cast<Player*>(driver) && controller)
        if (auto* quests = GlobalComponent::Qwest::GameEventManager::TryInstance())
            quests->Event().GetIntoVehicleEvent(this);
}

void DrivableVehicle::GetOut() {
    // The hero's exit may have let go of the seat already: he is still the one in this vehicle until it ends.
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    const bool playerDrove = DrivingPlayer() != nullptr ||
                             (interactions && interactions->inVehicle && interactions->LastDrivableVehicle == this);
    // Emptied only after playerDrove is worked out, because DrivingPlayer reads it.
    CurrentDriver = nullptr;
    if (controller) {
        // A car's doors finish this later, when he may be driving it again with a newer controller: the clean-up
        // belongs to this drive's controller alone, and leaves the wheels to whoever drives now.
        engine::Ref<VehicleController> leaving = controller;
        oldController = controller;
        // Emptied before DeInit is called: the clean-up takes a set controller as a sign of a new
        // drive, and would leave the substrate off if it ran at once with the old one still here.
        controller = nullptr;
        leaving->DeInit([this, leaving, playerDrove] {
            if (!controller) ChangeSubstrate(true);
            if (auto* done = leaving.TryGet())
                if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(*done);
            // A later exit may have put a newer controller here, which this clean-up must not wipe
            // out.
            if (oldController == leaving) oldController = nullptr;
            // Quests hear it once the controller is back in its pool.
            if (playerDrove)
                if (auto* quests = GlobalComponent::Qwest::GameEventManager::TryInstance())
                    quests->Event().GetOutVehicleEvent(this);
        });
    }
    // Done at once, without waiting for the controller's clean-up to finish.
    if (auto* status = GetVehicleStatus()) {
        status->RemoveCameraIgnoreCollision();
        status->Faction = Faction::NoneFaction;
    }
}

void DrivableVehicle::ResetDriver() {
    // Forgets the driver only; a controller, if there is one, stays in and goes on working.
    CurrentDriver = nullptr;
    if (auto* status = GetVehicleStatus()) status->Faction = Faction::NoneFaction;
}

void DrivableVehicle::SetDummyDriver(Vehicle::DummyDriver* driver) {
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    if (!driver || !pool) return;
    DummyDriver = driver;
    CurrentDriver = driver->DriverStatus.TryGet();
    pool->AddBeforeReturnEvent(&driver->Owner(), *this, [this](engine::SceneObject&) {
        DummyDriver = nullptr;
        auto* interactions = PlayerInteractionsManager::Instance.TryGet();
        // If the hero used this vehicle last, the driver and faction may be his by now, so the
        // dummy's return leaves them alone.
        if (interactions && interactions->LastDrivableVehicle.TryGet() == this) return;
        CurrentDriver = nullptr;
        if (auto* status = GetVehicleStatus()) status->Faction = Faction::NoneFaction;
    });
}

Game::Player* DrivableVehicle::DrivingPlayer() const {
    HitEntity* driver = CurrentDriver.TryGet();
    // The hero counts as driver in two ways: as himself, or through a driver status that leads
    // back to him. Anyone else, or an empty seat, gives null.
    if (auto* player = dynamic_cast<Game::Player*>(driver)) return player;
    auto* status = dynamic_cast<DriverStatus*>(driver);
    return status ? status->PlayerScript() : nullptr;
}

HitEntity* DrivableVehicle::DriverHitOwner() const {
    // Hits are credited to the hero himself rather than to the driver status that stands in for
    // him at the wheel.
    if (auto* player = DrivingPlayer()) return player;
    return CurrentDriver.TryGet();
}

bool DrivableVehicle::IsTakenOver() const {
    const HitEntity* seated = DummyDriver ? DummyDriver->DriverStatus.TryGet() : nullptr;
    // A dummy driver in his own seat does not count: with no controller, CurrentDriver must be
    // somebody other than his status. An empty vehicle gives false.
    return controller || (CurrentDriver && CurrentDriver.TryGet() != seated);
}

void DrivableVehicle::StopVehicle() {
    for (auto* wheel : Owner().GetAllInChildren<engine::WheelCollider>(true)) wheel->SetBrakeTorque(BrakeTorqueOnStart);
}

void DrivableVehicle::ChangeSubstrate(bool isSubstrate) {
    // Wheels and substrate collider are swapped as a pair. If either is missing nothing changes,
    // so the vehicle is not left with nothing to stand on.
    if (!Wheels || !VehicleSubstrateColider) return;
    Wheels->SetActive(!isSubstrate);
    VehicleSubstrateColider->SetActive(isSubstrate);
}

// ------------------------------------------------------------------ mass

void DrivableVehicle::ApplyCenterOfMass(engine::SceneObject* newCenterOfMass) {
    auto* body = MainRigidbody();
    // The marker's local offset is scaled by hand: 0.5 down on a vehicle of scale 2 becomes 1
    // down.
    if (body && newCenterOfMass) body->SetCenterOfMass(newCenterOfMass->LocalPosition() * Owner().LocalScale());
    CalculateInertiaTensor();
}

void DrivableVehicle::CalculateInertiaTensor() {
    auto* body = MainRigidbody();
    auto* status = GetVehicleStatus();
    auto* collider = status ? status->Owner().Get<engine::Collider>() : nullptr;
    if (!body || !collider) return;
    const engine::Quat rotation = Owner().Rotation();
    // World bounds follow the world's axes, so the vehicle is squared up while it is measured. A 2
    // by 4 m box turned by 45 degrees would otherwise measure about 4.24 both ways.
    Owner().SetRotation(engine::kIdentity);
    const engine::Vec3 s = collider->WorldBounds().Size();
    Owner().SetRotation(rotation);
    const float m = body->Mass();
    // Each axis takes the squares of the two sizes across it. A box 2 wide, 1.5 high and 4 long
    // gives 18.25, 20 and 6.25 before the mass and the constant, so it rolls most easily about its
    // length.
    body->SetInertiaTensor(engine::Vec3{s.y * s.y + s.z * s.z, s.x * s.x + s.z * s.z, s.x * s.x + s.y * s.y} * m *
                           MagicConstant);
    // Any spin is dropped together with the old tensor.
    body->SetAngularVelocity(engine::Vec3{0});
}

// ------------------------------------------------------------------ paint

std::shared_ptr<engine::Material> DrivableVehicle::GetBodyMaterial() {
    if (BodyMaterials.empty()) return nullptr;
    // A negative index means no paint has been picked. Once picked it is kept, so later calls give
    // the same colour.
    if (bodyMaterialIndex < 0)
        bodyMaterialIndex = engine::Random::Shared().Range(0, static_cast<int>(BodyMaterials.size()));
    return BodyMaterials[bodyMaterialIndex];
}

void DrivableVehicle::ChangeBodyColor(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    if (!Tuning) return;
    auto paint = GetBodyMaterial();
    if (!paint) return;
    for (const auto& r : renderers) {
        if (!r) continue;
        auto materials = r->SharedMaterials();
        // A lone material is replaced whatever its name. Among several, only the last one whose
        // name starts with "Body" is: Glass, BodyA, BodyB loses BodyB. With no match the list goes
        // back unchanged.
        if (materials.size() == 1) {
            materials[0] = paint;
        } else {
            for (auto it = materials.rbegin(); it != materials.rend(); ++it)
                if (*it && (*it)->Name().starts_with("Body")) {
                    *it = paint;
                    break;
                }
        }
        r->SetSharedMaterials(std::move(materials));
    }
}

// ------------------------------------------------------------------ exits

bool DrivableVehicle::PointOnTheLeft(const engine::Vec3& point) {
    auto* body = MainRigidbody();
    const engine::SceneObject& o = body ? body->Owner() : Owner();
    const engine::Vec3 p = o.Position(), right = o.Right();
    return glm::distance(point, p + right) < glm::distance(point, p - right);
}

engine::Vec3 DrivableVehicle::GetExitPosition(bool toLeft) {
    const auto& points = VehiclePoints.EnterFromPositions;
    const size_t index = toLeft ? 1 : 0;
    // A short list or an empty slot falls through to a fixed distance from the vehicle's position.
    if (index < points.size() && points[index]) return points[index]->Position();
    return Owner().Position() + Owner().Right() * (toLeft ? ExitLeftMinDistance : -ExitRightMinDistance);
}

bool DrivableVehicle::IsDoorBlockedOffset(engine::LayerMask blockedLayerMask, engine::SceneObject* /*driver*/,
                                          engine::Vec3& offset, bool horizontalCheckOnly) {
    // True means that the first side is blocked, not that there is no way out. The offset is set
    // in either case: to the first side, else to the other side, else upwards when both are
    // blocked.
    const engine::SceneObject& o = Owner();
    const auto* specific = SpecificPrefab();
    const float height = specific ? specific->MaxHeight : 2.0f;
    const engine::Vec3 origin = o.Position() + o.Up() * (height / 2);
    const engine::Vec3 right = o.Right();
    // Cast from half the vehicle's height, so that low kerbs do not count as a blocked door.
    bool free = !engine::Physics::Raycast(origin, -right, ExitLeftMinDistance, blockedLayerMask);
    if (free && !horizontalCheckOnly) {
        auto* manager = PlayerInteractionsManager::Instance.TryGet();
        auto* player = manager && manager->Player ? &manager->Player->Owner() : nullptr;
        if (auto* capsule = player ? player->Get<engine::CapsuleCollider>() : nullptr) {
            const engine::Vec3 top = player->Position() + capsule->Center() + capsule->Axis() * (capsule->Height() / 2);
            // Runs down the hero's own capsule from its top, to find anything in the space he
            // takes up. Without a hero or a capsule the side ray alone decides.
            free = !engine::Physics::Raycast(top, -capsule->Axis(), capsule->Height(), blockedLayerMask);
        }
    }
    if (free) {
        offset = -right * ExitLeftMinDistance;
        return false;
    }
    if (engine::Physics::Raycast(origin, right, ExitRightMinDistance, blockedLayerMask))
        offset = engine::Axis::Up * ExitUpMinDistance;
    else
        offset = right * ExitRightMinDistance;
    return true;
}

// ------------------------------------------------------------------ obstacle

bool DrivableVehicle::AddObstacle() {
    // One obstacle at a time; false tells the caller that it was already there.
    if (obstacle) return false;
    auto& o = Owner().Add<engine::NavObstacle>();
    if (boxSource) {
        o.Size = boxSource->Size();
        o.Center = boxSource->Center();
    }
    o.Carving = true;
    // Lets the obstacle cut the navigation mesh while the vehicle is moving as well.
    o.CarveOnlyStationary = false;
    obstacle = o;
    return true;
}

void DrivableVehicle::RemoveObstacle() {
    if (!obstacle) return;
    engine::Engine::Current().Destroy(*obstacle);
    // Cleared so that AddObstacle can make a new one.
    obstacle = nullptr;
}

// ------------------------------------------------------------------ contacts

float DrivableVehicle::ImpactSpeed(const engine::Contact& collision) {
    if (collision.points.empty()) return 0;
    // Only the part of the speed along the normal counts: 10 m/s met at 60 degrees from it gives
    // 5, and a pure scrape gives 0. The sign depends on which way the normal points.
    return glm::dot(collision.relativeVelocity, collision.points.front().normal);
}

void DrivableVehicle::HandleContact(const engine::Contact& collision) {
    const float s = ImpactSpeed(collision);
    // Comes before the speed threshold, so contacts too soft to do damage can still be heard.
    Effects(collision, s);
    if (collision.points.empty() || std::abs(s) < SpeedForImpact) return;
    engine::SceneObject* other = collision.object.TryGet();
    const auto& first = collision.points.front();
    // Damage grows with the impact's size whichever way the normal was reported.
    const float damage = std::abs(s) * DamagePerSpeed;
    if (OnLayer(other, GameLayers::BigDynamic)) {
        // The status may sit below or above the object that was hit, so both ways are searched.
        VehicleStatus* status = other->GetInChildren<VehicleStatus>();
        if (!status) status = other->GetInParent<VehicleStatus>();
        if (status && status != GetVehicleStatus()) {
            engine::Vec3 hit = first.point - Owner().Position();
            const float length = glm::length(hit);
            // A hit at the vehicle's very origin has no direction; zero is passed on instead of
            // dividing by almost nothing.
            hit = length < kTinyLength ? engine::Vec3{0} : hit / length;
            status->OnHit(DamageType::Collision, DriverHitOwner(), damage, first.point, hit);
        }
    }
    const bool hard = OnLayer(other, GameLayers::ComplexStaticObject) ||
                      OnLayer(other, GameLayers::SimpleStaticObject) || OnLayer(other, GameLayers::Terrain);
    // Fixed things and terrain damage this vehicle itself. In a crash with another vehicle, this
    // method damages only the other one.
    if (DamagingFromCollision && hard)
        if (auto* own = GetVehicleStatus())
            own->OnHit(DamageType::Collision, DriverHitOwner(), damage, first.point, glm::normalize(first.normal));
    OnCollisionSpecific(collision);
}

void DrivableVehicle::Effects(const engine::Contact& collision, float impactSpeed) {
    engine::SceneObject* other = collision.object.TryGet();
    if (collision.points.empty() || !other || OnLayer(other, GameLayers::Terrain)) return;
    auto* sounds = PointSoundManager::Instance();
    const float x = std::abs(impactSpeed);
    const engine::Vec3 p = collision.points.front().point;
    auto play = [&](TypeOfSound kind) {
        if (sounds) sounds->PlaySoundAtPoint(p, kind);
    };
    auto sparks = [&] {
        // Sparks belong to the controller, so a vehicle without one makes the sound alone.
        if (controller) controller->Particles(collision);
    };
    const bool strong = x >= relativeSpeedForStrongHit;
    // The hero has a layer of his own beside the people's.
    const bool person = OnLayer(other, GameLayers::Character) || OnLayer(other, GameLayers::Player);
    // A person touched more slowly than this matches none of the later branches either, and makes
    // no sound.
    if (x > relativeSpeedForHitSmallDynamic && person) {
        // The robot hero rings like metal, not flesh.
        auto* player = other->CompareTag(Tags::Player) ? other->Get<Player>() : nullptr;
        play(player && player->IsTransformer ? TypeOfSound::CarHitCar : TypeOfSound::CarHitHuman);
    } else if (OnLayer(other, GameLayers::SimpleStaticObject) || OnLayer(other, GameLayers::ComplexStaticObject)) {
        play(strong ? TypeOfSound::StrongCarHit : TypeOfSound::CarHit);
        sparks();
    } else if ((x > relativeSpeedForHitSmallDynamic && OnLayer(other, GameLayers::BigDynamic)) ||
               OnLayer(other, GameLayers::Default)) {
        play(strong ? TypeOfSound::StrongCarHit : TypeOfSound::CarHitCar);
        sparks();
    } else if (x > relativeSpeedForHitSmallDynamic && OnLayer(other, GameLayers::SmallDynamic) && hitTimer <= 0) {
        if (collision.body) {
            // Light bodies give a soft thud and start the pause. Heavier ones make no sound here
            // and leave the timer alone.
            if (collision.body->Mass() < 5) hitTimer = 1, play(TypeOfSound::CarHitHuman);
        } else {
            // Without a body the object is treated like a fixed one, sparks included, but with the
            // pause between sounds.
            hitTimer = 1;
            play(strong ? TypeOfSound::StrongCarHit : TypeOfSound::CarHit);
            sparks();
        }
    }
}

}  // namespace Game::Vehicle
