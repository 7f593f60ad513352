#include "content/effects/scene_looks.h"

#include <cmath>

#include "content/effects/glow_material.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/math/random.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/default_materials.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/combat/crosshatch.h"
#include "game/combat/scene_decorations.h"
#include "game/core/game_layers.h"
#include "game/player/player.h"

namespace Content::Effects {

namespace {
using engine::ParticleSystem;
using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;

// ---------------------------------------------------------------- clouds

/// The city brings its clouds; here they drift round with the game's clock.
void AddDriftingSky(engine::Scene& scene) { scene.CreateRoot("Sky").Add<Game::SkyboxRotate>(); }

// ---------------------------------------------------------------- speed lines

constexpr int kSpeedLines = 14;
constexpr float kLineReach = 3.4f;    ///< m from the view axis: outside the view close up, inside it further on
constexpr float kLineLength = 6;      ///< m, drawn back towards the camera
constexpr float kLineWidth = 0.035f;  ///< m

const std::shared_ptr<engine::Material>& Streaks() {
    static const auto m = [] {
        auto s = engine::Material::Create("SpeedStreak", engine::ShadingModel::Unlit);
        s->Blend = engine::BlendMode::Additive;
        s->DoubleSided = true;
        s->CastsShadows = false;
        return s;
    }();
    return m;
}

void AddSpeedLines(SceneObject& camera) {
    auto& root = camera.AddChild("SpeedLines");
    auto& effect = root.Add<Game::SpeedEffect>();
    root.SetLocalPosition({0, 0, effect.minZPos});
    engine::Random random(77);
    for (int i = 0; i < kSpeedLines; ++i) {
        const float angle = (i + random.Range(-0.3f, 0.3f)) * 6.2832f / kSpeedLines;
        const float reach = kLineReach * random.Range(0.9f, 1.25f);
        auto& line = root.AddChild("Line", {std::cos(angle) * reach, std::sin(angle) * reach * 0.75f, 0});
        auto& l = line.Add<engine::LineRenderer>();
        l.SetSharedMaterial(Streaks());
        l.CastShadows = false;
        l.UseWorldSpace = false;
        l.Positions = {{0, 0, 0}, {0, 0, -kLineLength}};
        l.StartWidth = kLineWidth;
        l.EndWidth = kLineWidth * 0.3f;
        l.StartColor = {0.9f, 0.97f, 1, 0};
        l.EndColor = {0.9f, 0.97f, 1, 0.55f};
        effect.lines.emplace_back(&line);
    }
}

// ---------------------------------------------------------------- super-flight

ParticleSystem& FlightParticles(SceneObject& at, const Vec4& colour) {
    auto& p = at.Add<ParticleSystem>();
    p.SetSharedMaterial(GlowMaterial());
    p.CastShadows = false;
    p.PlayOnEnable = false;
    p.StartColor = colour;
    p.EndColor = {colour.x, colour.y, colour.z, 0};
    return p;
}

/// Teal sparks streaming from the fists and a pale wake round the body while the hero flies.
void AddFlightGlow(SceneObject& hero) {
    auto& root = hero.AddChild("FlyVFX");
    auto& vfx = root.Add<Game::VFXTriggerableOnFly>();
    for (const char* hand : {"hand.L", "hand.R"}) {
        SceneObject* bone = hero.FindDeep(hand);
        if (!bone) continue;
        ParticleSystem& p = FlightParticles(bone->AddChild("FlightSparks"), {0.3f, 0.95f, 0.95f, 0.9f});
        p.Shape = engine::EmitShape::Sphere;
        p.Radius = 0.06f;
        p.RatePerSecond = 50;
        p.Lifetime = {0.3f, 0.5f};
        p.Speed = {0.1f, 0.3f};
        p.Size = {0.08f, 0.14f};
        p.EndSize = 0.2f;
        vfx.ParticleSystems.emplace_back(&p);
    }
    ParticleSystem& wake = FlightParticles(root.AddChild("Wake", {0, 1, 0}), {0.85f, 0.95f, 1, 0.35f});
    wake.Shape = engine::EmitShape::Sphere;
    wake.Radius = 0.6f;
    wake.RatePerSecond = 40;
    wake.Lifetime = {0.4f, 0.7f};
    wake.Speed = {0, 0.2f};
    wake.Size = {0.25f, 0.4f};
    wake.EndSize = 1.8f;
    vfx.ParticleSystems.emplace_back(&wake);
}

}  // namespace

void RegisterCrosshatchShader() {
    // Pen strokes over a paper tone: darker parts of the picture get more crossing lines. The strokes wobble a
    // little with the clock, as if drawn again every frame.
    engine::Shader::Register(Game::PostEffect::PostEffectDrawingCrosshatch::ShaderName, R"(
uniform float _TimeX;
uniform float _Distortion;
uniform vec4 _ScreenResolution;
float stroke(vec2 p, float angle, float spacing) {
    vec2 d = vec2(cos(angle), sin(angle));
    float wobble = sin(dot(p, d.yx) * 0.05 + _TimeX * 3.0) * 0.6;
    float v = mod(dot(p, d) + wobble, spacing);
    return 1.0 - smoothstep(0.0, max(_Distortion, 0.5), min(v, spacing - v));
}
void main() {
    vec3 src = texture(_MainTex, v_uv).rgb;
    float luma = dot(src, vec3(0.3, 0.59, 0.11));
    vec2 p = v_uv * _ScreenResolution.xy;
    float ink = 0.0;
    if (luma < 0.85) ink = max(ink, stroke(p, 0.785, 9.0));
    if (luma < 0.6) ink = max(ink, stroke(p, -0.785, 9.0));
    if (luma < 0.4) ink = max(ink, stroke(p, 0.0, 6.0));
    if (luma < 0.2) ink = max(ink, stroke(p, 1.571, 5.0));
    vec3 paper = mix(vec3(0.97, 0.95, 0.9), src, 0.35);
    o_color = vec4(mix(paper, vec3(0.12, 0.14, 0.2), ink * 0.85), 1.0);
})");
}

namespace {

// ---------------------------------------------------------------- the belt charm

constexpr float kCharmMass = 0.15f;     ///< kg
constexpr float kStrapLength = 0.16f;   ///< m
constexpr float kMedalRadius = 0.045f;  ///< m
constexpr int kMedalSides = 12;
constexpr float kAnchorJump = 3;  ///< m; a bone farther than that has been teleported, and the charm goes with it
const Vec3 kOnTheHip{0.2f, 0.02f, 0.02f};  ///< m in the hips' frame

/// The charm's strap top: a kinematic body that follows the hero's hip from outside his hierarchy, so that nothing
/// gathering his bodies or bones (ragdoll, seats, kicks) finds the charm.
class HipAnchor : public engine::Component {
public:
    engine::Ref<SceneObject> Bone;
    engine::Ref<SceneObject> Charm;

protected:
    void PhysicsStep() override {
        const SceneObject* bone = Bone.TryGet();
        const bool shown = bone && bone->ActiveInHierarchy();
        if (SceneObject* charm = Charm.TryGet(); charm && charm->ActiveSelf() != shown) charm->SetActive(shown);
        auto* body = Get<engine::Rigidbody>();
        if (!shown || !body) return;
        const Vec3 at = bone->TransformPoint(kOnTheHip);
        if (glm::length(at - Owner().Position()) > kAnchorJump) {
            Owner().SetPose(at, bone->Rotation());
            if (SceneObject* charm = Charm.TryGet()) charm->SetLocalPosition({0, -kStrapLength, 0});
            return;
        }
        body->MovePosition(at);
        body->MoveRotation(bone->Rotation());
    }
};

const Kit::Model& MedalModel() {
    static const Kit::Model medal = [] {
        Kit::Mesh m;
        std::vector<engine::Vec2> round;
        for (int i = 0; i < kMedalSides; ++i) {
            const float a = static_cast<float>(i) * 6.2832f / kMedalSides;
            round.push_back({std::cos(a) * kMedalRadius, std::sin(a) * kMedalRadius - kMedalRadius});
        }
        const Kit::Paint amber = Kit::Hex(0xffa81e, 0.5f), graphite = Kit::Hex(0x39404f);
        Kit::Extrude(m, round, 0.012f, graphite, amber, 0.003f);
        Kit::Rod(m, {0, 0, 0}, {0, kStrapLength, 0}, 0.006f, 0.006f, graphite, 4);
        return Kit::BuildModel(m, "BeltCharm");
    }();
    return medal;
}

/// An amber medallion on a short strap at the hero's left hip: it swings with every turn and jump.
void AddBeltCharm(engine::Scene& scene, SceneObject& hero) {
    SceneObject* hips = hero.FindDeep("hips");
    auto* player = hero.Get<Game::Player>();
    engine::Rigidbody* heroBody = player ? player->MainRigidbody() : nullptr;
    if (!hips || !heroBody) return;
    SceneObject& top = scene.CreateRoot("BeltCharmStrap", hips->TransformPoint(kOnTheHip));
    top.SetLayer(Game::GameLayers::TransparentFX);
    auto& anchorBody = top.Add<engine::Rigidbody>();
    anchorBody.SetKinematic(true);
    anchorBody.SetDetectCollisions(false);
    SceneObject& charm = top.AddChild("BeltCharm", {0, -kStrapLength, 0});
    charm.SetLayer(Game::GameLayers::TransparentFX);
    charm.Add<engine::MeshRenderer>(MedalModel().mesh, MedalModel().materials);
    auto& rb = charm.Add<engine::Rigidbody>();
    rb.SetMass(kCharmMass);
    rb.SetDrag(1.5f);
    rb.SetAngularDrag(2);
    rb.SetDetectCollisions(false);
    auto& joint = charm.Add<engine::CharacterJoint>();
    joint.ConnectedBody = &anchorBody;
    joint.Anchor = {0, kStrapLength, 0};
    joint.Swing1Limit = 70;
    joint.Swing2Limit = 70;
    // The strap never stretches far, and a sudden run does not leave the charm trailing behind.
    charm.Add<Game::RigidBodySlowDown>().MainRigidbody = heroBody;
    auto& follow = top.Add<HipAnchor>();
    follow.Bone = hips;
    follow.Charm = charm;
}

}  // namespace

void BuildSceneLooks(engine::Scene& scene, SceneObject& hero, SceneObject& camera) {
    RegisterCrosshatchShader();
    // Kept ready but off: a drawing style for special moments, never the normal picture.
    camera.Add<Game::PostEffect::PostEffectDrawingCrosshatch>().SetEnabled(false);
    AddSpeedLines(camera);
    AddFlightGlow(hero);
    AddBeltCharm(scene, hero);
    AddDriftingSky(scene);
}

}  // namespace Content::Effects
