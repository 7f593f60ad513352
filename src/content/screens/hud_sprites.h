#pragma once
// The round shapes of the on-screen controls, painted once: navy discs with a white rim.
#include <memory>

namespace engine::ui {
struct Sprite;
}

namespace Content::Screens {

/// A filled disc with a white rim (buttons, stick thumbs).
std::shared_ptr<engine::ui::Sprite> DiscSprite();
/// A ring: the stick's base and the aim pad's circle.
std::shared_ptr<engine::ui::Sprite> RingSprite();
/// The gun sight: four white ticks round a dot, outlined dark so it reads on sky and paving alike; white, so the
/// image's colour tints it.
std::shared_ptr<engine::ui::Sprite> CrosshairSprite();
/// A map icon: a white disc in a dark ring, so a mark's colour tints the disc and the ring keeps it apart from the
/// map's paving and roofs.
std::shared_ptr<engine::ui::Sprite> MapIconSprite();
/// The map's edge arrow: a white wedge with a dark rim, pointing toward the top of the picture; white, so a mark's
/// colour tints it.
std::shared_ptr<engine::ui::Sprite> MapArrowSprite();

}  // namespace Content::Screens
