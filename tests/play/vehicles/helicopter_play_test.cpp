// The helicopter on the landing square: the hero boards it by the button, takes off, kills a target with the
// minigun, fires a load of rockets from both pods in turn, lands and climbs out.
#include <gtest/gtest.h>

#include "content/city/city_layout.h"
#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/combat/projectile.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/ranged_weapon_kinds.h"
#include "game/combat/target_manager.h"
#include "game/core/game_layers.h"
#include "game/input/control_panels.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/helicopter.h"
#include "play/harness/play.h"
#include "start_street.h"

namespace Key = engine::Key;
using play::Hero;
using play::InGame;
using play::Play;

namespace {

Game::Vehicle::DrivableHelicopter* NearestHelicopter(Play& p, const engine::Vec3& to) {
    Game::Vehicle::DrivableHelicopter* best = nullptr;
    for (auto* heli : p.Engine().FindObjectsOfType<Game::Vehicle::DrivableHelicopter>())
        if (!best || glm::distance(heli->Owner().Position(), to) < glm::distance(best->Owner().Position(), to))
            best = heli;
    return best;
}

/// A tall post that can be shot, standing where the crosshair meets the ground.
Game::HitEntity& TargetUnderTheCrosshair(Play& p, engine::Scene& scene) {
    const engine::Ray ray = Game::Combat::TargetManager::Instance()->GetCameraScreenPointToRay();
    engine::RaycastHit hit;
    const auto ground =
        engine::LayerMask::Of(Game::GameLayers::Terrain) | engine::LayerMask::Of(Game::GameLayers::Default);
    engine::Vec3 at = ray.origin + ray.direction * 40.0f;
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit, 300, ground)) at = hit.point;
    engine::SceneObject& post = scene.CreateRoot("TargetPost", at);
    post.SetLayer(Game::GameLayers::Character);
    post.Add<engine::CapsuleCollider>(1.2f, 5.0f, engine::Vec3{0, 2.5f, 0});
    post.Add<engine::Rigidbody>().SetKinematic(true);
    auto& entity = post.Add<Game::HitEntity>();
    entity.Faction = Game::Faction::Gang;
    entity.Health.Setup(120, 120);
    p.Seconds(0.1);
    return entity;
}

int FlyingRockets(Play& p) {
    int n = 0;
    for (auto* rocket : p.Engine().FindObjectsOfType<Game::BallisticProjectile>())
        n += rocket->Owner().ActiveInHierarchy();
    return n;
}

/// The hero and the landing square's helicopter, once he has got in by its button.
struct Boarded {
    Game::PlayerInteractionsManager* interactions = nullptr;
    Game::Vehicle::DrivableHelicopter* heli = nullptr;
};

/// Sets the hero down by the square's helicopter's door and gets him in by the button, as a player does.
void BoardTheSquaresHelicopter(Play& p, Boarded& out) {
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* interactions = out.interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_NE(interactions, nullptr);
    auto* heli = out.heli = NearestHelicopter(p, Content::City::Place("LandingSquare").Point);
    ASSERT_NE(heli, nullptr);
    hero.Teleport(heli->GetExitPosition(false) + engine::Vec3{0, 0.1f, 0}, hero.Owner().Rotation());
    ASSERT_TRUE(p.Until(
        5, [&] { return interactions->GetInVehicleButton && interactions->GetInVehicleButton->ActiveInHierarchy(); }));
    p.Press(Key::E);
    ASSERT_TRUE(p.Until(8, [&] { return interactions->inVehicle && heli->Gun(); })) << p.Describe();
}

}  // namespace

TEST(HelicopterPlay, HeroTakesOffKillsWithTheMinigunFiresRocketsInTurnLandsAndClimbsOut) {
    Play p(InGame());
    Boarded boarded;
    ASSERT_NO_FATAL_FAILURE(BoardTheSquaresHelicopter(p, boarded));
    auto* interactions = boarded.interactions;
    auto* heli = boarded.heli;

    // While boarding the panel hides its get-out button; then the rotor spins up and it climbs.
    auto* panel = Game::UI::HelicopterControlPanel::Find();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->GetOutButton);
    p.Seconds(1);
    EXPECT_FALSE(panel->GetOutButton->ActiveSelf()) << "the get-out button shows while boarding";
    auto* pilot = dynamic_cast<Game::Vehicle::HelicopterController*>(heli->Controller());
    ASSERT_NE(pilot, nullptr);
    ASSERT_TRUE(p.Until(6, [&] { return pilot->InitializedGetter(); }));
    EXPECT_TRUE(panel->GetOutButton->ActiveSelf());
    play::PictureFromTheDriversSide(p, heli->Owner(), "helicopter_seated");
    const float ground = heli->Owner().Position().y;
    p.KeyDown(Key::Space);
    const bool climbed = p.Until(20, [&] { return heli->Owner().Position().y > ground + 4; });
    p.KeyUp(Key::Space);
    ASSERT_TRUE(climbed) << "at " << heli->Owner().Position().y;
    p.Seconds(3);  // it settles and faces the camera's view
    p.Picture("helicopter_aloft");

    // The minigun's rounds kill what the crosshair is on.
    Game::HitEntity& target = TargetUnderTheCrosshair(p, heli->Owner().OwnerScene());
    p.KeyDown(Key::F);
    const bool killed = p.Until(8, [&] { return target.IsDead(); });
    p.KeyUp(Key::F);
    EXPECT_TRUE(killed) << "the minigun's hits do nothing: health " << target.Health.Current;
    engine::Engine::Current().Destroy(target.Owner());

    // A load of rockets, from one pod then the other, and the reload ring empties.
    Game::RangeWeaponProjectile* launcher = heli->Gun()->Launcher();
    ASSERT_NE(launcher, nullptr);
    std::vector<float> sides;
    launcher->PerformAttackEvent.push_back(
        [&](Game::Weapon&) { sides.push_back(heli->Owner().InverseTransformPoint(launcher->Muzzle->Position()).x); });
    p.KeyDown(Key::R);
    const bool fired = p.Until(4, [&] { return FlyingRockets(p) >= 1; });
    p.Frames(4);  // clear of the pod, its trail behind it
    p.Picture("helicopter_rockets");
    const bool reloading = p.Until(3, [&] { return launcher->IsRecharging; });
    p.KeyUp(Key::R);
    p.Seconds(0.2);
    EXPECT_TRUE(reloading) << "an empty launcher does not reload";
    EXPECT_TRUE(fired) << "no rockets in the air";
    ASSERT_GE(sides.size(), 2u);
    for (size_t i = 1; i < sides.size(); i++) EXPECT_LT(sides[i] * sides[i - 1], 0) << "rocket " << i;
    ASSERT_TRUE(panel->ReloadIndicator);
    EXPECT_LT(panel->ReloadIndicator->FillAmount, 1) << "the reload ring stays full while reloading";

    // Down on the square and out.
    p.KeyDown(Key::C);
    const bool landed = p.Until(25, [&] { return heli->IsGrounded(); });
    p.KeyUp(Key::C);
    ASSERT_TRUE(landed) << "at " << heli->Owner().Position().y;
    p.Seconds(1);
    p.Press(Key::E);
    ASSERT_TRUE(p.Until(8, [&] { return !interactions->inVehicle; })) << p.Describe();
    p.Seconds(4);
    EXPECT_EQ(heli->Controller(), nullptr);
    EXPECT_EQ(heli->Gun(), nullptr);
}

TEST(HelicopterPlay, SetDownByARoofsEdgeHeGetsOutOnTheRoofNotIntoTheAir) {
    constexpr float kPastTheEdge = 0.8f;  ///< m the door on the edge's side opens beyond it
    Play p(InGame());
    Boarded boarded;
    ASSERT_NO_FATAL_FAILURE(BoardTheSquaresHelicopter(p, boarded));
    Game::Player& hero = Hero(p);
    auto* interactions = boarded.interactions;
    auto* heli = boarded.heli;
    auto* pilot = dynamic_cast<Game::Vehicle::HelicopterController*>(heli->Controller());
    ASSERT_NE(pilot, nullptr);
    ASSERT_TRUE(p.Until(6, [&] { return pilot->InitializedGetter(); }));

    // A wide flat roof; the helicopter set down on it with the door the hero would take just past its edge.
    const Content::City::Building* roof = nullptr;
    for (const auto& b : Content::City::CityLayout().Buildings)
        if (b.Roof == Content::City::RoofKind::Flat && b.Top > 12 &&
            std::min(b.Footprint.Size().x, b.Footprint.Size().y) > 16 && !Content::City::CrownOf(b))
            roof = &b;
    ASSERT_NE(roof, nullptr);
    engine::SceneObject& body = heli->MainRigidbody() ? heli->MainRigidbody()->Owner() : heli->Owner();
    const engine::Vec3 door = engine::Flat(heli->GetExitPosition(false) - body.Position());
    const float lift = body.Position().y - Content::City::Place("LandingSquare").Point.y;
    const engine::Vec2 centre = roof->Footprint.Centre();
    engine::Vec3 at{centre.x, roof->Top + lift, centre.y};
    if (std::fabs(door.x) > std::fabs(door.z))
        at.x = (door.x > 0 ? roof->Footprint.Max.x + kPastTheEdge : roof->Footprint.Min.x - kPastTheEdge) - door.x;
    else
        at.z = (door.z > 0 ? roof->Footprint.Max.y + kPastTheEdge : roof->Footprint.Min.y - kPastTheEdge) - door.z;
    body.SetPosition(at);
    if (auto* rb = heli->MainRigidbody()) rb->SetVelocity(engine::Vec3{0});
    ASSERT_TRUE(p.Until(5, [&] { return heli->IsGrounded(); })) << "at " << body.Position().y;
    p.Seconds(1);
    p.Press(Key::E);
    ASSERT_TRUE(p.Until(8, [&] { return !interactions->inVehicle; })) << p.Describe();
    p.Seconds(4);
    const engine::Vec3 out = hero.Owner().Position();
    EXPECT_GT(out.y, roof->Top - 0.5f) << "he got out at " << out.x << ", " << out.y << ", " << out.z
                                       << " beside a roof at " << roof->Top;
}
