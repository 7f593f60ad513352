#include "content/scenes/core_objects.h"

#include "content/city/city_plan.h"

#include "content/kit/image.h"
#include "content/screens/screen_kit.h"
#include "content/sounds/sound_bank.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/image.h"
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
// Index 4 is the default start: the street by the mentor's house, where the first quest waits. He faces across it,
// through the shops' passage to the mentor's stair and the quest's beacon, with the open pavement behind him for the
// camera: facing up the street, a new player had the beacon behind him. Every pose is a real place on the ground, so
// no start drops the hero into a wall.
constexpr StartPose kStartPoses[] = {
    {"StartOldTown", "LandingSquare", 90},    {"StartHarbour", "NorthHarbour", 180}, {"StartPark", "Park", 0},
    {"StartArenaRoad", "PoliceStation", 270}, {"StartAvenue", "HeroStart", 274},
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

constexpr int kLogoPixels = 96;
constexpr engine::Vec4 kStationColours[] = {
    {0.11f, 0.45f, 0.78f, 1}, {0.86f, 0.35f, 0.18f, 1}, {0.18f, 0.62f, 0.38f, 1}, {0.55f, 0.27f, 0.72f, 1}};

/// A station's badge: a disc of its colour with white waves spreading from a dot.
std::shared_ptr<engine::ui::Sprite> StationLogo(const std::string& name, engine::Vec4 colour) {
    Kit::Image img(kLogoPixels, kLogoPixels, engine::Vec4{1, 1, 1, 0});
    const float c = kLogoPixels / 2.0f, white = 1;
    img.FillEllipse(c, c, c - 1, c - 1, colour);
    for (float r : {0.78f, 0.52f}) {
        img.FillEllipse(c, c, c * r, c * r, engine::Vec4{white, white, white, 1});
        img.FillEllipse(c, c, c * r - 6, c * r - 6, colour);
    }
    img.FillEllipse(c, c, c * 0.16f, c * 0.16f, engine::Vec4{1});
    auto texture = engine::Texture::FromPixels("RadioLogo" + name, kLogoPixels, kLogoPixels, img.Pixels());
    return engine::ui::Sprite::Whole(texture, {kLogoPixels, kLogoPixels});
}

/// The car radio's badge and station name, under the vehicle controls' station buttons while the radio plays: to
/// their left it sat on the horizon, over the road ahead. It lies among the controls, so every panel opened over
/// them (a reward, the race results, the pause) covers it.
void BuildRadio(engine::SceneObject& root, engine::SceneObject& hudControls) {
    namespace Anchor = engine::ui::Anchor;
    auto& radio = root.AddChild("RadioManager").Add<Game::RadioManager>();
    int n = 0;
    for (const auto& station : Sounds::RadioStations())
        radio.Stations.push_back({station.name,
                                  StationLogo(station.name, kStationColours[n++ % std::size(kStationColours)]),
                                  station.clips});
    auto panel = engine::ui::Ui(hudControls)
                     .Panel("RadioPanel", engine::Vec4{0.03f, 0.06f, 0.11f, 0.7f})
                     .Place(Anchor::TopRight, {-300, -470}, {330, 96})
                     .Round(20)
                     .ClickThrough();
    auto logo = panel.Picture("RadioLogo", nullptr).Place(Anchor::Left, {16, 0}, {72, 72}).ClickThrough();
    auto name = panel.Label("RadioName", "", 34).Place(Anchor::Left, {104, 0}, {214, 80}).Bold().ClickThrough();
    name.Align(engine::ui::TextAnchor::MiddleLeft);
    panel.Object().SetActive(false);
    radio.RadioPanel = panel.Object();
    radio.RadioLogoImage = logo.Get<engine::ui::Image>();
    radio.RadioNameText = name.Get<engine::ui::Text>();
}

}  // namespace

void BuildCoreObjects(engine::Scene& scene, engine::SceneObject& city, engine::SceneObject& hudControls) {
    auto& root = scene.CreateRoot("CoreRuntime");
    // Before any respawner, which takes its objects from the pools.
    root.AddChild("PoolManager").Add<Game::GlobalComponent::PoolManager>();
    auto& sectors = root.AddChild("SectorManager").Add<Game::GlobalComponent::SectorManager>();
    sectors.SectorLineCount = kSectorLines;
    sectors.SectorSize = kSectorSize;
    auto& stash = root.AddChild("StashManager").Add<Game::GlobalComponent::StashManager>();
    stash.rootCity = city;
    BuildPointSounds(root);
    BuildRadio(root, hudControls);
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
