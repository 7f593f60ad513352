// The tank on the start street: the hero climbs in by the button, drives off with the tracks running and dust behind,
// turns on the spot, fires the cannon with the reload ring emptying, and climbs out.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/combat/projectile.h"
#include "game/combat/ranged_weapon_kinds.h"
#include "game/core/pool_manager.h"
#include "game/input/control_panels.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/tank.h"
#include "play/harness/play.h"
#include "play/vehicles/start_street.h"

namespace Key = engine::Key;
using play::Hero;
using play::InGame;
using play::Play;

namespace {

// Counts running particle systems for the one long play below, which takes the tank through its
// whole use in order. Each stage builds on the one before: the controller and gun are fetched only
// once the hero is seated, the tank is braked to a standstill before it turns, and he climbs out
// last so that both can be seen to be gone. Keys go in through the harness, and results are read
// from the tank, its controller and the control panel.
int Playing(const std::vector<engine::Ref<engine::ParticleSystem>>& systems) {
    int n = 0;
    // An empty reference counts as 0, as the null test comes before the call.
    for (const auto& s : systems) n += s && s->IsPlaying();
    return n;
}

}  // namespace

TEST(TankPlay, HeroDrivesWithRunningTracksTurnsOnTheSpotFiresAndClimbsOut) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_NE(interactions, nullptr);
    engine::SceneObject& copy = play::SetDownOnTheStartStreet(p, Game::Vehicle::VehicleList::HoneyBadger);
    auto* tank = copy.Get<Game::Vehicle::DrivableTank>();
    ASSERT_NE(tank, nullptr);
    p.Seconds(1);
    // The exit position is where he would step out, and the button to get in has to come up there
    // before E is pressed.
    hero.Teleport(tank->GetExitPosition(false) + engine::Vec3{0, 0.1f, 0}, hero.Owner().Rotation());
    ASSERT_TRUE(p.Until(
        5, [&] { return interactions->GetInVehicleButton && interactions->GetInVehicleButton->ActiveInHierarchy(); }));
    p.Press(Key::E);
    // Being in the vehicle is not enough: the gun is waited for too, because the cannon is taken
    // from it later.
    ASSERT_TRUE(p.Until(8, [&] { return interactions->inVehicle && tank->Gun(); })) << p.Describe();
    auto* driving = dynamic_cast<Game::Vehicle::TankController*>(tank->Controller());
    ASSERT_NE(driving, nullptr);
    p.Seconds(1.5);

    // Off down the road: both treads scroll forwards and the wheels throw dust.
    engine::SceneObject& hull = tank->Owner();
    const engine::Vec3 from = hull.Position();
    p.KeyDown(Key::W);
    int dusty = 0;
    // The result is left unused on purpose of the check below: the drive ends at 45 m or after 10
    // s, and 15 m is enough to pass. Dust keeps its highest count over all polls, so a pause at
    // the end does not hide it.
    p.Until(10, [&] {
        dusty = std::max(dusty, Playing(driving->WheelParticles()));
        return glm::length(engine::Flat(hull.Position() - from)) > 45;
    });
    p.Picture("tank_driving");
    p.KeyUp(Key::W);
    EXPECT_GT(glm::length(engine::Flat(hull.Position() - from)), 15) << "the tank hardly moves";
    EXPECT_GT(tank->TrackObjectLeft->TextureOffset.x, 1) << "the left tread stands still";
    EXPECT_GT(tank->TrackObjectRight->TextureOffset.x, 1) << "the right tread stands still";
    EXPECT_GT(dusty, 0) << "no dust from the wheels";
    p.KeyDown(Key::S);
    // The outcome is stored so that S is released before anything is checked. The key comes up
    // below a speed of 3, and the tank must then drop under 0.5 with no key held.
    const bool braked = p.Until(5, [&] { return driving->Speed() < 3; });
    p.KeyUp(Key::S);
    EXPECT_TRUE(braked) << "still at " << driving->Speed();
    EXPECT_TRUE(p.Until(3, [&] { return driving->Speed() < 0.5f; })) << "the holding brake lets it roll";

    const engine::Vec3 at = hull.Position(), heading = hull.Forward();
    p.Hold(Key::D, 2);
    // For unit vectors a dot product of 0.8 is an angle of about 37 degrees, so two seconds on D
    // must turn the hull further than that.
    EXPECT_LT(glm::dot(hull.Forward(), heading), 0.8f) << "does not turn on the spot";
    EXPECT_LT(glm::length(engine::Flat(hull.Position() - at)), 4) << "wanders while turning";
    p.Seconds(1);

    // The cannon: a shell leaves the muzzle and the ring round the fire button empties, then refills.
    Game::RangeWeaponProjectile* cannon = tank->Gun()->Cannon();
    ASSERT_NE(cannon, nullptr);
    auto* panel = Game::UI::TankControlPanel::Instance();
    ASSERT_NE(panel, nullptr);
    auto* ring = dynamic_cast<engine::ui::Image*>(panel->ReloadIndicator.TryGet());
    ASSERT_NE(ring, nullptr);
    const double before = cannon->lastAttackTime;
    // Held for 0.1 s rather than tapped; a later lastAttackTime than the one noted before proves
    // the shot.
    p.Hold(Key::F, 0.1);
    EXPECT_GT(cannon->lastAttackTime, before) << "the cannon does not fire";
    p.Seconds(0.05);
    p.Picture("tank_firing");
    p.Seconds(0.3);
    EXPECT_LT(ring->FillAmount, 1) << "the reload ring stays full";
    // The full recharge delay is waited on top of the 0.35 s since the key came up, so the ring is
    // read after the reload is due.
    p.Seconds(cannon->RechargeDelay);
    EXPECT_FLOAT_EQ(ring->FillAmount, 1) << "the ring does not refill";

    p.Press(Key::E);
    ASSERT_TRUE(p.Until(8, [&] { return !interactions->inVehicle; })) << p.Describe();
    p.Seconds(2);
    // Controller and gun exist for the ride only, so the pointers taken from them above must not
    // be used from here on.
    EXPECT_EQ(tank->Controller(), nullptr);
    EXPECT_EQ(tank->Gun(), nullptr);
}
