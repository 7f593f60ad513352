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

}  // namespace Content::Screens
