#include "content/screens/minimap_screen.h"

#include "content/city/city_map.h"
#include "content/screens/hud_sprites.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/builder.h"
#include "engine/ui/image.h"
#include "game/hud/mini_map.h"

namespace Content::Screens {

using engine::Vec2;
using engine::Vec3;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;

namespace {
constexpr int kMapTexture = 512;                          ///< pixels of the small map's picture
constexpr float kMapHeight = -200;                        ///< metres: the plane lies well below the city, clear of play
constexpr float kCameraAbove = 100;                       ///< metres above the plane
constexpr int kPictureWidth = 960, kPictureHeight = 540;  ///< the painted map, 16:9 like the world it covers
constexpr float kFrame = 290;                             ///< canvas units of the HUD frame

std::shared_ptr<engine::Material> MapMaterial() {
    static std::weak_ptr<engine::Material> cached;
    if (auto m = cached.lock()) return m;
    const auto& layout = City::CityLayout();
    Kit::Image picture = City::PaintMap(layout, kPictureWidth, kPictureHeight);
    auto material = engine::Material::Create("CityMap", engine::ShadingModel::Unlit);
    material->SetMainTexture(engine::Texture::FromPixels("CityMap", kPictureWidth, kPictureHeight, picture.Pixels()));
    cached = material;
    return material;
}
}  // namespace

engine::SceneObject& BuildMiniMap(engine::Scene& scene, engine::SceneObject& hud, engine::SceneObject* target,
                                  engine::SceneObject* gameCamera) {
    engine::SceneObject& root = scene.CreateRoot("MiniMap");
    engine::SceneObject& camObject = root.AddChild("MiniMapCamera", {0, kMapHeight + kCameraAbove, 0});
    camObject.SetLocalRotation(engine::Euler(90, 0, 0));
    auto& camera = camObject.Add<engine::Camera>();
    camera.Orthographic = true;
    camera.NearClip = 1;
    camera.FarClip = kCameraAbove * 2;
    camera.Clear = engine::CameraClear::Color;
    camera.BackgroundColor = engine::ui::Rgb(0x3aa7c4);
    camera.DrawShadows = false;
    camera.Depth = -10;  // drawn before the game camera
    auto picture = engine::RenderTexture::Create("MiniMapPicture", kMapTexture, kMapTexture, true);
    camera.TargetTexture = picture;

    auto& map = root.Add<Game::MiniMap>();
    map.MiniMapCamera = camera;
    map.Target = target;
    map.firstTarget = target;
    map.GameCamera = gameCamera;
    map.WorldSpaceCenter = {(City::MapMinX + City::MapMaxX) / 2, kMapHeight, (City::MapMinZ + City::MapMaxZ) / 2};
    map.WorldSpaceSize = {City::MapMaxX - City::MapMinX, City::MapMaxZ - City::MapMinZ};
    map.mapMaterial = MapMaterial();

    // The small map's frame, top left: the top right stays free for banners.
    Ui frame =
        Ui(hud).Panel("MiniMapFrame", engine::Vec4{1, 1, 1, 0.95f}).Place(Anchor::TopLeft, {30, -30}, {kFrame, kFrame});
    frame.ClickThrough();
    Ui view = frame.Child("MapView").Fill(6).ClickThrough();
    auto& raw = view.Object().Add<engine::ui::RawImage>();
    raw.Texture = picture;
    raw.RaycastTarget = false;
    Ui cone = frame.Icon("ViewCone", 0xe8f4, 120).Place(Anchor::Center, {0, 0}, {140, 140}).ClickThrough();
    cone.Color(engine::Vec4{1, 1, 1, 0.35f});
    Ui player = frame.Icon("PlayerIcon", 0xe55d, 56).Place(Anchor::Center, {0, 0}, {64, 64}).ClickThrough();
    player.Color(engine::ui::Rgb(0xffa81e));
    map.PlayerIcon = player.Rect();
    map.VisibleAreaImage = cone.Rect();
    return root;
}

}  // namespace Content::Screens
