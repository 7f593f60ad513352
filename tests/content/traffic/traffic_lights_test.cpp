// The lights the city's junctions get: each stop box lies across the lanes that enter its junction, just before
// it, under the light for the axis those lanes run along; each lamp sits on one of the junction's poles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/city/city_layout.h"
#include "content/city/road_graph.h"
#include "content/traffic/road_map_files.h"
#include "content/traffic/traffic_lights.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/traffic/road_map_text.h"
#include "game/traffic/traffic_lights_generator.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
namespace City = Content::City;
namespace T = Game::Traffic;

// Depth first, the object itself included. Matches are appended, so the caller clears the list
// before it is used for another name.
void Collect(SceneObject& object, const std::string& name, std::vector<SceneObject*>& out) {
    if (object.Name() == name) out.push_back(&object);
    for (SceneObject* child : object.Children()) Collect(*child, name, out);
}

TEST(CityTrafficLights, StopBoxesAndLampsStandAtTheirOwnJunction) {
    engine::Engine engine;
    engine.AddModule<engine::PhysicsModule>();
    engine.RegisterScene(
        "Lights", [](engine::Scene& scene) { Content::Traffic::BuildTrafficLights(scene.CreateRoot("Traffic")); });
    engine.LoadScene("Lights");
    engine.Frame(1.0 / 30);
    auto points = T::RoadMapText::Read(Content::Traffic::CityRoadMapText());
    ASSERT_TRUE(points);
    SceneObject* container = nullptr;
    // The first root that has the container anywhere below it wins; later roots are not searched.
    for (SceneObject* root : engine.ActiveScene().Roots())
        if (!container) container = root->FindDeep(T::TrafficLightsGenerator::ContainerName);
    ASSERT_TRUE(container);

    int boxes = 0, lenses = 0;
    for (SceneObject* pack : container->Children()) {
        const T::RoadPoint* junction = nullptr;
        // A pack carries no link to its road point, so the two are matched by place, within 0.5 of
        // each other.
        for (const auto& p : points->Points())
            if (glm::length(p->Point - pack->Position()) < 0.5f) junction = p.get();
        ASSERT_TRUE(junction) << pack->Name();
        std::vector<SceneObject*> found;
        Collect(*pack, "StopBox", found);
        for (SceneObject* box : found) {
            ++boxes;
            const Vec3 u = engine::Flat(box->Forward());
            const Vec3 ahead = engine::Flat(junction->Point - box->Position());
            // Splits the way to the junction into a part along the box's heading and a part across
            // it. A box 10 behind the junction and 2 to the side gives 10 and 2; a negative first
            // part would mean it stands beyond the junction.
            const float before = glm::dot(ahead, u), aside = glm::length(glm::cross(ahead, u));
            bool onALeg = false;
            // A dot product above 0.999 allows about 2.6 degrees between the box's heading and a
            // road leading in.
            for (const T::RoadLink& link : junction->RoadLinks)
                onALeg |= glm::dot(glm::normalize(engine::Flat(junction->Point - link.Link->Point)), u) > 0.999f;
            const std::string where = pack->Name() + "/" + box->Parent()->Parent()->Name();
            EXPECT_TRUE(onALeg) << where << " faces no road into its junction";
            EXPECT_GT(before, 0) << where;
            // Both limits grow with the road: for a LineCount of 2 the box may stand 4 lane widths
            // plus 3 back, and less than 3 lane widths aside.
            EXPECT_LT(before, 2 * City::LaneWidth * float(junction->LineCount) + 3) << where << " stands too far out";
            EXPECT_LT(aside, City::LaneWidth * float(junction->LineCount + 1)) << where << " is not over its lanes";
            // The larger component of the heading names the axis, which must be the name of the
            // group two levels above the box.
            const bool alongZ = std::fabs(u.z) > std::fabs(u.x);
            EXPECT_EQ(box->Parent()->Parent()->Name(), alongZ ? "AlongZ" : "AlongX") << where;
        }
        found.clear();
        Collect(*pack, "Lens", found);
        for (SceneObject* lens : found) {
            ++lenses;
            // Starts huge, so a city without a traffic light pole fails the check instead of
            // passing it.
            float nearest = 1e9f;
            for (const City::Prop& prop : City::CityLayout().Props)
                if (prop.Kind == City::PropKind::TrafficLight)
                    nearest = std::min(nearest, glm::length(engine::Flat(lens->Position() - prop.At)));
            EXPECT_LT(nearest, 6) << pack->Name() << " has a lamp off its poles";
        }
    }
    // Without these floors an empty container would pass, since the loops would check nothing.
    EXPECT_GT(boxes, 20);
    EXPECT_GT(lenses, 20);
}

}  // namespace
