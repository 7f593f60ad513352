/*
 * Simulates short-lived quads on the CPU and builds their geometry for one camera at a time.
 * Enabling seeds the random stream and may start play; the frame step then moves and ages the
 * living, drops the expired and turns elapsed time into births. Bursts, the steady rate and
 * outside calls share one capped spawning loop. The emitter's transform counts only at the moment
 * of birth, and drawing reads the particle list without changing it.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/default_materials.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;  ///< m/s²
uint64_t g_seedCounter = 0x5eed;   // each system its own stream, so effects never disturb the game's random

glm::u8vec4 Pack(const Vec4& c) {
    // The cast cuts off, so adding 0.5 rounds to nearest: 0.5 gives 128. Clamping first stops
    // values above 1 at 255.
    auto u = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
    return {u(c.x), u(c.y), u(c.z), u(c.w)};
}

}  // namespace

ParticleSystem::ParticleSystem() {
    SetSharedMaterial(DefaultMaterials::Particle());
    CastShadows = false;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Seeding comes before Play because the burst draws from this stream. A system enabled again
    // takes the next seed.
    m_random.Seed(++g_seedCounter);
    if (PlayOnEnable) Play();
}

void ParticleSystem::Play() {
    // A call while already playing throws another burst but keeps the clock and the owed fraction;
    // only a start from rest begins a new cycle.
    if (!m_playing) {
        m_playTime = 0;
        m_emitDebt = 0;
    }
    m_playing = true;
    Emit(BurstCount);
}

void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { m_particles.clear(); }

bool ParticleSystem::IsEmitting() const { return m_playing && (Looping || m_playTime < Duration); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < MaxParticles; ++i) Spawn();
}

// Radius and size need one factor, so the largest axis counts, mirrored or not: (1, -3, 2) gives
// 3.
float ParticleSystem::Scale() const {
    const Vec3 s = glm::abs(Owner().LossyScale());
    return std::max({s.x, s.y, s.z});
}

void ParticleSystem::Spawn() {
    const SceneObject& o = Owner();
    const float scale = Scale();
    Vec3 offset{0}, direction = o.Forward();
    switch (Shape) {
        case EmitShape::Point:
            direction = m_random.OnUnitSphere();
            break;
        case EmitShape::Sphere: {
            const Vec3 d = m_random.InsideUnitSphere();
            offset = d * Radius * scale;
            direction = Normalized(d);
            if (direction == Vec3{0}) direction = m_random.OnUnitSphere();
            break;
        }
        case EmitShape::Cone: {
            const Vec2 disc = m_random.InsideUnitCircle();
            offset = (o.Right() * disc.x + o.Up() * disc.y) * Radius * scale;
            // The tilt is picked on a disc one unit ahead whose radius is the tangent: for 25
            // degrees that is 0.47, so a pick on the rim leans by just 25 degrees.
            const float spread = std::tan(ConeAngle * kDeg2Rad);
            const Vec2 tilt = m_random.InsideUnitCircle() * spread;
            direction = Normalized(o.Forward() + o.Right() * tilt.x + o.Up() * tilt.y);
            break;
        }
    }
    Particle p;
    p.position = o.Position() + offset;
    p.velocity = direction * m_random.Range(Speed.x, Speed.y);
    p.age = 0;
    // BuildGeometry divides age by lifetime, so a drawn lifetime of zero must not get through.
    p.lifetime = std::max(m_random.Range(Lifetime.x, Lifetime.y), 1e-3f);
    p.size = m_random.Range(Size.x, Size.y) * scale;
    p.angle = m_random.Range(0.0f, 360.0f);
    p.spin = m_random.Range(Spin.x, Spin.y);
    m_particles.push_back(p);
}

void ParticleSystem::FrameStep() {
    const float dt = Time::DeltaTime();
    if (dt <= 0) return;
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity.y -= kGravity * GravityScale * dt;
        // The floor stops strong drag from reversing the flight: Drag 80 with a 0.02 s step would
        // otherwise give a factor of -0.6.
        p.velocity *= std::max(0.0f, 1.0f - Drag * dt);
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    // Removal comes before emission so that the expired free their places under MaxParticles
    // within the same step.
    m_particles.erase(
        std::remove_if(m_particles.begin(), m_particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        m_particles.end());
    if (!m_playing) return;
    m_playTime += dt;
    if (!Looping && m_playTime >= Duration) {
        m_playing = false;
        return;
    }
    m_emitDebt += RatePerSecond * dt;
    const int due = static_cast<int>(m_emitDebt);
    // The fraction stays owed: at 10 per second and 0.016 s steps the debt grows by 0.16, so the
    // seventh step reaches 1.12, throws one and keeps 0.12.
    m_emitDebt -= static_cast<float>(due);
    Emit(due);
}

std::vector<Vec3> ParticleSystem::Positions() const {
    std::vector<Vec3> out;
    out.reserve(m_particles.size());
    for (const Particle& p : m_particles) out.push_back(p.position);
    return out;
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds b;
    float largest = 0;
    for (const Particle& p : m_particles) {
        b.Encapsulate(p.position);
        largest = std::max(largest, p.size);
    }
    // Centres alone would cut off the quads. A corner lies 0.71 of the size from its centre, so a
    // newborn of size 0.3 reaches 0.21. With no particles the bounds stay empty.
    if (!b.Empty()) b.extents += Vec3{largest};
    return b;
}

void ParticleSystem::BuildGeometry(const Camera& camera, DynamicGeometry& out) {
    const Vec3 right = camera.Owner().Right(), up = camera.Owner().Up(), toward = -camera.Owner().Forward();
    // Far particles first so that blended quads of one system cover correctly.
    std::vector<const Particle*> order;
    order.reserve(m_particles.size());
    for (const Particle& p : m_particles) order.push_back(&p);
    const Vec3 eye = camera.Owner().Position();
    std::sort(order.begin(), order.end(), [&](const Particle* a, const Particle* b) {
        return glm::length(a->position - eye) > glm::length(b->position - eye);
    });
    for (const Particle* p : order) {
        const float t = p->age / p->lifetime;
        const float half = p->size * Lerp(1.0f, EndSize, t) * 0.5f;
        const glm::u8vec4 color = Pack(Lerp(StartColor, EndColor, t) * Tint);
        const float c = std::cos(p->angle * kDeg2Rad), s = std::sin(p->angle * kDeg2Rad);
        // Half edges of the quad, turned by the particle's angle within the camera's plane; at
        // angle 0 they are plain right and up, which puts uv (0, 0) at the bottom left.
        const Vec3 a = (right * c + up * s) * half, b = (-right * s + up * c) * half;
        auto corner = [&](const Vec3& at, Vec2 uv) {
            GpuVertex v{};
            v.position = at;
            v.normal = toward;
            v.color = color;
            v.uv = uv;
            return v;
        };
        out.AddQuad(corner(p->position - a - b, {0, 0}), corner(p->position - a + b, {0, 1}),
                    corner(p->position + a + b, {1, 1}), corner(p->position + a - b, {1, 0}));
    }
}

}  // namespace engine
