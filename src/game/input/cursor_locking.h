#pragma once
// The desktop's mouse look: holding the right button (or toggling with a key) captures the pointer so that the
// mouse turns the camera; a paused game or an open panel gets the pointer back.
#include "engine/platform/input_events.h"
#include "engine/scene/component.h"

namespace Game::Character::Input {

class CursorLocking : public engine::Component {
public:
    bool LockCursor = false;                    ///< locked by the toggle key
    engine::KeyCode LockKey = engine::Key::F2;  ///< toggles the lock
    engine::KeyCode UnlockKey = engine::Key::Escape;

    /// The platform pointer is captured for looking.
    static bool IsLocked();

protected:
    void FrameStep() override;
    void OnDisable() override;

private:
    bool m_rightHeld = false;
};

}  // namespace Game::Character::Input
