/*
 * Each physics step gathers the colliders in a box round the sensor and sorts them: vehicle
 * sources go to the interactions manager, voices into a list without repeats. That list is then
 * compared with the previous step's to find whom to greet, and the two change places.
 */
#include "game/player/character_sensor.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/npc/talking_object.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game {

namespace {

/// The voice whose greeting volume that collider is, if it is one.
TalkingObject* VoiceOf(engine::Collider& collider) {
    if (!collider.IsTrigger() || collider.Owner().Name() != TalkingObject::kSourceName) return nullptr;
    return collider.Owner().GetInParent<TalkingObject>();
}

bool Holds(const std::vector<engine::Ref<TalkingObject>>& list, const TalkingObject* voice) {
    // Callers pass a non-null voice, so a reference that has gone empty matches nothing.
    for (const auto& r : list)
        if (r.TryGet() == voice) return true;
    return false;
}

}  // namespace

engine::LayerMask CharacterSensor::SensedLayers() {
    return engine::LayerMask::Of(GameLayers::Default) | engine::LayerMask::Of(GameLayers::Voice);
}

void CharacterSensor::PhysicsStep() {
    engine::Physics::OverlapBox(Owner().Position(), HalfExtents, m_touching, Owner().Rotation(), SensedLayers());
    m_voices.clear();
    for (auto* collider : m_touching) {
        if (collider->Owner().Get<Vehicle::VehicleSource>())
            Sense(*collider);
        else if (auto* voice = VoiceOf(*collider); voice && !Holds(m_voices, voice))
            m_voices.emplace_back(*voice);
    }
    GreetNewcomers();
}

void CharacterSensor::GreetNewcomers() {
    // A voice present in steps 1 and 2 is greeted in step 1 at most; gone in step 3 and back in
    // step 4, it counts as new. One that could not greet on entry is not retried while it stays.
    for (const auto& r : m_voices)
        if (auto* voice = r.TryGet(); voice && !Holds(m_voicesBefore, voice) && voice->IsGreetingAvaible())
            voice->TalkPhraseOfType(TalkingObject::PhraseType::Greeting);
    std::swap(m_voices, m_voicesBefore);
}

void CharacterSensor::Sense(engine::Collider& other) {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    auto* vehicle = interactions ? other.Owner().GetInParent<Vehicle::DrivableVehicle>() : nullptr;
    if (!vehicle) return;
    // A set player wins over the parent search; with neither, the vehicle becomes a get-in
    // candidate.
    const auto* walker = player ? player.TryGet() : Owner().GetInParent<Player>();
    if (walker && walker->MoveToCar)
        interactions->AddObstacle(*vehicle);
    else
        interactions->NewNearestVehicle(*vehicle);
}

}  // namespace Game
