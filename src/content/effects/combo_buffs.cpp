/*
 * Builds the combo buffs and their looks from components, then wires them to controllers that
 * start them by chain length. Each look is made first, as particles and trails hung on bones or on
 * the weapon's edge and listed in one effect component. Buff then hands that component to the buff
 * it adds, and a controller's trigger list ties the buff to a chain length. The particle and trail
 * helpers leave their effects idle, so the look that lists them has to start them.
 */
#include "content/effects/combo_buffs.h"

#include "content/effects/glow_material.h"
#include "engine/render/default_materials.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/combat/combo_buffs.h"
#include "game/combat/special_weapon_combo_controller.h"
#include "game/combat/visual_effects.h"
#include "game/combat/weapon.h"

namespace Content::Effects {

namespace {
using engine::ParticleSystem;
using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;
using Trigger = Game::SpecialWeaponComboController::ComboEffectTrigger;

// The chain lengths at which the hero's buffs start, and how long they last.
constexpr int kSpeedAt = 2;
constexpr int kDefenceAt = 3;
constexpr int kUnshakenAt = 5;
constexpr int kFistsFinisherAt = 6;
constexpr float kSpeedTime = 8;        ///< s
constexpr float kDefenceTime = 10;     ///< s
constexpr float kUnshakenTime = 10;    ///< s
constexpr float kFinisherTime = 6;     ///< s; the fists' chain is shut this long
constexpr float kWeaponBurstTime = 8;  ///< s
constexpr int kWeaponBurstStacks = 5;
constexpr int kWeaponBurstAt = 2;
constexpr float kWeaponBurstPercent = 15;

// Palette: the hero's teal for speed, amber for defence, hot red for the rage.
constexpr Vec4 kSpeedColour{0.45f, 0.95f, 1, 0.9f};
constexpr Vec4 kDefenceColour{1, 0.72f, 0.2f, 0.9f};
// Shared by the fall immunity's haze and the fists' finisher.
constexpr Vec4 kRageColour{1, 0.3f, 0.12f, 0.9f};

// Common base of the particle looks here. Playing on enable is off, so adding one to an active
// object shows nothing until its look plays it. Callers set shape, rate, lifetime and size
// afterwards.
ParticleSystem& GlowParticles(SceneObject& at, const Vec4& colour) {
    auto& p = at.Add<ParticleSystem>();
    p.SetSharedMaterial(GlowMaterial());
    p.CastShadows = false;
    p.PlayOnEnable = false;
    p.StartColor = colour;
    // Green and blue fade faster than red, so a glow cools towards red as it vanishes: amber {1,
    // 0.72, 0.2, 0.9} ends as {1, 0.36, 0.06, 0}.
    p.EndColor = {colour.x, colour.y * 0.5f, colour.z * 0.3f, 0};
    return p;
}

/// Wisps streaming off a foot while the hero runs fast.
ParticleSystem& Wisps(SceneObject& at) {
    ParticleSystem& p = GlowParticles(at, kSpeedColour);
    p.Shape = engine::EmitShape::Sphere;
    p.Radius = 0.12f;
    p.RatePerSecond = 60;
    p.Lifetime = {0.3f, 0.5f};
    p.Speed = {0.3f, 0.9f};
    p.Size = {0.12f, 0.2f};
    p.EndSize = 0.25f;
    return p;
}

// Needs an object of its own, since it switches that object off at the end; anything else placed
// on it would go dark too.
engine::TrailRenderer& Streak(SceneObject& at, const Vec4& colour, float width, float time) {
    auto& t = at.Add<engine::TrailRenderer>();
    t.SetSharedMaterial(GlowMaterial());
    t.CastShadows = false;
    t.Time = time;
    t.StartWidth = width;
    t.EndWidth = 0;
    t.StartColor = colour;
    t.EndColor = {colour.x, colour.y, colour.z, 0};
    at.SetActive(false);
    return t;
}

/// One bright ring of light where the buff starts.
ParticleSystem& Flash(SceneObject& at, const Vec4& colour, float size) {
    ParticleSystem& p = GlowParticles(at, colour);
    p.Looping = false;
    // No steady stream: a flash belongs in a look's OneshotParticles, not among the
    // ParticleEffects that keep emitting.
    p.RatePerSecond = 0;
    p.Shape = engine::EmitShape::Point;
    p.Lifetime = {0.35f, 0.35f};
    p.Speed = {0, 0};
    p.Size = {size, size};
    p.EndSize = 3;
    return p;
}

/// Teal streaks from both feet and a flash at the hips.
Game::BaseFX& SpeedLook(SceneObject& hero) {
    auto& fx = hero.AddChild("SpeedComboFX").Add<Game::TrailedComboVFX>();
    for (const char* foot : {"foot.L", "foot.R"}) {
        SceneObject* bone = hero.FindDeep(foot);
        // A skeleton without this foot just loses that foot's wisps and streak; the rest of the
        // look still works.
        if (!bone) continue;
        auto& at = bone->AddChild("SpeedWisps");
        fx.ParticleEffects.emplace_back(&Wisps(at));
        // The streak hangs on a child of the wisps' object, so switching the streak off leaves the
        // wisps alone.
        fx.Trails.emplace_back(&Streak(at.AddChild("SpeedStreak"), kSpeedColour, 0.3f, 0.45f));
    }
    SceneObject* hips = hero.FindDeep("hips");
    // Without a hips bone the flash falls back to the hero's own origin.
    fx.OneshotParticles.emplace_back(&Flash((hips ? *hips : hero).AddChild("SpeedFlash"), kSpeedColour, 1.2f));
    return fx;
}

/// Amber motes circling the chest.
Game::BaseFX& DefenceLook(SceneObject& hero) {
    auto& fx = hero.AddChild("DefenceComboFX").Add<Game::BaseParticlesVFX>();
    SceneObject* chest = hero.FindDeep("chest");
    auto& at = (chest ? *chest : hero).AddChild("DefenceMotes");
    ParticleSystem& p = GlowParticles(at, kDefenceColour);
    p.Shape = engine::EmitShape::Sphere;
    p.Radius = 0.55f;
    p.RatePerSecond = 24;
    p.Lifetime = {0.6f, 1.0f};
    p.Speed = {0.05f, 0.2f};
    p.Size = {0.06f, 0.1f};
    p.EndSize = 0.3f;
    // Slightly negative gravity lets the motes drift upwards instead of sinking.
    p.GravityScale = -0.03f;
    fx.ParticleEffects.emplace_back(&p);
    return fx;
}

/// A red haze rising off the body while nothing can knock him down.
Game::BaseFX& UnshakenLook(SceneObject& hero) {
    auto& fx = hero.AddChild("UnshakenComboFX").Add<Game::BaseGameObjectsVFX>();
    auto& aura = hero.AddChild("RageAura", Vec3{0, 0.9f, 0});
    ParticleSystem& p = GlowParticles(aura, kRageColour);
    // Undoes the helper's setting: this look lists the whole object, not the particle system, so
    // the haze must start by itself once the object is switched on.
    p.PlayOnEnable = true;
    p.Shape = engine::EmitShape::Sphere;
    p.Radius = 0.5f;
    p.RatePerSecond = 40;
    p.Lifetime = {0.5f, 0.9f};
    p.Speed = {0.2f, 0.5f};
    p.Size = {0.15f, 0.25f};
    p.EndSize = 0.1f;
    p.GravityScale = -0.15f;
    // Off from the start, or the haze would show before the buff is earned.
    aura.SetActive(false);
    fx.GameObjects.emplace_back(&aura);
    return fx;
}

/// The fists' finisher: a burst of fire at both hands and a wide flash.
Game::BaseFX& FinisherLook(SceneObject& hero) {
    auto& fx = hero.AddChild("FinisherComboFX").Add<Game::BaseComboVFX>();
    for (const char* hand : {"hand.L", "hand.R"}) {
        SceneObject* bone = hero.FindDeep(hand);
        if (!bone) continue;
        ParticleSystem& p = GlowParticles(bone->AddChild("FinisherFlames"), kRageColour);
        p.Shape = engine::EmitShape::Sphere;
        p.Radius = 0.06f;
        p.RatePerSecond = 45;
        p.Lifetime = {0.2f, 0.4f};
        p.Speed = {0.3f, 0.8f};
        p.Size = {0.12f, 0.2f};
        p.EndSize = 0.3f;
        p.GravityScale = -0.4f;
        fx.ParticleEffects.emplace_back(&p);
    }
    fx.OneshotParticles.emplace_back(&Flash(hero.AddChild("FinisherFlash", Vec3{0, 1, 0}), kRageColour, 2.5f));
    return fx;
}

// Sets the fields the timed buffs share and returns the buff, so that the caller can add its own
// strength. The look is only pointed to, not owned, and must live as long as the buff.
template <class T>
T& Buff(SceneObject& carrier, float duration, int stacks, Game::BaseFX* look) {
    auto& b = carrier.Add<T>();
    b.EffectDuration = duration;
    b.MaxStacks = stacks;
    b.VFX = look;
    return b;
}

// Gives the same share to melee, bullet and explosion damage; other damage types get no entry.
Game::Defence HitResistance(float share) {
    Game::Defence d;
    for (Game::DamageType t : {Game::DamageType::MeleeHit, Game::DamageType::Bullet, Game::DamageType::Explosion})
        d.defencePrimitives.push_back({t, share});
    return d;
}

// Returns the first weapon listed as fists, or null when the hero carries none.
Game::Weapon* Fists(SceneObject& hero) {
    for (auto* w : hero.GetAllInChildren<Game::Weapon>(true))
        if (w->WeaponNameInList == Game::WeaponNameList::Fists) return w;
    return nullptr;
}
}  // namespace

// Call once per hero: nothing here checks for an earlier carrier, so a second call would add
// another set of buffs, looks and controllers.
void AddHeroCombos(SceneObject& hero) {
    // The buffs change the hero, so they sit on a carrier that is always active: on a holstered weapon they
    // would never run out.
    auto& carrier = hero.AddChild("CombosPlaceholder");
    carrier.Add<Game::CombosPlaceholder>();

    auto& speed = Buff<Game::SpeedBurstCombo>(carrier, kSpeedTime, 3, &SpeedLook(hero));
    speed.SpeedPercentPerStack = 12;
    // Health and experience skip Buff and keep their own defaults, with no look attached.
    auto& heal = carrier.Add<Game::HPRegenCombo>();
    auto& defence = Buff<Game::DefenceBurstCombo>(carrier, kDefenceTime, 3, &DefenceLook(hero));
    defence.DefencePerStack = HitResistance(0.1f);
    defence.StackableDuration = true;
    auto& experience = carrier.Add<Game::ExperienceBurstCombo>();
    auto& unshaken = Buff<Game::ImuneToFallCombo>(carrier, kUnshakenTime, 1, &UnshakenLook(hero));
    unshaken.CollisionInvul = true;
    unshaken.ExplosionInvul = true;

    auto& overall = carrier.Add<Game::SpecialWeaponComboController>();
    // This controller sits on the carrier, not on a weapon, so its chain must not depend on one.
    overall.WeaponDependent = false;
    // Chain lengths 1, 2, 3 and 5 have an entry, 4 has none. The triggers point at the buffs, so
    // those are added first.
    overall.comboEffectTriggers = {Trigger{1, {&heal, &experience}}, Trigger{kSpeedAt, {&speed}},
                                   Trigger{kDefenceAt, {&defence}}, Trigger{kUnshakenAt, {&unshaken}}};

    // A run of bare-handed kills ends in a blaze; the fists' chain then rests for the blaze's length. The blaze
    // changes nothing on the hero, so it may sit on the fists.
    Game::Weapon* fists = Fists(hero);
    // Without fists the hero still has the overall chain's buffs set up above; just the finisher
    // is left out.
    if (!fists) return;
    auto& finisher = Buff<Game::EnrageCombo>(fists->Owner(), kFinisherTime, 1, &FinisherLook(hero));
    finisher.IsFinisher = true;
    auto& controller = fists->Owner().Add<Game::SpecialWeaponComboController>();
    controller.comboEffectTriggers = {Trigger{kFistsFinisherAt, {&finisher}}};
}

// The look, buff and controller sit on the weapon, while the trail and embers hang on the edge at
// edgePoint, given in the edge's own frame, and so follow each swing.
void AddWeaponCombo(SceneObject& weapon, SceneObject& edge, const Vec3& edgePoint, const Vec4& glow) {
    auto& fx = weapon.AddChild("ComboFX").Add<Game::TrailedComboVFX>();
    auto& tip = edge.AddChild("ComboTrail", edgePoint);
    fx.Trails.emplace_back(&Streak(tip, glow, 0.22f, 0.25f));
    // A separate child from the trail's, which starts switched off and would keep the embers dark.
    ParticleSystem& embers = GlowParticles(edge.AddChild("ComboEmbers", edgePoint), glow);
    embers.Shape = engine::EmitShape::Sphere;
    embers.Radius = 0.12f;
    embers.RatePerSecond = 20;
    embers.Lifetime = {0.2f, 0.4f};
    embers.Speed = {0.1f, 0.4f};
    embers.Size = {0.05f, 0.09f};
    embers.EndSize = 0.2f;
    fx.ParticleEffects.emplace_back(&embers);

    auto& burst = Buff<Game::DamageBurstCombo>(weapon, kWeaponBurstTime, kWeaponBurstStacks, &fx);
    burst.DamagePercentPerStack = kWeaponBurstPercent;
    auto& controller = weapon.Add<Game::SpecialWeaponComboController>();
    // The weapon's own chain starts the burst at 2, apart from the hero's overall chain, which has
    // its own controller.
    controller.comboEffectTriggers = {Trigger{kWeaponBurstAt, {&burst}}};
}

}  // namespace Content::Effects
