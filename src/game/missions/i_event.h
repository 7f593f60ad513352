#pragma once
// The game-event bus's operations. Gameplay code raises them on GameEventManager::Instance().Event; quest tasks and
// achievements implement the hooks they care about (every hook is empty by default).
#include <cstdint>
#include <string>

#include "engine/math/math.h"
#include "game/player/damage_types.h"

namespace Game {
class HitEntity;
/// How the player died (declared with his death routine); quest tasks always hear None.
enum class DethType : int32_t;
}  // namespace Game
namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::GlobalComponent::Qwest {

using Vehicle::DrivableVehicle;
class BaseTask;

using Game::DethType;

enum class QwestPickupType : int32_t {
    Phone = 0,
    Drug = 1,
    Alcohol = 2,
    Ball = 3,
    Book = 4,
    CameraItem = 5,
    Case = 6,
    Cigars = 7,
    CrossItem = 8,
    DocumentsFolder = 9,
    Dynamics = 10,
    FlashCard = 11,
    Hamster = 12,
    KeyCard = 13,
    Nipple = 14,
    Note_book = 15,
    Paper = 16,
};
const char* ToString(QwestPickupType type);

class IEvent {
public:
    virtual ~IEvent() = default;
    virtual void PlayerDeadEvent(DethType) {}
    virtual void NpcKilledEvent(const engine::Vec3&, Faction, HitEntity*, HitEntity*) {}
    virtual void PickedQwestItemEvent(const engine::Vec3&, QwestPickupType, BaseTask*) {}
    virtual void PointReachedEvent(const engine::Vec3&, BaseTask*) {}
    virtual void PointReachedByVehicleEvent(const engine::Vec3&, BaseTask*, DrivableVehicle*) {}
    virtual void GetIntoVehicleEvent(DrivableVehicle*) {}
    virtual void GetOutVehicleEvent(DrivableVehicle*) {}
    virtual void PickUpCollectionEvent(const std::string&) {}
    virtual void GetLevelEvent(int) {}
    virtual void GetShopEvent() {}
    virtual void VehicleDrawingEvent(DrivableVehicle*) {}
};

}  // namespace Game::GlobalComponent::Qwest
