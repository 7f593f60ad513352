/*
 * Builds the runner game as two trees in the scene, a world with camera and play field and a
 * canvas with start screen and score, and wires both to one game manager. BuildRunner is the way
 * in: the world comes first because it creates the manager, then the field gives the manager its
 * player and spawner, then the screen gives it texts and buttons. Buttons call back into the
 * manager through a reference they test first. Everything is built once and then switched off
 * until it is needed.
 */
#include "content/arcade/runner_scene.h"

#include "content/arcade/arcade_screen.h"
#include "content/arcade/runner_art.h"
#include "content/kit/palette.h"
#include "content/kit/ui/theme.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/builder.h"
#include "engine/ui/text.h"
#include "game/arcade/arcade_manager.h"
#include "game/arcade/runner_game_manager.h"
#include "game/arcade/runner_player.h"
#include "game/arcade/runner_visuals.h"
#include "game/arcade/spawner.h"

namespace Content::Arcade {
namespace {
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
namespace Anchor = engine::ui::Anchor;
using engine::ui::Ui;
namespace Theme = Kit::Theme;

// The play field, in metres about the world's origin: ground top at y 0, the courier at x -4.
constexpr float kViewHalfHeight = 3.6f;   ///< m: the camera shows 7.2 m of height
// With 3.6 m up and down the picture runs from y -1.2 to 6.0, so the running line lies a sixth of
// the way up and the 2 m deep ground reaches past the lower edge.
constexpr Vec3 kCameraAt{0, 2.4f, -10};   ///< m
constexpr float kCourierX = -4.0f;        ///< m
// A 16:9 picture ends at x 6.4. From about 2.36:1 (8.5 / 3.6) the spawn point itself would be in
// view.
constexpr float kSpawnX = 8.5f;           ///< m: just past the right edge
constexpr float kDespawnX = -8.5f;        ///< m: just past the left edge
constexpr float kGroundHalfWidth = 9.0f;  ///< m
constexpr float kGroundDepth = 2.0f;      ///< m shown below the running line
constexpr float kGroundScale = 80.0f;     ///< x scale of the ground: its texture drifts 40 / 80 m/s ahead
constexpr uint32_t kSky = 0xbfe3f2;

// Orders in use: skyline -2, obstacles 2, courier 3.
void AddSprite(SceneObject& o, const engine::Sprite& sprite, int order = 0) {
    auto& r = o.Add<engine::SpriteRenderer>(sprite);
    r.SortingOrder = order;
}

/// An obstacle template: its picture, a trigger a little inside it, and the mover.
engine::Template Obstacle(const char* name, const engine::Sprite* sprite, Vec2 hitBox) {
    // The recipe keeps the pointer, not a copy of the picture, so the sprite must outlive the
    // template. BuildField passes members of the static Art().
    return engine::Template(name, [sprite, hitBox](SceneObject& o) {
        o.SetTag(Game::RunnerObstacle::kTag);
        AddSprite(o, *sprite, 2);
        // Raised by half its height, the box stands on the object's origin, as the picture does.
        auto& box = o.Add<engine::BoxCollider>(Vec3{hitBox.x, hitBox.y, 1.0f}, Vec3{0, hitBox.y * 0.5f, 0});
        box.SetTrigger(true);
        o.Add<Game::RunnerObstacle>();
    });
}

std::shared_ptr<engine::Mesh> GroundQuad() {
    engine::MeshData m;
    // The mesh is made 80 times too narrow because the ground object is scaled up by the same
    // constant: 9 / 80 = 0.1125, and times 80 it is 9 m again. Change the scale in one place only
    // and the ground no longer fits the field.
    const float x0 = -kGroundHalfWidth / kGroundScale, x1 = kGroundHalfWidth / kGroundScale;
    m.positions = {{x0, -kGroundDepth, 0}, {x0, 0, 0}, {x1, 0, 0}, {x1, -kGroundDepth, 0}};
    m.normals.assign(4, Vec3{0, 0, -1});
    m.colors.assign(4, engine::Vec4{1});
    // One texture repeat per world metre along x; the kerb sits at the top.
    const float u0 = x0 * kGroundScale, u1 = x1 * kGroundScale;
    m.uvs = {{u0, 0}, {u0, 1}, {u1, 1}, {u1, 0}};
    m.indices = {0, 1, 2, 0, 2, 3};
    return engine::Mesh::Create(std::move(m));
}

// Hangs on the world and not on the field, so the skyline is there behind the start screen while
// the field is still off.
void BuildBackdrop(SceneObject& world) {
    const RunnerArt& art = Art();
    for (int i = -1; i <= 1; ++i) {
        // Steps of one sprite width put the three copies edge to edge. At z 4 they stand behind
        // the play line at z 0, seen from the camera at z -10.
        auto& s = world.AddChild("Skyline", Vec3{float(i) * art.skyline.size.x, 0, 4});
        AddSprite(s, art.skyline, -2);
    }
}

SceneObject& BuildField(SceneObject& world, Game::RunnerGameManager& game) {
    const RunnerArt& art = Art();
    auto& field = world.AddChild("Field");

    auto& ground = field.AddChild("Ground");
    ground.SetLocalScale(Vec3{kGroundScale, 1, 1});
    auto paving = engine::Material::Create("RunnerPaving", engine::ShadingModel::Unlit);
    paving->SetMainTexture(art.paving);
    ground.Add<engine::MeshRenderer>(GroundQuad(), paving);
    ground.Add<Game::Ground>();
    // Two metres tall and centred 1 m down, so its top is at y 0, level with the painted ground.
    // This box carries the courier; the ground mesh has no collider.
    auto& floor = field.AddChild("Floor", Vec3{0, -1, 0});
    floor.Add<engine::BoxCollider>(Vec3{2 * kGroundHalfWidth + 4, 2, 4});

    // Starts 5 cm up so that the capsule does not begin inside the floor.
    auto& courier = field.AddChild("Courier", Vec3{kCourierX, 0.05f, 0});
    constexpr float kRadius = 0.3f, kHeight = 1.2f;
    // The capsule's centre at half its height puts its lower end at the object's origin, where the
    // sprite has its feet.
    courier.Add<engine::CharacterController>(kRadius, kHeight, Vec3{0, kHeight * 0.5f, 0});
    AddSprite(courier, art.runFrames.front(), 3);
    courier.Add<Game::AnimatedSprite>().sprites = art.runFrames;
    courier.Add<engine::AudioSource>();
    auto& player = courier.Add<Game::RunnerPlayer>();
    player.FlyAudioClip = JumpSound();
    player.DeathAudioClip = DeathSound();
    game.player = player;

    auto& spawnerObject = field.AddChild("Spawner", Vec3{kSpawnX, 0, 0});
    auto& spawner = spawnerObject.Add<Game::Spawner>();
    // Each box is 0.1 m lower than its picture (0.8 of 0.9, 0.6 of 0.7, 0.35 of 0.45), so brushing
    // the very top of a drawing is not a hit.
    spawner.SpawnObjects = {Obstacle("Cone", &art.cone, {0.5f, 0.8f}), Obstacle("Barrier", &art.barrier, {1.0f, 0.6f}),
                            Obstacle("Bird", &art.bird, {0.6f, 0.35f})};
    game.spawner = spawner;

    auto& wall = field.AddChild("DespawnWall", Vec3{kDespawnX, 1, 0});
    wall.SetTag(Game::RunnerObstacle::kDespawnTag);
    // Covers x -8.75 to -8.25 and y -2 to 4, taller than any obstacle. As a trigger it reports
    // contact without blocking.
    wall.Add<engine::BoxCollider>(Vec3{0.5f, 6, 4}).SetTrigger(true);
    return field;
}

SceneObject& BuildWorld(engine::Scene& scene, Game::RunnerGameManager*& game) {
    // The children's positions are local to this root, so the whole game moves with kRunnerOrigin.
    auto& world = scene.CreateRoot("RunnerArcade", kRunnerOrigin);
    game = &world.Add<Game::RunnerGameManager>();
    auto& eye = world.AddChild("RunnerCamera", kCameraAt);
    auto& camera = eye.Add<engine::Camera>();
    camera.Orthographic = true;
    camera.OrthographicSize = kViewHalfHeight;
    camera.NearClip = 0.1f;
    camera.FarClip = 30.0f;
    camera.Clear = engine::CameraClear::Color;
    camera.BackgroundColor = engine::ui::Rgb(kSky);
    camera.DrawShadows = false;
    camera.Depth = 5;
    eye.Add<engine::AudioListener>();
    BuildBackdrop(world);
    return world;
}

void BuildScreen(Runner& r, engine::Scene& scene, Game::RunnerGameManager& game, Game::ArcadeManager& arcade) {
    // The canvas is a tree apart from the world that owns the manager, so the buttons hold a Ref
    // and test it at each press.
    engine::Ref<Game::RunnerGameManager> g = game;
    Ui canvas = Ui::Canvas(scene, "RunnerCanvas", 30);
    r.canvas = &canvas.Object();

    Ui start = StartScreen(
        canvas, {"RunnerStart", "RunnerPlay", "AmbientToggle", "ArcadeExit"}, "ROOFLINE RUN",
        "Tap, click or press Space to jump the cones, barriers and pigeons",
        [g] {
            if (g) g->PlayButton();
        },
        arcade);
    r.playPanel = &start.Object();

    Ui layer = canvas.Child("RunnerHud");
    layer.Fill();
    // Returns the label so that callers can go on to align it and fetch its Text for the manager.
    auto text = [&](const char* name, const char* initial, float size, Vec2 anchor, Vec2 at, uint32_t colour) {
        Ui t = layer.Label(name, initial, size);
        t.Place(anchor, at, {600, 90}).Bold().TextColor(Theme::Color(colour));
        return t;
    };
    game.scoreText = text("RunnerScore", "00000", 72, Anchor::TopRight, {-60, -40}, Theme::Navy)
                         .Align(engine::ui::TextAnchor::MiddleRight)
                         .Get<engine::ui::Text>();
    game.hiscoreText = text("RunnerBest", "00000", 48, Anchor::TopRight, {-60, -130}, Kit::Palette::AccentBlue)
                           .Align(engine::ui::TextAnchor::MiddleRight)
                           .Get<engine::ui::Text>();
    layer.Label("BestLabel", "BEST", 48)
        .Place(Anchor::TopRight, {-340, -130}, {200, 90})
        .TextColor(Theme::Color(Kit::Palette::AccentBlue));
    Ui over = layer.Label("RunnerGameOver", "GAME OVER", 120);
    over.Place(Anchor::Center, {0, 160}, {1200, 160})
        .Bold()
        .Align(engine::ui::TextAnchor::MiddleCenter)
        .TextColor(Theme::Color(Theme::Attack));
    game.gameOverText = over.Object();
    Ui retry = Theme::MenuButton(layer, "RunnerRetry", "RETRY", Theme::Blue, [g] {
        if (g) g->NewGame();
    });
    retry.Place(Anchor::Center, {0, -20}, {420, 120}).Key(engine::Key::Return);
    game.retryButton = retry.Object();
    Theme::MenuButton(layer, "RunnerBack", "BACK", Theme::Navy,
                      [g] {
                          if (g) g->ExitButton();
                      })
        .Place(Anchor::TopLeft, {40, -40}, {260, 100})
        .Key(engine::Key::Escape);
    r.gameLayer = &layer.Object();
}
}  // namespace

Runner BuildRunner(engine::Scene& scene, Game::ArcadeManager& arcade) {
    Runner r;
    Game::RunnerGameManager* game = nullptr;
    // Sets `game`, which the next calls dereference, so it has to run first. The pointers in the
    // result refer to objects that the scene owns.
    r.world = &BuildWorld(scene, game);
    r.field = &BuildField(*r.world, *game);
    BuildScreen(r, scene, *game, arcade);
    game->PlayPanel = *r.playPanel;
    // This is the whole in-game layer, with score, best and BACK, not just the game-over words.
    game->GameoverPanel = *r.gameLayer;
    game->RunnerGame = *r.field;
    // Until a machine is walked into, the runner is dormant; inside it, the start screen comes first.
    r.field->SetActive(false);
    // playPanel is left switched on: when the canvas is shown, the start screen is the part that
    // appears, while this layer and the field wait for play.
    r.gameLayer->SetActive(false);
    r.world->SetActive(false);
    r.canvas->SetActive(false);
    return r;
}

}  // namespace Content::Arcade
