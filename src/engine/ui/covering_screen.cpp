#include "engine/ui/covering_screen.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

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

/// Where a screen's root canvas is drawn among the canvases: -1 for none.
int DrawRank(const CoveringScreen& screen, const std::vector<Canvas*>& drawn) {
    const Canvas* canvas = nullptr;
    for (const SceneObject* o = &screen.Owner(); o; o = o->Parent())
        if (auto* c = o->Get<Canvas>()) canvas = c;
    auto it = std::find(drawn.begin(), drawn.end(), canvas);
    return it == drawn.end() ? -1 : static_cast<int>(it - drawn.begin());
}

}  // namespace

// The one drawn over the others takes input: a question that opens while a full-screen ad stands on a higher
// canvas lies beneath the ad, and taking input there would leave the player pressing an ad that never answers.
CoveringScreen* CoveringScreen::Top() {
    auto& shown = State().shown;
    if (shown.size() < 2) return shown.empty() ? nullptr : shown.back();
    const std::vector<Canvas*> drawn = Canvas::Active();
    CoveringScreen* top = nullptr;
    int topRank = -2;
    for (CoveringScreen* screen : shown)  // in the order they opened: of one canvas, the last opened
        if (const int rank = DrawRank(*screen, drawn); rank >= topRank) {
            top = screen;
            topRank = rank;
        }
    return top;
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
