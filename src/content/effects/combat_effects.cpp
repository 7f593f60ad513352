#include "content/effects/combat_effects.h"

#include "content/effects/combo_buffs.h"
#include "content/effects/glow_material.h"
#include "content/effects/super_powers.h"
#include "content/kit/ui/theme.h"
#include "content/screens/hud_layout.h"
#include "content/screens/hud_sprites.h"
#include "content/weapons/weapon_table.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/combat/ammo_manager.h"
#include "game/combat/combo_manager.h"
#include "game/combat/explosion.h"
#include "game/combat/factions.h"
#include "game/combat/hit_effects.h"
#include "game/combat/particle_components.h"
#include "game/combat/target_manager.h"
#include "game/combat/weapon_choice.h"
#include "game/combat/weapon_controller.h"
#include "game/combat/weapon_manager.h"
#include "game/core/game_layers.h"
#include "game/core/point_sound_manager.h"
#include "game/hud/small_widgets.h"

namespace Content::Effects {

namespace {
using engine::ParticleSystem;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec4;
namespace L = Game::GameLayers;

constexpr int kBloodDrops = 24;
constexpr int kKillDrops = 40;
constexpr int kSparks = 12;
constexpr float kBurstTime = 0.05f;  ///< s an emitter counts as busy after a hit

ParticleSystem& Particles(SceneObject& at) {
    auto& p = at.Add<ParticleSystem>();
    p.PlayOnEnable = false;
    p.Looping = false;
    p.RatePerSecond = 0;
    return p;
}

/// An emitter that throws `count` particles each time it is played.
ParticleSystem& Burst(SceneObject& at, int count) {
    ParticleSystem& p = Particles(at);
    p.BurstCount = count;
    p.Duration = kBurstTime;
    return p;
}

/// An emitter of the additive glow: fire, flashes, sparks.
ParticleSystem& Glowing(ParticleSystem& p) {
    p.SetSharedMaterial(GlowMaterial());
    p.CastShadows = false;
    return p;
}

/// Drops big and dark enough to read against sunlit paving from the chase camera, held a moment before they fade.
void BloodLook(ParticleSystem& drops) {
    drops.Shape = engine::EmitShape::Sphere;
    drops.Radius = 0.1f;
    drops.Lifetime = {0.5f, 0.9f};
    drops.Speed = {2, 4.5f};
    drops.Size = {0.13f, 0.22f};
    drops.EndSize = 0.7f;
    drops.StartColor = {0.5f, 0.0f, 0.02f, 1};
    drops.EndColor = {0.28f, 0.0f, 0.01f, 0.35f};
    drops.GravityScale = 1.2f;
}

/// A pooled splat: a spray of drops and a short dark mist that thins out.
engine::Template BloodSplat(const char* name, float spread, float mist) {
    return engine::Template(name, [spread, mist](SceneObject& root) {
        auto& spray = root.AddChild("Spray");
        ParticleSystem& drops = Burst(spray, kBloodDrops);
        BloodLook(drops);
        drops.Speed = {1.5f * spread, 3.5f * spread};
        spray.Add<Game::Particles::EmitOnEnable>();
        auto& cloud = root.AddChild("Mist");
        ParticleSystem& haze = Particles(cloud);
        haze.Looping = true;
        haze.RatePerSecond = 30;
        haze.Shape = engine::EmitShape::Sphere;
        haze.Radius = 0.1f;
        haze.Lifetime = {0.3f, 0.5f};
        haze.Speed = {0.2f, 0.5f};
        haze.Size = {mist, mist * 1.5f};
        haze.EndSize = 2.5f;
        haze.StartColor = {0.42f, 0.0f, 0.03f, 0.75f};
        haze.EndColor = {0.28f, 0.0f, 0.02f, 0};
        auto& fade = cloud.Add<Game::Particles::FadeOutParticles>();
        fade.DelayBeforeFade = 0.1f;
        fade.StartedFadeProgress = 0.15f;
    });
}

void AddImpacts(SceneObject& root) {
    auto& blood = root.AddChild("BloodHit");
    BloodLook(Burst(blood.AddChild("Drops"), kBloodDrops));
    auto& bloodEffect = blood.Add<Game::BloodHitEffect>();
    static const engine::Template splats[] = {BloodSplat("BloodSplatSmall", 0.8f, 0.25f),
                                              BloodSplat("BloodSplatWide", 1.3f, 0.35f)};
    bloodEffect.BloodSFXPrefabs.assign(std::begin(splats), std::end(splats));

    // A killing blow throws a wider, heavier spray.
    auto& kill = root.AddChild("KillBlood");
    BloodLook(Burst(kill.AddChild("Drops"), kKillDrops));
    static const engine::Template killSplat = BloodSplat("BloodSplatKill", 1.8f, 0.5f);
    kill.Add<Game::BloodSFX>().BloodSFXPrefabs = {killSplat};

    auto& sparks = root.AddChild("SparksHit");
    ParticleSystem& hot = Burst(sparks.AddChild("Sparks"), kSparks);
    hot.Shape = engine::EmitShape::Sphere;
    hot.Radius = 0.02f;
    hot.Lifetime = {0.15f, 0.35f};
    hot.Speed = {3, 7};
    hot.Size = {0.03f, 0.05f};
    hot.EndSize = 0.2f;
    hot.StartColor = {1, 0.85f, 0.4f, 1};
    hot.EndColor = {1, 0.4f, 0.1f, 0};
    hot.GravityScale = 0.8f;
    Glowing(hot);
    sparks.Add<Game::SparksHitEffect>();

    // Where a round strikes a wall or a car: sparks and a puff of grit.
    auto& ricochet = root.AddChild("Ricochet");
    ParticleSystem& spit = Glowing(Burst(ricochet.AddChild("Sparks"), kSparks));
    spit.Shape = engine::EmitShape::Sphere;
    spit.Radius = 0.02f;
    spit.Lifetime = {0.1f, 0.25f};
    spit.Speed = {2, 5};
    spit.Size = {0.04f, 0.06f};
    spit.EndSize = 0.2f;
    spit.StartColor = {1, 0.9f, 0.55f, 1};
    spit.EndColor = {1, 0.45f, 0.1f, 0};
    spit.GravityScale = 1;
    ParticleSystem& grit = Burst(ricochet.AddChild("Dust"), 4);
    grit.Shape = engine::EmitShape::Sphere;
    grit.Radius = 0.03f;
    grit.Lifetime = {0.3f, 0.5f};
    grit.Speed = {0.3f, 0.8f};
    grit.Size = {0.08f, 0.12f};
    grit.EndSize = 2.5f;
    grit.StartColor = {0.7f, 0.66f, 0.6f, 0.7f};
    grit.EndColor = {0.7f, 0.68f, 0.64f, 0};
    ricochet.Add<Game::SparksSFX>();
}

/// A muzzle effect: a bright core flare and a short cone of smoke, one particle each per shot.
Game::GunSFX& MuzzleEffect(SceneObject& root, const char* name, Vec4 core) {
    auto& effect = root.AddChild(name);
    ParticleSystem& flare = Particles(effect.AddChild("Flare"));
    flare.Shape = engine::EmitShape::Point;
    flare.Lifetime = {0.05f, 0.07f};
    flare.Speed = {0, 0};
    flare.Size = {0.22f, 0.3f};
    flare.EndSize = 0.6f;
    flare.StartColor = core;
    flare.EndColor = {core.x, core.y * 0.6f, core.z * 0.3f, 0};
    ParticleSystem& smoke = Particles(effect.AddChild("Smoke"));
    smoke.Shape = engine::EmitShape::Cone;
    smoke.ConeAngle = 10;
    smoke.Lifetime = {0.4f, 0.6f};
    smoke.Speed = {0.6f, 1.2f};
    smoke.Size = {0.08f, 0.12f};
    smoke.EndSize = 3;
    smoke.StartColor = {0.85f, 0.85f, 0.82f, 0.45f};
    smoke.EndColor = {0.8f, 0.8f, 0.8f, 0};
    smoke.Drag = 1.5f;
    return effect.Add<Game::GunSFX>();
}

void AddShotEffects(SceneObject& root) {
    auto& manager = root.Add<Game::WeaponManager>();
    auto& flash = root.AddChild("FlashLight").Add<engine::Light>(engine::LightType::Point);
    flash.Color = {1.6f, 1.1f, 0.55f};
    flash.Range = 6;
    flash.Intensity = 0;
    manager.FlashLight = flash;
    manager.GunShotSfx = MuzzleEffect(root, "GunShotSfx", {1, 0.9f, 0.55f, 1});
    manager.LaserShotSfx = MuzzleEffect(root, "LaserShotSfx", {0.5f, 0.9f, 1, 1});
    manager.AlternativeLaserShotSfx = MuzzleEffect(root, "AlternativeLaserShotSfx", {1, 0.4f, 0.9f, 1});

    // Tracers: quick bright streaks flying down the shot.
    auto& trace = root.AddChild("TraceSFX");
    ParticleSystem& streak = Particles(trace);
    streak.Shape = engine::EmitShape::Point;
    streak.Lifetime = {0.08f, 0.1f};
    streak.Speed = {180, 220};
    streak.Size = {0.05f, 0.06f};
    streak.EndSize = 0.5f;
    streak.StartColor = {1, 0.95f, 0.7f, 1};
    streak.EndColor = {1, 0.8f, 0.4f, 0};
    trace.Add<Game::TraceSFX>();
}

/// The blast's look: a white flash, a hot core flung outwards, dark debris and a slow grey cloud; its sound comes
/// from the point sounds.
void AddBlast(SceneObject& root) {
    constexpr int kFlashes = 4;
    constexpr int kFireBits = 48;
    constexpr int kDebris = 18;
    constexpr int kSmokePuffs = 22;
    ParticleSystem& flash = Glowing(Burst(root.AddChild("Flash"), kFlashes));
    flash.Shape = engine::EmitShape::Sphere;
    flash.Radius = 0.2f;
    flash.Lifetime = {0.15f, 0.25f};
    flash.Speed = {0, 0.5f};
    flash.Size = {2.2f, 2.8f};
    flash.EndSize = 1.2f;
    flash.StartColor = {0.9f, 0.6f, 0.3f, 1};
    flash.EndColor = {0.6f, 0.2f, 0.05f, 0};
    // Blended, not added: an added orange turns white over sunlit paving.
    ParticleSystem& fire = Burst(root.AddChild("Fire"), kFireBits);
    fire.Shape = engine::EmitShape::Sphere;
    fire.Radius = 0.5f;
    fire.Lifetime = {0.4f, 0.8f};
    fire.Speed = {3, 8};
    fire.Size = {1.3f, 2.2f};
    fire.EndSize = 1.6f;
    fire.StartColor = {1, 0.62f, 0.12f, 1};
    fire.EndColor = {0.75f, 0.12f, 0.02f, 0.2f};
    fire.Drag = 3;
    ParticleSystem& debris = Burst(root.AddChild("Debris"), kDebris);
    debris.Shape = engine::EmitShape::Sphere;
    debris.Radius = 0.3f;
    debris.Lifetime = {0.7f, 1.1f};
    debris.Speed = {6, 11};
    debris.Size = {0.12f, 0.22f};
    debris.EndSize = 0.8f;
    debris.StartColor = {0.12f, 0.1f, 0.09f, 1};
    debris.EndColor = {0.2f, 0.18f, 0.16f, 0.6f};
    debris.GravityScale = 1.5f;
    ParticleSystem& smoke = Burst(root.AddChild("Smoke"), kSmokePuffs);
    smoke.Shape = engine::EmitShape::Sphere;
    smoke.Radius = 0.7f;
    smoke.Lifetime = {1.5f, 2.5f};
    smoke.Speed = {1, 2.5f};
    smoke.Size = {1.8f, 2.8f};
    smoke.EndSize = 2.6f;
    smoke.StartColor = {0.2f, 0.18f, 0.17f, 0.9f};
    smoke.EndColor = {0.5f, 0.49f, 0.48f, 0};
    smoke.GravityScale = -0.05f;
    smoke.Drag = 1;
    root.Add<Game::ExplosionSFX>();
}

void AddAmmo(SceneObject& root) {
    root.Add<Game::AmmoManager>();
    for (const Weapons::AmmoStock& s : Weapons::AmmoStocks()) {
        auto& c = root.AddChild(Game::AmmoTypeName(s.Type)).Add<Game::JointAmmoContainer>();
        c.GameItemAmmo = {s.ItemId, s.Type, s.PerStack};
        // A first game starts with three stacks of pistol rounds; the rest are bought.
        c.ammoCount = s.Type == Game::AmmoTypes::mm9 ? 3 * s.PerStack : 0;
    }
}

engine::ui::Text* AddAmmoText(SceneObject& canvas) {
    namespace Anchor = engine::ui::Anchor;
    engine::ui::Ui game(canvas);
    // Bare bold figures left of the weapon's button: the holder hides the count with the fists or a blade in hand.
    engine::ui::Ui text = Screens::HudLayout::Place(game.Label("AmmoText", "", 46), Screens::HudLayout::kAmmo).Bold();
    text.Align(engine::ui::TextAnchor::MiddleRight);
    return text.Object().Get<engine::ui::Text>();
}
Game::FactionsManager& AddFactions(SceneObject& root) {
    using F = Game::Faction;
    using R = Game::Relations;
    auto& m = root.Add<Game::FactionsManager>();
    // Gangs, rednecks, the undead and the bosses start out against the hero; the rest wait and see.
    m.PlayerDefaultRelations = {{F::Civilian, 0},   {F::Police, 0},  {F::Military, 0}, {F::Gang, -10},
                                {F::Rednecks, -10}, {F::Mafia, 0},   {F::Yakuza, 0},   {F::Transformer, 0},
                                {F::Boss, -10},     {F::Zombie, -10}};
    // Pedestrians stand with the police, so hurting one is a crime.
    m.NpcRelationsList = {{F::Civilian, F::Police, R::Friendly},   {F::Military, F::Police, R::Friendly},
                          {F::Civilian, F::Military, R::Friendly}, {F::Gang, F::Police, R::Hostile},
                          {F::Rednecks, F::Police, R::Hostile},    {F::Mafia, F::Police, R::Hostile},
                          {F::Yakuza, F::Police, R::Hostile},      {F::Gang, F::Mafia, R::Hostile},
                          {F::Mafia, F::Yakuza, R::Hostile},       {F::Boss, F::Police, R::Hostile}};
    for (F side : {F::Civilian, F::Police, F::Military, F::Gang, F::Rednecks, F::Mafia, F::Yakuza, F::Boss})
        m.NpcRelationsList.push_back({F::Zombie, side, R::Hostile});
    return m;
}

/// The wanted level under the money counter: five stars that turn gold one by one as
/// the police standing falls, and a thin bar under them for the points toward the next.
void AddWantedStars(SceneObject& canvas, Game::FactionsManager& factions) {
    namespace Anchor = engine::ui::Anchor;
    namespace Theme = Kit::Theme;
    constexpr int kStars = 5;
    constexpr float kStarSize = 56;  ///< canvas units
    constexpr float kStarStep = 60;  ///< canvas units: five steps fill the row exactly, so a star shows whole
    const Vec2 row{kStars * kStarStep, kStarSize};
    engine::ui::Ui game(canvas);
    engine::ui::Ui plate =
        game.Panel("WantedStars", Theme::Color(Theme::Navy, 0.85f))
            .Place(Anchor::TopLeft, {Screens::HudLayout::kLeftColumn, -Screens::HudLayout::kStarsTop}, {row.x + 40, 92})
            .Round(28)
            .ClickThrough();
    engine::ui::Ui stars = plate.Child("Stars").Place(Anchor::Top, {0, -8}, row).ClickThrough();
    const auto starRow = [&](const engine::ui::Ui& parent, Vec4 colour) {
        for (int i = 0; i < kStars; ++i)
            parent.Icon("Star" + std::to_string(i), Theme::Icons::Star, kStarSize)
                .Place(Anchor::Left, {static_cast<float>(i) * kStarStep, 0}, {kStarSize, kStarSize})
                .Color(colour)
                .ClickThrough();
    };
    starRow(stars, Theme::Color(Theme::White, 0.22f));
    // The gold row is clipped to the slider's fill, which grows from the left.
    engine::ui::Ui gold = stars.Panel("Gold", Vec4{0, 0, 0, 0.01f}).Square().ClickThrough();
    gold.Rect().SetAnchors({0, 0}, {0, 1});
    gold.Rect().SetOffsets(Vec2{0}, Vec2{0});
    gold.Object().Add<engine::ui::Mask>().ShowMaskGraphic = false;
    starRow(gold, Theme::Color(Theme::Amber));
    auto& starSlider = stars.Object().Add<engine::ui::Slider>();
    starSlider.FillRect = gold.Rect();
    starSlider.SetInteractable(false);

    engine::ui::Ui heat = plate.Picture("Heat", Theme::PillSprite(), Theme::Color(Theme::White, 0.15f))
                              .Place(Anchor::Bottom, {0, 10}, {row.x, 10});
    heat.Get<engine::ui::Image>().Type = engine::ui::ImageType::Sliced;
    engine::ui::Ui heatFill = heat.Picture("Fill", Theme::PillSprite(), Theme::Color(Theme::Attack)).ClickThrough();
    heatFill.Get<engine::ui::Image>().Type = engine::ui::ImageType::Sliced;
    heatFill.Rect().SetAnchors({0, 0}, {0, 1});
    heatFill.Rect().SetOffsets(Vec2{0}, Vec2{0});
    auto& heatSlider = heat.Object().Add<engine::ui::Slider>();
    heatSlider.FillRect = heatFill.Rect();
    heatSlider.SetInteractable(false);

    factions.CopRelationSlider = starSlider;
    factions.CopRelationSubSlider = heatSlider;
}

/// The combo meter under the rows of buttons: a chain's multiplier and weapon, and what is left of its window.
void AddComboMeter(SceneObject& root, SceneObject* canvas) {
    namespace Anchor = engine::ui::Anchor;
    auto& combos = root.Add<Game::ComboManager>();
    if (!canvas) return;
    engine::ui::Ui game(*canvas);
    engine::ui::Ui panel =
        Screens::HudLayout::Place(game.Panel("ComboPanel", {0.06f, 0.1f, 0.19f, 0.85f}), Screens::HudLayout::kCombo);
    panel.Round(28).ClickThrough();
    engine::ui::Ui text = panel.Label("ComboText", "", 40).Place(Anchor::Top, {0, -8}, {540, 56}).Bold();
    text.Align(engine::ui::TextAnchor::MiddleCenter).ClickThrough();
    engine::ui::Ui slider = panel.Slider("ComboSlider", 0, 1, 1).Place(Anchor::Bottom, {0, 14}, {480, 26});
    slider.Get<engine::ui::Slider>().SetInteractable(false);
    combos.ComboPanel = panel.Object();
    combos.ComboMeterText = text.Object().Get<engine::ui::Text>();
    combos.ComboMeterSlider = slider.Object().Get<engine::ui::Slider>();
}

/// The gun sight, which the aiming service moves and tints, and the round auto-aim switch beside the shop.
void AddCrosshair(SceneObject& canvas, Game::Combat::TargetManager& targets) {
    namespace Anchor = engine::ui::Anchor;
    engine::ui::Ui game(canvas);
    engine::ui::Ui sight =
        game.Picture("Crosshair", Screens::CrosshairSprite()).Place(Anchor::Center, {0, 0}, {72, 72});
    sight.ClickThrough();
    targets.CrosshairImage = sight.Object().Get<engine::ui::Image>();
    engine::ui::Ui button =
        Screens::HudLayout::Place(game.Picture("AutoAimToggle", Screens::DiscSprite()), Screens::HudLayout::kAutoAim);
    button.Icon("Icon", 0xe55c, 48).Fill().ClickThrough();
    // A lit badge while the sight locks on by itself.
    engine::ui::Ui lit = button.Picture("On", Screens::DiscSprite(), {0.3f, 0.95f, 0.55f, 1})
                             .Place(Anchor::TopRight, {10, 10}, {34, 34})
                             .ClickThrough();
    auto& toggle = button.Object().Add<engine::ui::Toggle>();
    toggle.Checkmark = lit.Object().Get<engine::ui::Image>();
    button.Key(engine::Key::Y);
    targets.AutoAimToggle = toggle;
    using Set = Game::ControlsType;
    auto& aiming = canvas.Add<Game::ShowWithControlSets>();
    aiming.Sets = {Set::Character, Set::Tank, Set::Copter, Set::Mech};
    aiming.Models = {sight.Object(), button.Object()};
}

/// A round button showing the weapon in hand; a press (or Z) takes the next one.
engine::ui::Image* AddWeaponButton(SceneObject& canvas) {
    namespace Anchor = engine::ui::Anchor;
    engine::ui::Ui game(canvas);
    engine::ui::Ui button =
        Screens::HudLayout::Place(game.Picture("WeaponButton", Screens::DiscSprite(), Vec4{0.06f, 0.1f, 0.2f, 0.8f}),
                                  Screens::HudLayout::kWeapon);
    engine::ui::Ui icon = button.Picture("WeaponIcon", nullptr).Place(Anchor::Center, {0, 0}, {72, 72}).ClickThrough();
    auto& choice = button.Object().Add<Game::WeaponChoiceButton>();
    button.Object().Add<engine::ui::Button>().OnClick.AddAuthored(choice, &Game::WeaponChoiceButton::Next);
    button.Key(engine::Key::Z);
    return icon.Object().Get<engine::ui::Image>();
}
}  // namespace

namespace {
Game::Explosion& Blast(SceneObject& root) {
    auto& blast = root.Add<Game::Explosion>();
    blast.AffectedLayerMask = engine::LayerMask::Of(L::Character) | engine::LayerMask::Of(L::Player) |
                              engine::LayerMask::Of(L::Ragdoll) | engine::LayerMask::Of(L::BigDynamic) |
                              engine::LayerMask::Of(L::SmallDynamic);
    // Only what stands still shields: walls, terrain and static props.
    blast.ExplosionBlockerLayerMask = engine::LayerMask::Of(L::Default) | engine::LayerMask::Of(L::Terrain) |
                                      engine::LayerMask::Of(L::SimpleStaticObject) |
                                      engine::LayerMask::Of(L::ComplexStaticObject);
    blast.ChangeHumanOnRagdoll = true;
    return blast;
}
}  // namespace

const engine::Template& RocketExplosionTemplate() {
    static const engine::Template t("RocketExplosion", [](SceneObject& root) {
        auto& blast = Blast(root);
        blast.ExplosionRange = 10;
        blast.MaxDamage = 100;
        blast.MaxForce = 1000;
    });
    return t;
}

const engine::Template& GrenadeExplosionTemplate() {
    static const engine::Template t("GrenadeExplosion", [](SceneObject& root) {
        auto& blast = Blast(root);
        blast.ExplosionRange = 6;
        blast.MaxDamage = 90;
        blast.MaxForce = 800;
    });
    return t;
}

const engine::Template& LandingShockwaveTemplate() {
    static const engine::Template t("LandingShockwave", [](SceneObject& root) {
        auto& blast = Blast(root);
        blast.ExplosionRange = 7;
        blast.MaxDamage = 35;
        blast.MaxForce = 900;
    });
    return t;
}

void BuildCombatServices(engine::Scene& scene, SceneObject* gameCanvas, SceneObject* hero) {
    SceneObject& root = scene.CreateRoot("Combat");
    auto& targets = root.AddChild("TargetManager").Add<Game::Combat::TargetManager>();
    const engine::LayerMask solid = engine::LayerMask::Everything() & ~engine::LayerMask::Of(L::Player) &
                                    ~engine::LayerMask::Of(L::CollisionSensor) & ~engine::LayerMask::Of(L::UI) &
                                    ~engine::LayerMask::Of(L::MiniMap) & ~engine::LayerMask::Of(L::IgnoreRaycast);
    targets.ShootingLayerMask = solid;
    targets.AimingLayerMask = engine::LayerMask::Of(L::Character);
    targets.HumanoidWeaponHoldPosition = {0, 1.35f, 0};
    // The chase camera looks down on the hero: a home above the screen's middle aims down the street.
    targets.CrosshairStart = {0.5f, 0.6f};
    AddAmmo(root.AddChild("AmmoManager"));
    AddShotEffects(root.AddChild("WeaponManager"));
    AddImpacts(root.AddChild("HitEffects"));
    Game::FactionsManager& factions = AddFactions(root.AddChild("FactionsManager"));
    AddBlast(root.AddChild("ExplosionSFX"));
    AddComboMeter(root.AddChild("ComboManager"), gameCanvas);
    // With the other controls, so that pause and the shop hide them too.
    SceneObject* controls = gameCanvas ? gameCanvas->Find("Controls") : nullptr;
    SceneObject* hud = controls ? controls : gameCanvas;
    if (hud) AddCrosshair(*hud, targets);
    if (hud) AddWantedStars(*hud, factions);
    engine::ui::Text* ammoText = hud ? AddAmmoText(*hud) : nullptr;
    engine::ui::Image* weaponIcon = hud ? AddWeaponButton(*hud) : nullptr;
    if (hero) AddSuperPowers(*hero);
    if (hero) AddHeroCombos(*hero);
    SceneObject* onFoot = gameCanvas ? gameCanvas->Find("Controls/Character/OnGroundControls") : nullptr;
    if (onFoot) AddPowerButtons(*onFoot, *gameCanvas);
    if (hero) AddSuperKick(*hero, onFoot);
    if (auto* weapons = hero ? hero->Get<Game::WeaponController>() : nullptr) {
        weapons->AmmoText = ammoText;
        weapons->WeaponImage = weaponIcon;
    }
}

}  // namespace Content::Effects
