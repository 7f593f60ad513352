#pragma once
// The day's bonus panel over the game: a week of rewards, today's highlighted, and the button that takes it.
namespace engine {
class SceneObject;
}

namespace Content::Catalogue {

/// `items` is the catalogue root, whose health kit the fifth day gives.
void BuildDailyBonus(engine::SceneObject& canvasGame, engine::SceneObject& items);

}  // namespace Content::Catalogue
