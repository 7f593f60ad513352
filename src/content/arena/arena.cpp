#include "content/arena/arena.h"

#include "content/arena/arena_place.h"
#include "content/arena/arena_rules.h"
#include "content/arena/arena_scene.h"
#include "content/arena/arena_screens.h"
#include "content/arena/enemies/zombies.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/missions/animated_doors.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/doors/animatable_doors.h"
#include "game/core/gameplay_utils.h"
#include "game/missions/arena/arena_links.h"
#include "game/missions/arena/arena_tutorial.h"
#include "game/missions/arena/game_mode.h"
#include "game/missions/arena/game_mode_screens.h"
#include "game/missions/arena/prize_wheel.h"
#include "game/missions/cutscene_manager.h"
#include "game/missions/cutscene_steps.h"

namespace Content::Arena {

namespace {
using engine::Vec3;
using engine::Vec4;
namespace G = Game::GlobalComponent;
namespace Pal = Kit::Palette;
namespace Z = Enemies;

constexpr Vec3 kDoorTrigger{3.5f, 3, 2.5f};  ///< m: the player steps up to the doors
constexpr float kDoorAhead = 1.4f;           ///< m out from the leaves to the middle of the step-up
constexpr float kLeavesAhead = 0.38f;        ///< m: the leaves stand in front of the red frame

EnemyKinds Kinds() {
    return {{Z::ZombieTemplate(Z::ZombieKind::Walker), Z::ZombieAttacks(Z::ZombieKind::Walker)},
            {Z::ZombieTemplate(Z::ZombieKind::Runner), Z::ZombieAttacks(Z::ZombieKind::Runner)},
            {Z::ZombieTemplate(Z::ZombieKind::Brute), Z::ZombieAttacks(Z::ZombieKind::Brute)}};
}

/// The red frame of the iron double doors, under a glowing amber band.
const Kit::Model& DoorFrameModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        Kit::BevelBox(m, Vec3{0, 2.0f, 0}, Vec3{2.4f, 2.1f, 0.35f}, 0.08f, Kit::Hex(Pal::AccentRed));
        Kit::BevelBox(m, Vec3{0, 4.45f, 0.3f}, Vec3{2.2f, 0.28f, 0.08f}, 0.05f, Kit::Hex(Pal::HeroAmber, 0, 0.9f));
        return Kit::BuildModel(m, "ArenaDoor");
    }();
    return model;
}

Missions::DoorShape IronDoors() {
    Missions::DoorShape shape;
    shape.Width = 3.6f;
    shape.Height = 3.4f;
    shape.Leaves = 2;
    shape.LeafColour = Pal::Iron;
    shape.Frame = false;
    shape.StepUp = kDoorTrigger;
    shape.StepUp.z += kDoorAhead;  // from the leaves out to where the player steps up
    return shape;
}

engine::SceneObject& Point(engine::SceneObject& parent, const char* name, Vec3 world, float yaw = 0) {
    engine::SceneObject& o = parent.AddChild(name);
    o.SetPose(world, engine::Euler({0, yaw, 0}));
    return o;
}

constexpr Vec4 kClear{0, 0, 0, 0}, kBlack{0, 0, 0, 1};
constexpr float kFade = 0.5f;                         ///< s to or from black
constexpr Vec3 kWatch = kDoor + Vec3{3.5f, 2.4f, 8};  ///< the cutscene camera, up on the forecourt's side

/// In: seen from the forecourt he steps into the opening, then the picture goes black.
G::CutsceneManager& EnterCutscene(engine::SceneObject& door, engine::SceneObject& camera) {
    G::CutsceneManager& cutscene =
        Missions::WalkCutscene(door, "EnterCutscene", Point(door, "Doorway", kDoorway, kDoorwayYaw), camera, 5);
    engine::SceneObject& holder = cutscene.Owner();
    auto& view = holder.Add<G::CustscenCameraControl>();
    view.CameraMode = Missions::CutsceneCameraTemplate();
    view.CameraPosition = camera;
    auto& fade = Missions::FadeStep(holder, "Fade", kClear, kBlack, kFade);
    fade.IsMainAction = true;
    cutscene.Scenes.push_back({"Fade", {view, fade}, kFade + 2, true});
    return cutscene;
}

/// Out: from black he stands in the opening, alive, and walks out onto the forecourt as the picture comes back.
G::CutsceneManager& ExitCutscene(engine::SceneObject& door, engine::SceneObject& camera) {
    engine::SceneObject& holder = door.AddChild("ExitCutscene");
    auto& cutscene = holder.Add<G::CutsceneManager>();
    auto& dark = Missions::FadeStep(holder, "Dark", kClear, kBlack, kFade);
    dark.IsMainAction = true;
    auto& teleport = holder.Add<G::CutscenePlayerTeleport>();
    teleport.teleportPosition = {kDoorway, engine::Euler({0, kOutsideYaw, 0})};
    auto& revive = holder.Add<G::CutsceneResurrection>();  // last: it ends as it starts
    auto& view = holder.Add<G::CustscenCameraControl>();
    view.CameraMode = Missions::CutsceneCameraTemplate();
    view.CameraPosition = camera;
    auto& light = Missions::FadeStep(holder, "Light", kBlack, kClear, kFade * 2);
    auto& walk = holder.Add<G::CutscenePlayerMoveToPoint>();
    walk.IsMainAction = true;
    walk.EndPosition = Point(holder, "Outside", kOutside, kOutsideYaw);
    cutscene.Scenes = {{"Dark", {dark}, kFade + 2, true},
                       {"Back", {teleport, revive}, 3, false},
                       {"Out", {view, light, walk}, 6, true}};
    return cutscene;
}

Game::RoomAnimatableDoor& Door(engine::Scene& scene) {
    auto& root = scene.CreateRoot("ArenaDoor", kDoor);
    root.Add<Game::ArenaDoor>();
    // The door is on the hall's north face: it looks out to the forecourt.
    root.Add<engine::MeshRenderer>(DoorFrameModel().mesh, DoorFrameModel().materials);
    auto& room = root.AddChild("Room").Add<Game::ClosedRoom>();
    engine::SceneObject& leaves = root.AddChild("Doors", Vec3{0, 0, kLeavesAhead});
    auto& door = Missions::AnimatedDoor<Game::RoomAnimatableDoor>(leaves, IronDoors());
    door.m_closedRoom = room;
    engine::SceneObject& camera = Point(root, "CutsceneCamera", kWatch);
    door.m_EnterCutsceneManager = EnterCutscene(root, camera);
    door.m_ExitCutsceneManager = ExitCutscene(root, camera);
    return door;
}

}  // namespace

void RegisterArenaScene(engine::Engine& engine) { engine.RegisterScene(kArenaScene, BuildArenaScene); }

void BuildArena(engine::Scene& scene, engine::SceneObject& canvasGame) {
    ArenaRules& rules = engine::Engine::Current().Asset<ArenaRules>();
    rules.Author(Kinds());
    rules.LinkCatalogue(scene);

    auto& root = scene.CreateRoot("Arena");
    root.Add<Game::Arena::RuleAssetsHook>().Assets = rules.Interpreters();
    auto& modes = root.Add<Game::GameModeManager>();
    modes.m_VariableGameMode = &rules.ModeGetter;
    auto& waveWheel = root.AddChild("WaveWheel").Add<Roulette::WaveRouletteController>();
    waveWheel.m_Distribution = &rules.WaveDistribution;
    waveWheel.m_LuckPrizes = rules.WaveLuck;
    auto& survivalWheel = root.AddChild("SurvivalWheel").Add<Roulette::SurvivalRouletteController>();
    survivalWheel.m_Distribution = &rules.SurvivalDistribution;
    survivalWheel.m_LuckPrizes = rules.SurvivalLuck;
    auto& tutorial = root.AddChild("Tutorial").Add<Game::ArenaTutorial>();
    Game::RoomAnimatableDoor& door = Door(scene);
    Game::ClosedRoom& room = *door.m_closedRoom;
    auto& exit = root.Add<Game::Arena::ArenaExit>();
    exit.DoorwayPoint = {kDoorway, engine::Euler({0, kDoorwayYaw, 0})};
    exit.OutsidePoint = {kOutside, engine::Euler({0, kOutsideYaw, 0})};
    exit.Room = room;
    exit.Door = door;

    ArenaScreenLinks links;
    links.canvasGame = &canvasGame;
    links.controls = canvasGame.Find("Controls");
    links.rules = &rules;
    links.exit = &exit;
    links.tutorial = &tutorial;
    links.waveWheel = &waveWheel;
    links.survivalWheel = &survivalWheel;
    engine::SceneObject& menus = BuildArenaScreens(links);
    auto* ui = menus.Get<Brekko::GameModes::UI::GameModeUI>();
    // Walking in stops play and opens the arena's menu; a run's end stops play behind its result.
    room.m_OnEnterEvent.Add(*ui, [ui] {
        Game::GameplayUtils::PauseGame();
        ui->ShowChoosePanel();
    });
    Game::Manager::OnFinal().Add(*ui, [] { Game::GameplayUtils::PauseGame(); });
}

}  // namespace Content::Arena
