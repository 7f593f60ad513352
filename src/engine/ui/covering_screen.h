#pragma once
// A screen that covers the game, as a full-screen ad does. While it is shown, game time stands still (the time
// scale is left alone, so a pause that a panel sets and lifts meanwhile keeps its own meaning), and pointers,
// the wheel and key bindings reach only the controls on it. Fingers held beneath are lifted when it opens, so no
// stick stays pushed behind it.
#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {

class CoveringScreen : public Component {
public:
    /// The screen that takes input, or null: the one on the canvas drawn last, and of those the one shown last.
    static CoveringScreen* Top();
    /// Whether input may reach `control`: no screen covers the game, or the control lies on the top one.
    static bool Admits(const SceneObject& control);
    /// True once after a screen opened: the UI module then lifts every finger.
    static bool TakeOpened();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
