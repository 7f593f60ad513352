#pragma once
// Shop and HUD icons drawn from the items' own models: a three-quarter view on a clear background with a soft
// shadow under the silhouette, so an icon always matches what the player holds.
#include <memory>

#include "content/kit/model.h"
#include "engine/ui/image.h"

namespace Content::Kit {

struct IconView {
    int Size = 128;                 ///< px square
    engine::Vec3 Turn{-18, 35, 0};  ///< Euler degrees the model is shown at
    float Fill = 1.0f;              ///< share of the square the bounding sphere spans
    int Layer = 31;                 ///< a layer nothing else draws on
    float Shadow = 0.35f;           ///< opacity of the drop shadow
};

/// Draws the model now (a running renderer is needed) and returns the icon. Empty when nothing could be drawn.
std::shared_ptr<engine::ui::Sprite> RenderItemIcon(const Model& model, const IconView& view = {});

}  // namespace Content::Kit
