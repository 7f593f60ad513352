/*
 * Builds three small demo scenes from shared parts: a paved ground, a player, a camera rig, a
 * controller object and a camera pad. BuildDemo is the path they share, and its Demo value decides
 * which controller runs, whether a second player joins and whether enemies are placed. Meshes,
 * models and the baked navigation data sit in function statics, so a scene opened again reuses
 * them and does not build them anew. Order matters inside BuildDemo: the camera rig needs the
 * first player, and the controller has to exist before players are added to its list.
 */
#include "content/samples/demo_scenes.h"

#include <string>

#include "content/camera/camera_rig.h"
#include "content/kit/mesh.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/samples/click_marker.h"
#include "content/tools/dev_panel.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/core/game_layers.h"
#include "game/player/hit_entity.h"
#include "game/tools/debug_panels.h"
#include "game/tools/samples/camera_event.h"
#include "game/tools/samples/demo_controllers.h"
#include "game/tools/samples/demo_parts.h"
#include "game/tools/samples/enemy_ai.h"

namespace Content::Samples {
namespace {
using engine::SceneObject;
using engine::Vec3;
namespace Pal = Kit::Palette;
namespace Extras = Game::Character::Extras;

// Half a side, so the ground runs from -30 to 30 in x and z. Spots set below reach 12 at most,
// well inside; a smaller ground must still hold them and the camera pad.
constexpr float kGroundHalf = 30;  ///< m
constexpr Vec3 kFirstPlayer{0, 0, 0};
constexpr Vec3 kSecondPlayer{4, 0, 0};
constexpr Vec3 kToggledWorm{-12, 0, -12};
constexpr Vec3 kCameraPad{0, 0, 8};  ///< ahead of the first player
constexpr float kPadHalf = 2;        ///< m

enum class Demo { Main, Dummy, Multiplayer };

// The single source of the ground's shape: both the drawn model and the navigation bake start from
// it, so what is seen and what is walkable cannot drift apart. The block is centred 0.05 below
// zero with a half height of 0.05, which puts its top at y = 0, where the players stand.
const Kit::Mesh& GroundShape() {
    static const Kit::Mesh mesh = [] {
        Kit::Mesh m;
        Kit::Block(m, {0, -0.05f, 0}, {kGroundHalf, 0.05f, kGroundHalf}, Kit::Hex(Pal::Paving));
        return m;
    }();
    return mesh;
}

const engine::MeshData& GroundMesh() {
    static const engine::MeshData mesh = Kit::ToMeshData(GroundShape(), "DemoGround");
    return mesh;
}

// The bake runs on the first call and its result is kept, even a failed one: a null result is
// logged once and handed back on later calls without another try.
engine::NavMeshDataRef GroundNavMesh() {
    static engine::NavMeshDataRef data = [] {
        std::string error;
        auto baked =
            engine::NavMeshData::Bake({engine::NavBakeSource(GroundMesh())}, engine::NavBakeSettings{}, &error);
        if (!baked) engine::Log::Error("The demo ground's navigation mesh did not bake: {}", error);
        return baked;
    }();
    return data;
}

// Keeps one model per pair of colours. try_emplace reports a new entry just the first time a pair
// is asked for, and the meshes are built then; later figures in the same colours share the model.
// The returned reference stays valid as more pairs are added, because a std::map does not move its
// entries. The body spans y 0 to 1.1 and the head 1.19 to 1.51.
const Kit::Model& Figure(uint32_t body, uint32_t head) {
    static std::map<std::pair<uint32_t, uint32_t>, Kit::Model> models;
    auto [it, added] = models.try_emplace({body, head});
    if (added) {
        Kit::Mesh m;
        Kit::BevelBox(m, {0, 0.55f, 0}, {0.25f, 0.55f, 0.18f}, 0.08f, Kit::Hex(body));
        Kit::BevelBox(m, {0, 1.35f, 0}, {0.16f, 0.16f, 0.16f}, 0.06f, Kit::Hex(head));
        it->second = Kit::BuildModel(m, "DemoFigure");
    }
    return it->second;
}

void Dress(SceneObject& o, uint32_t body, uint32_t head) {
    const Kit::Model& model = Figure(body, head);
    o.Add<engine::MeshRenderer>(model.mesh, model.materials);
}

void PlaceGround(engine::Scene& scene) {
    SceneObject& looks = scene.CreateRoot("Looks");
    looks.AddChild("Sun").SetLocalEulerAngles({40, 140, 0});
    // Child(0) is the sun added on the line before, as Looks was just created and has no other
    // child; a child added ahead of the sun would take the light in its place.
    looks.Child(0).Add<engine::Light>(engine::LightType::Directional);
    SceneObject& ground = scene.CreateRoot("Ground");
    static const Kit::Model model = Kit::BuildModel(GroundShape(), "DemoGround");
    ground.Add<engine::MeshRenderer>(model.mesh, model.materials);
    // The collider is a separate slab one unit thick: centred at -0.5, its top lies at -0.5 + 0.5
    // = 0, level with the drawn paving. It takes full sizes, hence the doubling of kGroundHalf,
    // while Kit::Block takes halves.
    auto& floor = ground.AddChild("FloorCollider", {0, -0.5f, 0});
    floor.Add<engine::BoxCollider>(Vec3{kGroundHalf * 2, 1, kGroundHalf * 2});
    floor.SetLayer(Game::GameLayers::Terrain);
    // A null result from the bake leaves the ground drawn and solid but without a navigation
    // surface, and the scene still opens.
    if (auto data = GroundNavMesh()) ground.Add<engine::NavSurface>().SetData(data);
}

SceneObject& PlacePlayer(engine::Scene& scene, const char* name, Vec3 at, uint32_t colour) {
    SceneObject& player = scene.CreateRoot(name, at);
    player.SetTag("Player");
    Dress(player, colour, Pal::CreamTrim);
    // The capsule is 1.6 tall and centred at 0.8, so it stands on the ground and reaches just over
    // the figure's head at 1.51. EnemyTemplate uses the same numbers because its figures have the
    // same shape; change them together.
    player.Add<engine::CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0});
    player.Add<Game::Character::DummyPlayer>();
    auto& entity = player.Add<Game::HitEntity>();
    // The faction is set ahead of Initialization, so that call already sees the entity as a
    // player.
    entity.Faction = Game::Faction::Player;
    entity.Initialization();
    return player;
}

// Makes a recipe, not an object: the lambda runs for an object made from the template. It captures
// the colours by value since it is called after this function has returned. Enemy must be a
// component with MainCollider and Faction members.
template <class Enemy>
engine::Template EnemyTemplate(const char* name, uint32_t body, uint32_t head) {
    return engine::Template(name, [body, head](SceneObject& o) {
        Dress(o, body, head);
        auto& collider = o.Add<engine::CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0});
        o.Add<engine::NavAgent>();
        auto& enemy = o.Add<Enemy>();
        enemy.MainCollider = collider;
        enemy.Faction = Game::Faction::Zombie;
    });
}

// Both templates are set on the spawner before the spawn calls, which draw on them, so keep that
// order. The toggle further down takes its worm from the same template, and its spot at (-12, -12)
// lies across the origin from the first pair at (10, 10).
void PlaceEnemies(engine::Scene& scene) {
    SceneObject& root = scene.CreateRoot("Enemies");
    root.Add<Extras::ZombieHUD>();
    auto& spawner = root.Add<Extras::ZombieSpawner>();
    spawner.ZombiePrefab = EnemyTemplate<Extras::Zombie>("Zombie", Pal::AccentTeal, Pal::StuccoSky);
    spawner.WormPrefab = EnemyTemplate<Extras::CaveWorm>("Worm", Pal::AccentOrange, Pal::AccentRed);
    spawner.SpawnBoth({10, 0, 10});
    spawner.SpawnZombie({-10, 0, 12});
    // T puts one more worm on the far side, or takes it away again.
    auto& toggle = root.AddChild("SpawnDespawn").Add<Game::Character::SpawnDespawn>();
    toggle.Prefab = spawner.WormPrefab;
    toggle.SpawnPoint = kToggledWorm;
}

/// A painted pad where the camera comes in close while the player stands on it.
void PlaceCameraEvent(engine::Scene& scene) {
    SceneObject& pad = scene.CreateRoot("CameraEventPad", kCameraPad);
    static const Kit::Model model = [] {
        Kit::Mesh m;
        Kit::Block(m, {0, 0.01f, 0}, {kPadHalf, 0.01f, kPadHalf}, Kit::Hex(Pal::AccentBlue));
        return Kit::BuildModel(m, "CameraEventPad");
    }();
    pad.Add<engine::MeshRenderer>(model.mesh, model.materials);
    auto& volume = pad.Add<Game::Character::Events::CameraEvent>();
    // In x and z this matches the painted pad, so the paint shows where the volume lies: x from -2
    // to 2 and z from 6 to 10. The first player starts at the origin, outside it.
    volume.HalfSize = {kPadHalf, 2, kPadHalf};
}

void BuildDemo(engine::Scene& scene, Demo demo) {
    // In other builds the scene names are still registered, but a scene opened by one of them is
    // left empty.
    if (!Game::DevelopmentBuild()) return;
    PlaceGround(scene);
    SceneObject& first = PlacePlayer(scene, "Player", kFirstPlayer, Pal::AccentBlue);
    BuildCameraRig(scene, &first, CameraRigModes::WithSamples);
    SceneObject& controller = scene.CreateRoot("DemoController");
    controller.Add<Game::Character::HelpScreen>();
    controller.Add<Game::Character::TestCustomInput>();
    // A base pointer lets the three controllers share the code after the switch. Each Demo value
    // has a case, so main is set by then; a new value needs its own case, or the pushes below go
    // through null.
    Game::Character::DemoMain* main = nullptr;
    switch (demo) {
        case Demo::Main:
            main = &controller.Add<Game::Character::DemoMain>();
            break;
        case Demo::Dummy:
            main = &controller.Add<Game::Character::DummyDemo>();
            break;
        case Demo::Multiplayer:
            main = &controller.Add<Game::Character::MultiplayerDemo>();
            break;
    }
    // The first player goes in first, and in the multiplayer demo the second follows, so the list
    // order matches the order of creation.
    main->Players.push_back(first.Get<Game::Character::DummyPlayer>());
    if (demo == Demo::Multiplayer)
        main->Players.push_back(
            PlacePlayer(scene, "SecondPlayer", kSecondPlayer, Pal::AccentRed).Get<Game::Character::DummyPlayer>());
    if (demo == Demo::Main) PlaceEnemies(scene);
    PlaceCameraEvent(scene);
    PlaceClickMarker(scene);
    Tools::PlaceFrameRateReadout(scene);
}

}  // namespace

void RegisterDemoScenes(engine::Engine& engine) {
    engine.RegisterScene("DemoMain", [](engine::Scene& s) { BuildDemo(s, Demo::Main); });
    engine.RegisterScene("DummyDemo", [](engine::Scene& s) { BuildDemo(s, Demo::Dummy); });
    engine.RegisterScene("MultiplayerDemo", [](engine::Scene& s) { BuildDemo(s, Demo::Multiplayer); });
}

}  // namespace Content::Samples
