#pragma once
// The game's achievements, the notice that pops up when one is earned, and the two lists that show them.
namespace engine {
class SceneObject;
class Template;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace Content::Catalogue {

/// Every achievement as a component under `bus` (the event bus's object, or a template of it for the menu).
void AddAchievements(engine::SceneObject& bus);
/// A dormant bus holding the achievements: what the menu's list reads names and targets from.
const engine::Template& AchievementBusTemplate();

/// The HUD notice and, behind a button in the pause panel, the in-game list.
void BuildAchievementScreens(engine::SceneObject& canvasGame);
/// The menu's list of achievements from the stored records, opened by `open` and closed back to `mainPanel`.
void BuildMenuAchievements(engine::SceneObject& canvas, engine::SceneObject& mainPanel, engine::ui::Button& open);

}  // namespace Content::Catalogue
