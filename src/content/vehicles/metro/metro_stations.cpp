/*
 * Builds the metro: a station at each metro place of the city plan, the map panel for choosing
 * where to ride, and the HUD button for going down. PlaceMetro makes the stations first, because
 * the panel's list binds a button to each station's map mark, and hands one MetroManager to the
 * panel and the HUD button for their clicks. Each station ties a Metro to its trigger boxes, walk
 * points, two cutscenes and mark. The minimap camera and the interactions manager are looked up by
 * name while building, and a link whose object is not there yet is left unset.
 */
#include "content/vehicles/metro/metro_stations.h"

#include <array>
#include <string>

#include "content/city/city_plan.h"
#include "content/kit/image.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/screens/control_sets.h"
#include "content/screens/cutscene_panel.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/game_layers.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/metro_mark_for_mini_map.h"
#include "game/hud/mini_map.h"
#include "game/missions/cutscene_steps.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/metro/metro.h"
#include "game/vehicles/metro/metro_panel.h"

namespace Content::Vehicles {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;

namespace {

constexpr float kEntryFloorDepth = 1.2f;  ///< m of the walk-in volume above the court floor
constexpr float kDoorsInset = 1.5f;       ///< m from the court's far wall to the spot the entry walks to
constexpr float kArrivalInset = 2.5f;     ///< m from the far wall to where a rider arrives
constexpr float kFadeSeconds = 1.6f;
constexpr float kFadeSpeed = 8;
constexpr float kWalkArrived = 1.2f;     ///< m
constexpr float kMarkScale = 18;         ///< map units of a station's icon
constexpr char32_t kMetroIcon = 0xe533;  ///< the icon font's train
const Vec4 kNavy = engine::ui::Rgb(0x0f1b30, 0.94f);
const Vec4 kAccent = engine::ui::Rgb(0xffa81e);

struct StationName {
    std::string_view Place;
    const char* Shown;
};
// Keyed by the city plan's place names, which must match letter for letter. A new place without an
// entry here is shown as plain "Station".
constexpr StationName kNames[] = {
    {"MetroOldTown", "Old Town"}, {"MetroTowers", "Towers"}, {"MetroDocks", "Docks"}, {"MetroEast", "East Side"}};

// MapPanel passes a station's object name, which works because Station names the object after its
// place.
const char* ShownName(std::string_view place) {
    for (const StationName& n : kNames)
        if (n.Place == place) return n.Shown;
    return "Station";
}

/// A station's map icon: a disc with a rim and a little train on it.
engine::Sprite StationSprite(const char* name, Vec4 disc, Vec4 rim, Vec4 train) {
    constexpr int kSize = 128;
    // In pixels: the centre is 64 and the outer radius 62, which leaves 2 clear at the edge. The
    // rim's 9 then leave a disc of radius 53.
    constexpr float c = kSize / 2.0f, r = kSize / 2.0f - 2, rimWidth = 9;
    Kit::Image img(kSize, kSize, Vec4{1, 1, 1, 0});
    // Painted from the back forwards: the rim is a full disc that the smaller one covers except
    // for its edge. The windscreen and lamps reuse the disc's colour, so they look like holes in
    // the train.
    img.FillEllipse(c, c, r, r, rim);
    img.FillEllipse(c, c, r - rimWidth, r - rimWidth, disc);
    img.FillRoundRect(c - 24, c - 30, c + 24, c + 26, 10, train);  // the car
    img.FillRoundRect(c - 17, c - 22, c + 17, c - 4, 4, disc);     // its windscreen
    img.FillEllipse(c - 11, c + 14, 5, 5, disc);                   // lamps
    img.FillEllipse(c + 11, c + 14, 5, 5, disc);
    // Image y runs downwards: the car ends at 90 and the rails fill 94 to 102, leaving a gap of 4
    // pixels.
    img.FillRect(int(c - 26), int(c + 30), int(c - 18), int(c + 38), train);  // the rails under it
    img.FillRect(int(c + 18), int(c + 30), int(c + 26), int(c + 38), train);
    engine::Sprite s;
    s.texture = engine::Texture::FromPixels(name, kSize, kSize, img.Pixels());
    return s;
}

engine::Sprite MenuMapIcon() { return StationSprite("MetroIcon", engine::ui::Rgb(0xffa81e), Vec4{1}, Vec4{1}); }

/// White, so that the map's tints of current and chosen stations show true.
engine::Sprite MetroMapIcon() {
    const Vec4 navy = engine::ui::Rgb(0x0f1b30);
    return StationSprite("MetroMapIcon", Vec4{1}, navy, navy);
}

/// The sign's letters, 5 by 7 cells each, top row first.
constexpr std::array<std::array<const char*, 7>, 5> kSignLetters{{
    {"X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"},  // M
    {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"},  // E
    {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."},  // T
    {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"},  // R
    {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."},  // O
}};

/// The word on the lit panel, in raised cells on its face (x = faceX, facing -x, so it reads towards -z).
void SignLettering(Kit::Mesh& m, float faceX, float centreY, const Kit::Paint& ink) {
    constexpr float cell = 0.05f;  ///< m
    // Five letters of 5 cells with a gap of one after each, less the gap after the last: 29
    // columns, or 1.45 m.
    constexpr int columns = 5 * 6 - 1;
    const float left = cell * columns / 2, top = centreY + cell * 3.5f;
    for (size_t letter = 0; letter < kSignLetters.size(); ++letter)
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                if (kSignLetters[letter][size_t(row)][col] != 'X') continue;
                // The half cell puts the block at the middle of its cell, which centres the word
                // on z = 0. The first column lands at 0.725 - 0.025 = 0.7 and the last, 6 * 4 + 4
                // = 28, at -0.7. With centreY at 3.35 the rows run from 3.5 down to 3.2.
                const float z = left - cell * (float(letter * 6 + col) + 0.5f), y = top - cell * (row + 0.5f);
                // The sizes are half extents, so neighbouring cells touch and a stroke looks
                // unbroken. In depth a cell reaches from 22 mm in front of the face to 2 mm behind
                // it, so no gap shows at its back.
                Kit::Block(m, {faceX - 0.01f, y, z}, {0.012f, cell * 0.5f, cell * 0.5f}, ink);
            }
}

/// The station's doors in the court's far wall: a concrete portal, dark glass and a lit sign.
Kit::Model DoorsModel() {
    static Kit::Model cached;
    // The first station builds the mesh and the later ones share it. An empty mesh handle means it
    // is not built yet.
    if (cached.mesh) return cached;
    Kit::Mesh m;
    const Kit::Paint concrete = Kit::Hex(0xc9c4ba), dark = Kit::Hex(0x1b2430, 0.6f), steel = Kit::Hex(0x8c96a0, 0.4f);
    const Kit::Paint sign = Kit::Hex(0xffa81e, 0.2f, 0.8f), glow = Kit::Hex(0xfff2d6, 0, 0.9f);
    // The blocks share a half depth of 0.5 and step out towards -x by their centres, so their
    // front faces lie at -0.5 for the wall, -0.55 for the glass, then -0.58, -0.6, -0.7 and -0.75.
    // Keep these apart: two faces in one plane would flicker.
    Kit::Block(m, {0, 2.1f, -0.5f}, {0.5f, 2.1f, 4.6f}, concrete);  // the wall the doors are set in
    Kit::Block(m, {-0.05f, 1.25f, 0}, {0.5f, 1.25f, 2.2f}, dark);   // the doorway's dark glass
    for (float z : {-2.3f, 0.0f, 2.3f}) Kit::Block(m, {-0.08f, 1.3f, z}, {0.5f, 1.3f, 0.1f}, steel);
    Kit::Block(m, {-0.1f, 2.7f, 0}, {0.5f, 0.12f, 2.4f}, steel);  // lintel
    Kit::Block(m, {-0.2f, 3.35f, 0}, {0.5f, 0.45f, 1.6f}, sign);  // the lit sign over the doors
    Kit::Block(m, {-0.25f, 3.35f, 0}, {0.5f, 0.22f, 1.1f}, glow);
    // -0.75 is the front of the glowing panel above, at -0.25 - 0.5. Move the panel and this must
    // follow.
    SignLettering(m, -0.75f, 3.35f, Kit::Hex(0x0f1b30));
    cached = Kit::BuildModel(m, "MetroDoors");
    return cached;
}

// Takes a place in the world, not an offset from the station, and hangs the marker under the
// station all the same.
engine::SceneObject& Point(engine::SceneObject& station, const char* name, Vec3 world, float yaw) {
    engine::SceneObject& o = station.AddChild(name);
    o.SetPose(world, engine::Euler({0, yaw, 0}));
    return o;
}

// The direction lies in the alphas: 0 to 1 darkens the screen, 1 to 0 clears it.
Game::GlobalComponent::AnimatePanel& Fade(engine::SceneObject& holder, Vec4 from, Vec4 to) {
    auto& fade = holder.Add<Game::GlobalComponent::AnimatePanel>();
    fade.Name = "Fade";
    fade.StartColor = from;
    fade.EndColor = to;
    fade.TimeOut = kFadeSeconds;
    fade.Speed = kFadeSpeed;
    return fade;
}

Game::GlobalComponent::CutscenePlayerMoveToPoint& WalkTo(engine::SceneObject& holder, engine::SceneObject& point) {
    auto& walk = holder.Add<Game::GlobalComponent::CutscenePlayerMoveToPoint>();
    walk.Name = "Walk";
    walk.EndPosition = point;
    walk.DistanceToPoint = kWalkArrived;
    return walk;
}

/// Down: the hero walks to the doors, then the screen goes black.
Game::GlobalComponent::CutsceneManager& EntryCutscene(engine::SceneObject& station, engine::SceneObject& doors) {
    engine::SceneObject& holder = station.AddChild("EnterCutscene");
    auto& cutscene = holder.Add<Game::GlobalComponent::CutsceneManager>();
    auto& walk = WalkTo(holder, doors);
    walk.IsMainAction = true;
    auto& fade = Fade(holder, Vec4{0, 0, 0, 0}, Vec4{0, 0, 0, 1});
    fade.IsMainAction = true;
    // Two scenes in a row, so the screen does not darken until the walk's scene is over.
    cutscene.Scenes = {{"Walk", {walk}, 15, true}, {"Fade", {fade}, 4, true}};
    return cutscene;
}

/// Up: the picture comes back as the hero steps from the doors toward the stair.
Game::GlobalComponent::CutsceneManager& ExitCutscene(engine::SceneObject& station, engine::SceneObject& stairFoot) {
    engine::SceneObject& holder = station.AddChild("ExitCutscene");
    auto& cutscene = holder.Add<Game::GlobalComponent::CutsceneManager>();
    // Starts from the full black on which the entry cutscene ends, so nothing flashes between the
    // two.
    auto& fade = Fade(holder, Vec4{0, 0, 0, 1}, Vec4{0, 0, 0, 0});
    fade.IsMainAction = true;
    auto& walk = WalkTo(holder, stairFoot);
    // One scene holds both actions, unlike the entry, so the walk goes on under the fade. The fade
    // alone is marked as the main action.
    cutscene.Scenes = {{"Arrive", {fade, walk}, 6, true}};
    return cutscene;
}

Game::Metro& Station(engine::SceneObject& holder, std::string_view placeName, const engine::Sprite& icon) {
    const City::NamedPlace& entrance = City::Place(placeName);
    const City::MetroStationShape shape = City::MetroStationAt(entrance);
    const Vec3 origin = entrance.Point;
    engine::SceneObject& station = holder.AddChild(std::string(placeName));
    station.SetPosition(origin);
    // The plan's rectangles are flat: their x is the world's x and their y the world's z. The
    // doors stand at the court's high x end, and the stair's foot is placed at the low one.
    const float floorY = shape.FloorY, midZ = shape.Court.Centre().y, farX = shape.Court.Max.x;

    // Walking in: a low volume over the court floor, so only a walker already down there meets it.
    station.SetLayer(Game::GameLayers::IgnoreRaycast);
    const Vec2 court = shape.Court.Size();
    // Half the volume's depth above the floor, so the box rises from the floor itself to 1.2 m
    // over it.
    const Vec3 courtCentre{shape.Court.Centre().x, floorY + kEntryFloorDepth / 2, midZ};
    // The collider's centre is in the station's own frame. The station is moved but not turned, so
    // taking away its origin is enough; a turned station would need more.
    station.Add<engine::BoxCollider>(Vec3{court.x, kEntryFloorDepth, court.y}, courtCentre - origin).SetTrigger(true);
    auto& metro = station.Add<Game::Metro>();

    // Near the stair head the metro button shows.
    engine::SceneObject& head = station.AddChild("Entrance", {2, 1, 0});
    head.SetLayer(Game::GameLayers::IgnoreRaycast);
    // Centred 1 m above the entrance point and 3 m tall, the box reaches from half a metre below
    // the street point to 2.5 m above it.
    head.Add<engine::BoxCollider>(Vec3{7, 3, 6}).SetTrigger(true);
    head.Add<Game::MetroEntrance>().Station = metro;

    // A yaw of 90 looks along +x, at the doors; the -90 of the next two looks back towards the
    // stair. With the far wall at x = 40 the hero walks to 38.5 on the way in and appears at 37.5
    // on the way out.
    engine::SceneObject& doors = Point(station, "Doors", {farX - kDoorsInset, floorY, midZ}, 90);
    engine::SceneObject& arrival = Point(station, "EnterPoint", {farX - kArrivalInset, floorY, midZ}, -90);
    engine::SceneObject& stairFoot = Point(station, "StairFoot", {shape.Court.Min.x + 1, floorY, midZ}, -90);
    metro.EnterPoint = arrival;
    metro.MainEnterCutsceneManager = EntryCutscene(station, doors);
    metro.MainExitCutsceneManager = ExitCutscene(station, stairFoot);
    // Stair and court: what a walking hero passes through.
    const Vec3 boxMin{shape.Stair.Min.x, floorY, shape.Court.Min.y},
        boxMax{farX, City::SidewalkY + 2, shape.Court.Max.y};
    // Stored relative to the station's origin, as the trigger's centre is. The box runs from the
    // stair's low x end to the doors' wall and from the court floor to 2 m above the sidewalk,
    // with the court's width in z.
    metro.DeathBox = engine::Bounds::FromMinMax(boxMin - origin, boxMax - origin);

    engine::SceneObject& model = station.AddChild("DoorsModel");
    model.SetPosition({farX, floorY, midZ});
    model.SetLayer(Game::GameLayers::ComplexStaticObject);
    Kit::Model look = DoorsModel();
    model.Add<engine::MeshRenderer>(look.mesh, look.materials);

    engine::SceneObject& markObject = station.AddChild("MapMark");
    // Over the middle of the court, but at the entrance's height, not down on the court floor.
    markObject.SetPosition({shape.Court.Centre().x, origin.y, midZ});
    auto& mark = markObject.Add<Game::MetroMarkForMiniMap>();
    mark.IconImage = icon;
    mark.IconScale = kMarkScale;
    mark.SortLayer = 1;
    // Metro and mark point at each other. MapPanel later reaches the mark through this link, so it
    // has to be set before the panel is built.
    metro.MetroMark = mark;
    mark.MainMetro = metro;
    return metro;
}

/// The metro map: the map picture, the stations by name and the way out.
Game::MetroPanel& MapPanel(const Ui& game, Game::MetroManager& manager, const std::vector<Game::Metro*>& stations,
                           engine::Scene& scene) {
    Ui panel = game.Panel("MetroPanel", kNavy).Fill().Square();
    auto& metroPanel = panel.Object().Add<Game::MetroPanel>();
    metroPanel.MetroPaneleAnimator = panel.Object().Add<engine::Animator>();
    metroPanel.MenuManager = game.Object().Get<Game::MenuPanelManager>();
    // The same scale Station gives a mark as its IconScale; keep the two equal.
    metroPanel.NormalScale = kMarkScale;
    metroPanel.MenuMapSprite = MenuMapIcon();
    metroPanel.MetroMapSprite = MetroMapIcon();
    Game::MetroPanel::Instance = metroPanel;  // built inactive, it is created only when first opened

    panel.Icon("Icon", kMetroIcon, 64).Place(Anchor::TopLeft, {60, -40}, {80, 80}).Color(kAccent);
    panel.Label("Title", "METRO", 64).Place(Anchor::TopLeft, {160, -40}, {500, 80}).Bold();
    panel.Label("Hint", "Choose a station, then choose it again to ride", 34)
        .Place(Anchor::TopLeft, {60, -130}, {760, 50})
        .Align(engine::ui::TextAnchor::MiddleLeft);

    Ui frame = panel.Panel("MapFrame", Vec4{1, 1, 1, 0.95f}).Place(Anchor::Right, {-80, 0}, {900, 900});
    Ui view = frame.Child("MapView").Fill(6);
    auto& raw = view.Object().Add<engine::ui::RawImage>();
    // The map picture is the minimap camera's own target texture, not a copy drawn for the panel.
    // If the camera is not found the panel is still built, with no picture set.
    if (engine::SceneObject* camera = scene.Find("MiniMap/MiniMapCamera"))
        if (auto* cam = camera->Get<engine::Camera>()) raw.Texture = cam->TargetTexture;
    view.Object().Add<Game::TouchPadForUserMark>().MainRect = view.Rect();

    Ui list = panel.Column("Stations", 24).Place(Anchor::Left, {60, 0}, {700, 560});
    for (Game::Metro* station : stations) {
        Ui button = list.Button(station->ObjectName(), ShownName(station->ObjectName()));
        button.Cell({700, 110});
        button.Color(engine::ui::Rgb(0x27548f));
        // Station has set MetroMark on each station in the list, and the dereference in the next
        // line relies on that.
        Game::MetroMarkForMiniMap* mark = station->MetroMark.TryGet();
        // The click goes to the mark's own handler, so choosing a station here runs the mark's
        // code and the list needs no choosing logic of its own.
        button.Get<engine::ui::Button>().OnClick.AddAuthored(*mark, &Game::MetroMarkForMiniMap::MarckOnClick);
    }
    Ui exit =
        panel.Button("ExitMetro", "Leave").Place(Anchor::BottomLeft, {60, 60}, {420, 110}).Key(engine::Key::Escape);
    exit.Color(engine::ui::Rgb(0xdc4a3d));
    exit.Get<engine::ui::Button>().OnClick.AddAuthored(manager, &Game::MetroManager::ExitMetro);
    // Switched off once its children and links are in place. The list's buttons and the Leave
    // button are already bound by then.
    panel.Object().SetActive(false);
    return metroPanel;
}

/// The on-foot set's metro button, shown near a station's stair head.
void MetroButton(const Ui& game, Game::MetroManager& manager) {
    Ui onGround = game.Find("Controls/Character/OnGroundControls");
    Ui button =
        Screens::HoldButton(onGround, "MetroButton", kMetroIcon, Anchor::BottomRight, {-480, 590}, 92, engine::Key::N);
    button.Object().Add<engine::ui::Button>().OnClick.AddAuthored(manager, &Game::MetroManager::GetInMetro);
    // Starts hidden. The interactions manager is handed the object below, so that it can reach the
    // button.
    button.Hidden();
    engine::SceneObject* holder = game.Object().OwnerScene().Find("PlayerInteractionsManager");
    // Without the holder object or its component the link is skipped and no error is raised, so
    // the player's side must be in the scene before this runs.
    if (auto* interactions = holder ? holder->Get<Game::PlayerInteractionsManager>() : nullptr)
        interactions->GetInMetroButton = button.Object();
}

}  // namespace

engine::SceneObject& PlaceMetro(engine::Scene& scene, engine::SceneObject& canvasGame) {
    Screens::BuildCutscenePanel(canvasGame);
    engine::SceneObject& root = scene.CreateRoot("Metro");
    auto& manager = root.Add<Game::MetroManager>();
    const engine::Sprite icon = MenuMapIcon();
    // Plain pointers to components the stations own; the list serves only to build the panel. Its
    // order is the plan's, and so is that of the buttons.
    std::vector<Game::Metro*> stations;
    for (std::string_view place : City::MetroStationPlaces) stations.push_back(&Station(root, place, icon));
    Ui game(canvasGame);
    manager.MetroPanel = MapPanel(game, manager, stations, scene);
    MetroButton(game, manager);
    return root;
}

}  // namespace Content::Vehicles
