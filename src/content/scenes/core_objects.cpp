#include "content/scenes/core_objects.h"

#include "content/city/city_plan.h"

#include "content/screens/screen_kit.h"
#include "content/sounds/sound_bank.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/core/ambient_sound_point.h"
#include "game/core/game_layers.h"
#include "game/core/performance_detecting.h"
#include "game/core/point_sound_manager.h"
#include "game/core/pool_manager.h"
#include "game/core/quality_manager.h"
#include "game/core/radio_and_water.h"
#include "game/core/sector_manager.h"
#include "game/core/start_up.h"
#include "game/core/stash_manager.h"
#include "game/core/tag_object.h"

namespace Content {

namespace {

using engine::Vec2;
using engine::Vec3;
namespace S = Screens;

// The city spans its quest points (x -498..474, z -458..189) with the arenas inside: 12 x 12 sectors of 100.
constexpr int kSectorLines = 12;
constexpr float kSectorSize = 100;  ///< units

struct StartPose {
    const char* name;
    const char* place;  ///< the city's named place the hero stands on
    float yaw;          ///< degrees, 0 faces north (+z)
};
// Index 4 is the default start: the street by the mentor's house, where the first quest waits. Every pose is a
// real place on the ground, so no start drops the hero into a wall.
constexpr StartPose kStartPoses[] = {
    {"StartOldTown", "LandingSquare", 90},    {"StartHarbour", "NorthHarbour", 180}, {"StartPark", "Park", 0},
    {"StartArenaRoad", "PoliceStation", 270}, {"StartAvenue", "HeroStart", 0},
};

void BuildStartPresets(engine::SceneObject& root, engine::SceneObject& city) {
    auto& presets = root.AddChild("StartPresets");
    auto& settings = presets.Add<Game::GlobalComponent::InisialGameSettings>();
    settings.Env = city;
    for (const StartPose& pose : kStartPoses) {
        auto& point = presets.AddChild(pose.name, City::Place(pose.place).Point + Vec3{0, 0.05f, 0});
        point.SetLocalEulerAngles({0, pose.yaw, 0});
        settings.inisialSettings.push_back({point, {}, {}});
    }
}

void BuildWaitingPanel(engine::Scene& scene) {
    auto& canvas = S::MakeCanvas(scene, "WaitingCanvas", 50);
    auto& panel = S::FullPanel(canvas, "WaitingPanel", engine::Vec4{0, 0, 0, 0.6f});
    S::Label(panel, "WaitingText", "Please wait...", Vec2{0}, Vec2{800, 100}, 56);
    panel.SetActive(false);
    canvas.Add<Game::WaitingPanelController>().PanelWaiting = panel;
}

engine::Template Emitter(const char* name, float spatialBlend) {
    return engine::Template(name, [spatialBlend](engine::SceneObject& root) {
        auto& source = root.Add<engine::AudioSource>();
        source.SpatialBlend = spatialBlend;
        source.MinDistance = 3;
        source.MaxDistance = 120;
    });
}

void BuildPointSounds(engine::SceneObject& root) {
    auto& points = root.AddChild("PointSoundManager").Add<Game::PointSoundManager>();
    points.pointSound = Emitter("PointSound", 0.85f);
    points.SamplePointSound3D = Emitter("PointSound3D", 1);
    const engine::Template flat = Emitter("PointSoundFlat", 0);
    using T = Game::TypeOfSound;
    for (T kind : {T::Explosion, T::hit, T::CarHit, T::CarHitHuman, T::CarHitCar, T::Klaxon, T::StrongCarHit,
                   T::KickHumen, T::KickCar, T::KickObj, T::NormalLanding, T::HardLanding, T::RopeShoot, T::Mech,
                   T::TransformationMain, T::GetAchievment, T::GetCollectionItem, T::Fail, T::OpenDoorSound}) {
        bool interfaceSound = kind == T::GetAchievment || kind == T::GetCollectionItem || kind == T::Fail;
        for (const auto& clip : Sounds::ForKind(kind)) {
            Game::PointSoundManager::AudioClipConfig config;
            config.name = clip->Name();
            config.clip = clip;
            config.type = kind;
            if (interfaceSound) config.specificPointSound = flat;
            points.AudioClips.push_back(config);
        }
    }
    // Played at the world's origin: heard alike wherever the player is.
    Game::PointSoundManager::AudioClipConfig failed;
    failed.name = "QwestFailed";
    failed.clip = Sounds::QuestFailed();
    failed.specificPointSound = flat;
    points.AudioClips.push_back(failed);
}

void BuildAmbience(engine::Scene& scene) {
    auto& ambience = scene.CreateRoot("Ambience");
    ambience.AddChild(Game::GlobalComponent::AmbientSoundPoint::PointsParetName);
    const engine::Template emitter = Emitter("AmbientEmitter", 1);
    using Zone = Game::GlobalComponent::AmbientSoundPoint;
    auto zone = [&](engine::SceneObject& parent, const char* name, Vec3 at, float range,
                    std::shared_ptr<engine::AudioClip> loop) -> Zone& {
        auto& o = parent.AddChild(name, at);
        o.SetLayer(Game::GameLayers::AmbiantSound);
        auto& z = o.Add<Zone>();
        z.SwitchingDistance = range;
        z.Emitter = emitter;
        z.AmbientPoints.push_back({nullptr, 0, std::move(loop), 1.0f, 0.2f});
        return z;
    };
    // The old town's streets: a box around the avenues, whose range covers the box; the park sits inside it.
    auto& street = zone(ambience, "StreetZone", Vec3{-40, 0, -120}, 260, Sounds::StreetLoop());
    street.CurrZoneType = Zone::ZoneType::Box;
    auto& box = street.Owner().Add<engine::BoxCollider>(Vec3{360, 60, 360});
    box.SetTrigger(true);
    street.BoxTrigger = box;
    zone(street.Owner(), "ParkZone", Vec3{-20, 0, 20}, 45, Sounds::ParkLoop());
    zone(ambience, "BeachZone", Vec3{330, 0, -330}, 80, Sounds::BeachLoop());
}

}  // namespace

void BuildCoreObjects(engine::Scene& scene, engine::SceneObject& city) {
    auto& root = scene.CreateRoot("CoreRuntime");
    // Before any respawner, which takes its objects from the pools.
    root.AddChild("PoolManager").Add<Game::GlobalComponent::PoolManager>();
    auto& sectors = root.AddChild("SectorManager").Add<Game::GlobalComponent::SectorManager>();
    sectors.SectorLineCount = kSectorLines;
    sectors.SectorSize = kSectorSize;
    auto& stash = root.AddChild("StashManager").Add<Game::GlobalComponent::StashManager>();
    stash.rootCity = city;
    BuildPointSounds(root);
    auto& radio = root.AddChild("RadioManager").Add<Game::RadioManager>();
    for (const auto& station : Sounds::RadioStations())
        radio.Stations.push_back({station.name, nullptr, station.clips});
    auto& underwater = root.AddChild("UnderwaterEffect");
    underwater.Add<Game::UnderwaterEffect>();
    underwater.SetTag("Water");
    underwater.Add<Tiverlund::Quality::TagObject>();
    root.AddChild("GameManager").Add<Game::GlobalComponent::GameManager>();
    root.AddChild("QualityManager").Add<Game::QualityManager>();
    BuildStartPresets(root, city);
    BuildWaitingPanel(scene);
    BuildAmbience(scene);
    stash.UpdateObjects();
}

}  // namespace Content
