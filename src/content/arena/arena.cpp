#include "content/arena/arena.h"

#include "content/arena/arena_place.h"
#include "content/arena/arena_rules.h"
#include "content/arena/arena_scene.h"
#include "content/arena/arena_screens.h"
#include "content/arena/enemies/zombies.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/doors.h"
#include "game/core/gameplay_utils.h"
#include "game/missions/arena/arena_links.h"
#include "game/missions/arena/arena_tutorial.h"
#include "game/missions/arena/game_mode.h"
#include "game/missions/arena/game_mode_screens.h"
#include "game/missions/arena/prize_wheel.h"

namespace Content::Arena {

namespace {
using engine::Vec3;
namespace Pal = Kit::Palette;
namespace Z = Enemies;

constexpr Vec3 kDoorTrigger{3.5f, 3, 2.5f};  ///< m: the player steps up to the doors
constexpr float kDoorAhead = 1.4f;           ///< m out from the wall

EnemyKinds Kinds() {
    return {{Z::ZombieTemplate(Z::ZombieKind::Walker), Z::ZombieAttacks(Z::ZombieKind::Walker)},
            {Z::ZombieTemplate(Z::ZombieKind::Runner), Z::ZombieAttacks(Z::ZombieKind::Runner)},
            {Z::ZombieTemplate(Z::ZombieKind::Brute), Z::ZombieAttacks(Z::ZombieKind::Brute)}};
}

/// Iron double doors in a red frame under a glowing amber band.
const Kit::Model& DoorModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        Kit::BevelBox(m, Vec3{0, 2.0f, 0}, Vec3{2.4f, 2.1f, 0.35f}, 0.08f, Kit::Hex(Pal::AccentRed));
        Kit::BevelBox(m, Vec3{-0.95f, 1.7f, 0.3f}, Vec3{0.9f, 1.7f, 0.1f}, 0.05f, Kit::Hex(Pal::Iron, 0.3f));
        Kit::BevelBox(m, Vec3{0.95f, 1.7f, 0.3f}, Vec3{0.9f, 1.7f, 0.1f}, 0.05f, Kit::Hex(Pal::Iron, 0.3f));
        Kit::BevelBox(m, Vec3{0, 4.45f, 0.3f}, Vec3{2.2f, 0.28f, 0.08f}, 0.05f, Kit::Hex(Pal::HeroAmber, 0, 0.9f));
        for (float x : {-0.2f, 0.2f})
            Kit::Rod(m, {x, 1.5f, 0.42f}, {x, 2.1f, 0.42f}, 0.05f, 0.05f, Kit::Hex(Pal::Steel, 0.6f));
        return Kit::BuildModel(m, "ArenaDoor");
    }();
    return model;
}

Game::ClosedRoom& Door(engine::Scene& scene) {
    auto& door = scene.CreateRoot("ArenaDoor", kDoor);
    door.Add<Game::ArenaDoor>();
    // The door is on the hall's north face: it looks out to the forecourt.
    door.Add<engine::MeshRenderer>(DoorModel().mesh, DoorModel().materials);
    auto& room = door.AddChild("Room").Add<Game::ClosedRoom>();
    auto& volume = door.AddChild("Entrance", Vec3{0, kDoorTrigger.y / 2, kDoorAhead});
    volume.Add<engine::BoxCollider>(kDoorTrigger).SetTrigger(true);
    volume.Add<Game::Arena::ArenaEntrance>().m_closedRoom = room;
    return room;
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
    Game::ClosedRoom& room = Door(scene);
    auto& exit = root.Add<Game::Arena::ArenaExit>();
    exit.OutsidePoint = {kOutside, engine::Euler({0, kOutsideYaw, 0})};
    exit.Room = room;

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
