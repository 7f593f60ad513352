#pragma once
// The game canvas's control sets: on foot (ground and super-fly sub-panels), car, motorcycle, bicycle, tank,
// helicopter and mech. Keys are extra fingers on these controls.
#include <string>

#include "engine/platform/input_events.h"
#include "engine/ui/builder.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Screens {

/// Builds "UI/Canvas/Game/Controls" with every set; the on-foot set opens first.
engine::SceneObject& BuildGameControls(engine::Scene& scene);
/// A round button that holds the virtual button of its name while pressed; the key presses it too.
engine::ui::Ui HoldButton(const engine::ui::Ui& parent, const std::string& name, char32_t icon, engine::Vec2 anchor,
                          engine::Vec2 position, float size, engine::KeyCode key);

}  // namespace Content::Screens
