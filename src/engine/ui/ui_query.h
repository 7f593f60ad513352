#pragma once
// What the play harness asks of the UI: where a named control is on screen and whether a finger can reach it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine::ui {

struct TapTarget {
    bool found = false;     ///< an active control with that object name exists
    bool visible = false;   ///< drawn, not fully transparent, inside the screen
    bool covered = false;   ///< another pointer target lies over its centre
    Vec2 point{0};          ///< window pixels, bottom-left origin: where a tap lands on it
    std::string coveredBy;  ///< the object path of whatever covers it
};

/// Finds the control named `name` (an object name, or a path "Canvas/Panel/Button").
TapTarget LocateControl(std::string_view name);

struct ReachableControl {
    std::string name;
    std::string path;
    Vec2 point{0};  ///< window pixels, where a tap lands on it
};

/// Every control a finger can press now: it takes presses or clicks, is interactable, drawn on screen and not
/// covered. Topmost canvas first, then in child order.
std::vector<ReachableControl> ReachableControls();

}  // namespace engine::ui
