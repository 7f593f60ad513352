#pragma once
// Animated doors that report their open and shut poses, and open for the player but never on a vehicle in the
// doorway.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace Game {

class DoorAnimator : public engine::Component {
public:
    enum class DoorState { Opening = 0, FullOpen = 1, Closing = 2, FullClose = 3, Stopped = 4 };

    /// Written by the door's clips: true only at the end pose, cleared on the first frame of the other clip.
    bool m_IsFullOpen = false;
    bool m_IsFullClose = false;
    engine::Event<> OnDoorOpen;
    engine::Event<> OnDoorClose;

    virtual bool CanOpen() { return m_State != DoorState::FullOpen; }
    virtual bool CanClose() { return m_State != DoorState::FullClose; }
    virtual void OpenDoor();
    virtual void CloseDoor();
    void Open() {
        if (CanOpen()) OpenDoor();
    }
    void Close() {
        if (CanClose()) CloseDoor();
    }
    bool IsFullOpen() const { return m_IsFullOpen; }
    bool IsFullClose() const { return m_IsFullClose; }
    DoorState State() const { return m_State; }
    void SetState(DoorState state) { m_State = state; }
    engine::Animator* DoorAnimatorComponent();

    /// The door clips' bool parameters, looked up once.
    int OpenDoorHash = 0;
    int CloseDoorHash = 0;

protected:
    void OnCreate() override;
    void LateFrameStep() override;

    DoorState m_State = DoorState::Stopped;

private:
    engine::Ref<engine::Animator> m_animator;
};

class DoorOpenerOnlyPlayer : public DoorAnimator {
public:
    bool IsDebug = false;

    bool CanOpen() override;
    bool CanClose() override;
    virtual bool CheckPlayerCollider(engine::Collider& collider);
    /// Plays the door's sound at the player; called from the door clips' events.
    void TurnSoundOn();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool NoVehicleInTheWay();
    std::vector<engine::Ref<engine::Collider>> m_bigDynamicColliders;
};

/// A marker of the arena's door.
class ArenaDoor : public engine::Component {};

}  // namespace Game
