/*
 * Builds the chimney flyer as a world object and a canvas, wires both to the game's scripts and
 * returns them switched off. In the world, the scenery, floor and chimney spawner are children of
 * the camera, while the bird lives in a separate field and the camera follows it. The game manager
 * is made first, as the bird and the buttons are tied to it; it in turn receives the spawner,
 * score text, panels and field. The layout constants depend on one another, so changing one can
 * open a gap or block the way elsewhere.
 */
#include "content/arcade/flyer_scene.h"

#include "content/arcade/arcade_screen.h"
#include "content/arcade/flyer_art.h"
#include "content/kit/palette.h"
#include "content/kit/ui/theme.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/builder.h"
#include "engine/ui/text.h"
#include "game/arcade/arcade_manager.h"
#include "game/arcade/flyer_game.h"
#include "game/arcade/flyer_scenery.h"
#include "game/arcade/flyer_spawner.h"

namespace Content::Arcade {
namespace {
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
namespace Anchor = engine::ui::Anchor;
using engine::ui::Ui;
namespace Theme = Kit::Theme;

// The playfield in flyer units about the camera: 0.74 high, about 1.3 wide on a wide screen. Everything the
// bird meets rides with the camera; pairs close on the bird at their own slow drift.
constexpr float kViewHalfHeight = 0.37f;
constexpr float kCameraBack = -2.0f;  ///< in front of the sprites, which sit at z 0 and beyond
constexpr float kBirdSize = 0.06f;
constexpr float kBirdRadius = 0.021f;
constexpr float kBirdGravity = 0.32f;  ///< of the world's: about 3 units/s²
constexpr float kFlap = 0.78f;         ///< units/s a tap gives: a hop of about 0.1
constexpr float kGlide = 0.5f;         ///< units/s the bird and camera travel right
constexpr Vec3 kBirdStart{0, 0.05f, 0};

constexpr float kSpawnerScale = 0.2f;  ///< pair heights 0.26..1.6 put gaps between -0.15 and 0.12
// A pair height h puts the gap's middle at h * 0.2 - 0.202, so 0.26 gives -0.15 and 1.6 gives
// 0.118. At x 0.72 a new pair, 0.035 to either side, starts just outside the view's edge near
// 0.65.
constexpr Vec3 kSpawnerAt{0.72f, -0.202f, 2};
constexpr float kSpawnMin = 1.5f;  ///< s between pairs
constexpr float kSpawnMax = 2.0f;
constexpr float kStackWidth = 0.35f;  ///< in the spawner's units
// This is 0.8 in flyer units. With the gap at its lowest, the upper chimney runs from -0.04 to
// 0.76, past the view's top at 0.37; a much shorter one would show its far end.
constexpr float kStackLength = 4.0f;
// This is 0.22 in flyer units, so the lowest gap reaches down to -0.15 - 0.11 = -0.26, just above
// the floor's top at -0.27. With a taller gap or a lower spawner the floor would eat into the
// opening.
constexpr float kGapHeight = 1.1f;
constexpr float kHitInset = 0.04f;  ///< the chimneys forgive a hair

constexpr float kFloorScale = 0.125f;  ///< floor units to flyer units: the floor drifts with the pairs
// The ledge's 0.8 at scale 0.125 is 0.1, so the floor fills -0.27 down to -0.37, the bottom of the
// view.
constexpr Vec3 kFloorAt{0, -0.27f, 1.5f};
constexpr int kFloorTiles = 5;
constexpr float kFloorFirstTile = -5.6f;  ///< floor units, off the left edge
constexpr Vec3 kDestroyerAt{-0.8f, 0, 2};
constexpr Vec3 kBackdropAt{0, 0, 4};
// The sky becomes 1.36 by 0.765, slightly more than the view, so its edges stay out of sight.
constexpr float kBackdropScale = 0.085f;  ///< of the 16 x 9 sky
constexpr Vec3 kCloudsAt{0, 0.2f, 3.5f};
constexpr float kCloudDrift = 0.03f;  ///< repeats a second

// The floor draws over the chimneys, which hides the lower ones where they run on below it.
enum SortOrder { kSky = -3, kClouds = -2, kStacks = 0, kBird = 2, kFloor = 3 };

void AddSprite(SceneObject& o, const engine::Sprite& sprite, int order, bool flipY = false) {
    auto& r = o.Add<engine::SpriteRenderer>(sprite);
    r.SortingOrder = order;
    r.FlipY = flipY;
}

void AddTrigger(SceneObject& o, const char* tag, Vec2 size) {
    o.SetTag(tag);
    o.Add<engine::BoxCollider2D>(size).SetTrigger(true);
}

/// A pair of chimneys with the scoring gap between them, all direct children of the pair.
engine::Template ChimneyPair(const char* name) {
    return engine::Template(name, [](SceneObject& pair) {
        pair.Add<Game::PipeMoveScript>();
        const FlyerArt& art = FlyerPictures();
        engine::Sprite stack = art.stack;
        stack.size = Vec2{kStackWidth, kStackLength};
        // (1.1 + 4) / 2 = 2.55 from the middle puts each chimney's near end at 2.55 - 2 = 0.55,
        // half the gap. The upper one is flipped so that its cap faces the opening too.
        const float offset = (kGapHeight + kStackLength) * 0.5f;
        const Vec2 hitBox{kStackWidth - kHitInset, kStackLength};
        auto& top = pair.AddChild("StackTop", Vec3{0, offset, 0});
        AddSprite(top, stack, kStacks, true);
        AddTrigger(top, Game::FlyerScript::kPipeTag, hitBox);
        auto& bottom = pair.AddChild("StackBottom", Vec3{0, -offset, 0});
        AddSprite(bottom, stack, kStacks);
        AddTrigger(bottom, Game::FlyerScript::kPipeTag, hitBox);
        auto& gap = pair.AddChild("Gap");
        // The scoring box is 0.105 wide against the chimneys' 0.35, so the bird's front is well
        // between them before it touches.
        AddTrigger(gap, Game::FlyerScript::kGapTag, Vec2{kStackWidth * 0.3f, kGapHeight});
    });
}

// A flat rectangle facing -z, toward the camera, which sits at a lower z than the scenery. The uvs
// run up to the repeat counts, so 2 lays the texture twice across the width.
std::shared_ptr<engine::Mesh> Quad(Vec2 half, Vec2 repeats) {
    engine::MeshData m;
    m.positions = {{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}};
    m.normals.assign(4, Vec3{0, 0, -1});
    m.colors.assign(4, engine::Vec4{1});
    m.uvs = {{0, 0}, {0, repeats.y}, {repeats.x, repeats.y}, {repeats.x, 0}};
    m.indices = {0, 1, 2, 0, 2, 3};
    return engine::Mesh::Create(std::move(m));
}

void BuildScenery(SceneObject& eye) {
    const FlyerArt& art = FlyerPictures();
    auto& backdrop = eye.AddChild("Backdrop", kBackdropAt);
    backdrop.SetLocalScale(Vec3{kBackdropScale, kBackdropScale, 1});
    AddSprite(backdrop, art.skies.front(), kSky);
    backdrop.Add<Game::RandomBackgroundScript>().Backgrounds = art.skies;

    auto& clouds = eye.AddChild("Clouds", kCloudsAt);
    auto material = engine::Material::Create("FlyerClouds", engine::ShadingModel::Unlit);
    material->SetMainTexture(art.clouds);
    // The clouds are painted on an empty canvas; without blending, the band would cover the sky
    // behind it.
    material->Blend = engine::BlendMode::Alpha;
    auto& cloudRenderer = clouds.Add<engine::MeshRenderer>(Quad({0.75f, 0.1f}, {2, 1}), material);
    cloudRenderer.SortingOrder = kClouds;
    clouds.Add<Game::Parallax>().animationSpeed = kCloudDrift;
}

SceneObject& BuildFloor(SceneObject& eye) {
    auto& holder = eye.AddChild("FloorHolder", kFloorAt);
    // The scale sits on the holder, so the tiles and the collider below it can be laid out in
    // floor units.
    holder.SetLocalScale(Vec3{kFloorScale, kFloorScale, 1});
    auto& floor = holder.AddChild("Floor");
    floor.SetTag(Game::FlyerScript::kFloorTag);
    const FlyerArt& art = FlyerPictures();
    for (int i = 0; i < kFloorTiles; ++i) {
        auto& tile =
            floor.AddChild("Ledge", Vec3{kFloorFirstTile + float(i) * Game::FloorMoveScript::kTileLength, 0, 0});
        AddSprite(tile, art.ledge, kFloor);
    }
    constexpr float kSpan = kFloorTiles * Game::FloorMoveScript::kTileLength;
    // One solid box under all the tiles, not a trigger like the chimneys. It is centred at -0.4
    // because the ledges hang 0.8 down from y 0.
    floor.Add<engine::BoxCollider2D>(Vec2{kSpan, 0.8f}, Vec2{kFloorFirstTile + kSpan * 0.5f, -0.4f});
    floor.Add<Game::FloorMoveScript>();
    return floor;
}

Game::SpawnerScript& BuildPipes(SceneObject& eye) {
    auto& spawnerObject = eye.AddChild("PipeSpawner", kSpawnerAt);
    spawnerObject.SetLocalScale(Vec3{kSpawnerScale, kSpawnerScale, 1});
    auto& spawner = spawnerObject.Add<Game::SpawnerScript>();
    spawner.SpawnObjects = {ChimneyPair("ChimneyPair")};
    spawner.timeMin = kSpawnMin;
    spawner.timeMax = kSpawnMax;
    auto& destroyer = eye.AddChild("PipeDestroyer", kDestroyerAt);
    destroyer.Add<engine::BoxCollider2D>(Vec2{0.1f, 2.0f}).SetTrigger(true);
    destroyer.Add<Game::PipeDestroyerScript>().spawner = spawner;
    return spawner;
}

Game::FlyerScript& BuildBird(SceneObject& field, Game::FlyerGameManager& game) {
    auto& bird = field.AddChild("Bird", kBirdStart);
    engine::Sprite sprite = FlyerPictures().bird;
    // Changes a copy, as FlyerPictures is shared. The painted bird is 1 unit high, so this makes
    // it 0.06.
    sprite.size *= kBirdSize;
    AddSprite(bird, sprite, kBird);
    auto& body = bird.Add<engine::Rigidbody2D>();
    body.SetGravityScale(kBirdGravity);
    body.SetFreezeRotation(true);
    // Unsimulated at first, so gravity does not pull the bird down before the body is switched on.
    body.SetSimulated(false);
    bird.Add<engine::CircleCollider2D>(kBirdRadius);
    bird.Add<engine::AudioSource>();
    auto& flyer = bird.Add<Game::FlyerScript>();
    flyer.FlyAudioClip = FlapSound();
    flyer.ScoredAudioClip = ScoredSound();
    flyer.DeathAudioClip = CrashSound();
    flyer.VelocityPerJump = kFlap;
    flyer.XSpeed = kGlide;
    flyer.GameManager = game;
    return flyer;
}

SceneObject& BuildWorld(engine::Scene& scene, Flyer& f, Game::FlyerGameManager*& game) {
    auto& world = scene.CreateRoot("FlyerArcade", kFlyerOrigin);
    game = &world.Add<Game::FlyerGameManager>();
    auto& eye = world.AddChild("FlyerCamera", Vec3{kBirdStart.x + Game::CameraFollow::kLead, 0, kCameraBack});
    auto& camera = eye.Add<engine::Camera>();
    camera.Orthographic = true;
    camera.OrthographicSize = kViewHalfHeight;
    camera.NearClip = 0.1f;
    camera.FarClip = 10.0f;
    camera.Clear = engine::CameraClear::Color;
    camera.BackgroundColor = engine::ui::Rgb(Kit::Palette::StuccoSky);
    camera.DrawShadows = false;
    camera.Depth = 5;
    eye.Add<engine::AudioListener>();
    BuildScenery(eye);
    BuildFloor(eye);
    game->Spawner = BuildPipes(eye);

    // A sibling of the camera, not its child: switching the field off hides the bird and leaves
    // camera and scenery on, and the bird travels through the world instead of riding with the
    // view.
    auto& field = world.AddChild("FlyerField");
    auto& bird = BuildBird(field, *game);
    eye.Add<Game::CameraFollow>().Player = bird.Owner();
    f.field = &field;
    return world;
}

void BuildScreen(Flyer& f, engine::Scene& scene, Game::FlyerGameManager& game, Game::FlyerScript& bird,
                 Game::ArcadeManager& arcade) {
    engine::Ref<Game::FlyerGameManager> g = game;
    Ui canvas = Ui::Canvas(scene, "FlyerCanvas", 31);
    f.canvas = &canvas.Object();

    Ui hud = canvas.Child("FlyerHud");
    hud.Fill();
    game.Scoretext = hud.Label("FlyerScore", "0", 140)
                         .Place(Anchor::Top, {0, -60}, {600, 170})
                         .Bold()
                         .Align(engine::ui::TextAnchor::MiddleCenter)
                         .TextColor(Theme::Color(Kit::Palette::White))
                         .Get<engine::ui::Text>();
    Ui hint = hud.Label("FlyerHint", "Tap, click or press Space to flap", 48);
    hint.Place(Anchor::Center, {0, 150}, {1400, 80})
        .Bold()
        .Align(engine::ui::TextAnchor::MiddleCenter)
        .TextColor(Theme::Color(Theme::Navy));
    bird.IntroGUI = hint.Object();

    Ui start = StartScreen(
        canvas, {"FlyerStart", "FlyerPlay", "FlyerAmbientToggle", "FlyerExit"}, "CHIMNEY HOP",
        "Flap the courier bird through the gaps between the chimneys",
        [g] {
            if (g) g->PlayGame();
        },
        arcade);
    f.startPanel = &start.Object();

    Ui over = canvas.Child("FlyerOver");
    over.Fill();
    over.Panel("Shade", Theme::Color(Theme::Navy, 0.35f)).Fill();
    over.Label("FlyerGameOver", "GAME OVER", 120)
        .Place(Anchor::Center, {0, 330}, {1200, 160})
        .Bold()
        .Align(engine::ui::TextAnchor::MiddleCenter)
        .TextColor(Theme::Color(Theme::Attack));
    // RETRY and MENU take Return and Escape, the same keys as PLAY and LEAVE, so the start and
    // game-over panels should not be active together.
    Theme::MenuButton(over, "FlyerRetry", "RETRY", Theme::Blue,
                      [g] {
                          if (g) g->RestartGame();
                      })
        .Place(Anchor::Center, {0, 0}, {420, 120})
        .Key(engine::Key::Return);
    Theme::MenuButton(over, "FlyerMenu", "MENU", Theme::Navy,
                      [g] {
                          if (g) g->Exit();
                      })
        .Place(Anchor::Center, {0, -150}, {420, 100})
        .Key(engine::Key::Escape);
    f.overPanel = &over.Object();
}
}  // namespace

// BuildWorld has to run first: it fills f.field and game, and BuildScreen needs the manager and
// the bird found in that field.
Flyer BuildFlyer(engine::Scene& scene, Game::ArcadeManager& arcade) {
    Flyer f;
    Game::FlyerGameManager* game = nullptr;
    f.world = &BuildWorld(scene, f, game);
    auto* bird = f.field->GetInChildren<Game::FlyerScript>();
    BuildScreen(f, scene, *game, *bird, arcade);
    game->StartGamePanel = *f.startPanel;
    game->GameOverPanel = *f.overPanel;
    game->GameRoot = *f.field;
    // Dormant until its machine is walked into; inside, the start screen comes first.
    f.field->SetActive(false);
    // The start panel keeps its active state, so it shows as soon as the canvas is switched on.
    f.overPanel->SetActive(false);
    f.world->SetActive(false);
    f.canvas->SetActive(false);
    return f;
}

}  // namespace Content::Arcade
