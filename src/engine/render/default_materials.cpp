/*
 * Builds each shared material or texture on its first request and hands out the same object
 * afterwards. Ribbon, Sprite and Particle all start from Blended, and Particle also pulls in
 * SoftDisc as its texture. Changing a returned material therefore changes it for every user.
 */
#include "engine/render/default_materials.h"

#include <cmath>

namespace engine::DefaultMaterials {
namespace {

std::shared_ptr<Material> Blended(const char* name, ShadingModel model) {
    auto m = Material::Create(name, model);
    m->Blend = BlendMode::Alpha;
    m->DoubleSided = true;
    m->CastsShadows = false;
    return m;
}

}  // namespace

const std::shared_ptr<Material>& Ribbon() {
    static const auto m = Blended("Ribbon", ShadingModel::Unlit);
    return m;
}

const std::shared_ptr<Material>& Sprite() {
    static const auto m = Blended("Sprite", ShadingModel::Unlit);
    return m;
}

const std::shared_ptr<Material>& Particle() {
    static const auto m = [] {
        auto p = Blended("Particle", ShadingModel::Particle);
        p->SetMainTexture(SoftDisc());
        return p;
    }();
    return m;
}

const std::shared_ptr<Texture>& SoftDisc() {
    static const auto t = [] {
        constexpr int kSize = 32;
        std::vector<uint8_t> px(kSize * kSize * 4);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
                // Pixel centres map to -1..1, so this is 1 at the middle and 0 at the rim; corners
                // lie beyond distance 1 and clamp to 0.
                const float a = Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
                uint8_t* p = &px[(y * kSize + x) * 4];
                p[0] = p[1] = p[2] = 255;
                // Smoothstep flattens the fade at both ends: halfway out, a = 0.5 gives 0.25 * 2 =
                // 0.5, stored as 127.
                p[3] = static_cast<uint8_t>(a * a * (3 - 2 * a) * 255.0f);
            }
        return Texture::FromPixels("SoftDisc", kSize, kSize, std::move(px),
                                   {TextureFilter::Linear, TextureWrap::Clamp, 0});
    }();
    return t;
}

}  // namespace engine::DefaultMaterials
