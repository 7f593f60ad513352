#include "content/samples/click_marker.h"

#include <cmath>
#include <memory>

#include "content/kit/image.h"
#include "engine/render/projector.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/tools/samples/demo_parts.h"

namespace Content::Samples {

namespace {
constexpr int kPicture = 128;        ///< pixels a side
constexpr float kRingRadius = 0.4f;  ///< of the picture's half side
constexpr float kRingWidth = 0.09f;
constexpr float kDotRadius = 0.1f;
constexpr float kStrength = 0.85f;  ///< share of the ground's colour the ring replaces

/// A ring with a dot in the middle on clear; the projector's colour tints it.
std::shared_ptr<engine::Texture> MarkerPicture() {
    static const std::shared_ptr<engine::Texture> texture = [] {
        Kit::Image img(kPicture, kPicture);
        const float half = kPicture / 2.0f;
        const engine::Vec2 centre{half};
        img.FillDistance(centre, engine::Vec2{half}, engine::Vec4{1}, 1.5f, [half](engine::Vec2 p) {
            const float ring = std::abs(glm::length(p) - kRingRadius * half) - kRingWidth * half;
            const float dot = glm::length(p) - kDotRadius * half;
            return std::min(ring, dot);
        });
        engine::TextureOptions options;
        options.wrap = engine::TextureWrap::Clamp;  // one ring, not a tiled field of them
        return engine::Texture::FromPixels("ClickMarker", kPicture, kPicture, img.Pixels(), options);
    }();
    return texture;
}
}  // namespace

Game::Character::Extras::RTSProjector& PlaceClickMarker(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateRoot("ClickMarker");
    auto& marker = root.Add<Game::Character::Extras::RTSProjector>();
    engine::SceneObject& lamp = root.AddChild("Projector");
    lamp.SetLocalEulerAngles({90, 0, 0});  // straight down
    auto& projector = lamp.Add<engine::Projector>();
    projector.Picture = MarkerPicture();
    projector.Strength = kStrength;
    projector.FarClip = marker.Distance * 2;
    projector.SetEnabled(false);
    marker.projector = projector;
    return marker;
}

}  // namespace Content::Samples
