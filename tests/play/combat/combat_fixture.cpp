/*
 * Arranges the ground and the opponent for the combat plays and hands out the hero's weapon
 * controller. A play moves the hero with OutInTheOpen first and calls PlaceTarget after, because a
 * target is set down from where the hero stands at that moment and doesn't follow him. The target
 * is a bare scene object dressed as a figure, and its HitEntity keeps the health that the plays
 * read before and after a blow.
 */
#include "play/combat/combat_fixture.h"

#include "content/characters/cast.h"
#include "content/city/city_plan.h"
#include "content/kit/body/dress.h"
#include "content/kit/body/gait.h"
#include "content/kit/body/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/combat/weapon_controller.h"
#include "game/core/game_layers.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"
#include "play/harness/play.h"

namespace combat_play {

Game::HitEntity& PlaceTarget(Game::Player& hero, const engine::Vec3& ahead, float distance) {
    const engine::SceneObject& h = hero.Owner();
    // Only the heading of the given way counts: its height is dropped, so the distance runs along
    // the ground and the target's origin is level with the hero's.
    const engine::Vec3 way = engine::Normalized(engine::Flat(ahead));
    engine::SceneObject& dummy = h.OwnerScene().CreateRoot("TargetDummy", h.Position() + way * distance);
    dummy.SetRotation(engine::LookRotation(-way));
    // A gang member standing at ease, so the pictures show whom the hero fights.
    static const Content::Kit::Figure& look = Content::Characters::Figure(Content::Characters::CastMember::Gang);
    // Static like the look above, so the figure's model is built once and serves later targets
    // too.
    static const Content::Kit::Model model = Content::Kit::FigureModel(look, "Opponent");
    const auto dressed = Content::Kit::Dress(dummy, look, model);
    const auto solved = Content::Kit::Solve(look.body, Content::Kit::IdlePose(0));
    Content::Kit::ApplyPose(dressed.skeleton, Content::Kit::ToBonePose(solved, look.body.Height));
    dummy.SetLayer(Game::GameLayers::Character);
    dummy.Add<engine::CapsuleCollider>(0.35f, 1.9f, engine::Vec3{0, 0.95f, 0});
    // Kinematic, so neither gravity nor a blow moves the target from its measured spot.
    dummy.Add<engine::Rigidbody>().SetKinematic(true);
    auto& entity = dummy.Add<Game::HitEntity>();
    entity.Faction = Game::Faction::Gang;
    entity.Health.Setup(kTargetHealth, kTargetHealth);
    return entity;
}

void OutInTheOpen(play::Play& p, Game::Player& hero) {
    // Beside the helicopter parked on the square, facing north with open paving ahead.
    const engine::Vec3 besideTheHelicopter{-9, 0.1f, 0};
    hero.Teleport(Content::City::Place("LandingSquare").Point + besideTheHelicopter,
                  engine::LookRotation(engine::Vec3{0, 0, 1}));
    p.Seconds(1.5);
}

Game::WeaponController& Weapons(Game::Player& hero) { return *hero.Owner().Get<Game::WeaponController>(); }

}  // namespace combat_play
