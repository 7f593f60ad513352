/*
 * Builds the launcher rounds as function-local static templates, made on the first call and handed
 * out by reference from then on. The lambda for a round calls Body for the layer, collider,
 * rigidbody and model, adds a trail child that starts inactive, then fills in the projectile
 * component. The rocket refers to a separate smoke template and the grenade to a burning patch, so
 * those objects are set up apart from the round itself. Speed and arc are not set here but by the
 * launcher weapon that names these templates.
 */
#include "content/weapons/projectiles.h"

#include "content/effects/combat_effects.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/combat/effect_area.h"
#include "game/combat/projectile.h"
#include "game/combat/visual_effects.h"
#include "game/core/game_layers.h"

namespace Content::Weapons {

namespace {
using engine::SceneObject;
namespace P = Kit::Palette;

constexpr float kRocketRadius = 0.12f;   ///< m of the contact sphere
constexpr float kGrenadeRadius = 0.09f;  ///< m
constexpr float kProjectileMass = 1.5f;  ///< kg

const Kit::Model& RocketModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m, body;
        const Kit::Paint hull = Kit::Hex(0x5d6b3a, 0.3f);
        const Kit::Paint nose = Kit::Hex(P::AccentRed, 0.4f);
        // Each row is a radius, a position along the axis and a paint. Starting and ending at
        // radius 0 closes the tail and the nose; the positions run from -0.25 to 0.28, so the
        // rocket is 0.53 m long.
        Kit::Lathe(body,
                   {{0, -0.25f, hull},
                    {0.035f, -0.25f, hull},
                    {0.04f, 0.1f, nose},
                    {0.04f, 0.16f, nose},
                    {0.012f, 0.27f, nose},
                    {0, 0.28f, nose}},
                   10);
        // The lathe works around y, while the fins and the trail offset take +z as forward, so the
        // body is turned before it joins them.
        Kit::Transform(body, engine::Vec3{0}, engine::FromToRotation({0, 1, 0}, {0, 0, 1}));
        m.Append(body);
        for (int i = 0; i < 4; ++i)
            Kit::Block(m, {0, 0, -0.2f}, {0.09f, 0.004f, 0.05f}, Kit::Hex(P::Black), {}, {0, 0, 45.0f + 90.0f * i});
        return Kit::BuildModel(m, "Rocket");
    }();
    return model;
}

const Kit::Model& GrenadeModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m, shell;
        const Kit::Paint olive = Kit::Hex(0x5d6b3a, 0.2f);
        const Kit::Paint band = Kit::Hex(P::AccentOrange, 0.3f);
        Kit::Lathe(shell,
                   {{0, -0.05f, olive},
                    {0.035f, -0.045f, olive},
                    {0.04f, -0.01f, band},
                    {0.04f, 0.01f, olive},
                    {0.03f, 0.045f, olive},
                    {0, 0.055f, olive}},
                   10);
        Kit::Transform(shell, engine::Vec3{0}, engine::FromToRotation({0, 1, 0}, {0, 0, 1}));
        m.Append(shell);
        return Kit::BuildModel(m, "Grenade");
    }();
    return model;
}

// Particles live between 70% of life and all of it: 0.4 gives 0.28 to 0.4 s. At 40 a second that
// keeps at most about 16 alive, against 64 for the rocket's 1.6 s. The emitter is returned so that
// a caller can still change its settings.
engine::ParticleSystem& Smoke(SceneObject& at, float size, float life) {
    auto& p = at.Add<engine::ParticleSystem>();
    p.Looping = true;
    p.RatePerSecond = 40;
    p.Shape = engine::EmitShape::Point;
    p.Lifetime = {life * 0.7f, life};
    p.Speed = {0.1f, 0.4f};
    p.Size = {size, size * 1.4f};
    p.EndSize = 3;
    p.StartColor = {0.9f, 0.88f, 0.85f, 0.55f};
    p.EndColor = {0.7f, 0.7f, 0.7f, 0};
    p.Drag = 1;
    return p;
}

/// The flame at the tail and the smoke that stays in the air after the rocket is gone.
const engine::Template& RocketSmokeTemplate() {
    // Enabling the object does not start this smoke; it has to be played explicitly.
    static const engine::Template t("RocketSmoke",
                                    [](SceneObject& root) { Smoke(root, 0.18f, 1.6f).PlayOnEnable = false; });
    return t;
}

// Contact is a plain sphere whatever the model's length. The rocket's nose reaches 0.28 m from the
// origin but its sphere only 0.12 m, so the nose can sink 0.16 m into a wall before it touches;
// the grenade's 0.09 m sphere encloses its whole shell.
void Body(SceneObject& root, float radius, bool gravity, const Kit::Model& model) {
    root.SetLayer(Game::GameLayers::Projectile);
    root.Add<engine::SphereCollider>(radius);
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(kProjectileMass);
    body.SetUseGravity(gravity);
    body.SetAngularDrag(2);
    root.AddChild("Model").Add<engine::MeshRenderer>(model.mesh, model.materials);
}
}  // namespace

const engine::Template& RocketTemplate() {
    static const engine::Template t("Rocket", [](SceneObject& root) {
        // Rockets fly straight: a gravity-free body pushed once by the launcher.
        Body(root, kRocketRadius, false, RocketModel());
        // The flame sits 0.03 m behind the tail, which ends at -0.25; a longer body needs this
        // moved too.
        auto& trail = root.AddChild("Trail", {0, 0, -0.28f});
        auto& flame = trail.Add<engine::ParticleSystem>();
        flame.RatePerSecond = 60;
        flame.Shape = engine::EmitShape::Point;
        flame.Lifetime = {0.08f, 0.14f};
        flame.Speed = {0.5f, 1};
        flame.Size = {0.12f, 0.18f};
        flame.EndSize = 0.3f;
        flame.StartColor = {1, 0.85f, 0.4f, 1};
        flame.EndColor = {1, 0.3f, 0.05f, 0};
        trail.SetActive(false);
        auto& p = root.Add<Game::BallisticProjectile>();
        p.ExplosionPrefab = Effects::RocketExplosionTemplate();
        p.Trail = trail;
        p.ExplosionRange = 8;
        p.ExplosionDamage = 150;
        p.ExplosionForce = 1200;
        p.ProjectileDamage = 50;
        p.DetachedTrail = RocketSmokeTemplate();
        // Two seconds exceeds the 1.6 s a puff can live; a value below that could remove smoke
        // that is still fading.
        p.DetachedTrailLifeTime = 2;
    });
    return t;
}

/// The patch a grenade leaves: flames that spread for a few seconds and burn whoever stands in them.
const engine::Template& BurningPatchTemplate() {
    static const engine::Template t("BurningPatch", [](SceneObject& root) {
        root.SetLayer(Game::GameLayers::IgnoreRaycast);
        // This radius, the flames' emission radius and MinRadius below are the same 1 m. Change
        // them together, or the drawn fire no longer matches the ground that burns.
        auto& trigger = root.Add<engine::SphereCollider>(1.0f);
        // The flames are drawn for a patch of 1 m and scaled with the area as it spreads.
        auto& flames = root.AddChild("Flames");
        auto& fire = flames.Add<engine::ParticleSystem>();
        fire.RatePerSecond = 70;
        fire.Shape = engine::EmitShape::Sphere;
        fire.Radius = 1;
        fire.Lifetime = {0.4f, 0.8f};
        fire.Speed = {0.5f, 1.5f};
        fire.Size = {0.25f, 0.4f};
        fire.EndSize = 0.3f;
        fire.StartColor = {1, 0.62f, 0.18f, 1};
        fire.EndColor = {0.85f, 0.2f, 0.05f, 0};
        fire.GravityScale = -0.3f;
        auto& look = root.Add<Game::AreaVFX>();
        look.GameObjects = {&flames};
        // The zero keeps height out of the scaling: the fire widens along x and z without growing
        // taller.
        look.ScaleMultiplier = {1, 0, 1};
        look.SampleCollider = trigger;
        auto& area = root.Add<Game::DamageOverTimeArea>();
        area.EffectDuration = 4;
        area.AffectedLayers =
            engine::LayerMask::Of(Game::GameLayers::Character) | engine::LayerMask::Of(Game::GameLayers::Player);
        // Growing from 1 to 3 m at 1 m/s takes 2 s, so the patch spends the other half of its 4 s
        // at full size.
        area.MinRadius = 1;
        area.MaxRadius = 3;
        area.GrowPerSecond = 1;
        // A tick of 8 each half second is 16 a second, or about 64 for someone who stays in the
        // patch for its whole life.
        area.TicPeriod = 0.5f;
        area.DamagePerTic = 8;
        area.DamageType = Game::DamageType::Explosion;
        area.VisualEffects = look;
    });
    return t;
}

const engine::Template& GrenadeTemplate() {
    static const engine::Template t("Grenade", [](SceneObject& root) {
        Body(root, kGrenadeRadius, true, GrenadeModel());
        auto& trail = root.AddChild("Trail");
        Smoke(trail, 0.05f, 0.4f);
        trail.SetActive(false);
        auto& p = root.Add<Game::EffectAreaProjectile>();
        p.AreaEffectPrefab = BurningPatchTemplate();
        // The delay is longer than the 0.4 s that the trail's smoke lives.
        p.ReturnToPoolDelay = 0.5f;
        p.ExplosionPrefab = Effects::GrenadeExplosionTemplate();
        p.Trail = trail;
        p.ExplosionRange = 6;
        p.ExplosionDamage = 90;
        p.ExplosionForce = 800;
        p.ProjectileDamage = 20;
    });
    return t;
}

}  // namespace Content::Weapons
