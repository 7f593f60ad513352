#include "content/kit/item_icon.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "content/kit/image.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Content::Kit {

using engine::Vec3;
using engine::Vec4;

namespace {

constexpr float kStudioDepth = -5000;       ///< m below the world, out of every other camera's reach
constexpr float kCameraDistance = 10;       ///< m: a long lens keeps the view nearly flat
const Vec3 kKeyLight{1.25f, 1.12f, 0.95f};  ///< linear: a warm key from above the viewer's left shoulder
const Vec3 kKeyTurn{42, 28, 0};             ///< Euler degrees of the key light's direction
const Vec3 kStudioSky{0.55f, 0.6f, 0.7f};   ///< linear fill on upward faces
const Vec3 kStudioBounce{0.4f, 0.38f, 0.38f};

/// The world's light and air are swapped for the studio's while an icon is drawn, so an icon looks the same
/// whichever scene, time of day or fog it is drawn in.
class Studio {
public:
    explicit Studio(engine::SceneObject& lamp)
        : m_sun(engine::RenderSettings::Sun()),
          m_sky(engine::RenderSettings::SkyColor()),
          m_bounce(engine::RenderSettings::BounceColor()),
          m_fog(engine::RenderSettings::Fog().enabled) {
        lamp.SetRotation(engine::Euler(kKeyTurn));
        auto& light = lamp.Add<engine::Light>(engine::LightType::Directional);
        light.Color = kKeyLight;
        light.CastsShadows = false;
        engine::RenderSettings::Sun() = &light;
        engine::RenderSettings::SkyColor() = kStudioSky;
        engine::RenderSettings::BounceColor() = kStudioBounce;
        engine::RenderSettings::Fog().enabled = false;
    }
    ~Studio() {
        engine::RenderSettings::Sun() = m_sun;
        engine::RenderSettings::SkyColor() = m_sky;
        engine::RenderSettings::BounceColor() = m_bounce;
        engine::RenderSettings::Fog().enabled = m_fog;
    }
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

private:
    engine::Ref<engine::Light> m_sun;
    Vec3 m_sky, m_bounce;
    bool m_fog;
};

constexpr int kShadowReach = 3;  ///< px: half the shadow's blur square
constexpr int kShadowDrop = 3;   ///< px the shadow falls below the silhouette
constexpr int kRim = 2;          ///< px: radius of the light rim

/// The picture's alpha with a clear margin round it: the frame reads some seventy of them a pixel, and reading
/// them from the picture's bytes, bounds checked, took most of an icon's time.
class AlphaField {
public:
    AlphaField(const Image& picture, int margin)
        : m_margin(margin),
          m_stride(size_t(picture.Width() + 2 * margin)),
          m_values(m_stride * size_t(picture.Height() + 2 * margin), 0.0f) {
        for (int y = 0; y < picture.Height(); y++)
            for (int x = 0; x < picture.Width(); x++) m_values[Index(x, y)] = picture.At(x, y).w;
    }
    /// The alpha at a pixel, clear outside the picture up to the margin.
    float At(int x, int y) const { return m_values[Index(x, y)]; }

private:
    size_t Index(int x, int y) const { return size_t(y + m_margin) * m_stride + size_t(x + m_margin); }
    int m_margin;
    size_t m_stride;
    std::vector<float> m_values;
};

// A blurred, offset copy of the silhouette's alpha and a light rim around it, laid under the picture.
Image Framed(const Image& picture, const IconView& view) {
    const AlphaField alpha(picture, kShadowReach + kShadowDrop);
    Image out(picture.Width(), picture.Height());
    for (int y = 0; y < out.Height(); y++)
        for (int x = 0; x < out.Width(); x++) {
            float sum = 0, near = 0;
            for (int dy = -kShadowReach; dy <= kShadowReach; dy++)
                for (int dx = -kShadowReach; dx <= kShadowReach; dx++) {
                    sum += alpha.At(x + dx, y + dy - kShadowDrop);
                    if (dx * dx + dy * dy <= kRim * kRim) near = std::max(near, alpha.At(x + dx, y + dy));
                }
            float a = sum / float((2 * kShadowReach + 1) * (2 * kShadowReach + 1)) * view.Shadow;
            if (a > 0) out.Set(x, y, {0.06f, 0.1f, 0.19f, a});
            if (near > 0) out.Over(x, y, {0.93f, 0.96f, 1.0f, 1}, near * view.Rim);
        }
    for (int y = 0; y < out.Height(); y++)
        for (int x = 0; x < out.Width(); x++) {
            Vec4 c = picture.At(x, y);
            out.Over(x, y, {c.x, c.y, c.z, 1}, c.w);
        }
    return out;
}

std::shared_ptr<engine::ui::Sprite> ToSprite(const engine::Camera& camera, const IconView& view) {
    engine::Vec2i size{0};
    std::vector<uint8_t> rgba = camera.ReadPixels(size);
    if (size.x <= 0 || size.y <= 0 || rgba.size() != size_t(size.x * size.y * 4)) return nullptr;
    Image picture(size.x, size.y);
    for (int y = 0; y < size.y; y++)
        for (int x = 0; x < size.x; x++) {
            const uint8_t* p = &rgba[(size_t(y) * size_t(size.x) + size_t(x)) * 4];
            picture.Set(x, y, Vec4{p[0], p[1], p[2], p[3]} / 255.0f);
        }
    Image icon = Framed(picture, view);
    auto texture = engine::Texture::FromPixels("item icon", icon.Width(), icon.Height(), icon.Pixels(),
                                               {engine::TextureFilter::Linear, engine::TextureWrap::Clamp, 0});
    return engine::ui::Sprite::Whole(texture, {float(icon.Width()), float(icon.Height())});
}

/// What framing a picture with nothing drawn in it gives: clear pixels.
std::shared_ptr<engine::ui::Sprite> ClearSprite(const IconView& view) {
    const Image clear(view.Size, view.Size);
    auto texture = engine::Texture::FromPixels("item icon", clear.Width(), clear.Height(), clear.Pixels(),
                                               {engine::TextureFilter::Linear, engine::TextureWrap::Clamp, 0});
    return engine::ui::Sprite::Whole(texture, {float(clear.Width()), float(clear.Height())});
}

struct Picture {
    std::shared_ptr<engine::ui::Sprite> sprite;
    bool complete = false;  ///< false while a scene is being built: its renderers are not enabled yet
};

/// Draws whatever the subject's renderers show, framed by their bounds, on the icon layer.
Picture Shoot(engine::SceneObject& subject, const IconView& view) {
    engine::Bounds bounds;
    for (engine::Renderer* r : subject.GetAllInChildren<engine::Renderer>(true)) {
        const engine::Bounds b = r->WorldBounds();
        if (b.Empty()) continue;
        bounds.Encapsulate(b.Min());
        bounds.Encapsulate(b.Max());
    }
    if (bounds.Empty()) return {};
    subject.SetLayerRecursively(view.Layer);
    const float radius = std::max(glm::length(bounds.extents), 1e-3f);

    engine::Engine& engine = engine::Engine::Current();
    engine::SceneObject& eye = engine.CreateObject("Icon Camera", bounds.center + Vec3{0, 0, -kCameraDistance});
    eye.LookAt(bounds.center);
    Studio studio(eye.AddChild("Icon Light"));
    auto& camera = eye.Add<engine::Camera>();
    camera.CullingMask = engine::LayerMask::Of(view.Layer);
    camera.Clear = engine::CameraClear::Color;
    camera.BackgroundColor = Vec4{0, 0, 0, 0};
    camera.DrawShadows = false;
    camera.NearClip = std::max(0.01f, kCameraDistance - radius * 2);
    camera.FarClip = kCameraDistance + radius * 2;
    // The subject's outline across the view spans Fill of it: a long thin blade fills the square as a box would.
    constexpr float kMargin = 1.12f;  ///< room for the rim and the shadow
    const float half = std::max(bounds.extents.x, bounds.extents.y) * kMargin / view.Fill;
    camera.FieldOfView = 2 * std::atan(half / kCameraDistance) * engine::kRad2Deg;
    camera.TargetTexture = engine::RenderTexture::Create("icon target", view.Size, view.Size);
    camera.SetEnabled(false);  // drawn once, here, not every frame

    Picture picture;
    if (camera.Render()) {
        // Nothing drawn, as in a scene still being built: the clear picture needs no reading back or framing.
        const bool drawn = camera.LastStats().renderers > 0;
        picture = {drawn ? ToSprite(camera, view) : ClearSprite(view), drawn};
    }
    engine.DestroyImmediate(eye);
    return picture;
}

using Shot = std::function<Picture()>;

/// Icons asked for while a scene is being built are drawn again on its first frame, into the sprite already
/// handed out, so every holder sees the picture.
class IconPainter final : public engine::Component {
public:
    static void Later(std::shared_ptr<engine::ui::Sprite> into, Shot shot) {
        Pending().push_back({std::move(into), std::move(shot)});
        if (s_painter) return;
        engine::SceneObject& holder = engine::Engine::Current().CreateObject("Icon Painter");
        s_painter = &holder.Add<IconPainter>();
    }

protected:
    void OnStart() override {
        auto jobs = std::move(Pending());
        Pending().clear();
        for (auto& [into, shot] : jobs)
            if (Picture fresh = shot(); fresh.sprite && fresh.complete) *into = *fresh.sprite;
        s_painter = nullptr;
        engine::Engine::Current().Destroy(Owner());
    }
    void OnDestroy() override {
        if (s_painter == this) s_painter = nullptr;
    }

private:
    struct Job {
        std::shared_ptr<engine::ui::Sprite> into;
        Shot shot;
    };
    static std::vector<Job>& Pending() {
        static std::vector<Job> jobs;
        static const bool hooked = [] {
            engine::Engine::RegisterStaticReset([] {
                jobs.clear();
                s_painter = nullptr;
            });
            return true;
        }();
        (void)hooked;
        return jobs;
    }
    static inline IconPainter* s_painter = nullptr;
};

/// Draws now, or on the next frame when the scene is still being built.
std::shared_ptr<engine::ui::Sprite> Draw(const Shot& shot) {
    Picture picture = shot();
    if (picture.sprite && !picture.complete) IconPainter::Later(picture.sprite, shot);
    return picture.sprite;
}

}  // namespace

std::shared_ptr<engine::ui::Sprite> CachedIcon(const std::string& name,
                                               const std::function<std::shared_ptr<engine::ui::Sprite>()>& draw) {
    static std::map<std::string, std::shared_ptr<engine::ui::Sprite>> drawn;
    static const bool hooked = [] {
        engine::Engine::RegisterStaticReset([] { drawn.clear(); });
        return true;
    }();
    (void)hooked;
    auto& icon = drawn[name];
    if (!icon) icon = draw();
    return icon;
}

std::shared_ptr<engine::ui::Sprite> RenderItemIcon(const Model& model, const IconView& view) {
    if (!model.mesh) return nullptr;
    return Draw([model, view] {
        engine::Engine& engine = engine::Engine::Current();
        engine::SceneObject& item = engine.CreateObject("Icon Model", Vec3{0, kStudioDepth, 0});
        item.SetRotation(engine::Euler(view.Turn));
        item.Add<engine::MeshRenderer>(model.mesh, model.materials).CastShadows = false;
        Picture picture = Shoot(item, view);
        engine.DestroyImmediate(item);
        return picture;
    });
}

std::shared_ptr<engine::ui::Sprite> RenderTemplateIcon(const engine::Template& look, const IconView& view) {
    return Draw([look, view] {
        engine::SceneObject& item = engine::Instantiate(look, Vec3{0, kStudioDepth, 0}, engine::Euler(view.Turn));
        Picture picture = Shoot(item, view);
        engine::Engine::Current().DestroyImmediate(item);
        return picture;
    });
}

}  // namespace Content::Kit
