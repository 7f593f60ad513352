#include "content/screens/minimap_screen.h"

#include "content/city/city_map.h"
#include "content/screens/hud_sprites.h"
#include "content/screens/map_marks.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/hud/mini_map.h"
#include "game/hud/ui_game.h"
#include "game/input/touch_controls.h"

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
constexpr float kHintWidth = 380;    ///< canvas units: fits beside the full map's frame on the narrowest screen
constexpr float kLegendRow = 44;     ///< canvas units a row of the legend
constexpr float kLegendSwatch = 32;  ///< canvas units of a row's coloured disc
constexpr float kLegendCentre = 60;  ///< canvas units above the middle: clear of the banner and the close button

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
/// The game's own panel: what sits there hides with the controls under pauses and cutscenes.
Ui GamePanel(engine::SceneObject& hud) {
    engine::SceneObject* controls = hud.Find("Controls");
    return Ui(controls ? *controls : hud);
}

/// A flat icon lying on the map plane, marking an object for the map camera.
engine::SceneObject& MapMarker(engine::Scene& scene, const char* name, const engine::ui::Sprite& sprite,
                               engine::Vec4 color, float scale) {
    engine::SceneObject& o = scene.CreateRoot(name);
    auto& mark = o.Add<Game::MarkForMiniMap>();
    mark.IconImage.texture = sprite.texture;
    mark.Color = color;
    mark.IconScale = scale;
    mark.SortLayer = 2;
    return o;
}

/// What each colour of mark stands for, right of the frame: the development button stands on the left.
void Legend(const Ui& full) {
    const auto entries = MapLegend();
    const float height = kLegendRow * static_cast<float>(entries.size());
    Ui legend = full.Child("MapLegend").Place(Anchor::Right, {-40, kLegendCentre}, {kHintWidth, height});
    for (size_t i = 0; i < entries.size(); ++i) {
        const float y = -kLegendRow * static_cast<float>(i);
        Ui row =
            legend.Child(std::string("Legend") + entries[i].name).Place(Anchor::Top, {0, y}, {kHintWidth, kLegendRow});
        row.Picture("Swatch", MapIconSprite(), engine::ui::Rgb(entries[i].color))
            .Place(Anchor::Left, {0, 0}, {kLegendSwatch, kLegendSwatch})
            .ClickThrough();
        row.Label("Name", entries[i].name, 30)
            .Place(Anchor::Left, {kLegendSwatch + 16, 0}, {kHintWidth - kLegendSwatch - 16, kLegendRow})
            .Align(engine::ui::TextAnchor::MiddleLeft)
            .ClickThrough();
    }
}

/// The full map: the map camera's picture large, scrolled by a pad, zoomed by a pinch or the wheel, and a hold that
/// puts the player's own mark. "M" opens it; closing goes back to the small map.
void BuildFullMap(engine::Scene& scene, engine::SceneObject& hud, Game::MiniMap& map,
                  const std::shared_ptr<engine::RenderTexture>& picture) {
    engine::SceneObject& userMark = MapMarker(scene, "UserMark", *MapIconSprite(), MapColor(0x2e8ef0), 30);
    userMark.SetActive(false);
    map.UserMark = userMark;
    engine::SceneObject& playerMark = MapMarker(scene, "PlayerMark", *MapArrowSprite(), MapColor(0xffffff), 40);
    map.PlayerMark = playerMark;

    Ui full = Ui(hud).Panel("FullMap", engine::ui::Rgb(0x0f1b30, 0.92f)).Fill();
    Ui frame = full.Panel("MapFrame", engine::Vec4{1, 1, 1, 0.95f}).Place(Anchor::Center, {0, 0}, {960, 960});
    Ui view = frame.Child("MapView").Fill(6);
    auto& raw = view.Object().Add<engine::ui::RawImage>();
    raw.Texture = picture;
    // The whole view takes fingers: one drags the map, two pinch it, a still one puts the mark.
    auto& pad = view.Object().Add<Game::UI::TouchPad>();
    pad.HorizontalAxisName = Game::MiniMap::HorizontalScrollAxis;
    pad.VerticalAxisName = Game::MiniMap::VerticalScrollAxis;
    pad.ControlType = Game::UI::ControlStyle::Look;
    pad.Sensitivity = 0.5f;
    view.Object().Add<Game::ZoomPinch>().AxisName = Game::MiniMap::ZoomAxis;
    auto& touch = view.Object().Add<Game::TouchPadForUserMark>();
    touch.MainRect = view.Rect();
    // Beside the square frame, where neither covers the map on a narrow screen: the close button low on the right,
    // clear of the banner at the top, and the hint low on the left, clear of the development button.
    Ui close =
        full.Button("CloseMap", "Close").Place(Anchor::BottomRight, {-40, 40}, {260, 100}).Key(engine::Key::Escape);
    full.Label("Hint", "Drag to look\nScroll to zoom\nHold to mark a place", 36)
        .Place(Anchor::Left, {40, -150}, {kHintWidth, 200})
        .Align(engine::ui::TextAnchor::MiddleLeft);
    Legend(full);
    full.Object().SetActive(false);

    Ui open =
        GamePanel(hud).Button("MapButton", "Map").Place(Anchor::TopLeft, {30, -340}, {180, 70}).Key(engine::Key::M);
    engine::SceneObject* fullObject = &full.Object();
    Game::MiniMap* mapPtr = &map;
    open.Get<engine::ui::Button>().OnClick.AddAuthored(map, [fullObject, mapPtr] {
        mapPtr->ChangeMapSize(true);
        fullObject->SetActive(true);
    });
    close.Get<engine::ui::Button>().OnClick.AddAuthored(map, [fullObject, mapPtr] {
        fullObject->SetActive(false);
        mapPtr->ChangeMapSize(false);
    });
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
    engine::SceneObject& world = root.AddChild(
        "WorldSpace", {(City::MapMinX + City::MapMaxX) / 2, kMapHeight, (City::MapMinZ + City::MapMaxZ) / 2});
    world.SetLocalRotation(engine::Euler(90, 0, 0));  // lying flat, its x-y plane the map's, north up
    map.WorldSpace = world.Add<Game::WorldSpaceForMiniMap>();
    map.WorldSpace->Size = {City::MapMaxX - City::MapMinX, City::MapMaxZ - City::MapMinZ};
    map.mapMaterial = MapMaterial();

    // The small map's frame, top left: the top right stays free for banners.
    Ui frame = GamePanel(hud)
                   .Panel("MiniMapFrame", engine::Vec4{1, 1, 1, 0.95f})
                   .Place(Anchor::TopLeft, {30, -30}, {kFrame, kFrame});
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
    BuildFullMap(scene, hud, map, picture);
    return root;
}

}  // namespace Content::Screens
