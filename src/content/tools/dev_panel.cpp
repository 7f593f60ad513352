/*
 * Builds the development overlay: a canvas with a readout, a hidden panel of cheats and tools, and
 * the DEV button that shows and hides it. The cheats go to a CheatManager on the canvas, while the
 * quest and road tools look up their live objects at the press. Both public functions return null
 * before making anything outside a development build. Both also build their own DevCanvas with a
 * readout in the same place, so a scene needs one or the other, not both.
 */
#include "content/tools/dev_panel.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "content/city/city_plan.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/kit/ui/theme.h"
#include "content/traffic/road_map_files.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/builder.h"
#include "engine/ui/text.h"
#include "game/core/game_layers.h"
#include "game/missions/game_event_manager.h"
#include "game/tools/cheat_manager.h"
#include "game/tools/debug_panels.h"
#include "game/tools/dps_meter.h"
#include "game/tools/quest_source_writer.h"
#include "game/tools/road_map_tools.h"
#include "game/traffic/traffic_lights_generator.h"

namespace Content::Tools {
namespace {
namespace Anchor = engine::ui::Anchor;
using engine::ui::Ui;
namespace Theme = Kit::Theme;

constexpr uint32_t kReadoutGreen = 0x3ddc6a;
constexpr int kCanvasOrder = 40;  ///< above the HUD
constexpr engine::Vec2 kPanelSize{760, 670};
constexpr engine::Vec2 kDevButtonAt{30, -430};  ///< canvas units from the top left corner
constexpr engine::Vec2 kCheatSize{340, 70};
// 70 for the button and 10 between rows. Four rows end 330 below the panel's top, which leaves 30
// above the generators' row; a fifth row would run into it.
constexpr float kCheatRow = 80;
constexpr engine::Vec2 kToolSize{340, 90};       ///< the lower rows' buttons
// Three of these and the margin of 20 at both sides take 718 of the panel's 760, so each of the
// two gaps is 21.
constexpr engine::Vec2 kGeneratorSize{226, 90};  ///< three to a row
constexpr float kGeneratorFont = 32;             ///< canvas units: two words on one line

constexpr engine::Vec3 kDummyFromArcade{-1.35f, 0, -4};  ///< m: between the cabinets' approaches

/// A padded training post: iron stand, a canvas body in the accent orange, a cream head.
const Kit::Model& DummyModel() {
    static const Kit::Model model = [] {
        namespace Pal = Kit::Palette;
        Kit::Mesh m;
        Kit::BevelBox(m, {0, 0.05f, 0}, {0.35f, 0.05f, 0.35f}, 0.02f, Kit::Hex(Pal::Iron));
        Kit::BevelBox(m, {0, 0.5f, 0}, {0.05f, 0.45f, 0.05f}, 0.01f, Kit::Hex(Pal::Iron));
        Kit::BevelBox(m, {0, 1.25f, 0}, {0.24f, 0.34f, 0.16f}, 0.08f, Kit::Hex(Pal::AccentOrange));
        // Stands slightly proud of the body: its front lies at z = 0.175 and the body's at 0.16,
        // so the two faces do not fight for the same depth.
        Kit::BevelBox(m, {0, 1.25f, 0.165f}, {0.12f, 0.12f, 0.01f}, 0.02f, Kit::Hex(Pal::AccentRed));
        Kit::BevelBox(m, {0, 1.76f, 0}, {0.12f, 0.13f, 0.12f}, 0.06f, Kit::Hex(Pal::CreamTrim));
        return Kit::BuildModel(m, "TrainingDummy");
    }();
    return model;
}

/// Placed on demand: one more static body in the physics world shifts the order the solver sees its bodies in,
/// and the plays' drives and flights are tuned to the world as it stands.
void PlaceTrainingDummy(engine::Scene& scene) {
    // The name is the guard: a second press finds the first dummy and adds no other body to the
    // physics world.
    if (scene.Find("TrainingDummy")) return;
    auto& dummy = scene.CreateRoot("TrainingDummy", City::Place("Arcade").Point + kDummyFromArcade);
    const Kit::Model& model = DummyModel();
    dummy.Add<engine::MeshRenderer>(model.mesh, model.materials);
    // Size, then centre: 1.9 m tall around a height of 0.95 m, so the box stands on the ground and
    // just covers the head, which ends at 1.89 m.
    auto& body = dummy.Add<engine::BoxCollider>(engine::Vec3{0.5f, 1.9f, 0.4f}, engine::Vec3{0, 0.95f, 0});
    dummy.Add<Game::DPSMeter>().MainCollider = body;
}

/// Eight cheat buttons in two columns, bound to the manager on the canvas.
void PlaceCheats(const Ui& canvas, const Ui& panel) {
    // The manager sits on the canvas and not in the panel, so its object stays active while the
    // panel is hidden.
    auto& cheats = canvas.Object().Add<Game::CheatManager>();
    cheats.m_StaticMask = engine::LayerMask::Of(Game::GameLayers::Terrain) |
                          engine::LayerMask::Of(Game::GameLayers::SimpleStaticObject) |
                          engine::LayerMask::Of(Game::GameLayers::ComplexStaticObject);
    Ui list = panel.Child("CheatPanel");
    list.Fill();
    cheats.cheatPanel = list.Object();
    engine::Ref<Game::CheatManager> c = cheats;
    struct Cheat {
        const char* name;
        const char* label;
        void (Game::CheatManager::*run)();
    };
    const Cheat table[] = {{"CheatExperience", "EXPERIENCE", &Game::CheatManager::AddExperience},
                           {"CheatHealth", "HEALTH", &Game::CheatManager::AddHealth},
                           {"CheatStamina", "STAMINA", &Game::CheatManager::ResetStamina},
                           {"CheatMoney", "MONEY", &Game::CheatManager::AddMoney},
                           {"CheatGems", "GEMS", &Game::CheatManager::AddGems},
                           {"CheatWeapon", "WEAPON", &Game::CheatManager::GetWeapon},
                           {"CheatTask", "NEXT TASK", &Game::CheatManager::CompleteTask},
                           {"CheatTeleport", "TO MAP MARK", &Game::CheatManager::Teleport}};
    int i = 0;
    for (const Cheat& cheat : table) {
        // Even entries go left and odd ones right, and i / 2 is the row: CheatWeapon, at i = 5,
        // lands at x = 190, y = -20 - 80 * 2 = -180.
        const float x = i % 2 ? 190.0f : -190.0f, y = -20.0f - kCheatRow * float(i / 2);
        // `run` is copied out of the entry because the table is a local that is gone by the time a
        // button is pressed. The manager is held by a Ref and tested at the press.
        Theme::MenuButton(list, cheat.name, cheat.label, Theme::Blue, [c, run = cheat.run] {
            if (c) ((*c).*run)();
        }).Place(Anchor::Top, {x, y}, {kCheatSize.x, kCheatSize.y});
        ++i;
    }
}
/// Writes the live quest manager's quests as catalogue source into the data folder's "Assets".
void WriteQuestSource() {
    auto* manager = Game::GlobalComponent::Qwest::GameEventManager::TryInstance();
    if (!manager) {
        engine::Log::Warning("No quest manager to write the quests of");
        return;
    }
    // Added at the first press and found again at later ones, so repeated presses do not stack
    // writers, and the working folder is set once.
    auto* writer = manager->Owner().Get<Game::Tools::QuestSourceWriter>();
    if (!writer) {
        writer = &manager->Owner().Add<Game::Tools::QuestSourceWriter>();
        writer->WorkingFolder = engine::Platform::Current().DataDir();
    }
    // The file system call reports failure by throwing; catching here turns that into a log line
    // instead of letting it leave the button's callback. A folder that already exists is no error.
    try {
        std::filesystem::create_directories(writer->OutputFile().parent_path());
        writer->GenerateLevels();
        engine::Log::Info("Quests written to {}", writer->OutputFile().string());
    } catch (const std::exception& e) {
        engine::Log::Error("Quests not written: {}", e.what());
    }
}

// Shared by the writer and the reader, so READ ROADS opens the very path that WRITE ROADS writes
// to.
std::filesystem::path RoadMapPath() {
    return std::filesystem::path(engine::Platform::Current().DataDir()) / "Assets" / Traffic::RoadMapFile;
}

/// Fills "Traffic Lights" again from the live road nodes.
void GenerateTrafficLights() {
    auto* generator = engine::Engine::Current().FindObjectOfType<Game::Traffic::TrafficLightsGenerator>();
    if (!generator) {
        engine::Log::Warning("No traffic lights generator in the scene");
        return;
    }
    if (!generator->GenerateTrafficLightsPacks()) return;
    // Just for the log: the first root with an object of the container's name under it decides,
    // and the count stays 0 if none has one.
    size_t packs = 0;
    for (engine::SceneObject* root : generator->Owner().OwnerScene().Roots())
        if (engine::SceneObject* container = root->FindDeep(generator->ContainerName)) {
            packs = container->ChildCount();
            break;
        }
    engine::Log::Info("Traffic lights placed: {} packs", packs);
}

/// Writes the live road nodes as the road-map text into the data folder's "Assets".
void WriteRoadMap() {
    auto* generator = engine::Engine::Current().FindObjectOfType<Game::Traffic::TrafficLightsGenerator>();
    // A missing generator and an unset container both end as null, so one warning covers the two
    // cases.
    const engine::SceneObject* nodes = generator ? generator->VehicleNodesContainer.TryGet() : nullptr;
    if (!nodes) {
        engine::Log::Warning("No road nodes in the scene to write");
        return;
    }
    std::string message;
    // `message` has two meanings: where the file is after a success, and what went wrong after a
    // failure. ReadRoadMap uses it the same way.
    if (Game::Tools::WriteRoadMap(*nodes, RoadMapPath(), message))
        engine::Log::Info("Road map written to {}", message);
    else
        engine::Log::Error("Road map not written: {}", message);
}

/// Reads the written road-map text back and tells what it holds.
void ReadRoadMap() {
    std::string message;
    if (auto summary = Game::Tools::ReadRoadMap(RoadMapPath(), message))
        engine::Log::Info("Road map read from {}: {} points, {} junctions", message, summary->Points,
                          summary->Junctions);
    else
        engine::Log::Error("Road map not read: {}", message);
}

/// The generators' row: the traffic lights, and the road map written and read back.
void PlaceGenerators(const Ui& panel) {
    struct Generator {
        const char* name;
        const char* label;
        void (*run)();
        engine::Vec2 anchor;
        float x;
    };
    const Generator row[] = {{"TrafficLightsButton", "LIGHTS", GenerateTrafficLights, Anchor::BottomLeft, 20},
                             {"WriteRoadMap", "WRITE ROADS", WriteRoadMap, Anchor::Bottom, 0},
                             {"ReadRoadMap", "READ ROADS", ReadRoadMap, Anchor::BottomRight, -20}};
    for (const Generator& g : row) {
        Ui button = Theme::MenuButton(panel, g.name, g.label, Theme::Blue, g.run);
        button.Place(g.anchor, {g.x, 220}, kGeneratorSize);
        // Reaches the text through the name of the button's child, so a change of that name in
        // MenuButton has to be followed here.
        button.Find("Label").Get<engine::ui::Text>().FontSize = kGeneratorFont;
    }
}

/// The readout at the top left, beside the small map.
void PlaceReadout(const Ui& canvas) {
    Ui readout = canvas.Label("FpsReadout", "", 32);
    readout.Place(Anchor::TopLeft, {240, -4}, {400, 40}).TextColor(engine::ui::Rgb(kReadoutGreen));
    auto& debug = canvas.Object().Add<Game::DebugController>();
    debug.Label = readout.Get<engine::ui::Text>();
}
}  // namespace

engine::SceneObject* PlaceFrameRateReadout(engine::Scene& scene) {
    if (!Game::DevelopmentBuild()) return nullptr;
    Ui canvas = Ui::Canvas(scene, "DevCanvas", kCanvasOrder);
    PlaceReadout(canvas);
    return &canvas.Object();
}

engine::SceneObject* PlaceDevPanel(engine::Scene& scene) {
    if (!Game::DevelopmentBuild()) return nullptr;
    Ui canvas = Ui::Canvas(scene, "DevCanvas", kCanvasOrder);
    PlaceReadout(canvas);

    Ui panel = canvas.Panel("DevPanel", Theme::Color(Theme::Navy, 0.85f));
    panel.Place(Anchor::Bottom, {-230, 120}, {kPanelSize.x, kPanelSize.y});
    PlaceCheats(canvas, panel);
    // The button needs its callback when it is made, but the component the callback uses is added
    // to that very button afterwards. The shared slot bridges this: the callback keeps a pointer
    // to it and reads it at the press, by which time it has been filled below. The wipe button
    // works the same way.
    auto killer = std::make_shared<engine::Ref<Game::PlayerKiller>>();
    Ui kill = Theme::MenuButton(panel, "KillButton", "KILL HERO", Theme::Attack, [killer] {
        if (*killer) (*killer)->KillPlayer();
    });
    kill.Place(Anchor::BottomLeft, {20, 20}, kToolSize);
    *killer = kill.Object().Add<Game::PlayerKiller>();
    (*killer)->KillButton = kill.Object();
    auto wiper = std::make_shared<engine::Ref<Game::ClearPrefsButton>>();
    Ui wipe = Theme::MenuButton(panel, "WipeButton", "WIPE SAVES", Theme::Navy, [wiper] {
        if (*wiper) (*wiper)->Click();
    });
    wipe.Place(Anchor::BottomRight, {-20, 20}, kToolSize);
    *wiper = wipe.Object().Add<Game::ClearPrefsButton>();
    Theme::MenuButton(panel, "WriteQuests", "WRITE QUESTS", Theme::Blue, WriteQuestSource)
        .Place(Anchor::BottomLeft, {20, 120}, kToolSize);
    // Holds the scene by reference, so the scene has to outlive this button.
    Theme::MenuButton(panel, "DummyButton", "TRAINING DUMMY", Theme::Blue, [&scene] {
        PlaceTrainingDummy(scene);
    }).Place(Anchor::BottomRight, {-20, 120}, kToolSize);
    PlaceGenerators(panel);
    // Hidden last, once its buttons and components are in place; from here on the DEV button
    // decides.
    panel.Object().SetActive(false);

    engine::Ref<engine::SceneObject> p = panel.Object();
    // A child of the canvas rather than the panel, or it would vanish with the panel and could not
    // bring it back.
    Ui devButton = Theme::MenuButton(canvas, "DevButton", "DEV", Theme::Navy, [p] {
        if (p) p->SetActive(!p->ActiveSelf());
    });
    devButton.Place(Anchor::TopLeft, kDevButtonAt, {160, 70});  // under the map button, clear of the full map's hint
    auto& follow = canvas.Object().Add<Game::ShowWithObject>();
    follow.Follower = devButton.Object();
    // Looked up once, here, so the game's controls have to be in the scene before this panel is
    // placed.
    follow.Watched = scene.Find("UI/Canvas/Game/Controls");
    return &canvas.Object();
}

}  // namespace Content::Tools
