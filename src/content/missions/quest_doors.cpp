#include "content/missions/quest_doors.h"

#include <cmath>
#include <limits>

#include "content/city/city_layout.h"
#include "content/city/city_plan.h"
#include "content/missions/animated_doors.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/doors/animatable_doors.h"
#include "game/missions/cutscene_manager.h"

namespace Content::Missions {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kDoorstep = 0.8f;     ///< m out from the wall where the walk ends
constexpr float kWatchOut = 4.0f;     ///< m out from the wall to the cutscene camera
constexpr float kWatchSide = -2.0f;   ///< m along the wall, on the side clear of the street lamp
constexpr float kWatchHeight = 2.0f;  ///< m above the sidewalk
constexpr float kWalkSeconds = 6;     ///< the cutscene's time limit

/// Where a lot meets the sidewalk nearest the point, and the way out to the street: the yards have walls, so a
/// door to knock on stands at their edge.
struct WallSpot {
    Vec2 At{0};
    Vec2 Out{0, -1};
};

WallSpot NearestWall(Vec2 p) {
    WallSpot best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const City::Block& b : City::CityLayout().Blocks) {
        const Vec2 q = glm::clamp(p, b.Lot.Min, b.Lot.Max);
        const float d = glm::length(p - q);
        if (d >= bestDistance || d < 0.01f) continue;
        bestDistance = d;
        const Vec2 way = p - q;
        // Snap to the edge: the lots are axis-aligned.
        best.Out =
            std::abs(way.x) > std::abs(way.y) ? Vec2{way.x > 0 ? 1.0f : -1.0f, 0} : Vec2{0, way.y > 0 ? 1.0f : -1.0f};
        best.At = q;
    }
    return best;
}

engine::SceneObject& Point(engine::SceneObject& parent, const char* name, Vec3 world) {
    engine::SceneObject& o = parent.AddChild(name);
    o.SetPosition(world);
    return o;
}

void KnockingDoor(engine::SceneObject& holder, const City::NamedPlace& place) {
    const WallSpot wall = NearestWall({place.Point.x, place.Point.z});
    const Vec3 out{wall.Out.x, 0, wall.Out.y};
    const Vec3 at{wall.At.x, City::SidewalkY, wall.At.y};
    engine::SceneObject& root = holder.AddChild(std::string(place.Name));
    root.SetPose(at, engine::LookRotation(out));
    auto& door = AnimatedDoor<Game::DoorOpenerAnimatablePlayer>(root.AddChild("Door"), DoorShape{});
    const Vec3 along{out.z, 0, -out.x};
    engine::SceneObject& camera =
        Point(root, "CutsceneCamera", at + out * kWatchOut + along * kWatchSide + Vec3{0, kWatchHeight, 0});
    door.m_EnterCutsceneManager =
        WalkCutscene(root, "Doorstep", Point(root, "Doorstep", at + out * kDoorstep), camera, kWalkSeconds);
}

/// The pizzeria's front door, in the middle of its south face: it swings open as the hero walks up and shuts
/// once he walks away, unless a car stands in the doorway.
void PizzeriaDoor(engine::SceneObject& holder) {
    const City::Layout& city = City::CityLayout();
    for (const City::Block& block : city.Blocks) {
        if (block.Use != City::LotUse::Pizzeria) continue;
        for (const City::Building& house : city.Buildings) {
            if (!block.Lot.Contains(house.Footprint.Centre())) continue;
            engine::SceneObject& door = holder.AddChild("PizzeriaDoor");
            door.SetPose({house.Footprint.Centre().x, house.Base, house.Footprint.Min.y},
                         engine::LookRotation(Vec3{0, 0, -1}));
            AnimatedDoor<Game::DoorOpenerOnlyPlayer>(door, DoorShape{.Width = 1.6f, .Leaves = 2});
            return;
        }
    }
}

}  // namespace

void BuildQuestDoors(engine::Scene& scene) {
    engine::SceneObject& holder = scene.CreateRoot("QuestDoors");
    KnockingDoor(holder, City::Place("DeliveryDoorEast"));
    PizzeriaDoor(holder);
}

}  // namespace Content::Missions
