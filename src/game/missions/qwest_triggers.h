#pragma once
// The pooled trigger volumes of quests: a start place, a point reached on foot and one reached by vehicle.
#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Game::GlobalComponent::Qwest {

class Qwest;
class BaseTask;

/// True for the current player's own collider (or one of its children).
bool IsPlayerCollider(engine::Collider& collider);

class QwestStart : public engine::Component {
public:
    Game::GlobalComponent::Qwest::Qwest* Qwest = nullptr;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

class QwestPoint : public engine::Component {
public:
    BaseTask* Task = nullptr;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Reports every entry of the player's driven vehicle; it stays until its task gives it back.
class QwestVehiclePoint : public engine::Component {
public:
    BaseTask* Task = nullptr;
    void SetRadius(float triggerRadius);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Game::GlobalComponent::Qwest
