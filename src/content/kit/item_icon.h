#pragma once
// Shop and HUD icons drawn from the items' own models: a three-quarter view on a clear background under a studio
// light of its own, with a soft shadow and a light rim around the silhouette so that dark items read on navy.
#include <functional>
#include <memory>
#include <string>

#include "content/kit/model.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

namespace Content::Kit {

struct IconView {
    int Size = 128;                 ///< px square
    engine::Vec3 Turn{-18, 35, 0};  ///< Euler degrees the model is shown at
    float Fill = 1.0f;              ///< share of the square the outline spans
    int Layer = 31;                 ///< a layer nothing else draws on
    float Shadow = 0.35f;           ///< opacity of the drop shadow
    float Rim = 0.6f;               ///< opacity of the light rim around the silhouette
};

/// Draws the model now (a running renderer is needed) and returns the icon. Empty when nothing could be drawn.
std::shared_ptr<engine::ui::Sprite> RenderItemIcon(const Model& model, const IconView& view = {});
/// The same for everything a template draws (a vehicle, a figure): made, drawn once and destroyed again.
std::shared_ptr<engine::ui::Sprite> RenderTemplateIcon(const engine::Template& look, const IconView& view = {});

/// The icon drawn under that name in this run of the engine; the first ask draws it. A later engine (the next play
/// of a test process) draws its own, since a picture drawn without a renderer, or by one now gone, shows nothing.
std::shared_ptr<engine::ui::Sprite> CachedIcon(const std::string& name,
                                               const std::function<std::shared_ptr<engine::ui::Sprite>()>& draw);

}  // namespace Content::Kit
