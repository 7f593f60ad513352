#pragma once
// How the shop's preview room shows each catalogue item: its station, the dummy's pose, and the model or look.
#include "content/kit/body/figure.h"

namespace engine {
class SceneObject;
}

namespace Content::Catalogue {

/// Fills every item's preview settings below the catalogue's root.
void AddPreviews(engine::SceneObject& catalogue);
/// The hero's figure re-dyed for the gilded suit: gold where his suit is teal or amber, black where it is graphite;
/// skin, hair and visor keep their own colours.
const Kit::Figure& GildedHero();

}  // namespace Content::Catalogue
