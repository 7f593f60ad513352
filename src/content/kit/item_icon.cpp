#include "content/kit/item_icon.h"

#include <algorithm>
#include <cmath>

#include "content/kit/image.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace Content::Kit {

using engine::Vec3;
using engine::Vec4;

namespace {

constexpr float kStudioDepth = -5000;  ///< m below the world, out of every other camera's reach
constexpr float kCameraDistance = 10;  ///< m: a long lens keeps the view nearly flat
constexpr float kFieldOfView = 12;     ///< degrees

// A blurred, offset copy of the silhouette's alpha, laid under the picture.
Image WithShadow(const Image& picture, float opacity) {
    constexpr int kReach = 3, kDrop = 3;
    Image out(picture.Width(), picture.Height());
    for (int y = 0; y < out.Height(); y++)
        for (int x = 0; x < out.Width(); x++) {
            float sum = 0;
            for (int dy = -kReach; dy <= kReach; dy++)
                for (int dx = -kReach; dx <= kReach; dx++) sum += picture.At(x + dx, y + dy - kDrop).w;
            float a = sum / float((2 * kReach + 1) * (2 * kReach + 1)) * opacity;
            if (a > 0) out.Set(x, y, {0.06f, 0.1f, 0.19f, a});
        }
    for (int y = 0; y < out.Height(); y++)
        for (int x = 0; x < out.Width(); x++) {
            Vec4 c = picture.At(x, y);
            out.Over(x, y, {c.x, c.y, c.z, 1}, c.w);
        }
    return out;
}

}  // namespace

std::shared_ptr<engine::ui::Sprite> RenderItemIcon(const Model& model, const IconView& view) {
    if (!model.mesh) return nullptr;
    engine::Engine& engine = engine::Engine::Current();
    const engine::Bounds& bounds = model.mesh->LocalBounds();
    Vec3 studio{0, kStudioDepth, 0};
    float radius = std::max(glm::length(bounds.extents), 1e-3f);

    engine::SceneObject& item = engine.CreateObject("Icon Model", studio);
    item.SetRotation(engine::Euler(view.Turn));
    item.SetPosition(studio - item.Rotation() * bounds.center);
    item.SetLayer(view.Layer);
    item.Add<engine::MeshRenderer>(model.mesh, model.materials).CastShadows = false;

    engine::SceneObject& eye = engine.CreateObject("Icon Camera", studio + Vec3{0, 0, -kCameraDistance});
    eye.LookAt(studio);
    auto& camera = eye.Add<engine::Camera>();
    camera.CullingMask = engine::LayerMask::Of(view.Layer);
    camera.Clear = engine::CameraClear::Color;
    camera.BackgroundColor = Vec4{0, 0, 0, 0};
    camera.DrawShadows = false;
    camera.NearClip = kCameraDistance - radius * 2;
    camera.FarClip = kCameraDistance + radius * 2;
    // The model's sphere spans Fill of the view.
    float half = radius / view.Fill;
    camera.FieldOfView = 2 * std::atan(half / kCameraDistance) * engine::kRad2Deg;
    camera.TargetTexture = engine::RenderTexture::Create("icon target", view.Size, view.Size);
    camera.SetEnabled(false);  // drawn once, here, not every frame

    std::shared_ptr<engine::ui::Sprite> sprite;
    if (camera.Render()) {
        engine::Vec2i size{0};
        std::vector<uint8_t> rgba = camera.ReadPixels(size);
        if (size.x > 0 && size.y > 0 && rgba.size() == size_t(size.x * size.y * 4)) {
            Image picture(size.x, size.y);
            for (int y = 0; y < size.y; y++)
                for (int x = 0; x < size.x; x++) {
                    const uint8_t* p = &rgba[(size_t(y) * size_t(size.x) + size_t(x)) * 4];
                    picture.Set(x, y, Vec4{p[0], p[1], p[2], p[3]} / 255.0f);
                }
            Image icon = WithShadow(picture, view.Shadow);
            auto texture = engine::Texture::FromPixels("item icon", icon.Width(), icon.Height(), icon.Pixels(),
                                                       {engine::TextureFilter::Linear, engine::TextureWrap::Clamp, 0});
            sprite = engine::ui::Sprite::Whole(texture, {float(icon.Width()), float(icon.Height())});
        }
    }
    engine.DestroyImmediate(eye);
    engine.DestroyImmediate(item);
    return sprite;
}

}  // namespace Content::Kit
