#include "content/screens/map_marks.h"

#include <array>

#include "content/city/city_plan.h"
#include "content/kit/palette.h"
#include "content/screens/hud_sprites.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/builder.h"
#include "engine/ui/image.h"
#include "game/hud/mini_map.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Content::Screens {

namespace {
using Game::Vehicle::VehicleType;

constexpr float kPlaceScale = 26;          ///< of a place's icon on the small map
constexpr float kVehicleScale = 20;        ///< of a vehicle's icon
constexpr float kArrowScale = 22;          ///< of every edge arrow
constexpr float kPlaceArrowRange = 400;    ///< m: farther places wait for the full map
constexpr float kVehicleArrowRange = 250;  ///< m
constexpr float kSortLayer = 1;            ///< below quest marks, above the plane

// Each kind has a colour of its own, far from the others' (a mech once took the quests' orange, a helicopter the
// goal's blue), so the legend can tell them apart.
constexpr unsigned kQuestColor = 0xffa81e;  ///< the quest places' start mark
constexpr unsigned kGoalColor = 0x2e8ef0;   ///< a quest's goal and the player's own mark
constexpr unsigned kGarageColor = 0x3fbf5f, kArenaColor = 0xd94848, kArcadeColor = 0xb45fe0;
constexpr unsigned kTankColor = 0x8c9a3c, kCopterColor = 0xf06aa8, kMechColor = 0x9aa5b8;

struct MarkedPlace {
    const char* place;
    unsigned color;
};
constexpr std::array kPlaces{
    MarkedPlace{"Garage", kGarageColor},
    MarkedPlace{"ArenaDoor", kArenaColor},
    MarkedPlace{"Arcade", kArcadeColor},
};

/// The kinds worth finding on the map, in the colour their icon takes.
struct MarkedVehicle {
    VehicleType type;
    unsigned color;
};
constexpr std::array kVehicles{
    MarkedVehicle{VehicleType::Tank, kTankColor},
    MarkedVehicle{VehicleType::Copter, kCopterColor},
    MarkedVehicle{VehicleType::Mech, kMechColor},
};

constexpr std::array kLegend{
    MapLegendEntry{"Quest", kQuestColor},       MapLegendEntry{"Goal, your mark", kGoalColor},
    MapLegendEntry{"Garage", kGarageColor},     MapLegendEntry{"Arena", kArenaColor},
    MapLegendEntry{"Arcade", kArcadeColor},     MapLegendEntry{"Tank", kTankColor},
    MapLegendEntry{"Helicopter", kCopterColor}, MapLegendEntry{"Mech", kMechColor},
};

engine::Sprite WorldSprite(const engine::ui::Sprite& ui) {
    engine::Sprite s;
    s.texture = ui.texture;
    return s;
}
}  // namespace

engine::Vec4 MapColor(unsigned hex) { return {Kit::Linear(hex), 1}; }

std::span<const MapLegendEntry> MapLegend() { return kLegend; }

engine::SceneObject& AddMapMark(engine::SceneObject& holder, unsigned color, float iconScale, float arrowRange) {
    engine::SceneObject& o = holder.AddChild("MapMark");
    auto& mark = o.Add<Game::MarkForMiniMap>();
    mark.IconImage = WorldSprite(*MapIconSprite());
    mark.ArrowImage = WorldSprite(*MapArrowSprite());
    mark.Color = MapColor(color);
    mark.IconScale = iconScale;
    mark.ArrowScale = kArrowScale;
    mark.SortLayer = kSortLayer;
    mark.FullMapArrow = arrowRange <= 0;
    mark.NotFullMapVisibleRange = arrowRange;
    return o;
}

void PlaceMapMarks(engine::Scene& scene) {
    engine::SceneObject& places = scene.CreateRoot("MapPlaces");
    for (const MarkedPlace& p : kPlaces) {
        engine::SceneObject& at = places.AddChild(p.place, City::Place(p.place).Point);
        AddMapMark(at, p.color, kPlaceScale, kPlaceArrowRange);
    }
    for (auto* vehicle : engine::Engine::Current().FindObjectsOfType<Game::Vehicle::DrivableVehicle>(true))
        for (const MarkedVehicle& v : kVehicles)
            if (vehicle->GetVehicleType() == v.type)
                AddMapMark(vehicle->Owner(), v.color, kVehicleScale, kVehicleArrowRange);
}

}  // namespace Content::Screens
