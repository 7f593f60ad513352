/*
 * Assembles the whole game scene by calling the other modules' builders in one fixed order. The
 * objects that early steps return, namely the city, the item catalogue, the HUD, the hero and the
 * camera rig, are passed on to later steps, and that is what ties the modules together. Moving a
 * call therefore means checking what it takes and what looks up its objects later.
 */
#include "content/arcade/arcade_machines.h"
#include "content/arena/arena.h"
#include "content/arena/enemies/arena_enemies.h"
#include "content/camera/camera_rig.h"
#include "content/catalogue/achievements.h"
#include "content/catalogue/ammo_counter.h"
#include "content/catalogue/catalogue.h"
#include "content/catalogue/daily_bonus.h"
#include "content/catalogue/garage_choice.h"
#include "content/catalogue/pickups.h"
#include "content/catalogue/power_buttons.h"
#include "content/catalogue/power_up_row.h"
#include "content/catalogue/shop_guide.h"
#include "content/catalogue/weapon_choice.h"
#include "content/characters/hero_template.h"
#include "content/city/city_builder.h"
#include "content/city/city_hazards.h"
#include "content/effects/combat_effects.h"
#include "content/effects/kickable_props.h"
#include "content/effects/scene_looks.h"
#include "content/missions/missions.h"
#include "content/people/pedestrians.h"
#include "content/scenes/core_objects.h"
#include "content/screens/control_sets.h"
#include "content/screens/game_hud.h"
#include "content/screens/hero_bars.h"
#include "content/screens/map_marks.h"
#include "content/screens/minimap_screen.h"
#include "content/services/ads_objects.h"
#include "content/services/game_ads.h"
#include "content/tools/dev_panel.h"
#include "content/traffic/traffic.h"
#include "content/vehicles/car_table.h"
#include "content/vehicles/garage/garage.h"
#include "content/vehicles/mech/mechs.h"
#include "content/vehicles/metro/metro_stations.h"
#include "engine/core/engine.h"

namespace Content {

namespace {
constexpr int kPedestriansAtStart = 8;  ///< passers-by on the sidewalks round the start
}

void BuildGameScene(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateRoot("GameRoot");
    engine::SceneObject& city = City::BuildCity(root);
    engine::SceneObject& items = Catalogue::BuildCatalogue(scene);  // before the HUD, whose shop lists it
    // Later steps reach into this object by path, so the names Canvas, Game and Controls are a
    // contract with BuildGameControls: most of the lookups are dereferenced on the spot, and
    // renaming a node there means changing the paths here.
    engine::SceneObject& hud = Screens::BuildGameControls(scene);
    Screens::BuildGameHud(*hud.Find("Canvas/Game"));
    Catalogue::AddShopGuide(*hud.Find("Canvas/Game"));
    Catalogue::BindPowerButtons(*hud.Find("Canvas/Game"), items);
    Catalogue::PlaceAmmoCounter(root, *hud.Find("Canvas/Game"), items);
    // Placed before the camera rig, which follows the hero, and before the looks, the bars, the
    // pedestrians, the arena enemies and the props, which are given the same object.
    engine::SceneObject& hero = Characters::PlaceHero(scene);
    // The rig must hold a child named GameCameraView, which the scene looks and the minimap look
    // up below.
    engine::SceneObject& rig = BuildCameraRig(scene, &hero);
    Effects::BuildCombatServices(scene, hud.Find("Canvas/Game"), &hero);
    Effects::BuildSceneLooks(scene, hero, *rig.Find("GameCameraView"));
    Screens::BuildMiniMap(scene, *hud.Find("Canvas/Game"), &hero, rig.Find("GameCameraView"));
    Screens::BuildHeroBars(*hud.Find("Canvas/Game"), hero);
    // After the camera: the sector grid takes the main camera as its viewer when it is created.
    BuildCoreObjects(scene, city, *hud.Find("Canvas/Game/Controls"));
    // After the core objects: the quest manager places its start beacons from the pools at creation.
    Missions::BuildMissions(scene, *hud.Find("Canvas/Game"));
    // The achievements listen on the bus from below its object; their screens sit over the game's HUD.
    if (auto* bus = scene.Find("QwestManager")) Catalogue::AddAchievements(*bus);
    // Built whether or not the bus was found above; that check covers just the listeners.
    Catalogue::BuildAchievementScreens(*hud.Find("Canvas/Game"));
    Catalogue::BuildPowerUpRow(*hud.Find("Canvas/Game"));
    Catalogue::BuildDailyBonus(*hud.Find("Canvas/Game"), items);
    Catalogue::BuildWeaponChoice(*hud.Find("Canvas/Game"));
    Catalogue::BuildPickups(scene, items);
    Vehicles::PlaceParkedCars(root, hud);
    Vehicles::PlaceMetro(scene, *hud.Find("Canvas/Game"));
    // The garage comes first because the manager is attached to what PlaceGarage returns.
    Catalogue::AddGarageManager(Vehicles::PlaceGarage(root));
    Vehicles::PlaceMechs(root);
    Traffic::BuildTraffic(scene);
    People::PlacePedestrians(scene, hero, kPedestriansAtStart);
    Arena::Enemies::PlaceArenaEnemies(scene, hero);
    People::PlacePosts(scene);
    engine::SceneObject* devTools = Tools::PlaceDevPanel(scene);
    // Takes the addresses of objects built far apart in this function, the dev panel's last, so it
    // cannot move above any of them. The dev panel's pointer is passed on as it came, without
    // being read here.
    Arcade::PlaceArcadeMachines(scene, {&city, &hud, &hero, &rig, devTools});
    Arena::BuildArena(scene, *hud.Find("Canvas/Game"));
    Effects::PlaceKickableProps(city, hero);
    City::PlaceHazards(scene);
    Services::BuildAdsObjects(scene);
    Services::BuildGameAds(scene, *hud.Find("Canvas/Game"));
    Screens::PlaceMapMarks(scene);  // last: it marks the vehicles placed above
}

}  // namespace Content
