// The city streams by sectors round the player: what lies far away sleeps and wakes as he comes.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/core/object_respawner.h"
#include "game/core/sector_manager.h"
#include "game/player/player.h"
#include "play/harness/play.h"

using engine::Vec3;
using Game::GlobalComponent::ObjectRespawner;

namespace {

// Compares distances on the ground plane, ignoring height. The true argument brings in sleeping
// respawners too, without which the one at the far end could not be found. On a tie the first
// found stays, and with no respawner the result is null.
ObjectRespawner* NearestRespawner(play::Play& p, Vec3 to) {
    ObjectRespawner* best = nullptr;
    float bestDistance = 1e9f;
    for (auto* r : p.Engine().FindObjectsOfType<ObjectRespawner>(true)) {
        const float d = glm::length(engine::Flat(r->Owner().Position() - to));
        if (d < bestDistance) best = r, bestDistance = d;
    }
    return best;
}

}  // namespace

TEST(WorldPlay, CrossingTheCityWakesWhatLiesAheadAndPutsWhatIsBehindToSleep) {
    play::Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = play::Hero(p);
    // Copied before the hero moves, as the way back at the end needs the old place.
    const Vec3 start = hero.Owner().Position();
    const Vec3 far = Content::City::Place("SouthDocks").Point;
    ObjectRespawner* behind = NearestRespawner(p, start);
    ObjectRespawner* ahead = NearestRespawner(p, far);
    // One respawner nearest to both places could not be awake and asleep at once, which the checks
    // below demand.
    ASSERT_TRUE(behind && ahead && behind != ahead);
    auto& sectors = Game::GlobalComponent::SectorManager::Instance();
    ASSERT_FALSE(sectors.IsInActiveSector(ahead->Owner().Position())) << "the docks are far from the start";
    EXPECT_TRUE(behind->Owner().ActiveInHierarchy());
    EXPECT_FALSE(ahead->Owner().ActiveInHierarchy());

    hero.Teleport(far + Vec3{0, 0.1f, 0}, hero.Owner().Rotation());
    // Both halves must hold in the same frame, whichever comes first. The message prints each
    // state, so a failure tells which half was missing.
    ASSERT_TRUE(p.Until(10, [&] { return ahead->Owner().ActiveInHierarchy() && !behind->Owner().ActiveInHierarchy(); }))
        << "ahead " << ahead->Owner().ActiveInHierarchy() << " behind " << behind->Owner().ActiveInHierarchy();
    EXPECT_NE(ahead->ControlledObject(), nullptr) << "a woken respawner places its object";

    // The return trip swaps the roles, proving that a respawner put to sleep can wake again.
    hero.Teleport(start + Vec3{0, 0.1f, 0}, hero.Owner().Rotation());
    EXPECT_TRUE(
        p.Until(10, [&] { return behind->Owner().ActiveInHierarchy() && !ahead->Owner().ActiveInHierarchy(); }));
}
