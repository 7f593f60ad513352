#pragma once
// Doors with a cutscene: once the door stands open the hero is walked in, and on request walked back out; a room
// door also makes its room the current one.
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "game/core/doors/closed_room.h"
#include "game/core/doors/door_animator.h"

namespace Game {

namespace GlobalComponent {
class CutsceneManager;
}

class DoorOpenerAnimatablePlayer : public DoorOpenerOnlyPlayer {
public:
    engine::Ref<GlobalComponent::CutsceneManager> m_EnterCutsceneManager;  ///< optional
    engine::Ref<GlobalComponent::CutsceneManager> m_ExitCutsceneManager;   ///< optional
    engine::Event<> OnEnterEvent;
    engine::Event<> OnExitEvent;

    /// Only a hero in his own control is walked in, and not while the exit cutscene walks him out.
    virtual bool CanEnterAnimate();
    virtual bool CanExitAnimate() { return true; }
    /// Starts the exit cutscene; for scene events.
    virtual void PlayerExit();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void OpenHanlder();
    virtual void EnterHandler();
    virtual void ExitHandler();
};

class RoomAnimatableDoor : public DoorOpenerAnimatablePlayer {
public:
    engine::Ref<ClosedRoom> m_closedRoom;

    bool CanOpen() override;

protected:
    void EnterHandler() override;
    void ExitHandler() override;
};

}  // namespace Game
