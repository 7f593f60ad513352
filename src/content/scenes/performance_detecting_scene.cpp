/*
 * Builds the benchmark scene that tests how the device copes before play. It sets up three tests,
 * a small lit view that gives the creation test its spawn points and crate, a canvas with progress
 * and result widgets, and two scene loaders. One PerformanceDetecting component then receives them
 * all, so it is made last: its fields and both button handlers refer to objects that must already
 * exist.
 */
#include <memory>

#include "content/kit/mesh.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/screens/screen_kit.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/performance_detecting.h"
#include "game/hud/menu_panels.h"

namespace Content {

namespace {

namespace S = Screens;
using engine::Vec2;
using engine::Vec3;
using namespace Game::GlobalComponent;

constexpr float kTestSeconds = 2.5f;  ///< per group: two groups keep the run near five seconds

/// A crate in the city's colours: the creation test fills the view with these.
const engine::Template& CrateTemplate() {
    static const engine::Template crate{
        "BenchmarkCrate", [](engine::SceneObject& root) {
            // Static, so the geometry is built with the first crate and later crates share the
            // same mesh and material.
            static const auto mesh = [] {
                Kit::Mesh m;
                Kit::BevelBox(m, Vec3{0}, Vec3{0.5f}, 0.08f, Kit::Hex(0xe8a33d));
                // A thin lid sunk slightly into the box: centre 0.51 with half height 0.02 spans
                // 0.49 to 0.53, while the box top is at 0.5.
                Kit::BevelBox(m, Vec3{0, 0.51f, 0}, Vec3{0.42f, 0.02f, 0.42f}, 0.01f, Kit::Hex(0x2a8cf0));
                return engine::Mesh::Create(Kit::ToMeshData(m, "BenchmarkCrate"));
            }();
            static const auto material = engine::Material::Create("BenchmarkCrate");
            root.Add<engine::MeshRenderer>(mesh, material);
        }};
    return crate;
}

void BuildView(engine::SceneObject& root, InstantiateTest& creation) {
    auto& camera = root.AddChild("Main Camera", Vec3{0, 4, -9});
    camera.SetTag("MainCamera");
    camera.LookAt(Vec3{0, 1, 0});
    camera.Add<engine::Camera>();
    root.AddChild("Sun").SetLocalEulerAngles({40, 150, 0});
    // The sun is fetched as the last child, so adding another child to root between these two
    // lines would put the light on the wrong object.
    root.Child(root.ChildCount() - 1).Add<engine::Light>();
    for (int i = 0; i < 6; ++i) {
        // Steps x by 2 from -5 to 5 while height cycles through three levels and depth through
        // two. Point 4 sits at (3, 1.5, 2), turned by 120 degrees.
        auto& point =
            root.AddChild("SpawnPoint" + std::to_string(i), Vec3{-5.0f + 2 * i, 0.5f + (i % 3), 2.0f + (i % 2)});
        point.SetLocalEulerAngles({0, 30.0f * i, 0});
        creation.InstantiatePoints.emplace_back(point);
    }
    creation.InstantiateObjects = {CrateTemplate()};
}

}  // namespace

void BuildPerformanceDetectingScene(engine::Scene& scene) {
    auto& root = scene.CreateRoot("PerformanceDetectingRoot");
    auto& tests = scene.CreateRoot("Tests");
    auto& cpu = tests.AddChild("CPUTest").Add<CPUTest>();
    cpu.DetectingTime = kTestSeconds;
    auto& creation = tests.AddChild("InstantiateTest").Add<InstantiateTest>();
    creation.DetectingTime = kTestSeconds;
    creation.Result = 100;  // the test only loses points
    creation.InstantiateObjectsCount = 80;
    creation.MaxObjectOnScene = 40;
    // The frame rate is capped by the 30 fps target: it runs last, so the others' average carries it.
    auto& fps = tests.AddChild("FpsTest").Add<FpsTest>();
    fps.DetectingTime = kTestSeconds;
    // Needs the creation test to exist already, because it fills in that test's points and
    // templates.
    BuildView(root, creation);

    auto& canvas = S::MakeCanvas(scene, "BenchmarkCanvas");
    S::Panel(canvas, "Band", Vec2{0, -380}, Vec2{1300, 260}, S::Colors::Navy);
    S::Panel(canvas, "TopBand", Vec2{0, 500}, Vec2{1860, 64}, S::Colors::Navy, false);
    S::Label(canvas, "MemoryLabel", "Memory, MB:", Vec2{520, 500}, Vec2{300, 50}, 30,
             engine::ui::TextAnchor::MiddleRight)
        .Color = S::Colors::Muted;
    S::Label(canvas, "Heading", "Tuning the game for this device", Vec2{0, -300}, Vec2{1200, 80}, 52,
             engine::ui::TextAnchor::MiddleCenter, true);
    auto& version =
        S::Label(canvas, "VersionText", "", Vec2{-680, 500}, Vec2{400, 50}, 30, engine::ui::TextAnchor::MiddleLeft);
    auto& memory =
        S::Label(canvas, "MemoryText", "", Vec2{800, 500}, Vec2{250, 50}, 30, engine::ui::TextAnchor::MiddleLeft);
    auto& percent = S::Label(canvas, "ProgressText", "0%", Vec2{0, -440}, Vec2{300, 60}, 40);
    auto& bar = S::MakeSlider(canvas, "ProgressBar", Vec2{0, -380}, Vec2{900, 30});
    // The slider only displays progress, so the player must not be able to drag it.
    bar.SetInteractable(false);
    // Same position and size as the slider, so showing one in place of the other does not shift
    // the bar.
    auto& fake = S::Panel(canvas, "FakeProgressBar", Vec2{0, -380}, Vec2{900, 30}, S::Colors::Accent);
    fake.SetActive(false);

    auto& panel = S::FullPanel(canvas, "ResultPanel", engine::Vec4{0, 0, 0, 0.55f});
    auto& box = S::Panel(panel, "ResultBox", Vec2{0}, Vec2{1100, 520});
    S::Label(box, "ResultText", "This device may run the game slowly.", Vec2{0, 120}, Vec2{1000, 120}, 48,
             engine::ui::TextAnchor::MiddleCenter, true);
    auto& anyway = S::MakeButton(box, "PlayAnywayButton", "Play anyway", Vec2{-250, -120}, Vec2{440, 110});
    auto& bonus = S::MakeButton(box, "BonusGameButton", "Bonus game", Vec2{250, -120}, Vec2{440, 110}, S::Colors::Navy);
    panel.SetActive(false);

    auto& loaders = scene.CreateRoot("Loaders");
    auto& toMenu = loaders.AddChild("MainMenuLoader").Add<Game::LoadSceneController>();
    toMenu.SceneToLoad = Game::Constants::Scenes::Menu;
    auto& toBonus = loaders.AddChild("BonusGameLoader").Add<Game::LoadSceneController>();
    toBonus.SceneToLoad = Game::Constants::Scenes::Game;

    auto& detecting = scene.CreateRoot("PerformanceDetecting").Add<PerformanceDetecting>();
    detecting.versionText = version;
    // Despite its name, this field takes the label for the memory readout.
    detecting.Test = memory;
    detecting.ProgressText = percent;
    detecting.ProgressBar = bar;
    detecting.FakeProgressBar = fake;
    detecting.ResultPanel = panel;
    detecting.MainMenuLoader = toMenu;
    detecting.BonusGameLoader = toBonus;
    // CPU and creation tests share the first group; the frame rate test has the second to itself.
    // At 2.5 seconds a group, the run takes about 5 seconds.
    detecting.TestGroups = {{{cpu, creation}}, {{fps}}};
    anyway.OnClick.AddAuthored(detecting, &PerformanceDetecting::PlayAnyway);
    bonus.OnClick.AddAuthored(detecting, &PerformanceDetecting::PlayBonusGame);
}

}  // namespace Content
