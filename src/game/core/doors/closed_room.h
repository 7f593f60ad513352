#pragma once
// Interiors behind doors, of which at most one is the current room; the arena's rules watch which.
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Game {

class ClosedRoom : public engine::Component {
public:
    engine::Event<> m_OnEnterEvent;
    engine::Event<> m_OnExitEvent;

    static ClosedRoom* Current();
    /// Raised with the new current room, or null.
    static engine::Event<ClosedRoom*>& OnChangeCurrent();
    virtual bool CanEnter() { return Current() != this; }
    void Enter();
    void Exit();

protected:
    virtual void EnterFunction() {}
    virtual void ExitFunction() {}
};

}  // namespace Game
