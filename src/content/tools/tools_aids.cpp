// The test and editing aids of the tools scene, beside the hero's start, with one debug window of buttons.
#include "content/characters/hero_template.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/samples/click_marker.h"
#include "content/tools/tools_scene.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/tools/debug_window.h"
#include "game/tools/free_cameras.h"
#include "game/tools/road_graph_aids.h"
#include "game/tools/samples/ai_controller.h"
#include "game/tools/test_aids.h"

namespace Content::Tools {
namespace {
using engine::DebugGui;
using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

constexpr Vec3 kAidsFromHero{4, 0, 4};  ///< m: the props stand a few steps off the start
constexpr float kCameraDepth = 10;      ///< over the game camera when switched on

// One model per colour, built when the colour is first asked for. A std::map keeps its elements in
// place when others are added, so references returned earlier stay valid.
const Kit::Model& Marker(uint32_t colour) {
    static std::map<uint32_t, Kit::Model> models;
    // try_emplace puts in an empty model for a new colour, and `added` tells whether it still has
    // to be built.
    auto [it, added] = models.try_emplace(colour);
    if (added) {
        Kit::Mesh m;
        Kit::BevelBox(m, {0, 0.25f, 0}, {0.25f, 0.25f, 0.25f}, 0.04f, Kit::Hex(colour));
        it->second = Kit::BuildModel(m, "ToolMarker");
    }
    return it->second;
}

SceneObject& Prop(SceneObject& parent, const char* name, Vec3 at, uint32_t colour) {
    SceneObject& o = parent.AddChild(name, at);
    const Kit::Model& model = Marker(colour);
    o.Add<engine::MeshRenderer>(model.mesh, model.materials);
    return o;
}

/// Two namesake hierarchies: the tweaker copies the left one's pose onto the right one.
Ref<Game::Tools::TransformTweaker> PlaceTweaker(SceneObject& root) {
    namespace Pal = Kit::Palette;
    SceneObject& from = Prop(root, "TweakFrom", {0, 0, 0}, Pal::AccentOrange);
    // The two trees share the names Arm and Hand but differ in their offsets, and this hand is
    // also shrunk to 0.6, so a copied pose is easy to see.
    Prop(Prop(from, "Arm", {0.8f, 0.5f, 0}, Pal::AccentOrange), "Hand", {0.6f, 0.3f, 0}, Pal::AccentOrange)
        .SetLocalScale(Vec3{0.6f});
    SceneObject& to = Prop(root, "TweakTo", {3, 0, 0}, Pal::CreamTrim);
    Prop(Prop(to, "Arm", {0, 0.6f, 0.6f}, Pal::CreamTrim), "Hand", {0, 0.5f, 0}, Pal::CreamTrim);
    auto& tweaker = root.Add<Game::Tools::TransformTweaker>();
    tweaker.TargetTransform = from;
    tweaker.ChangeableTransform = to;
    tweaker.copyLocalValue = true;
    tweaker.recursive = true;
    // The trees have two levels below their roots: Arm is the first, Hand the second.
    tweaker.howDeep = 2;
    return tweaker;
}

Ref<Game::PrefabsSetuper> PlaceSetuper(SceneObject& root) {
    auto& setuper = root.Add<Game::PrefabsSetuper>();
    // The builder captures nothing and takes its model from Marker's cache, so it does not depend
    // on this function's locals, whenever it runs.
    setuper.Prefab = engine::Template("ToolCrate", [](SceneObject& o) {
        const Kit::Model& model = Marker(Kit::Palette::AccentRed);
        o.Add<engine::MeshRenderer>(model.mesh, model.materials);
    });
    SceneObject& holders = root.AddChild("Holders", {0, 0, 3});
    for (int i = 0; i < 3; ++i)
        setuper.Holders.push_back(holders.AddChild("Holder" + std::to_string(i), {1.5f * i, 0, 0}));
    return setuper;
}

Ref<Game::TrafficPointClick> PlaceRoadEditing(SceneObject& root) {
    // PlaceAids later finds the vehicle parent through this same constant and hands it to
    // AddPoint, so it has to be created under this root first.
    root.AddChild(Game::TrafficPointClick::kVehicleParent);
    root.AddChild(Game::TrafficPointClick::kPedestrianParent);
    root.Add<Game::TrafficNodeClick>();
    return root.Add<Game::TrafficPointClick>();
}

/// Four look-round cameras, off until the switcher turns one on; the first entry is the game's own view.
Ref<Game::CameraSwitch> PlaceCameras(SceneObject& root, SceneObject& pivot) {
    auto& cameras = root.AddChild("Cameras", {0, 6, -8});
    auto& switcher = cameras.Add<Game::CameraSwitch>();
    // An entry without a camera of its own: with the four others off, nothing is drawn over the
    // game's view.
    switcher.objects.push_back(cameras.AddChild("GameView"));
    auto add = [&](const char* name) -> SceneObject& {
        SceneObject& o = cameras.AddChild(name);
        o.Add<engine::Camera>().Depth = kCameraDepth;
        // Switched off as soon as it has its camera, since at a depth of 10 an active one would
        // cover the game's view. The controllers are added below, to objects that are already
        // inactive.
        o.SetActive(false);
        switcher.objects.push_back(o);
        return o;
    };
    add("FreeCam").Add<Game::FreeCam>();
    add("FreeCamera").Add<Game::FreeCamera>();
    add("SuperCamera").Add<Game::SuperCamera>().pivot = pivot;
    add("CameraHolder").Add<Game::CameraHolder>().Holder = pivot;
    return switcher;
}

template <class T>
void Row(const char* label, const Ref<T>& target, void (T::*run)()) {
    // The button comes first in the condition, so it is drawn even when the target is gone. With
    // the operands swapped the button would disappear and its neighbours on the line would shift.
    if (DebugGui::Button(label) && target) ((*target).*run)();
}

}  // namespace

namespace {
/// The hero walked by clicks on the ground, switched by "i" or the window; a ring marks where a click sends him.
Game::Character::CharacterController::AIController* PlaceClickToMove(engine::Scene& scene) {
    auto* hero = engine::Engine::Current().FindObjectOfType<Game::Player>(true);
    // Without a hero no click marker is placed either, and the null result makes the window leave
    // out its checkbox.
    if (!hero) return nullptr;
    auto& walker = hero->Owner().Add<Game::Character::CharacterController::AIController>();
    walker.ActivateKey = engine::Key::I;
    Samples::PlaceClickMarker(scene);
    return &walker;
}
}  // namespace

void PlaceAids(engine::Scene& scene) {
    // Without a player the aids are placed relative to the world's origin. With the hero at (10,
    // 0, 5) the root goes to (14, 0, 9), so the hero has to be in the scene first.
    Vec3 start{0};
    if (Game::PlayerManager::Instance && Game::PlayerManager::Instance->Player)
        start = Game::PlayerManager::Instance->Player->Owner().Position();
    SceneObject& root = scene.CreateRoot("Aids", start + kAidsFromHero);
    auto& helper = root.Add<Game::Tools::TestsHelper>();
    Ref<Game::Tools::TestsHelper> h = helper;
    Ref<Game::Tools::TransformTweaker> tweaker = PlaceTweaker(root);
    Ref<Game::PrefabsSetuper> setuper = PlaceSetuper(root);
    auto& switchTest = root.Add<Game::PlayerSwitchTest>();
    switchTest.PlayerPrefab = Characters::HeroTemplate();
    Ref<Game::PlayerSwitchTest> sw = switchTest;
    Ref<Game::TestItemSystem> items = root.Add<Game::TestItemSystem>();
    Ref<Game::TestUI> ui = root.Add<Game::TestUI>();
    auto& skins = root.Add<Game::SkinTest>();
    // Starts off; the Widgets button flips it.
    skins.SetEnabled(false);
    Ref<Game::SkinTest> sk = skins;
    Ref<Game::TrafficPointClick> points = PlaceRoadEditing(root);
    // Dereferences what Find returns, so PlaceTweaker, which makes TweakFrom, has to run before
    // this line.
    Ref<Game::CameraSwitch> cameras = PlaceCameras(root, *root.Find("TweakFrom"));
    root.Add<Game::FPSCounter>();
    Ref<Game::LevelReset> reset = root.Add<Game::LevelReset>();
    Ref<SceneObject> vehicles = root.Find(Game::TrafficPointClick::kVehicleParent);
    Ref<Game::Character::CharacterController::AIController> walker = PlaceClickToMove(scene);

    auto& window = root.Add<Game::Tools::DebugWindow>();
    window.Title = "Aids";
    // Runs after PlaceAids has returned, so it captures copies. This is why the references above
    // are first turned into Refs: capturing `skins` or `helper` by value would copy the component
    // itself instead of pointing to it.
    window.Body = [=] {
        Row("Hit hero 100", h, &Game::Tools::TestsHelper::SetDamage);
        DebugGui::SameLine();
        Row("Ragdoll hero", h, &Game::Tools::TestsHelper::ChangeOnRagdoll);
        DebugGui::SameLine();
        Row("Offers at once", h, &Game::Tools::TestsHelper::HelpfulAds);
        Row("Copy pose", tweaker, &Game::Tools::TransformTweaker::Tweak);
        Row("Fill holders", setuper, &Game::PrefabsSetuper::SetMeUp);
        DebugGui::SameLine();
        Row("Clear holders", setuper, &Game::PrefabsSetuper::DeleteLastCreated);
        Row("Switch hero", sw, &Game::PlayerSwitchTest::StartTest);
        DebugGui::SameLine();
        Row("Switch back", sw, &Game::PlayerSwitchTest::StopTest);
        Row("List items", items, &Game::TestItemSystem::ShowAllItems);
        DebugGui::SameLine();
        Row("Clear items", items, &Game::TestItemSystem::ClearAllItems);
        Row("Gem messages", ui, &Game::TestUI::Work);
        if (DebugGui::Button("Widgets") && sk) sk->SetEnabled(!sk->Enabled());
        // The player is looked up at the press and not captured, so the point lands where the hero
        // stands at that moment. As in Row, the button is drawn before the targets are tested.
        if (DebugGui::Button("Lay road point") && points && vehicles && Game::PlayerManager::Instance &&
            Game::PlayerManager::Instance->Player)
            points->AddPoint(*vehicles, Game::PlayerManager::Instance->Player->Owner().Position());
        DebugGui::SameLine();
        Row("Undo point", points, &Game::TrafficPointClick::CtrlZ);
        DebugGui::SameLine();
        Row("Unlink last", points, &Game::TrafficPointClick::ClearLastLinks);
        Row("Next camera", cameras, &Game::CameraSwitch::NextCamera);
        Row("Reload scene", reset, &Game::LevelReset::Click);
        if (walker) {
            // Read afresh at each draw, so a switch made with the key shows here too. `on` is a
            // local that the checkbox changes, and Activate passes the new value on.
            bool on = walker->Active();
            if (DebugGui::Checkbox("Click to move (i)", on)) walker->Activate(on);
        }
    };
}

}  // namespace Content::Tools
