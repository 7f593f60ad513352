#pragma once
// The house network's pictures: the city at dusk under the game's own posters, painted once.
#include <memory>

namespace engine::ui {
struct Sprite;
}

namespace Content::Services {

/// A wide poster: dusk sky, the skyline with lit windows, a glider over the roofs.
std::shared_ptr<engine::ui::Sprite> PosterSprite();
/// The banner strip in landscape and portrait proportions.
std::shared_ptr<engine::ui::Sprite> BannerLandSprite();
std::shared_ptr<engine::ui::Sprite> BannerPortSprite();
/// The menu's backdrop: the same dusk skyline in the screen's proportions, with no figure.
std::shared_ptr<engine::ui::Sprite> MenuBackdropSprite();

}  // namespace Content::Services
