// Passers-by in the real game: they walk the sidewalks round the start and keep to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "content/city/city_plan.h"
#include "content/city/road_graph.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/npc/base_npc.h"
#include "game/npc/simple_humanoid_controller.h"
#include "play/harness/play.h"

using play::InGame;
using play::Play;

namespace {
constexpr float kSidewalkHalf = Content::City::SidewalkWidth / 2;  ///< m either side of a sidewalk's centre line

float SegmentDistance(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b) {
    p = engine::Flat(p), a = engine::Flat(a), b = engine::Flat(b);
    const engine::Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

/// How far a point is from the nearest sidewalk (0 anywhere on one's centre line).
float OffSidewalk(const engine::Vec3& p) {
    const auto& g = Content::City::CitySidewalks();
    float best = std::numeric_limits<float>::infinity();
    for (const auto& node : g.Nodes)
        for (const auto& link : node.Links)
            best = std::min(best, SegmentDistance(p, node.Point, g.Nodes[size_t(link.To)].Point));
    return best;
}

std::vector<Game::BaseNPC*> Pedestrians(Play& p) {
    std::vector<Game::BaseNPC*> out;
    for (auto* npc : p.Engine().FindObjectsOfType<Game::BaseNPC>())
        if (npc->CurrentControllerType() == Game::BaseNPC::NPCControllerType::Pedestrian) out.push_back(npc);
    return out;
}
}  // namespace

TEST(PedestriansPlay, TheyWalkTheSidewalksForTwentySeconds) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(3, [&] { return Pedestrians(p).size() >= 5; })) << p.Describe();

    const std::vector<Game::BaseNPC*> people = Pedestrians(p);
    std::map<Game::BaseNPC*, engine::Vec3> start;
    std::map<Game::BaseNPC*, float> farthest;
    for (auto* npc : people) start[npc] = npc->Owner().Position();
    float worstOff = 0;
    int walkingSamples = 0, samples = 0;
    for (int step = 0; step < 40; ++step) {
        p.Seconds(0.5);
        if (step == 20) p.Picture("npc_pedestrians_street");
        for (auto* npc : people) {
            // One that walks out of the streamed sectors goes back to its pool, as it should.
            if (!npc->Owner().ActiveInHierarchy()) continue;
            const engine::Vec3 at = npc->Owner().Position();
            const float off = OffSidewalk(at);
            EXPECT_LT(off, kSidewalkHalf) << npc->Owner().Name() << " stepped off the sidewalk at " << at.x << ", "
                                          << at.z << " after " << (step + 1) * 0.5f << " s";
            worstOff = std::max(worstOff, off);
            farthest[npc] = std::max(farthest[npc], glm::length(engine::Flat(at - start[npc])));
            EXPECT_NEAR(at.y, Content::City::SidewalkY, 0.5f) << npc->Owner().Name() << " fell or floats";
            auto* brain = dynamic_cast<Game::SimpleHumanoidController*>(npc->CurrentController());
            ASSERT_NE(brain, nullptr);
            walkingSamples += brain->IsMoving() ? 1 : 0;
            ++samples;
        }
    }
    // Most of the time they walk, and each of them got somewhere (one that was blocked may have turned back).
    EXPECT_GT(walkingSamples, samples / 2);
    int stayed = 0;
    for (auto* npc : people) {
        if (!npc->Owner().ActiveInHierarchy()) continue;
        ++stayed;
        EXPECT_GT(farthest[npc], 4) << npc->Owner().Name();
    }
    EXPECT_GE(stayed, 5);
    std::printf(
        "pedestrians %zu (%d still out), worst distance from a sidewalk's centre line %.2f m, walking %d of %d "
        "samples\n",
        people.size(), stayed, worstOff, walkingSamples, samples);
}
