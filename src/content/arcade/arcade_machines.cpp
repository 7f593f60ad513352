#include "content/arcade/arcade_machines.h"

#include "content/arcade/flyer_art.h"
#include "content/arcade/flyer_scene.h"
#include "content/arcade/runner_scene.h"
#include "content/city/city_plan.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/arcade/arcade_manager.h"
#include "game/arcade/flyer_scenery.h"
#include "game/core/ambient_sound_point.h"
#include "game/services/ads_manager.h"

namespace Content::Arcade {
namespace {
using engine::SceneObject;
using engine::Vec3;
namespace Pal = Kit::Palette;

constexpr Vec3 kTriggerSize{2.4f, 2.4f, 2.4f};  ///< m: the hero steps in front of the screen
constexpr float kTriggerAhead = 1.6f;           ///< m in front of the cabinet
constexpr float kFacingDegrees = 180;           ///< the screen faces south, toward the pavement
constexpr Vec3 kFlyerBeside{-2.7f, 0, 0};       ///< m from the runner's cabinet, away from the kerb: volumes apart
constexpr float kDigitSize = 0.24f;             ///< m, the marquee's counter
constexpr float kDigitPitch = 0.16f;            ///< m between digits

/// A street cabinet: blue body, amber marquee, a glowing teal screen and a control deck.
const Kit::Model& CabinetModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        Kit::BevelBox(m, Vec3{0, 0.9f, 0}, Vec3{0.45f, 0.9f, 0.4f}, 0.06f, Kit::Hex(Pal::AccentBlue));
        Kit::BevelBox(m, Vec3{0, 1.95f, -0.05f}, Vec3{0.47f, 0.16f, 0.4f}, 0.04f, Kit::Hex(Pal::HeroAmber, 0, 0.6f));
        Kit::BevelBox(m, Vec3{0, 1.35f, 0.38f}, Vec3{0.34f, 0.26f, 0.04f}, 0.02f, Kit::Hex(Pal::HeroTeal, 0.6f, 0.8f));
        Kit::BevelBox(m, Vec3{0, 0.98f, 0.5f}, Vec3{0.43f, 0.06f, 0.16f}, 0.03f, Kit::Hex(Pal::Iron));
        Kit::BevelBox(m, Vec3{-0.15f, 1.06f, 0.5f}, Vec3{0.05f, 0.03f, 0.05f}, 0.02f, Kit::Hex(Pal::AccentRed));
        Kit::BevelBox(m, Vec3{0.15f, 1.06f, 0.5f}, Vec3{0.05f, 0.03f, 0.05f}, 0.02f, Kit::Hex(Pal::CreamTrim));
        return Kit::BuildModel(m, "ArcadeCabinet");
    }();
    return model;
}

SceneObject& BuildMachine(engine::Scene& scene, Game::ArcadeManager& arcade, const char* name,
                          Game::ArcadeDetect::Gametype game, const Vec3& at) {
    auto& machine = scene.CreateRoot(name, at);
    machine.SetLocalEulerAngles(Vec3{0, kFacingDegrees, 0});
    const Kit::Model& model = CabinetModel();
    machine.Add<engine::MeshRenderer>(model.mesh, model.materials);
    machine.Add<engine::BoxCollider>(Vec3{0.9f, 2.1f, 0.8f}, Vec3{0, 1.05f, 0});
    auto& volume = machine.AddChild("TriggerVolume", Vec3{0, kTriggerSize.y * 0.5f, kTriggerAhead});
    volume.Add<engine::BoxCollider>(kTriggerSize).SetTrigger(true);
    auto& detect = volume.Add<Game::ArcadeDetect>();
    detect.GType = game;
    detect.arcadeManager = arcade;
    return machine;
}

/// The flyer cabinet's marquee counter, three digits drawn with sprites.
void AddMarqueeCounter(SceneObject& machine) {
    auto& counter = machine.AddChild("MarqueeCounter", Vec3{0, 1.95f, 0.37f});
    const FlyerArt& art = FlyerPictures();
    auto& score = counter.Add<Game::ScoreManagerScript>();
    score.numberSprites.assign(art.digits.begin(), art.digits.end());
    auto digit = [&](const char* digitName, float x) -> engine::SpriteRenderer& {
        auto& o = counter.AddChild(digitName, Vec3{x, 0, 0});
        o.SetLocalScale(Vec3{kDigitSize, kDigitSize, 1});
        return o.Add<engine::SpriteRenderer>(art.digits[0]);
    };
    // The cabinet is turned to face the pavement, so its local x runs right to left as seen from the street.
    score.Hundreds = digit("Hundreds", kDigitPitch);
    score.Tens = digit("Tens", 0);
    score.Units = digit("Units", -kDigitPitch);
}

void Hide(std::vector<engine::Ref<SceneObject>>& list, SceneObject* o) {
    if (o) list.emplace_back(*o);
}
}  // namespace

void PlaceArcadeMachines(engine::Scene& scene, const MainGame& main) {
    auto& managerObject = scene.CreateRoot("ArcadeManager");
    auto& arcade = managerObject.Add<Game::ArcadeManager>();
    for (SceneObject* o : {main.city, main.hud, main.hero, main.cameraRig, main.devTools})
        Hide(arcade.Dazavo_Object, o);

    const Runner runner = BuildRunner(scene, arcade);
    arcade.Runner_Object = {*runner.world, *runner.canvas};
    // Leaving comes back to the start screen next time.
    arcade.HideOnExit_Object = {*runner.field, *runner.gameLayer};
    arcade.ShowOnExit_Object = {*runner.playPanel};

    // The holder of the ambient emitters goes quiet with the city; the zones keep running.
    if (SceneObject* ambience = scene.Find("Ambience"))
        if (SceneObject* sounds = ambience->Find(Game::GlobalComponent::AmbientSoundPoint::PointsParetName))
            sounds->SetTag(Game::ArcadeManager::kAmbientTag);

    const Flyer flyer = BuildFlyer(scene, arcade);
    arcade.Flyer_Object = {*flyer.world, *flyer.canvas};
    arcade.HideOnExit_Object.insert(arcade.HideOnExit_Object.end(), {*flyer.field, *flyer.overPanel});
    arcade.ShowOnExit_Object.emplace_back(*flyer.startPanel);

    const Vec3 at = City::Place("Arcade").Point;
    BuildMachine(scene, arcade, "RunnerMachine", Game::ArcadeDetect::Gametype::Side_Runner, at);
    auto& flyerMachine =
        BuildMachine(scene, arcade, "FlyerMachine", Game::ArcadeDetect::Gametype::Tap_Flyer, at + kFlyerBeside);
    AddMarqueeCounter(flyerMachine);

    // The city's banner would lie over the runner's score: a mini-game's screen has no room kept for it, so the
    // banner steps aside while one shows and comes back in the city. Added to the hidden canvases, so that
    // building them asks nothing of the banner.
    for (SceneObject* canvas : {runner.canvas, flyer.canvas}) canvas->Add<Game::HideBanner>();
}

}  // namespace Content::Arcade
