#include "engine/ui/covering_screen.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {

namespace {

struct Covers {
    std::vector<CoveringScreen*> shown;  ///< in the order they opened
    bool opened = false;
};

Covers& State() {
    static Covers covers = [] {
        Engine::RegisterStaticReset([] { State() = Covers{}; });
        return Covers{};
    }();
    return covers;
}

}  // namespace

CoveringScreen* CoveringScreen::Top() {
    auto& shown = State().shown;
    return shown.empty() ? nullptr : shown.back();
}

bool CoveringScreen::Admits(const SceneObject& control) {
    const CoveringScreen* top = Top();
    return !top || control.IsChildOf(top->Owner());
}

bool CoveringScreen::TakeOpened() { return std::exchange(State().opened, false); }

void CoveringScreen::OnEnable() {
    State().shown.push_back(this);
    State().opened = true;
    Time::HoldGameTime();
}

void CoveringScreen::OnDisable() {
    auto& shown = State().shown;
    if (std::find(shown.begin(), shown.end(), this) == shown.end()) return;
    std::erase(shown, this);
    Time::ReleaseGameTime();
}

}  // namespace engine::ui
