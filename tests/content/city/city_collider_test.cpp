// The city's colliders, built into a live physics world, stand exactly where the plan says the ground is.
#include <gtest/gtest.h>

#include <cmath>

#include "content/city/city_builder.h"
#include "content/city/city_layout.h"
#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"

namespace Content::City {
namespace {

TEST(CityColliders, RaysDownFindTheGroundThePlanGives) {
    engine::Engine engine;
    engine.AddModule<engine::PhysicsModule>();
    engine.RegisterScene("City", [](engine::Scene& scene) { BuildCity(scene.CreateRoot("Game")); });
    engine.LoadScene("City");
    engine.Frame(1.0 / 30);
    const Layout& city = CityLayout();
    const auto ground =
        engine::LayerMask::Of(Game::GameLayers::Terrain) | engine::LayerMask::Of(Game::GameLayers::Roof);
    // Level streets and lots, both beach slopes, the stair, the ramps and the sunken courts.
    std::vector<Vec2> probes = {{-15, 40},    {-9, 27.5f}, {-120, -423.5f}, {428.5f, -300}, {-336, -43.3f},
                                {190, 70},    {190, -280}, {230, -290},     {-395, 22},     {256, -405},
                                {-470, -395}, {120, -430}, {300, -470}};
    for (const NamedPlace& p : CityPlan().Places) probes.push_back({p.Point.x, p.Point.z});
    for (Vec2 at : probes) {
        engine::RaycastHit hit;
        ASSERT_TRUE(
            engine::Physics::Raycast({at.x, 120, at.y}, {0, -1, 0}, hit, 200, ground, engine::QueryTriggers::Ignore))
            << at.x << ", " << at.y;
        // The highest walkable surface under the sky there, decks and stairs included.
        float expected = city.SurfaceBelow({at.x, 120, at.y});
        EXPECT_NEAR(hit.point.y, expected, 0.05f) << at.x << ", " << at.y;
    }
    // Off the island the sea bed catches whatever sinks, and walls stop whatever swims away.
    engine::RaycastHit bed;
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 280}, {0, -1, 0}, bed, 100, ground, engine::QueryTriggers::Ignore));
    EXPECT_NEAR(bed.point.y, SeaBedY, 0.05f);
    EXPECT_TRUE(engine::Physics::Raycast({0, 2, 290}, {0, 0, 1}, 100, engine::LayerMask::Everything(),
                                         engine::QueryTriggers::Ignore));
}

}  // namespace
}  // namespace Content::City
