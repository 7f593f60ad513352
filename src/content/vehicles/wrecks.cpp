/*
 * Makes the smoke templates for damaged vehicles and the burnt shells that replace destroyed ones.
 * A shell's meshes are darkened and turned into models once, when its template is first requested;
 * the template's build function then only assembles objects from those shared models and the
 * stored measures. Both the smokes and the shells are cached in statics, and a shell borrows the
 * last smoke in the list for its smouldering.
 */
#include "content/vehicles/wrecks.h"

#include <map>
#include <memory>

#include "content/kit/model.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"

namespace Content::Vehicles {
namespace {

using engine::ParticleSystem;
using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;
using State = Game::Vehicle::VehicleStatus::SmokeState;

// Together with kWheelPush this decides how fast a loose wheel leaves: 5000 N on 20 kg is 250
// m/s², so a step of 0.02 s would add 5 m/s.
constexpr float kWheelMass = 20;  ///< kg
constexpr uint32_t kCharred = 0x2b2826;
constexpr float kCharShare = 0.85f;  ///< of each paint burnt away
constexpr float kWheelPush = 5000;   ///< N for one step: a few metres a second

struct Plume {
    float rate;  ///< particles a second
    Vec4 start, end;
    float size, rise;  ///< m, m/s
};

ParticleSystem& Smoke(SceneObject& at, const Plume& p) {
    auto& s = at.Add<ParticleSystem>();
    s.PlayOnEnable = true;
    s.Looping = true;
    s.RatePerSecond = p.rate;
    // Well above what the plumes here need: the densest smoke emits 18 a second for at most 2.2 s,
    // about 40 alive at once.
    s.MaxParticles = 160;
    s.Shape = engine::EmitShape::Cone;
    s.ConeAngle = 15;
    s.Radius = 0.25f;
    s.Lifetime = {1.4f, 2.2f};
    // The plume's rise and size are upper limits, with the lower ones at 70 percent: a rise of 1.2
    // gives speeds from 0.84 to 1.2 m/s.
    s.Speed = {p.rise * 0.7f, p.rise};
    s.Size = {p.size * 0.7f, p.size};
    s.EndSize = 3.5f;
    s.StartColor = p.start;
    s.EndColor = p.end;
    // Slightly negative gravity keeps the smoke drifting up after drag has taken its first speed.
    s.GravityScale = -0.05f;
    s.Drag = 0.6f;
    s.Spin = {-40, 40};
    return s;
}

/// Plumes rise along the object's forward, so the holder turns it upward.
SceneObject& PlumeHolder(SceneObject& root, const char* name) {
    SceneObject& holder = root.AddChild(name);
    holder.SetLocalRotation(engine::Euler({-90, 0, 0}));
    return holder;
}

// The plume is captured by value because the function runs at each build, long after the caller's
// temporary is gone.
engine::Template SmokeTemplate(const char* name, const Plume& smoke, bool flames) {
    return engine::Template(name, [smoke, flames](SceneObject& root) {
        Smoke(PlumeHolder(root, "Smoke"), smoke);
        if (!flames) return;
        auto& fire =
            Smoke(PlumeHolder(root, "Flames"), {28, {1, 0.62f, 0.18f, 0.95f}, {0.9f, 0.2f, 0.05f, 0}, 0.35f, 1.6f});
        // These replace values that Smoke has just set, so they must come after that call.
        fire.Lifetime = {0.35f, 0.6f};
        fire.EndSize = 0.3f;
        fire.Radius = 0.4f;
    });
}

// Works on its own copy of the mesh, leaving the caller's paint alone. Each colour keeps 15
// percent of itself: a channel at 1 over soot at 0.1 ends at 0.235. Glow goes to zero so that
// lamps are dark on the shell.
Kit::Model Charred(Kit::Mesh mesh, const std::string& name) {
    const Kit::Paint soot = Kit::Hex(kCharred, 0.1f);
    for (auto& v : mesh.corners) {
        v.paint.rgb = glm::mix(v.paint.rgb, soot.rgb, kCharShare);
        v.paint.glow = 0;
        v.paint.gloss = soot.gloss;
    }
    return Kit::BuildModel(mesh, name);
}

struct WreckParts {
    Kit::Model body;
    std::vector<Kit::Model> wheels;
};

}  // namespace

// Ordered from light to heavy damage. WreckTemplate takes the last entry for its smoulder, so the
// one with flames must stay at the end.
const std::vector<Game::Vehicle::VehicleStatus::Smoke>& CarSmokes() {
    static const std::vector<Game::Vehicle::VehicleStatus::Smoke> smokes{
        {State::Low,
         SmokeTemplate("SmokeLow", {6, {0.78f, 0.78f, 0.76f, 0.35f}, {0.8f, 0.8f, 0.8f, 0}, 0.3f, 1.2f}, false)},
        {State::Medium,
         SmokeTemplate("SmokeMedium", {12, {0.32f, 0.31f, 0.3f, 0.6f}, {0.4f, 0.4f, 0.4f, 0}, 0.45f, 1.6f}, false)},
        {State::Critical,
         SmokeTemplate("SmokeCritical", {18, {0.08f, 0.08f, 0.08f, 0.8f}, {0.2f, 0.2f, 0.2f, 0}, 0.55f, 2.2f}, true)},
    };
    return smokes;
}

// The name alone is the cache key: a second call with the same name returns the first template,
// whatever shape it passes.
engine::Template WreckTemplate(const std::string& name, const WreckShape& shape) {
    static std::map<std::string, engine::Template> templates;
    if (auto it = templates.find(name); it != templates.end()) return it->second;
    // The meshes are charred once, when the template is first asked for.
    auto parts = std::make_shared<WreckParts>();
    parts->body = Charred(shape.body, name + "WreckBody");
    for (const auto& w : shape.wheels) parts->wheels.push_back(Charred(w.mesh, name + "WreckWheel"));
    // The template keeps the shape's measures; its meshes live on charred in the parts.
    WreckShape measures = shape;
    // Only the vertex data is dropped. The wheel entries themselves stay, because the build
    // function uses one index for both these measures and the charred models.
    measures.body = {};
    for (auto& w : measures.wheels) w.mesh = {};
    // Inside the function `shape` means the captured measures, not the parameter, whose reference
    // may be dead by the time a wreck is built. The shared pointer keeps the charred models alive
    // for as long as the template needs them.
    engine::Template wreck(name + "Wreck", [shape = std::move(measures), parts](SceneObject& root) {
        root.SetLayer(Game::GameLayers::BigDynamic);
        auto& rigid = root.Add<engine::Rigidbody>();
        rigid.SetMass(shape.mass);
        rigid.SetAngularDrag(0.8f);
        root.Add<engine::BoxCollider>(shape.boxSize, shape.boxCentre);
        root.Add<engine::MeshRenderer>(parts->body.mesh, parts->body.materials);
        auto& loose = root.Add<Game::Vehicle::DestroyedCar>();
        loose.WheelPushStrength = kWheelPush;
        // A wheel exactly on the centre line, x = 0, counts as a right one.
        for (size_t i = 0; i < shape.wheels.size(); i++) {
            const auto& w = shape.wheels[i];
            SceneObject& o = root.AddChild("Wheel", w.hub);
            o.SetLayer(Game::GameLayers::SmallDynamic);
            o.Add<engine::MeshRenderer>(parts->wheels[i].mesh, parts->wheels[i].materials);
            o.Add<engine::SphereCollider>(w.radius);
            auto& body = o.Add<engine::Rigidbody>();
            body.SetMass(kWheelMass);
            (w.hub.x < 0 ? loose.LeftWheels : loose.RightWheels).emplace_back(body);
        }
        CarSmokes().back().SmokeParticle.Build(root.AddChild("Smoulder", shape.smoulder));
    });
    return templates.emplace(name, std::move(wreck)).first->second;
}

}  // namespace Content::Vehicles
