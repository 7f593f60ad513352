#pragma once
// The marks the shop guide shows to lead a player to an item a quest asks him to buy.
namespace engine {
class SceneObject;
}

namespace Content::Catalogue {

/// On the game's canvas, once the HUD and the shop exist: a mark on the shop button, the exit and the buy button,
/// and the moving mark over the shop's lists.
void AddShopGuide(engine::SceneObject& canvasGame);

}  // namespace Content::Catalogue
