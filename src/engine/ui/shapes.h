#pragma once
// The interface's shapes as distance-field sprites: edges stay crisp at any size. Rounded rectangles slice so
// their corners keep their radius; circles and rings stretch to their rectangle.
#include <memory>

#include "engine/ui/image.h"

namespace engine::ui {

class Shapes {
public:
    /// A rounded rectangle whose corners have `radius` canvas units (draw it sliced).
    static std::shared_ptr<Sprite> RoundedRect(float radius);
    static std::shared_ptr<Sprite> Circle();
    /// A circle's rim, `thickness` as a share of the radius.
    static std::shared_ptr<Sprite> Ring();
};

/// Gives an image a rounded rectangle of `radius` units.
void MakeRounded(Image& image, float radius);

}  // namespace engine::ui
