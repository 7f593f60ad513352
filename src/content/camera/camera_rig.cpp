#include "content/camera/camera_rig.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/camera/camera_collision.h"
#include "game/camera/camera_effects.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_trigger.h"
#include "game/camera/camera_utils.h"
#include "game/camera/chase_camera_mode.h"
#include "game/camera/config.h"
#include "game/camera/dead_camera_mode.h"
#include "game/camera/third_person_camera_mode.h"
#include "game/core/game_layers.h"
#include "game/input/cursor_locking.h"
#include "game/input/input_manager.h"
#include "game/tools/samples/sample_camera_configs.h"
#include "game/tools/samples/sample_camera_modes.h"
#include "game/tools/samples/sample_inputs.h"

namespace Content {

using namespace Game::Character;

namespace {
constexpr float kNearClip = 0.3f;    ///< metres; closer ruins depth precision over a city
constexpr float kFarClip = 1000.0f;  ///< metres; the quality tier lowers it

// On foot the camera sits 4 m back and looks over the shoulder; aiming comes in to 2 m.
constexpr const char* kThirdPersonText = R"({
"Default":{"Distance":["Range",4,0,10],"TargetOffset":["Vector3",0.5,2,0],"DefaultYRotation":["Range",12,-80,80],
  "AutoYRotation":["Range",0.3,0,1]},
"Crouch":{"Distance":["Range",3.5,0,10],"TargetOffset":["Vector3",0.5,1.4,0],"DefaultYRotation":["Range",12,-80,80]},
"Aim":{"Distance":["Range",2,0,10],"TargetOffset":["Vector3",0.5,1.6,0],"DefaultYRotation":["Range",5,-80,80]},
"MeleeAim":{"Distance":["Range",3,0,10],"TargetOffset":["Vector3",0.5,1.8,0]},
"Sprint":{"Distance":["Range",4.5,0,10],"TargetOffset":["Vector3",0.3,1.9,0],"FOV":["Range",66,20,100],
  "DefaultYRotation":["Range",12,-80,80],"AutoYRotation":["Range",0.3,0,1]},
"Ragdoll":{"Distance":["Range",5,0,10],"TargetOffset":["Vector3",0,1,0]},
"WallClimb":{"Distance":["Range",5,0,10],"TargetOffset":["Vector3",0,1.5,0]},
"BigFoot":{"Distance":["Range",7,0,10],"TargetOffset":["Vector3",0.8,3.5,0]},
"MechDazavo":{"Distance":["Range",8,0,10],"TargetOffset":["Vector3",1,2.5,0],"DefaultYRotation":["Range",16,-80,80]},
"SuperFly":{"Distance":["Range",5,0,10],"TargetOffset":["Vector3",0,1.5,0]},
"SuperFlySprint":{"Distance":["Range",6,0,10],"TargetOffset":["Vector3",0,1.5,0],"FOV":["Range",70,20,100]},
"SuperFlyNearWalls":{"Distance":["Range",4,0,10],"TargetOffset":["Vector3",0,1.5,0]}
})";

// Vehicles sit further back and a little above; the helicopter furthest.
constexpr const char* kCarText = R"({
"Default":{"Distance":["Range",6,0,10],"TargetOffset":["Vector3",0,1.6,0],"DefaultYRotation":["Range",12,-80,80]},
"Bike":{"Distance":["Range",4.5,0,10],"TargetOffset":["Vector3",0,1.5,0],"DefaultYRotation":["Range",12,-80,80]},
"Tank":{"Distance":["Range",9,0,12],"TargetOffset":["Vector3",0,2.8,0],"DefaultYRotation":["Range",14,-80,80]},
"Helicopter":{"Distance":["Range",12,0,16],"TargetOffset":["Vector3",0,2.5,0],"DefaultYRotation":["Range",14,-80,80]}
})";

constexpr const char* kFlyText = R"({
"Default":{"Distance":["Range",5,0,10],"TargetOffset":["Vector3",0,1.4,0]},
"Glide":{"Distance":["Range",5,0,10],"TargetOffset":["Vector3",0,1.4,0]}
})";

constexpr const char* kDeadText = R"({"Default":{"Distance":["Range",4,0,10],"TargetOffset":["Vector3",0,0.4,0]}})";

constexpr const char* kCollisionText = R"({
"Default":{"NearClipPlane":["Range",0.3,0,1]},
"Transformer":{"NearClipPlane":["Range",0.3,0,1],"HeadOffset":["Range",2.4,0,10]}
})";

template <class Mode, class ModeConfig>
Mode& AddMode(engine::SceneObject& root, const char* name) {
    engine::SceneObject& o = root.AddChild(name);
    o.Add<ModeConfig>();
    return o.Add<Mode>();
}
}  // namespace

void RegisterCameraParameterTexts() {
    Config::Config::RegisterPackagedText("ThirdPersonConfig", kThirdPersonText);
    Config::Config::RegisterPackagedText("ThirdPersonConfigBIG", kThirdPersonText);
    Config::Config::RegisterPackagedText("CollisionConfig", kCollisionText);
    Config::Config::RegisterPackagedText("CarConfig", kCarText);
    Config::Config::RegisterPackagedText("FlyConfig", kFlyText);
    Config::Config::RegisterPackagedText("DeadConfig", kDeadText);
}

engine::SceneObject& BuildCameraRig(engine::Scene& scene, engine::SceneObject* target, CameraRigModes modes) {
    const bool samples = modes == CameraRigModes::WithSamples;
    RegisterCameraParameterTexts();
    // The camera's event volumes answer to the hero alone.
    if (target && !target->Get<Events::CameraTrigger>()) target->Add<Events::CameraTrigger>();
    engine::SceneObject& root = scene.CreateRoot(Utils::CameraInstance::RootName);
    // The services first: the modes look them up when the manager starts the first mode.
    engine::SceneObject& collision = root.AddChild("CameraCollision");
    collision.Add<Config::CollisionConfig>();
    collision.Add<CameraCollision>();
    engine::SceneObject& input = root.AddChild("CameraInput");
    input.Add<Input::ThirdPersonInput>();
    if (samples) {  // before the manager, which gathers the presets when it is made
        input.Add<Input::RTSInput>();
        input.Add<Input::RPGInput>();
        input.Add<Input::OrbitInput>();
        input.Add<Input::FPSInput>();
        input.Add<Input::CustomInput>();
    }
    input.Add<Input::InputManager>();
    input.Add<Input::CursorLocking>();
    engine::SceneObject& effects = root.AddChild("EffectManager");
    effects.Add<CameraEffects::EffectManager>();
    auto& fall = effects.Add<CameraEffects::Fall>();
    fall.FadeIn = fall.FadeOut = 0;  // a faded dip would be scaled by the displacement twice
    effects.Add<CameraEffects::FireKick>();
    AddMode<Modes::ThirdPersonCameraMode, Config::ThirdPersonConfig>(root, "ThirdPerson");
    // Only the smasher starts in it: the big body wants the far, high view.
    AddMode<Modes::ThirdPersonCameraModeBIG, Config::ThirdPersonConfigBIG>(root, "ThirdPersonBig")
        .DefaultConfiguration = "BigFoot";
    AddMode<Modes::VehicleCameraMode, Config::CarConfig>(root, "ThirdPersonVehicle");
    AddMode<Modes::FlyCameraMode, Config::FlyConfig>(root, "Fly").DefaultConfiguration = "Glide";
    AddMode<Modes::DeadCameraMode, Config::DeadConfig>(root, "Dead");
    // A counter's camera settles on its item within about a second.
    root.AddChild("Shop").Add<Modes::ShopCameraMode>().CameraSpeed = 0.06f;
    if (samples) {  // before the manager, which takes its modes from its siblings
        AddMode<Modes::RTSCameraMode, Config::RTSConfig>(root, "RTS");
        AddMode<Modes::RPGCameraMode, Config::RPGConfig>(root, "RPG");
        AddMode<Modes::OrbitCameraMode, Config::OrbitConfig>(root, "Orbit");
        AddMode<Modes::LookAtCameraMode, Config::LookAtConfig>(root, "LookAt");
        AddMode<Modes::FPSCameraMode, Config::FPSConfig>(root, "FPS");
    }

    engine::SceneObject& view = root.AddChild(
        "GameCameraView", target ? target->Position() + engine::Vec3{0, 2.5f, -4} : engine::Vec3{0, 2.5f, -4});
    view.SetTag("MainCamera");
    auto& camera = view.Add<engine::Camera>();
    camera.NearClip = kNearClip;
    camera.FarClip = kFarClip;
    camera.FieldOfView = 60;
    // The map's painted plane and its icons lie under the city for the map cameras alone: a diver saw them.
    camera.CullingMask = engine::LayerMask::Everything() & ~engine::LayerMask::Of(Game::GameLayers::MiniMap);
    auto& manager = view.Add<CameraManager>();
    manager.ViewCamera = camera;
    if (target) manager.CameraTarget = *target;
    manager.ActivateModeOnStart = root.Find("ThirdPerson")->Get<Modes::ThirdPersonCameraMode>();
    return root;
}

}  // namespace Content
