/*
 * Ties cutscenes to a door's opening. When the base door raises OnDoorOpen, OpenHanlder starts the
 * enter cutscene, whose callbacks lead to EnterHandler; PlayerExit takes the same path through the
 * exit cutscene to ExitHandler. The room door overrides both handlers to change the current room
 * too.
 */
#include "game/core/doors/animatable_doors.h"

#include "engine/scene/scene_object.h"
#include "game/missions/cutscene_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace Game {

void DoorOpenerAnimatablePlayer::OnCreate() {
    DoorOpenerOnlyPlayer::OnCreate();
    OnDoorOpen.Add(*this, &DoorOpenerAnimatablePlayer::OpenHanlder);
}

void DoorOpenerAnimatablePlayer::OnDestroy() { OnDoorOpen.Remove(*this, &DoorOpenerAnimatablePlayer::OpenHanlder); }

bool DoorOpenerAnimatablePlayer::CanEnterAnimate() {
    auto* manager = PlayerManager::Instance.TryGet();
    auto* player = manager ? manager->Player.TryGet() : nullptr;
    // A door opened for the walk out must not walk him straight back in.
    const bool leaving = m_ExitCutsceneManager && m_ExitCutsceneManager->Inited();
    return player && player->Enabled() && !leaving;
}

void DoorOpenerAnimatablePlayer::OpenHanlder() {
    if (!m_EnterCutsceneManager || !CanEnterAnimate()) return;
    // Both callbacks call the same virtual handler, so whichever one the cutscene uses, a room
    // door still enters its room.
    m_EnterCutsceneManager->Init([this] { EnterHandler(); }, [this] { EnterHandler(); });
}

void DoorOpenerAnimatablePlayer::PlayerExit() {
    if (!m_ExitCutsceneManager) return;
    m_ExitCutsceneManager->Init([this] { ExitHandler(); }, [this] { ExitHandler(); });
}

void DoorOpenerAnimatablePlayer::EnterHandler() { OnEnterEvent.Raise(); }
void DoorOpenerAnimatablePlayer::ExitHandler() { OnExitEvent.Raise(); }

bool RoomAnimatableDoor::CanOpen() {
    // By default a room refuses entry while it is current, so the trigger cannot reopen its door
    // until Exit.
    return DoorOpenerAnimatablePlayer::CanOpen() && (!m_closedRoom || m_closedRoom->CanEnter());
}

void RoomAnimatableDoor::EnterHandler() {
    OnEnterEvent.Raise();
    if (m_closedRoom) m_closedRoom->Enter();
}

void RoomAnimatableDoor::ExitHandler() {
    OnExitEvent.Raise();
    if (m_closedRoom) m_closedRoom->Exit();
}

}  // namespace Game
