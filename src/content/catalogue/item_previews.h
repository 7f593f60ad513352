#pragma once
// How the shop's preview room shows each catalogue item: its station, the dummy's pose, and the model or look.
namespace engine {
class SceneObject;
}

namespace Content::Catalogue {

/// Fills every item's preview settings below the catalogue's root.
void AddPreviews(engine::SceneObject& catalogue);

}  // namespace Content::Catalogue
