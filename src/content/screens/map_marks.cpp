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

struct MarkedPlace {
    const char* place;
    unsigned color;
};
constexpr std::array kPlaces{
    MarkedPlace{"Garage", 0x3fbf5f},
    MarkedPlace{"ArenaDoor", 0xd94848},
    MarkedPlace{"Arcade", 0xb45fe0},
};

/// The kinds worth finding on the map, in the colour their icon takes.
struct MarkedVehicle {
    VehicleType type;
    unsigned color;
};
constexpr std::array kVehicles{
    MarkedVehicle{VehicleType::Tank, 0x8c9a3c},
    MarkedVehicle{VehicleType::Copter, 0x3fa9d9},
    MarkedVehicle{VehicleType::Mech, 0xe0902e},
};

engine::Sprite WorldSprite(const engine::ui::Sprite& ui) {
    engine::Sprite s;
    s.texture = ui.texture;
    return s;
}
}  // namespace

engine::Vec4 MapColor(unsigned hex) { return {Kit::Linear(hex), 1}; }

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
