#include "game/input/cursor_locking.h"

#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen.h"
#include "game/input/input_manager.h"
#include "game/input/touch_controls.h"

namespace Game::Character::Input {

namespace {
constexpr int64_t kRightMouse = -2;

/// A panel that does not pause (the full map) still lies over the middle of the screen, where the HUD has only the
/// look pad that the mouse stands in for.
bool PanelOpen() {
    const auto hits = engine::ui::EventSystem::RaycastAll(engine::ui::Screen::Size() * 0.5f);
    const engine::SceneObject* top = hits.empty() ? nullptr : hits.front().object.TryGet();
    const auto* pad = top ? top->Get<Game::UI::TouchPad>() : nullptr;
    return top && !(pad && pad->HorizontalAxisName == ThirdPersonInput::HorizontalRName);
}
}  // namespace

bool CursorLocking::IsLocked() {
    auto* p = engine::Platform::TryCurrent();
    return p && p->PointerCaptured();
}

void CursorLocking::FrameStep() {
    auto* p = engine::Platform::TryCurrent();
    if (!p) return;
    const engine::FrameInput& in = p->Input();
    for (const auto& e : in.pointers)
        if (e.id == kRightMouse) {
            if (e.phase == engine::PointerPhase::Down) m_rightHeld = true;
            if (e.phase == engine::PointerPhase::Up) m_rightHeld = false;
        }
    if (in.WentDown(LockKey)) LockCursor = !LockCursor;
    if (in.WentDown(UnlockKey)) LockCursor = false;
    // A paused game shows panels, a covering screen its buttons, and an open panel its own: all need the pointer.
    bool want =
        (LockCursor || m_rightHeld) && engine::Time::TimeScale() > 0 && !engine::Time::GameTimeHeld() && !PanelOpen();
    if (want != p->PointerCaptured()) p->SetPointerCaptured(want);
}

void CursorLocking::OnDisable() {
    m_rightHeld = false;
    if (auto* p = engine::Platform::TryCurrent(); p && p->PointerCaptured()) p->SetPointerCaptured(false);
}

}  // namespace Game::Character::Input
