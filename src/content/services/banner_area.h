#pragma once
// A screen's banner manager: the banner's strip along the top, the house banner shown when offline, and the content
// that moves aside for it.
namespace engine {
class Scene;
}
namespace engine::ui {
class Ui;
}

namespace Content::Services {

enum class BannerStrip {
    Bare,   ///< the strip only places the banner
    Panel,  ///< the strip is a panel too, shown only while there is a banner height
};

void BuildBannerManager(engine::Scene& scene, const engine::ui::Ui& canvas, BannerStrip strip);

}  // namespace Content::Services
