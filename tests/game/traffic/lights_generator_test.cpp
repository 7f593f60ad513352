// The lights generator: packs at the junction nodes by their number of links, packs on workpieces taking their
// poses with crossing roads alternating, a fresh container on every run, and emptied phase entries cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/traffic/road_node_holder.h"
#include "game/traffic/traffic_light.h"
#include "game/traffic/traffic_lights_generator.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using Game::Traffic::TrafficLight;
using Game::Traffic::TrafficLightsGenerator;
using Color = TrafficLight::TrafficLightColor;

// Runs the generator on a small scene and inspects the packs it leaves under its container.
// AddLight serves as the body of the pack templates, the fixture builds the Traffic object with
// the generator on it, and Nodes and Packs prepare the input and fetch the result. Tests first set
// the generator's public fields, then call it, then let one frame pass before they look at the
// packs. The last test skips generation and works on a pack made by hand.
void AddLight(SceneObject& pack) {
    auto& light = pack.Add<TrafficLight>();
    // The phases start with empty object lists; the loop below then gives each one a lamp of its
    // own. The order matters, as a test reaches the yellow phase by index 1.
    light.LightAndObjects = {{Color::Red, 20, {}}, {Color::Yellow, 4, {}}, {Color::Green, 20, {}}};
    for (auto& phase : light.LightAndObjects) phase.Objects.emplace_back(&pack.AddChild("Lamp"));
}

class GeneratorFixture : public test::EngineFixture {
protected:
    // The base goes first, because the next line already uses its engine.
    void SetUp() override {
        test::EngineFixture::SetUp();
        traffic = &engine->CreateObject("Traffic");
        lights = &traffic->Add<TrafficLightsGenerator>();
    }

    /// Nodes with the given numbers of links, 100 m apart along x; the links only need to be counted.
    SceneObject& Nodes(const std::vector<int>& links) {
        auto& container = traffic->AddChild("VehicleNodes");
        std::vector<Game::RoadNodeHolder*> holders;
        for (size_t i = 0; i < links.size(); ++i)
            holders.push_back(
                &container.AddChild("Node" + std::to_string(i), {100.0f * float(i), 0, 5}).Add<Game::RoadNodeHolder>());
        // A second loop, since a link needs the address of a node that may come later. Targets
        // wrap round: of five nodes, node 3 with five links gets 4, 0, 1, 2 and finally itself,
        // which does no harm where links are merely counted.
        for (size_t i = 0; i < links.size(); ++i)
            for (int k = 0; k < links[i]; ++k)
                holders[i]->node.NodeLinks.push_back({&holders[(i + 1 + size_t(k)) % links.size()]->node, 0});
        return container;
    }
    // Looks the container up by name on each call, because a new run replaces it and a kept
    // pointer would go stale. Without a container the list is empty, so a size check fails instead
    // of a null access.
    std::vector<SceneObject*> Packs() const {
        const SceneObject* container = traffic->Find(TrafficLightsGenerator::ContainerName);
        return container ? container->Children() : std::vector<SceneObject*>{};
    }

    SceneObject* traffic = nullptr;
    TrafficLightsGenerator* lights = nullptr;
};

TEST_F(GeneratorFixture, JunctionsGetThePackForTheirLinksAndEachRunStartsAfresh) {
    // Nothing has been assigned yet, so the call must refuse and say why in the log.
    EXPECT_FALSE(lights->GenerateTrafficLightsPacks());
    const auto lines = engine::Log::RecentLines(5);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Vehicle nodes container not found!") != l.npos;
    }));

    // Nodes 0 and 4, with two links and one, get no pack. Three links take the triple pack, and
    // both four and five take the fourth one.
    lights->VehicleNodesContainer = Nodes({2, 3, 4, 5, 1});
    lights->TripleTrafficLights = engine::Template("Triple", AddLight);
    lights->FourthTrafficLights = engine::Template("Fourth", AddLight);
    // The second run must again end with three packs; six would mean that the first run's packs
    // were left standing.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(lights->GenerateTrafficLightsPacks());
        Frames(1);
        const auto packs = Packs();
        ASSERT_EQ(packs.size(), 3u) << "run " << run;
        const char* names[] = {"Node1_Triple", "Node2_Fourth", "Node3_Fourth"};
        for (size_t i = 0; i < packs.size(); ++i) {
            EXPECT_EQ(packs[i]->Name(), names[i]);
            // The first pack belongs to Node1, hence i + 1: x is 100, 200 and 300.
            EXPECT_EQ(packs[i]->Position(), Vec3(100.0f * float(i + 1), 0, 5));
            EXPECT_EQ(packs[i]->Rotation(), engine::Quat(1, 0, 0, 0));
        }
    }
}

TEST_F(GeneratorFixture, WorkpiecesAreReplacedByPacksInTheirPosesWithAlternatingLights) {
    // Different places, one of them raised, and turns of 0, 90 and 180 degrees, so that a mix-up
    // of offset and rotation shows.
    const Vec3 spots[] = {{10, 0, 0}, {0, 0, 20}, {-30, 1, 0}};
    std::vector<SceneObject*> workpieces;
    for (int i = 0; i < 3; ++i) {
        auto& w = traffic->AddChild("LightStand", spots[i]);
        w.SetRotation(engine::Euler({0, 90.0f * float(i), 0}));
        workpieces.push_back(&w);
    }
    lights->WorkpieceName = "LightStand";
    // The pack's own stand sits 2 m to the side of its origin, turned half round.
    lights->ConfigurateWorkpiecePrefab = engine::Template("Pole", [](SceneObject& pack) {
        AddLight(pack);
        pack.AddChild("LightStand", {2, 0, 0}).SetLocalRotation(engine::Euler({0, 180, 0}));
    });
    lights->GenerateTrafficLightsOnWorkpiece();
    Frames(1);
    const auto packs = Packs();
    ASSERT_EQ(packs.size(), 3u);
    for (size_t i = 0; i < packs.size(); ++i) {
        // It is the pack's stand, not its origin, that must meet the workpiece. For the first one,
        // at x = 10 without a turn, the pack is turned by 180 degrees and its origin goes to x =
        // 12, from where the stand's offset of 2 leads back to 10.
        const SceneObject& stand = *packs[i]->Find("LightStand");
        EXPECT_LT(glm::length(stand.Position() - workpieces[i]->Position()), 1e-4f) << i;
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_GT(std::abs(glm::dot(stand.Rotation(), workpieces[i]->Rotation())), 0.9999f) << i;
        EXPECT_FALSE(workpieces[i]->ActiveSelf()) << "the stand-in is hidden";
        const TrafficLight& light = *packs[i]->Get<TrafficLight>();
        // Alternates by order: the packs get false, true, false.
        EXPECT_EQ(light.RedFirst, i % 2 == 1);
        // Each pack has joined the clock with its own setting: at time 0 the crossing roads differ.
        EXPECT_EQ(light.Current(), light.RedFirst ? Color::Red : Color::Green) << i;
    }
}

TEST_F(GeneratorFixture, ClearingLinksDropsTheEmptiedPhaseEntries) {
    auto& pack = traffic->AddChild("Pack");
    AddLight(pack);
    auto& light = *pack.Get<TrafficLight>();
    light.LightAndObjects[1].Objects.emplace_back(&pack.AddChild("Spare"));
    // The lamp is gone at once, but its entry stays in the yellow phase, which now holds one dead
    // and one live link.
    engine->DestroyImmediate(*light.LightAndObjects[1].Objects.front());
    TrafficLightsGenerator::ClearTrafficLightsLinks(traffic->OwnerScene());
    ASSERT_EQ(light.LightAndObjects[1].Objects.size(), 1u);
    EXPECT_EQ(light.LightAndObjects[1].Objects.front()->Name(), "Spare");
    // A phase whose links are alive must keep them.
    EXPECT_EQ(light.LightAndObjects[0].Objects.size(), 1u);
}

}  // namespace
