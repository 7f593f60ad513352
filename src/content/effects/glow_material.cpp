/*
 * Builds the glow material on the first call and hands the same shared one to each later caller,
 * so changing it changes every effect that uses it.
 */
#include "content/effects/glow_material.h"

#include "engine/render/default_materials.h"
#include "engine/render/material.h"

namespace Content::Effects {

const std::shared_ptr<engine::Material>& GlowMaterial() {
    static const auto m = [] {
        auto g = engine::Material::Create("Glow", engine::ShadingModel::Particle);
        g->Blend = engine::BlendMode::Additive;
        g->DoubleSided = true;
        g->CastsShadows = false;
        g->SetMainTexture(engine::DefaultMaterials::SoftDisc());
        return g;
    }();
    return m;
}

}  // namespace Content::Effects
