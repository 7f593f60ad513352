/*
 * Registers the "Tools" scene, which builds the city and then, in a development build, lays a
 * "DevTools" root over it with a map camera, a screenshot object and a debug window. The window's
 * body passes button presses to the two capture objects found at build time, but looks up the
 * camera mode, minimap and road objects anew on each run.
 */
#include "content/tools/tools_scene.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui.h"
#include "engine/scene/scene.h"
#include "game/camera/camera_manager.h"
#include "game/camera/third_person_camera_mode.h"
#include "game/hud/mini_map.h"
#include "game/tools/capture_tools.h"
#include "game/tools/debug_panels.h"
#include "game/tools/debug_window.h"
#include "game/traffic/road_point_authoring.h"

namespace Content {
void BuildGameScene(engine::Scene& scene);
}

namespace Content::Tools {
namespace {
using namespace Game::Tools;

/// One top-down camera over the minimap's area for both map tools; it draws only when a tool asks. The snapshot
/// tool moves it under the map's world.
MapCapture& PlaceMapCamera(engine::SceneObject& root) {
    engine::SceneObject& object = root.AddChild("MapCamera");
    auto& camera = object.Add<engine::Camera>();
    camera.DrawShadows = false;
    camera.SetEnabled(false);
    auto& capture = object.Add<MapCapture>();
    capture.mapCamera = camera;
    object.Add<SnapShotForMiniMap>().CreateNewMinimapSnapshot();
    return capture;
}

/// The current camera mode's editing window and, on foot, its dead-zone ring.
void CameraSwitches() {
    auto* manager = Game::Character::CameraManager::Instance();
    auto* mode = manager ? manager->GetCurrentCameraMode() : nullptr;
    // With no camera manager or no current mode there is nothing to edit, and both switches are
    // left out of the window.
    if (!mode) return;
    engine::DebugGui::Checkbox("Camera parameters", mode->EnableLiveGUI);
    if (auto* onFoot = dynamic_cast<Game::Character::Modes::ThirdPersonCameraMode*>(mode))
        engine::DebugGui::Checkbox("Dead-zone ring", onFoot->dbgRing);
}

void PlaceToolsWindow(engine::SceneObject& root, MapCapture& capture) {
    engine::Ref<MapCapture> map = capture;
    // The result of Find is used at once, so the "Screenshots" child and its Ulbar must exist by
    // now; PlaceToolsOverlay adds them first.
    engine::Ref<Ulbar> shots = root.Find("Screenshots")->Get<Ulbar>();
    auto& window = root.Add<DebugWindow>();
    // Both switches must outlive this function and keep their state between runs of the body. The
    // lambda's own captures are const, but the flags they point to can still be changed.
    auto outline = std::make_shared<bool>(false);
    auto roadPoints = std::make_shared<bool>(false);
    window.Body = [map, shots, outline, roadPoints] {
        engine::DebugGui::Text("Space: map capture   k: screenshot   v (held): every frame");
        // The button stands left of && so that it is drawn even when the reference is empty; a
        // press then does nothing.
        if (engine::DebugGui::Button("Capture map") && map) map->Capture();
        engine::DebugGui::SameLine();
        if (engine::DebugGui::Button("Screenshot") && shots) shots->CaptureScreenshot();
        CameraSwitches();
        engine::DebugGui::Checkbox("Map outline", *outline);
        if (auto* world = Game::MiniMap::Instance() ? Game::MiniMap::Instance()->WorldSpace.TryGet() : nullptr;
            *outline && world)
            world->DrawGizmo();
        // Road points laid as objects, with their links.
        engine::DebugGui::Checkbox("Road points", *roadPoints);
        // The scene is searched only while the box is ticked, and afresh each time, so points
        // added or removed meanwhile are followed.
        if (*roadPoints) {
            const engine::Engine& game = engine::Engine::Current();
            for (auto* point : game.FindObjectsOfType<Game::Traffic::Authoring::RoadPoint>()) point->DrawGizmo();
            for (auto* link : game.FindObjectsOfType<Game::Traffic::Authoring::RoadLink>()) link->DrawGizmo();
        }
    };
    engine::DebugGui::SetVisible(true);
}

}  // namespace

void PlaceToolsOverlay(engine::Scene& scene) {
    if (!Game::DevelopmentBuild()) return;
    engine::SceneObject& root = scene.CreateRoot("DevTools");
    MapCapture& capture = PlaceMapCamera(root);
    root.AddChild("Screenshots").Add<Ulbar>();
    PlaceToolsWindow(root, capture);
    PlaceAids(scene);
}

void RegisterToolScenes(engine::Engine& engine) {
    engine.RegisterScene("Tools", [](engine::Scene& scene) {
        BuildGameScene(scene);
        PlaceToolsOverlay(scene);
    });
}

}  // namespace Content::Tools
