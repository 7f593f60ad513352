/*
 * Holds the single current room and announces each change of it, with Enter and Exit as the calls
 * that move it.
 */
#include "game/core/doors/closed_room.h"

#include "engine/core/engine.h"
#include "engine/scene/object.h"

namespace Game {

namespace {
engine::Ref<ClosedRoom>& CurrentRoom() {
    static engine::Ref<ClosedRoom> current;
    static bool registered = false;
    if (!registered) {
        // Set before registering, so the reset callback can call CurrentRoom without registering
        // again.
        registered = true;
        engine::Engine::RegisterStaticReset([] {
            CurrentRoom() = nullptr;
            ClosedRoom::OnChangeCurrent().Clear();
        });
    }
    return current;
}

void SetCurrent(ClosedRoom* room) {
    if (CurrentRoom().TryGet() == room) return;
    CurrentRoom() = room;
    ClosedRoom::OnChangeCurrent().Raise(room);
}
}  // namespace

ClosedRoom* ClosedRoom::Current() { return CurrentRoom().TryGet(); }

engine::Event<ClosedRoom*>& ClosedRoom::OnChangeCurrent() {
    static engine::Event<ClosedRoom*> e;
    return e;
}

void ClosedRoom::Enter() {
    if (!CanEnter()) return;
    // The old room leaves first: going from A to B raises OnChangeCurrent with null, then with B.
    if (auto* other = Current(); other && other != this) other->Exit();
    SetCurrent(this);
    m_OnEnterEvent.Raise();
    EnterFunction();
}

void ClosedRoom::Exit() {
    // A room that is not current still raises its own exit event.
    if (Current() == this) SetCurrent(nullptr);
    m_OnExitEvent.Raise();
    ExitFunction();
}

}  // namespace Game
