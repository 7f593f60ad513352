#include "content/vehicles/wrecks.h"

#include <map>
#include <memory>
#include <string>

#include "content/kit/model.h"
#include "content/vehicles/car_model.h"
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

constexpr float kWheelMass = 20;  ///< kg
constexpr uint32_t kCharred = 0x2b2826;
constexpr uint32_t kRust = 0x5a3a26;

struct WreckParts {
    Kit::Model body, wheel[2];
};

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
    s.MaxParticles = 160;
    s.Shape = engine::EmitShape::Cone;
    s.ConeAngle = 15;
    s.Radius = 0.25f;
    s.Lifetime = {1.4f, 2.2f};
    s.Speed = {p.rise * 0.7f, p.rise};
    s.Size = {p.size * 0.7f, p.size};
    s.EndSize = 3.5f;
    s.StartColor = p.start;
    s.EndColor = p.end;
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

engine::Template SmokeTemplate(const char* name, const Plume& smoke, bool flames) {
    return engine::Template(name, [smoke, flames](SceneObject& root) {
        Smoke(PlumeHolder(root, "Smoke"), smoke);
        if (!flames) return;
        auto& fire =
            Smoke(PlumeHolder(root, "Flames"), {28, {1, 0.62f, 0.18f, 0.95f}, {0.9f, 0.2f, 0.05f, 0}, 0.35f, 1.6f});
        fire.Lifetime = {0.35f, 0.6f};
        fire.EndSize = 0.3f;
        fire.Radius = 0.4f;
    });
}

}  // namespace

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

engine::Template WreckTemplate(const std::string& name, const CarShape& shape, float mass) {
    static std::map<std::string, engine::Template> templates;
    if (auto it = templates.find(name); it != templates.end()) return it->second;
    CarShape burnt = shape;
    burnt.paint = Kit::Hex(kCharred, 0.1f);
    burnt.roof = Kit::Hex(kRust);
    burnt.trim = Kit::Hex(kCharred);
    burnt.bumper = Kit::Hex(kCharred);
    burnt.rim = Kit::Hex(kRust);
    // The shell's meshes are made once, when the template is first asked for.
    const CarMeshes m = BuildCar(burnt);
    auto parts = std::make_shared<const WreckParts>(WreckParts{
        Kit::BuildModel(m.body, name + "WreckBody"),
        {Kit::BuildModel(m.wheel[0], name + "WreckWheel"), Kit::BuildModel(m.wheel[1], name + "WreckWheel")}});
    engine::Template wreck(name + "Wreck", [burnt, mass, parts](SceneObject& root) {
        const Kit::Model& body = parts->body;
        root.SetLayer(Game::GameLayers::BigDynamic);
        auto& rigid = root.Add<engine::Rigidbody>();
        rigid.SetMass(mass);
        rigid.SetAngularDrag(0.8f);
        const float bottom = burnt.sill;
        root.Add<engine::BoxCollider>(Vec3(burnt.width * 2, burnt.height * 0.8f - bottom, burnt.length * 2),
                                      Vec3(0, (burnt.height * 0.8f + bottom) / 2, 0));
        root.Add<engine::MeshRenderer>(body.mesh, body.materials);
        auto& wheels = root.Add<Game::Vehicle::DestroyedCar>();
        for (float end : {1.0f, -1.0f})
            for (float side : {-1.0f, 1.0f}) {
                const Vec3 at(side * (burnt.width - burnt.wheelWidth * 0.5f), burnt.tyre, end * burnt.axle);
                SceneObject& w = root.AddChild("Wheel", at);
                w.SetLayer(Game::GameLayers::SmallDynamic);
                const Kit::Model& look = parts->wheel[side < 0 ? 0 : 1];
                w.Add<engine::MeshRenderer>(look.mesh, look.materials);
                w.Add<engine::SphereCollider>(burnt.tyre);
                auto& wheelBody = w.Add<engine::Rigidbody>();
                wheelBody.SetMass(kWheelMass);
                (side < 0 ? wheels.LeftWheels : wheels.RightWheels).emplace_back(wheelBody);
            }
        auto smoke = CarSmokes().back().SmokeParticle;
        smoke.Build(root.AddChild("Smoulder", Vec3(0, burnt.belt, burnt.length * 0.6f)));
    });
    return templates.emplace(name, std::move(wreck)).first->second;
}

}  // namespace Content::Vehicles
