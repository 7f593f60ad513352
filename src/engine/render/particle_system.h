#pragma once
// Particles: camera-facing quads born at the object and simulated in world space, so they stay where they were
// thrown when the emitter moves. A system can emit single particles while stopped; stopping keeps the living
// particles until their time is up. Simulation runs in the frame step and does not depend on drawing.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

enum class EmitShape {
    Point,
    Sphere,  ///< from inside a sphere of Radius, flying outward
    Cone,    ///< from a disc of Radius, flying along the object's forward within ConeAngle
};

class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    // --- emission
    bool PlayOnEnable = true;
    bool Looping = true;
    float Duration = 1.0f;  ///< seconds of one cycle of emission
    float RatePerSecond = 10.0f;
    int BurstCount = 0;  ///< particles thrown at once when play starts
    int MaxParticles = 256;
    EmitShape Shape = EmitShape::Cone;
    float Radius = 0.1f;      ///< metres, times the object's scale
    float ConeAngle = 25.0f;  ///< degrees from the forward

    // --- each particle
    Vec2 Lifetime{0.8f, 1.2f};  ///< seconds, drawn between the two
    Vec2 Speed{1.0f, 2.0f};     ///< m/s
    Vec2 Size{0.2f, 0.3f};      ///< metres, times the object's scale
    float EndSize = 1.0f;       ///< share of the start size at the end of life
    Vec4 StartColor{1};
    Vec4 EndColor{1, 1, 1, 0};
    float GravityScale = 0.0f;  ///< share of 9.81 m/s² pulling down
    float Drag = 0.0f;          ///< share of speed lost per second
    Vec2 Spin{0, 0};            ///< degrees per second, drawn between the two

    void Play();
    /// Stops emitting; living particles fly on unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    /// Throws `count` particles now, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return m_playing; }
    /// Playing and still inside its emission time.
    bool IsEmitting() const;
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    /// Centres of the living particles, for tests and effects that follow them.
    std::vector<Vec3> Positions() const;

    Bounds WorldBounds() const override;
    bool BuildsGeometry() const override { return true; }
    void BuildGeometry(const Camera& camera, DynamicGeometry& out) override;

protected:
    void OnEnable() override;
    void FrameStep() override;

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size, angle, spin;
    };
    void Spawn();
    float Scale() const;

    std::vector<Particle> m_particles;
    Random m_random;
    bool m_playing = false;
    float m_playTime = 0;
    float m_emitDebt = 0;
};

}  // namespace engine
