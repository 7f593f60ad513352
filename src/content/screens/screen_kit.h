#pragma once
// The pieces screens are built from, in the HUD's style: navy panels with white rims, white text, one accent.
#include <string>

#include "engine/math/math.h"
#include "engine/ui/text_layout.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace Content::Screens {

namespace Colors {
inline constexpr engine::Vec4 Navy{0.059f, 0.106f, 0.188f, 0.88f};  ///< 0f1b30
inline constexpr engine::Vec4 Rim{1, 1, 1, 0.9f};
inline constexpr engine::Vec4 White{1, 1, 1, 1};
inline constexpr engine::Vec4 Muted{0.72f, 0.78f, 0.86f, 1};
inline constexpr engine::Vec4 Accent{0.165f, 0.549f, 0.941f, 1};  ///< the blue of the action buttons
inline constexpr engine::Vec4 Danger{0.91f, 0.353f, 0.31f, 1};
inline constexpr engine::Vec4 Backdrop{0.03f, 0.06f, 0.11f, 1};
}  // namespace Colors

/// A screen-covering canvas on 1920 x 1080 units.
engine::SceneObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder = 0);
/// A rectangle centred on `pos` (units from the parent's centre); a coloured one has a thin white rim.
engine::SceneObject& Panel(engine::SceneObject& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                           engine::Vec4 color = Colors::Navy, bool rim = true);
/// Fills its parent.
engine::SceneObject& FullPanel(engine::SceneObject& parent, const std::string& name, engine::Vec4 color);
engine::ui::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text, engine::Vec2 pos,
                        engine::Vec2 size, float fontSize = 40,
                        engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter, bool bold = false);
engine::ui::Button& MakeButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                               engine::Vec2 pos, engine::Vec2 size = {420, 110}, engine::Vec4 color = Colors::Accent);
engine::ui::Slider& MakeSlider(engine::SceneObject& parent, const std::string& name, engine::Vec2 pos,
                               engine::Vec2 size = {600, 36});
engine::ui::Toggle& MakeToggle(engine::SceneObject& parent, const std::string& name, const std::string& label,
                               engine::Vec2 pos);

}  // namespace Content::Screens
