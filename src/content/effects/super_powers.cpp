/*
 * Sets up the hero's attacks, the kick zone and the HUD buttons by adding Game components and
 * filling in their fields; the attack logic itself lives in those components. Balls, blasts and
 * effects are templates held in function-local statics, built on first use and then shared by the
 * attacks that name them. AddSuperPowers and AddSuperKick hang things on the hero, and the hand
 * glows, laser parts and kick zone start switched off for their components to turn on.
 * AddPowerButtons works from the kPowerButtons table, whose order fixes places, keys and indices,
 * and creates the SuperPowerHandler before the buttons and panel that refer to it.
 */
#include "content/effects/super_powers.h"

#include <cmath>
#include <iterator>
#include <map>
#include <type_traits>

#include "content/kit/body/rig.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/screens/control_sets.h"
#include "content/screens/hud_layout.h"
#include "content/screens/hud_sprites.h"
#include "engine/core/engine.h"
#include "engine/input/button_handler.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/camera/camera_utils.h"
#include "game/combat/powers/power_blasts.h"
#include "game/combat/powers/super_hero_attacks.h"
#include "game/combat/powers/super_power_handler.h"
#include "game/combat/super_kick.h"
#include "game/core/game_layers.h"
#include "game/items/item_kinds.h"

namespace Content::Effects {

namespace {
using engine::ParticleSystem;
using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;
namespace L = Game::GameLayers;
namespace P = Kit::Palette;
namespace Anchor = engine::ui::Anchor;

// The powers' colours: the hero's teal and amber, with white-hot cores.
const Vec4 kTeal{0.25f, 0.95f, 0.9f, 1};
const Vec4 kAmber{1, 0.72f, 0.2f, 1};
const Vec4 kFire{1, 0.42f, 0.1f, 1};
const Vec4 kWhite{1, 0.98f, 0.9f, 1};

constexpr float kBallSpeed = 22;     ///< m/s of a thrown fire ball
constexpr float kSpiritSpeed = 14;   ///< m/s
constexpr float kBallDelay = 0.05f;  ///< s before a ball moves
constexpr float kBlowRange = 6;      ///< m round the hero
constexpr float kBlowDamage = 80;

// Drops only the alpha, so a particle fades out in its own colour instead of drifting towards
// another one.
Vec4 Faded(Vec4 c) { return {c.x, c.y, c.z, 0}; }

/// A one-off burst of glowing particles thrown as the object is switched on.
ParticleSystem& Burst(SceneObject& at, Vec4 colour, int count, engine::Vec2 speed, engine::Vec2 size, float life) {
    auto& p = at.Add<ParticleSystem>();
    p.Looping = false;
    // With no steady rate and no looping, BurstCount is the one source of particles.
    p.RatePerSecond = 0;
    // The count is raised by half in whole numbers, multiplying first: 12 gives 18 and 25 gives
    // 37. Callers' counts are therefore lower than what appears on screen.
    p.BurstCount = count * 3 / 2;
    p.Shape = engine::EmitShape::Sphere;
    p.Radius = 0.2f;
    // Lives are spread from 60% to the full value, so a burst with life 0.7 thins out between 0.42
    // and 0.7 s instead of vanishing at once.
    p.Lifetime = {life * 0.6f, life};
    p.Speed = speed;
    p.Size = size;
    p.EndSize = 0.2f;
    p.StartColor = colour;
    p.EndColor = Faded(colour);
    p.Drag = 2;
    return p;
}

/// A steady glow of particles while the object is on.
ParticleSystem& Glow(SceneObject& at, Vec4 colour, float rate, float size) {
    // Unlike Burst, this leaves Looping and BurstCount at the component's defaults and relies on
    // the rate alone.
    auto& p = at.Add<ParticleSystem>();
    p.RatePerSecond = rate;
    p.Shape = engine::EmitShape::Sphere;
    p.Radius = size * 0.5f;
    // Lives average about 0.43 s, so a rate of 60 keeps roughly 25 particles alive. Longer lives
    // or higher rates raise that number in proportion.
    p.Lifetime = {0.3f, 0.55f};
    p.Speed = {0.2f, 0.8f};
    p.Size = {size, size * 1.6f};
    p.EndSize = 0.1f;
    p.StartColor = colour;
    p.EndColor = Faded(colour);
    return p;
}

// Makes one model per core colour and keeps it for the rest of the run. Returning a reference is
// sound because std::map never moves its entries when other colours are added.
const Kit::Model& BallModel(uint32_t core) {
    static std::map<uint32_t, Kit::Model> made;
    auto& m = made[core];
    // operator[] creates an empty entry for a new colour; a set mesh is what tells a finished
    // model from that blank.
    if (m.mesh) return m;
    Kit::Mesh ball;
    const Kit::Paint glow = Kit::Hex(core, 0.2f, 1);
    std::vector<Kit::ProfilePoint> profile;
    for (int i = 0; i <= 8; ++i) {
        // Walks a half circle from the bottom pole to the top: i = 0 gives (0, -0.22), i = 4 gives
        // (0.22, 0) and i = 8 returns to the axis. Lathe then turns the outline into a closed
        // ball.
        const float a = 3.14159265f * static_cast<float>(i) / 8.0f;
        profile.push_back({0.22f * std::sin(a), -0.22f * std::cos(a), glow});
    }
    Kit::Lathe(ball, profile, 12);
    m = Kit::BuildModel(ball, "PowerBall");
    return m;
}

// Common settings for the UltiExplosion blasts. The layers that are hit and the layers that give
// cover do not overlap, so one character is not counted as cover for another, while terrain and
// complex static objects are.
Game::UltiExplosion& PowerBlast(SceneObject& root, float range, float damage, float force) {
    auto& blast = root.Add<Game::UltiExplosion>();
    blast.AffectedLayerMask = engine::LayerMask::Of(L::Character) | engine::LayerMask::Of(L::Ragdoll) |
                              engine::LayerMask::Of(L::BigDynamic) | engine::LayerMask::Of(L::SmallDynamic);
    blast.ExplosionBlockerLayerMask = engine::LayerMask::Of(L::Terrain) | engine::LayerMask::Of(L::ComplexStaticObject);
    blast.ExplosionRange = range;
    blast.MaxDamage = damage;
    blast.MaxForce = force;
    blast.ChangeHumanOnRagdoll = true;
    return blast;
}

/// A blast copy with a look of its own: a hot flash and a ring of sparks.
engine::Template BlastTemplate(const char* name, Vec4 colour, float range, float damage) {
    // The numbers and colour are captured by copy, so the builder does not lean on this function's
    // arguments after it returns.
    return engine::Template(name, [colour, range, damage](SceneObject& root) {
        // Force follows damage at twelve to one: the fire blast's 45 gives 540 and the spirit
        // blast's 70 gives 840. Tuning the damage therefore changes the push as well.
        PowerBlast(root, range, damage, damage * 12);
        Burst(root.AddChild("Flash"), kWhite, 12, {0.5f, 2}, {1.2f, 2}, 0.35f);
        Burst(root.AddChild("Sparks"), colour, 40, {4, 9}, {0.2f, 0.35f}, 0.7f);
    });
}

const engine::Template& FireBlast() {
    // The static does more than save work: FireBall hands this template on by reference and its
    // builder keeps that reference, so the object must stay at one address.
    static const engine::Template t = BlastTemplate("FireBallBlast", kFire, 4, 45);
    return t;
}
const engine::Template& SpiritBlast() {
    static const engine::Template t = BlastTemplate("SpiritBlast", kTeal, 6, 70);
    return t;
}
const engine::Template& BeamBlast() {
    static const engine::Template t = BlastTemplate("BeamBlast", kTeal, 3.5f, 50);
    return t;
}

/// The splash of flame a fire ball leaves where it touches, on top of its blast.
const engine::Template& FireSplash() {
    static const engine::Template t("FireSplash", [](SceneObject& root) {
        Burst(root, kFire, 30, {1.5f, 5}, {0.35f, 0.7f}, 0.6f);
        Burst(root.AddChild("Core"), kWhite, 8, {0.2f, 1}, {0.8f, 1.2f}, 0.25f);
    });
    return t;
}

/// A ball that flies where it was turned and bursts: a glowing core, a trail of sparks and a trigger to touch with.
template <class Handler>
engine::Template BallTemplate(const char* name, uint32_t core, Vec4 colour, float speed,
                              const engine::Template& blast) {
    // `blast` is captured by reference, so it must outlive the ball template. Pass one of the
    // static templates, never a temporary.
    return engine::Template(name, [core, colour, speed, &blast](SceneObject& root) {
        root.SetLayer(L::IgnoreRaycast);
        const Kit::Model& model = BallModel(core);
        root.AddChild("Core").Add<engine::MeshRenderer>(model.mesh, model.materials);
        Glow(root.AddChild("Trail"), colour, 60, 0.35f);
        // The touch radius of 0.3 is larger than the visible core's 0.22, so a near graze already
        // counts as a hit.
        auto& sphere = root.Add<engine::SphereCollider>(0.3f);
        sphere.SetTrigger(true);
        // A kinematic body is not moved by gravity or by collisions, which leaves the flight to
        // the handler and its zSpeed.
        root.Add<engine::Rigidbody>().SetKinematic(true);
        auto& ball = root.Add<Handler>();
        ball.zSpeed = speed;
        ball.DelayMove = kBallDelay;
        ball.ExplosionDamageObj = blast;
        // The branch is dropped at compile time for other handlers, so they need no
        // CollideParticle member. A plain `if` would not compile for a handler without one.
        if constexpr (std::is_same_v<Handler, Game::FireBallHandler>) ball.CollideParticle = FireSplash();
        // Moving bodies go in DamageLayers and scenery in Explodelayer. SmallDynamic is in
        // neither, though the blast's own mask includes it.
        ball.DamageLayers = engine::LayerMask::Of(L::Character) | engine::LayerMask::Of(L::BigDynamic) |
                            engine::LayerMask::Of(L::Ragdoll);
        ball.Explodelayer = engine::LayerMask::Of(L::Default) | engine::LayerMask::Of(L::Terrain) |
                            engine::LayerMask::Of(L::SimpleStaticObject) |
                            engine::LayerMask::Of(L::ComplexStaticObject);
    });
}

const engine::Template& FireBall() {
    // FireBlast() is finished before this static is, and statics are destroyed in reverse order,
    // so the referenced blast is there for the ball template's whole life.
    static const engine::Template t =
        BallTemplate<Game::FireBallHandler>("FireBall", P::HeroAmberGlow, kFire, kBallSpeed, FireBlast());
    return t;
}
// The spirit ball trades speed for power: 14 m/s against the fire ball's 22, but a blast of range
// 6 and damage 70 against 4 and 45.
const engine::Template& SpiritBall() {
    static const engine::Template t =
        BallTemplate<Game::SpiritBombHandler>("SpiritBall", 0x8ff7f0, kTeal, kSpiritSpeed, SpiritBlast());
    return t;
}

// Looks only, with no blast or collider. The white core gets a third of the count before Burst
// raises both: 50 gives 75 coloured particles and 16, raised to 24, white ones.
engine::Template EffectTemplate(const char* name, Vec4 colour, int count, float size) {
    return engine::Template(name, [colour, count, size](SceneObject& root) {
        Burst(root, colour, count, {1, 4}, {size * 0.5f, size}, 0.8f);
        Burst(root.AddChild("Core"), kWhite, count / 3, {0.2f, 1}, {size, size * 1.5f}, 0.4f);
    });
}

const engine::Template& BigBang() {
    static const engine::Template t("BigBang", [](SceneObject& root) {
        // The force is given outright here; the twelve-to-one rule of BlastTemplate does not
        // apply, so damage and push are tuned separately.
        PowerBlast(root, 9, 120, 1500);
        Burst(root.AddChild("Flash"), kWhite, 20, {1, 4}, {2.5f, 4}, 0.5f);
        Burst(root.AddChild("Fire"), kFire, 80, {6, 14}, {0.6f, 1.2f}, 0.9f);
        // The ring is a spherical burst like the others. Its speeds of 10 to 16 start above the
        // fire's 6 to 14, which carries it ahead of the flames.
        Burst(root.AddChild("Ring"), kAmber, 60, {10, 16}, {0.3f, 0.5f}, 0.6f);
        // Of the blasts built here this is the only one with this component; those from
        // BlastTemplate and PowerBlow go without it.
        root.Add<Game::SelfDetonatingBlast>();
    });
    return t;
}

/// The beam: a wide glowing line, drawn once the charge is let go.
const engine::Template& Beam() {
    static const engine::Template t("EnergyBeam", [](SceneObject& root) {
        auto& line = root.Add<engine::LineRenderer>();
        line.StartWidth = 0.6f;
        line.EndWidth = 0.9f;
        line.StartColor = {0.8f, 1, 1, 1};
        line.EndColor = kTeal;
        // The line starts switched off and no end points are set here, so at first only the glow
        // shows.
        line.SetEnabled(false);
        Glow(root, kTeal, 40, 0.6f);
    });
    return t;
}

// A macro gives each effect a function with a static of its own. One shared helper function would
// have a single static and return the first effect for all of them.
#define EFFECT(fn, name, colour, count, size)                                        \
    const engine::Template& fn() {                                                   \
        static const engine::Template t = EffectTemplate(name, colour, count, size); \
        return t;                                                                    \
    }
EFFECT(Power1Start, "PowerBurstStart", kAmber, 50, 0.5f)
EFFECT(Power1End, "PowerBurstEnd", kTeal, 40, 0.4f)
EFFECT(Aura, "SpiritAura", kTeal, 60, 0.6f)
EFFECT(PowerUpEffect, "UltiPowerUp", kFire, 60, 0.5f)
EFFECT(Charge, "EnergyCharge", kTeal, 30, 0.3f)
#undef EFFECT

/// The power-1 blow: a pooled blast with the scene's explosion look, round the hero.
const engine::Template& PowerBlow() {
    // Uses Explosion where PowerBlast adds UltiExplosion, so the settings are written out again.
    // The layer masks match those in PowerBlast; a change to what blasts can hit has to be made in
    // both.
    static const engine::Template t("PowerBlow", [](SceneObject& root) {
        auto& blast = root.Add<Game::Explosion>();
        blast.AffectedLayerMask = engine::LayerMask::Of(L::Character) | engine::LayerMask::Of(L::Ragdoll) |
                                  engine::LayerMask::Of(L::BigDynamic) | engine::LayerMask::Of(L::SmallDynamic);
        blast.ExplosionBlockerLayerMask =
            engine::LayerMask::Of(L::Terrain) | engine::LayerMask::Of(L::ComplexStaticObject);
        blast.ExplosionRange = kBlowRange;
        blast.MaxDamage = kBlowDamage;
        // A fixed force, fifteen times the damage of 80; changing kBlowDamage leaves it as it is.
        blast.MaxForce = 1200;
        blast.ChangeHumanOnRagdoll = true;
    });
    return t;
}

// Hangs a glow on the hand so that it follows the animation, and returns it switched off. One hand
// carries several, such as UltiHand, BeamHand and ThrowHand on the left, so each attack can toggle
// its own without disturbing another's.
SceneObject& HandGlow(SceneObject& hand, const char* name, Vec4 colour) {
    SceneObject& glow = hand.AddChild(name);
    Glow(glow, colour, 50, 0.18f);
    glow.SetActive(false);
    return glow;
}
}  // namespace

// The skeleton must already hang under the hero, because the bones are looked up by name here,
// once. A missing hand is tolerated: its pointer stays null and its glows are skipped. Each call
// adds a new set of components and children, so call it once per hero.
void AddSuperPowers(SceneObject& hero) {
    SceneObject* head = hero.FindDeep(Kit::BoneName(Kit::Bone::Head));
    SceneObject* left = hero.FindDeep(Kit::BoneName(Kit::Bone::HandL));
    SceneObject* right = hero.FindDeep(Kit::BoneName(Kit::Bone::HandR));
    // Offsets are in the hero's own space, so the points turn with him. This one is 1.2 in front
    // at chest height, which lets the spirit ball appear clear of his body.
    SceneObject& chest = hero.AddChild("PowerSpawnPoint", {0, 1.3f, 1.2f});
    // Shared by the big bang and the beam below; moving it shifts both.
    SceneObject& ahead = hero.AddChild("BigBangSpawnPoint", {0, 1.2f, 3});
    SceneObject& blowAt = hero.AddChild("PowerUltiDamage", {0, 1, 0});
    auto& blow = blowAt.Add<Game::PowerUltiDamage>();
    blow.ExplosionDamageObj = PowerBlow();
    // Hidden until power 1 needs it. SuperHeroEffects gets the component through PowerDamage.
    blowAt.SetActive(false);

    auto& effects = hero.Add<Game::SuperHeroEffects>();
    effects.Head = head;
    effects.PowerDamage = blow;
    effects.SuperPower1Start = Power1Start();
    effects.SuperPower1End = Power1End();
    if (right) effects.SuperPower1Hand = HandGlow(*right, "PowerHand", kAmber);
    effects.SuperPower3SpawnPoint = chest;
    effects.SuperPower3Start = SpiritBall();
    effects.SuperPower3Aura = Aura();
    effects.offset = {0, 0.05f, 0.12f};
    effects.laserWidth = 0.09f;
    effects.color = {1, 0.25f, 0.15f, 1};
    // The line and the two end glows are children of the hero, not of the head, and all three
    // start off. SuperHeroEffects holds references to them, to the head bone and to the offset.
    SceneObject& laser = hero.AddChild("Laser");
    auto& line = laser.Add<engine::LineRenderer>();
    line.SetEnabled(false);
    effects.lineRenderer = line;
    SceneObject& laserStart = hero.AddChild("LaserStart");
    Glow(laserStart, {1, 0.4f, 0.3f, 1}, 40, 0.15f);
    laserStart.SetActive(false);
    SceneObject& laserEnd = hero.AddChild("LaserEnd");
    Glow(laserEnd, kFire, 80, 0.4f);
    laserEnd.SetActive(false);
    effects.startEffect = laserStart;
    effects.endEffect = laserEnd;
    SceneObject& sprint = hero.AddChild("SprintParticles", {0, 0.9f, -0.3f});
    auto& streaks = Glow(sprint, {0.6f, 1, 1, 0.8f}, 30, 0.12f);
    // This object stays active, unlike the other glows, so without this flag the streaks would
    // play from the start. They have to be started through SprintParticle instead.
    streaks.PlayOnEnable = false;
    effects.SprintParticle = {streaks};

    auto& ulti = hero.Add<Game::SuperHeroUlti>();
    ulti.HandLeft = left;
    ulti.HandRight = right;
    if (left) ulti.EffectHandLeft = HandGlow(*left, "UltiHand", kFire);
    if (right) ulti.EffectHandRight = HandGlow(*right, "UltiHand", kFire);
    ulti.PowerUp = PowerUpEffect();
    ulti.BigBang = BigBang();
    ulti.FireBall = FireBall();
    ulti.BigBangSpawnPoint = ahead;
    // The allowed angles run from -8 to 2, a window of ten that lies mostly on the negative side.
    ulti.shootAngleLow = -8;
    ulti.shootAngleHigh = 2;

    auto& beam = hero.Add<Game::SuperHeroLazer>();
    beam.HandLeft = left;
    beam.HandRight = right;
    if (left) beam.EffectHandLeft = HandGlow(*left, "BeamHand", kTeal);
    if (right) beam.EffectHandRight = HandGlow(*right, "BeamHand", kTeal);
    beam.KamaKamaMeam = Beam();
    beam.ChargeEnergy = Charge();
    beam.DamageExplosion = BeamBlast();
    beam.BigBangSpawnPoint = ahead;
    // Equal limits leave no window at all, where the ulti above has one.
    beam.shootAngleLow = beam.shootAngleHigh = 0;

    auto& throwBall = hero.Add<Game::FireBallAttack>();
    throwBall.HandLeft = left;
    if (left) throwBall.EffectHandLeft = HandGlow(*left, "ThrowHand", kAmber);
    // The same template the ulti shoots, so a change to the ball's speed, blast or look affects
    // both attacks.
    throwBall.FireBall = FireBall();
}

// Null controls, controls without a "SuperKick" button and a scene without the super-kick item are
// all accepted; the part concerned is just not connected. The item is looked up once, so it has to
// exist before this call.
void AddSuperKick(SceneObject& hero, SceneObject* onFootControls) {
    SceneObject& zone = hero.AddChild("KickZone", {0, 0.9f, 0.9f});
    auto& box = zone.Add<engine::BoxCollider>(Vec3{1.2f, 1.6f, 1.4f});
    box.SetTrigger(true);
    auto& kick = zone.Add<Game::SuperKick>();
    kick.KickableLayers = engine::LayerMask::Of(L::Character) | engine::LayerMask::Of(L::Ragdoll) |
                          engine::LayerMask::Of(L::BigDynamic) | engine::LayerMask::Of(L::SmallDynamic);
    // The push is scaled by mass, so these factors set how fast each kind leaves: people a little faster than cars.
    kick.multipliers = {.none = 1, .car = 0.8f, .motorcycle = 1, .human = 1.2f, .ragdoll = 1.2f, .PDO = 1};
    if (SceneObject* button = onFootControls ? onFootControls->Find("SuperKick") : nullptr) {
        kick.SuperKickButton = button;
        // The button starts hidden; the kick component holds it through SuperKickButton.
        button->SetActive(false);
    }
    // The zone is on while the ability is in one of the power slots.
    if (auto* item = engine::Engine::Current().FindObjectOfType<Game::Items::GameItemSuperKick>(true))
        item->KickButton = zone;
    // The item's KickButton has been given this zone, not the HUD button, so switching that
    // field's object switches the trigger and the SuperKick on it together.
    zone.SetActive(false);
}

namespace {
// One row of the powers' table. A row's index serves as its place on screen, as the number passed
// to ShowRewardedAd and as the test against kChargePowers, so inserting or reordering rows changes
// all three.
struct PowerButton {
    const char* button;  ///< the virtual button it presses
    char32_t icon;
    engine::KeyCode key;
};
// Powers 0 and 1 spend charges; the other three rest after each use.
constexpr PowerButton kPowerButtons[] = {
    {"superPower1", 0xe3e7, engine::Key::Num1}, {"superPower2", 0xe518, engine::Key::Num2},
    {"superPower3", 0xe42c, engine::Key::Num3}, {"superPower4", 0xe8e8, engine::Key::Num4},
    {"fireball", 0xe3e9, engine::Key::Num5},
};
// Rows below this index get a charge count, the rest a cool-down. Raising it to 3 would turn
// superPower3 into a charge power.
constexpr int kChargePowers = 2;
constexpr float kPowerSize = 92;  ///< canvas units

/// The i-th place of the powers' row from the right edge; the laser takes the place after the five.
engine::ui::Ui PlaceInPowerRow(const engine::ui::Ui& b, int i) {
    namespace Layout = Screens::HudLayout;
    // Larger indices go further left: place 0 is 60 from the right edge and each next place one
    // kPowerStep beyond it.
    return b.Place(Anchor::Right, {-60 - Layout::kPowerStep * static_cast<float>(i), Layout::kPowersY},
                   {kPowerSize, kPowerSize});
}

engine::ui::Ui PowerFace(const engine::ui::Ui& parent, int i) {
    const PowerButton& p = kPowerButtons[i];
    engine::ui::Ui b = parent.RoundButton(p.button, p.icon);
    // The returned handle can be ignored because Place changes the UI object behind `b`, not just
    // the handle.
    PlaceInPowerRow(b, i);
    b.Key(p.key);
    return b;
}

void RefillOffer(engine::ui::Ui canvas, Game::SuperPowerHandler& handler) {
    engine::ui::Ui panel =
        canvas.Panel("PowerRefillOffer", {0.06f, 0.1f, 0.19f, 0.9f}).Place(Anchor::Center, {0, 0}, {760, 420});
    panel.Round(36);
    panel.Label("Title", "Out of charges", 56)
        .Place(Anchor::Top, {0, -50}, {700, 80})
        .Bold()
        .Align(engine::ui::TextAnchor::MiddleCenter);
    panel.Label("Text", "Watch a short ad to refill this power.", 36)
        .Place(Anchor::Center, {0, 30}, {700, 80})
        .Align(engine::ui::TextAnchor::MiddleCenter);
    // Both buttons keep a reference to the handler, which sits on the on-foot controls while the
    // panel sits on the canvas. The handler must therefore live as long as the panel can be
    // clicked.
    panel.Button("Watch", "Watch", [&handler] { handler.WatchRewadedAdButton(); })
        .Place(Anchor::Bottom, {-170, 50}, {300, 100});
    panel.Button("Close", "Not now", [&handler] { handler.CloseRewadedMessagePanelButton(); })
        .Place(Anchor::Bottom, {170, 50}, {300, 100});
    handler.RewardMessage = panel.Object();
    // Hidden until the handler shows it through RewardMessage.
    panel.Object().SetActive(false);
}

}  // namespace

void AddPowerButtons(SceneObject& onFootControls, SceneObject& gameCanvas) {
    engine::ui::Ui controls(onFootControls);
    engine::ui::Ui powers = controls.Child("SuperPowers").Fill();
    powers.Object().Add<engine::input::ButtonHandler>();
    auto& handler = powers.Object().Add<Game::SuperPowerHandler>();
    // The camera rig has to be in the scene already. Without it the handler's camera field keeps
    // its default and the buttons are still built.
    if (SceneObject* rig = onFootControls.OwnerScene().Find(Game::Character::Utils::CameraInstance::RootName))
        handler.ThirdPersonCamera = rig->Find("ThirdPerson");
    // All five names go in, in table order, whereas PowerUps below receives only the charge
    // powers.
    for (const PowerButton& p : kPowerButtons) handler.ButtonString.emplace_back(p.button);
    for (int i = 0; i < static_cast<int>(std::size(kPowerButtons)); ++i) {
        engine::ui::Ui b = PowerFace(powers, i);
        auto& button = b.Get<engine::ui::Button>();
        if (i < kChargePowers) {
            // The text starts empty, since the handler is given the Text to write the number.
            // ClickThrough lets a tap on the badge reach the button under it.
            engine::ui::Ui count = b.Label("Count", "", 30).Place(Anchor::TopRight, {8, 8}, {44, 44}).Bold();
            count.Align(engine::ui::TextAnchor::MiddleCenter).ClickThrough();
            // Same corner and size as the count and added after it, so the marker covers the
            // number when shown.
            engine::ui::Ui marker = b.Picture("Refill", Screens::DiscSprite(), {1, 0.66f, 0.12f, 1})
                                        .Place(Anchor::TopRight, {8, 8}, {44, 44})
                                        .ClickThrough();
            marker.Icon("Icon", 0xe145, 30).Fill().ClickThrough();
            marker.Object().SetActive(false);
            // Pushed in loop order, so entry i of PowerUps belongs to button i, the same number
            // the click passes on.
            handler.PowerUps.push_back(
                {button, marker.Object(), count.Object().Get<engine::ui::Text>(), kPowerButtons[i].button});
            // `i` is captured by copy because the click comes long after the loop counter is gone.
            button.OnClick.AddAuthored(handler, [&handler, i] { handler.ShowRewardedAd(i); });
            continue;
        }
        engine::ui::Ui fill =
            b.Picture("CoolDown", Screens::DiscSprite(), {0.06f, 0.1f, 0.19f, 0.7f}).Fill().ClickThrough();
        auto& image = fill.Get<engine::ui::Image>();
        // The fill amount has an effect only on a Filled image; at 0 the dark disc is invisible,
        // so the button looks ready from the start.
        image.Type = engine::ui::ImageType::Filled;
        image.Fill = engine::ui::FillMethod::Radial360;
        image.Origin = 2;
        image.SetFillAmount(0);
        // Each resting power has its own handler, image and button name, so the cool-downs run
        // independently of one another.
        auto& cool = b.Object().Add<Game::PowerCoolDownHandler>();
        cool.PowerButton = button;
        cool.LoadingImage = image;
        cool.PowerString = kPowerButtons[i].button;
        button.OnClick.AddAuthored(cool, &Game::PowerCoolDownHandler::PowerLaunched);
    }
    // The laser is held, not tapped, so it stays out of the table and hangs on the controls beside
    // the powers' row. Its index is the table's size, 5 for now, so it moves along when a row is
    // added. PlaceInPowerRow replaces the empty offset given to HoldButton.
    PlaceInPowerRow(Screens::HoldButton(controls, "lazer", 0xe3a9, Anchor::Right, {}, kPowerSize, engine::Key::L),
                    static_cast<int>(std::size(kPowerButtons)));
    RefillOffer(engine::ui::Ui(gameCanvas), handler);
}

}  // namespace Content::Effects
