#pragma once
// The one additive material of fire, sparks and glows: a soft disc that adds light and casts no shadow.
#include <memory>

namespace engine {
class Material;
}

namespace Content::Effects {

const std::shared_ptr<engine::Material>& GlowMaterial();

}  // namespace Content::Effects
