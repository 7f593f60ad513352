#pragma once
// Materials that renderers without one of their own start with; shared for the run.
#include <memory>

#include "engine/render/material.h"

namespace engine::DefaultMaterials {

/// Unlit, alpha-blended, two-sided: lines and trails.
const std::shared_ptr<Material>& Ribbon();
/// Unlit, alpha-blended, two-sided: sprites and 3D text (their textures come with them).
const std::shared_ptr<Material>& Sprite();
/// Soft round particles, alpha-blended.
const std::shared_ptr<Material>& Particle();
/// A soft disc that fades to its rim: particles without a picture of their own.
const std::shared_ptr<Texture>& SoftDisc();

}  // namespace engine::DefaultMaterials
