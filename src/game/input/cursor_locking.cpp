#include "game/input/cursor_locking.h"

#include "engine/core/time.h"
#include "engine/platform/platform.h"

namespace Game::Character::Input {

namespace {
constexpr int64_t kRightMouse = -2;
}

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
    // A paused game shows panels, which need the pointer.
    bool want = (LockCursor || m_rightHeld) && engine::Time::TimeScale() > 0;
    if (want != p->PointerCaptured()) p->SetPointerCaptured(want);
}

void CursorLocking::OnDisable() {
    m_rightHeld = false;
    if (auto* p = engine::Platform::TryCurrent(); p && p->PointerCaptured()) p->SetPointerCaptured(false);
}

}  // namespace Game::Character::Input
