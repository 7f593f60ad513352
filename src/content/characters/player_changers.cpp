/*
 * Builds two alternative player bodies, a robot and a heavier smasher, by filling a PlayerBody
 * with each one's figure, model, stats, mass and capsule and passing it to the shared
 * BuildPlayerBody. Each build then attaches a setup helper that points at components on the same
 * root, so the body has to be built first. Models and templates are function-local statics, made
 * on first use and then handed out by reference. Each body shares its figure, model and mass with
 * its ragdoll. Two icons and the smasher's blast complete the set.
 */
#include "content/characters/player_changers.h"

#include <algorithm>

#include "content/characters/cast.h"
#include "content/characters/player_body.h"
#include "content/kit/body/dress.h"
#include "content/kit/body/figure.h"
#include "content/kit/item_icon.h"
#include "content/vehicles/robot/robot_car.h"
#include "engine/scene/scene_object.h"
#include "game/combat/explosion.h"
#include "game/core/game_layers.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/player_setuper.h"

namespace Content::Characters {

using engine::SceneObject;
using Game::StatsList;
namespace L = Game::GameLayers;

namespace {

// Used for the standing body and its ragdoll alike, so one edit keeps the two in step when he is
// knocked down.
constexpr float kRobotMass = 120;             ///< kg
constexpr float kSmasherMass = 150;           ///< kg
constexpr float kSmashRange = 6;              ///< m
constexpr float kSmashDamage = 70;            ///< at the centre
constexpr float kSmashForce = 1500;           ///< N s at the centre
// With the 6 m range measured from this point, the smash reaches about 7.4 m ahead of the feet and
// 4.6 m behind them.
const engine::Vec3 kSmashOffset{0, 0, 1.4f};  ///< m ahead of the smasher's feet

const Kit::Figure& RobotFigure() { return Figure(CastMember::Robot); }
const Kit::Figure& SmasherFigure() { return Figure(CastMember::Smasher); }

const Kit::Model& RobotModel() {
    // PlayerBody holds only a bare pointer to the model, so the model must outlive the build.
    // Being static, it does.
    static const Kit::Model model = Kit::FigureModel(RobotFigure(), "TransformerRobot");
    return model;
}
const Kit::Model& SmasherModel() {
    static const Kit::Model model = Kit::FigureModel(SmasherFigure(), "Smasher");
    return model;
}

/// The hero's table with one stat's six values scaled, or raised by a step, for a tougher body.
void Scale(std::vector<Game::StatsMas>& stats, StatsList stat, float factor, float add = 0) {
    // A stat missing from the table changes nothing and raises no error. The factor goes on before
    // the step: 100 with factor 1.6 becomes 160, and 0.1 with factor 1 and step 0.2 becomes 0.3.
    for (auto& s : stats)
        if (s.stat == stat)
            for (float& v : s.values) v = v * factor + add;
}

// HeroStats returns its table by value, so the scaling touches this copy alone. Stats not named
// here keep the hero's values, and a change to the hero's table carries over to the robot.
std::vector<Game::StatsMas> RobotStats() {
    auto stats = HeroStats();
    Scale(stats, StatsList::Health, 1.6f);
    Scale(stats, StatsList::MeleeWeaponDamage, 1.3f);
    // Plates turn bullets: still below 1 with the combo buff on top.
    Scale(stats, StatsList::BulletsDefence, 1, 0.2f);
    return stats;
}

std::vector<Game::StatsMas> SmasherStats() {
    auto stats = HeroStats();
    Scale(stats, StatsList::Health, 2.0f);
    Scale(stats, StatsList::MeleeWeaponDamage, 1.8f);
    // A step rather than a factor: a level whose defence is 0 would stay at 0 however much it was
    // multiplied, while this lifts all six levels by the same 0.15.
    Scale(stats, StatsList::ExplosionsDefence, 1, 0.15f);
    return stats;
}

const engine::Template& RobotWakeUp() {
    // The lambda captures nothing and asks for the figure when it runs, so the template holds no
    // reference of its own to keep valid.
    static const engine::Template t("TransformerRobotWakeUp",
                                    [](SceneObject& r) { BuildPlayerWakeUp(r, RobotFigure()); });
    return t;
}
const engine::Template& SmasherWakeUp() {
    static const engine::Template t("SmasherWakeUp", [](SceneObject& r) { BuildPlayerWakeUp(r, SmasherFigure()); });
    return t;
}

// Call this after BuildPlayerBody: the controller and the initializer are looked up on the root,
// so they have to be there already. The helper is returned by reference so that each body can add
// its own settings to it.
Game::PlayerSetuperHelper& Describe(SceneObject& root, Game::Player& player) {
    auto& setup = root.Add<Game::PlayerSetuperHelper>();
    setup.PlayerScript = player;
    setup.AnimationController = root.Get<Game::AnimationController>();
    setup.Initializer = root.Get<Game::PlayerInitializer>();
    return setup;
}

void BuildRobotObject(SceneObject& root) {
    // Fields left out keep PlayerBody's defaults, here the gravity multiplier of 1.6. Designated
    // initializers must follow the struct's declaration order, so a new field goes in at its
    // declared place.
    PlayerBody body{.figure = &RobotFigure(),
                    .model = &RobotModel(),
                    .stats = RobotStats(),
                    .ragdoll = TransformerRobotRagdollTemplate(),
                    .wakeUp = RobotWakeUp(),
                    .mass = kRobotMass,
                    .capsuleRadius = 0.38f,
                    .capsuleHeight = 2.3f,
                    .jumpPower = 8,
                    .transformer = true};
    Game::Player& player = BuildPlayerBody(root, body);
    auto& setup = Describe(root, player);
    // The smasher names the same collision set, so a change to that set affects both bodies.
    setup.CollisionConfigName = "Transformer";
    setup.TransformationControlsPanels = {Game::ControlsType::Car};
    Vehicles::AddTransformer(root);
}

void BuildSmasherObject(SceneObject& root) {
    PlayerBody body{.figure = &SmasherFigure(),
                    .model = &SmasherModel(),
                    .stats = SmasherStats(),
                    .ragdoll = SmasherRagdollTemplate(),
                    .wakeUp = SmasherWakeUp(),
                    .mass = kSmasherMass,
                    .capsuleRadius = 0.5f,
                    .capsuleHeight = 2.45f,
                    .jumpPower = 7.5f};
    Game::Player& player = BuildPlayerBody(root, body);
    auto* controller = root.Get<Game::AnimationController>();
    // The smash is set on the controller rather than on the setup helper, and the controller comes
    // from BuildPlayerBody, so these two lines cannot move above that call.
    controller->smashPrefab = GroundSmashTemplate();
    controller->smashOffset = kSmashOffset;
    auto& setup = Describe(root, player);
    setup.CameraModeType = Game::Character::Modes::Type::ThirdPersonBig;
    setup.CollisionConfigName = "Transformer";
    setup.SuperKick = true;
}

}  // namespace

const engine::Template& TransformerRobotTemplate() {
    static const engine::Template t("TransformerRobot", BuildRobotObject);
    return t;
}

const engine::Template& SmasherTemplate() {
    static const engine::Template t("Smasher", BuildSmasherObject);
    return t;
}

const engine::Template& TransformerRobotRagdollTemplate() {
    static const engine::Template t("TransformerRobotRagdoll", [](SceneObject& root) {
        BuildFigureRagdoll(root, RobotFigure(), RobotModel(), kRobotMass);
    });
    return t;
}

const engine::Template& SmasherRagdollTemplate() {
    static const engine::Template t("SmasherRagdoll", [](SceneObject& root) {
        BuildFigureRagdoll(root, SmasherFigure(), SmasherModel(), kSmasherMass);
    });
    return t;
}

namespace {
// Face on and a little from above, the whole body in the square.
const Kit::IconView kBodyIcon{.Turn = {-10, 200, 0}, .Fill = 1.05f};
}  // namespace

// Drawn from the figure's unskinned mesh in its bind pose: the icon camera draws plain meshes.
std::shared_ptr<engine::ui::Sprite> TransformerRobotIcon() {
    // Static so that the captureless lambda below can use it by name. It is a separate model from
    // the one the playable body wears, though both come from the same figure.
    static const Kit::Model still = Kit::BuildModel(RobotFigure().mesh, "TransformerRobotIcon");
    return Kit::CachedIcon("TransformerRobotIcon", [] { return Kit::RenderItemIcon(still, kBodyIcon); });
}

std::shared_ptr<engine::ui::Sprite> SmasherIcon() {
    static const Kit::Model still = Kit::BuildModel(SmasherFigure().mesh, "SmasherIcon");
    return Kit::CachedIcon("SmasherIcon", [] { return Kit::RenderItemIcon(still, kBodyIcon); });
}

const engine::Template& GroundSmashTemplate() {
    static const engine::Template t("GroundSmash", [](SceneObject& root) {
        auto& blast = root.Add<Game::Explosion>();
        // Ragdolls are listed beside characters so that people already knocked down are thrown
        // too.
        blast.AffectedLayerMask = engine::LayerMask::Of(L::Character) | engine::LayerMask::Of(L::Ragdoll) |
                                  engine::LayerMask::Of(L::BigDynamic) | engine::LayerMask::Of(L::SmallDynamic);
        // Only fixed scenery shields from the blast. None of these layers is also in the affected
        // mask, so a person or prop that can be hit is not listed as cover for another.
        blast.ExplosionBlockerLayerMask = engine::LayerMask::Of(L::Terrain) |
                                          engine::LayerMask::Of(L::SimpleStaticObject) |
                                          engine::LayerMask::Of(L::ComplexStaticObject);
        blast.ExplosionRange = kSmashRange;
        blast.MaxDamage = kSmashDamage;
        blast.MaxForce = kSmashForce;
        blast.ChangeHumanOnRagdoll = true;
    });
    return t;
}

}  // namespace Content::Characters
