#pragma once
// Loose props: crates, bins and oil drums that stand still until a kick or a crash frees them. They are the
// level's props: handlers under the city make them, the stash files them by sector, and those that stand from
// the start show only near the hero.
namespace engine {
class SceneObject;
}

namespace Content::Effects {

void PlaceKickableProps(engine::SceneObject& city, engine::SceneObject& hero);

}  // namespace Content::Effects
