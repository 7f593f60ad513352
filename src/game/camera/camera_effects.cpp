/*
 * Moves and turns the view camera with timed effects. EffectManager steps each registered effect
 * that is playing; CameraEffect::PostUpdate then advances the clock, works out the fade phase and
 * calls the kind's OnUpdate, which changes the camera object. The motion comes from shared fractal
 * noise, a damped spring or easing curves. The noise shakes and the kick remember what they last
 * applied and take it off before adding the new amount, while the spring effects push the camera
 * from wherever it stands at that moment.
 */
#include "game/camera/camera_effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_utils.h"

namespace Game::Character::CameraEffects {

using engine::Vec3;
using Utils::Interpolation::LerpS;
using Utils::Interpolation::LerpS2;
using Utils::Interpolation::LerpS3;

namespace {
EffectManager*& Registered() {
    static EffectManager* instance = nullptr;
    static bool hooked = false;
    // Registers the reset hook only once, and sets the flag first because the hook itself calls
    // Registered().
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered() = nullptr; });
    }
    return instance;
}

// ------------------------------------------------------------------ noise

/// Gradient noise on a lattice with a shuffled permutation table.
class Perlin {
public:
    // Shuffles the numbers 0 to 255 and then appends a second copy of the table. Noise adds yi +
    // 1, at most 256, to an entry of at most 255, and the copy keeps that index of 511 in range
    // without wrapping.
    Perlin() {
        engine::Random& r = engine::Random::Shared();
        for (int i = 0; i < 256; ++i) m_perm[static_cast<size_t>(i)] = i;
        for (int i = 255; i > 0; --i)
            std::swap(m_perm[static_cast<size_t>(i)], m_perm[static_cast<size_t>(r.Range(0, i + 1))]);
        for (int i = 0; i < 256; ++i) m_perm[static_cast<size_t>(256 + i)] = m_perm[static_cast<size_t>(i)];
    }
    // Blends the gradients of the four corners of the lattice cell around the point. The pattern
    // repeats every 256 units. Negative input works too, because floor rounds down: -0.25 falls in
    // cell 255 at fraction 0.75. At whole-number coordinates the result is 0.
    float Noise(float x, float y) const {
        int xi = static_cast<int>(std::floor(x)) & 255, yi = static_cast<int>(std::floor(y)) & 255;
        float xf = x - std::floor(x), yf = y - std::floor(y);
        float u = Fade(xf), v = Fade(yf);
        int aa = m_perm[static_cast<size_t>(m_perm[static_cast<size_t>(xi)] + yi)];
        int ab = m_perm[static_cast<size_t>(m_perm[static_cast<size_t>(xi)] + yi + 1)];
        int ba = m_perm[static_cast<size_t>(m_perm[static_cast<size_t>(xi + 1)] + yi)];
        int bb = m_perm[static_cast<size_t>(m_perm[static_cast<size_t>(xi + 1)] + yi + 1)];
        float x1 = engine::LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1, yf), u);
        float x2 = engine::LerpUnclamped(Grad(ab, xf, yf - 1), Grad(bb, xf - 1, yf - 1), u);
        return engine::LerpUnclamped(x1, x2, v);
    }

private:
    // The curve is flat at 0 and at 1, so neighbouring cells join without a visible crease.
    static float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    static float Grad(int hash, float x, float y) {
        switch (hash & 7) {
            case 0:
                return x + y;
            case 1:
                return -x + y;
            case 2:
                return x - y;
            case 3:
                return -x - y;
            case 4:
                return x;
            case 5:
                return -x;
            case 6:
                return y;
            default:
                return -y;
        }
    }
    std::array<int, 512> m_perm{};
};

/// Hybrid multifractal over the gradient noise.
class FractalNoise {
public:
    // Weight i is lacunarity to the power -i * h. The inclusive bound adds one weight for the
    // fractional octave: 8.36 octaves give entries 0 to 8.
    FractalNoise(float h, float lacunarity, float octaves) : m_lacunarity(lacunarity), m_octaves(octaves) {
        int whole = static_cast<int>(octaves);
        for (int i = 0; i <= whole; ++i) m_exponents.push_back(std::pow(lacunarity, -static_cast<float>(i) * h));
    }
    // Adds octaves of rising frequency, each scaled by the running product of the signals before
    // it, so fine detail dies out where the coarser noise is weak. A weight of 0.001 or less,
    // negative ones included, ends the loop early.
    float HybridMultifractal(float x, float y, float offset) const {
        float result = (m_perlin.Noise(x, y) + offset) * m_exponents[0];
        float weight = result;
        x *= m_lacunarity;
        y *= m_lacunarity;
        int whole = static_cast<int>(m_octaves);
        int i = 1;
        for (; weight > 0.001f && i < whole; ++i) {
            weight = std::min(weight, 1.0f);
            float signal = (m_perlin.Noise(x, y) + offset) * m_exponents[static_cast<size_t>(i)];
            result += weight * signal;
            weight *= signal;
            x *= m_lacunarity;
            y *= m_lacunarity;
        }
        // For 8.36 octaves this is about 0.36, the share given to one last octave at whichever
        // index the loop stopped. The size test keeps that index inside the table.
        float remainder = m_octaves - static_cast<float>(whole);
        if (remainder != 0 && static_cast<size_t>(i) < m_exponents.size())
            result += remainder * m_perlin.Noise(x, y) * m_exponents[static_cast<size_t>(i)];
        return result;
    }

private:
    float m_lacunarity, m_octaves;
    std::vector<float> m_exponents;
    Perlin m_perlin;
};

// Builds the noise on first use, and the static reset frees it, so the next use shuffles a new
// table. The returned reference must not be kept across a reset.
const FractalNoise& SharedNoise() {
    static std::unique_ptr<FractalNoise> noise;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { noise.reset(); });
    }
    if (!noise) noise = std::make_unique<FractalNoise>(1.27f, 2.04f, 8.36f);
    return *noise;
}

/// Angles read back in [0, 360) and written again after a change.
void AddToAngles(engine::SceneObject& cam, const Vec3& remove, const Vec3& add) {
    Vec3 e = engine::EulerAngles(cam.Rotation());
    cam.SetRotation(engine::Euler(e - remove + add));
}
}  // namespace

engine::Vec3 SmoothRandom::GetVector3(float speed) {
    // At speed 5, ten seconds of level time give t = 0.5. Each axis reads its own row of the
    // noise, so the three move differently, but two effects with the same speed get the same
    // vector in the same frame.
    float t = static_cast<float>(engine::Time::LevelTime()) * 0.01f * speed;
    const FractalNoise& n = SharedNoise();
    return {n.HybridMultifractal(t, 15.73f, 0), n.HybridMultifractal(t, 63.94f, 0), n.HybridMultifractal(t, 0.2f, 0)};
}

void Spring::Setup(float m, float d, float constant, float damp) {
    mass = m;
    distance = d;
    springConstant = constant;
    damping = damp;
    velocity = 0;
}

// The velocity is updated first and the new value moves the distance, which holds an oscillating
// spring steadier than the reverse order. From rest at distance 1, with constant 10, mass 1, no
// damping and dt 0.1, the force is -10, the velocity -1 and the distance 0.9.
void Spring::Calculate(float dt) {
    springForce = -springConstant * distance - velocity * damping;
    // A mass of zero or less gives no acceleration and avoids the division.
    acceleration = mass > 0 ? springForce / mass : 0;
    velocity += acceleration * dt;
    distance += velocity * dt;
}

// ------------------------------------------------------------------ base

void CameraEffect::Init() {
    m_playing = false;
    CameraManager* m = CameraManager::Instance();
    camera = m && m->ViewCamera ? m->ViewCamera.TryGet() : engine::Camera::Main();
}

void CameraEffect::OnStart() {
    // An effect that is already initialised is not registered a second time here.
    if (Initialised()) return;
    if (EffectManager* m = EffectManager::Instance()) m->Register(*this);
    Init();
}

// Starts the effect and is also how a looping one begins again. The fades are cut to Length in the
// fields themselves, so a FadeIn of 3 with Length 2 stays 2 afterwards. OnPlay comes last and sees
// the cut values.
void CameraEffect::Play() {
    timeout = 0;
    m_playing = true;
    FadeIn = engine::Clamp(FadeIn, 0.0f, Length);
    FadeOut = engine::Clamp(FadeOut, 0.0f, Length);
    OnPlay();
}

void CameraEffect::Stop() {
    m_playing = false;
    OnStop();
}

void CameraEffect::Delete() {
    if (EffectManager* m = EffectManager::Instance()) m->Delete(*this);
}

float CameraEffect::Faded(float amount) const {
    switch (fadeState) {
        case FadeState::FadeIn:
            return LerpS3(0, amount, 1 - fadeInNormalized);
        case FadeState::FadeOut:
            return LerpS2(amount, 0, fadeOutNormalized);
        default:
            return amount;
    }
}

// Advances the clock before anything is derived from it. The fade-out is tested second, so it wins
// where the two fades overlap. With Length 2 and FadeOut 0.5, a timeout of 1.75 gives
// fadeOutNormalized 0.5.
void CameraEffect::PostUpdate() {
    timeout += engine::Time::DeltaTime();
    timeoutNormalized = Length > 0 ? engine::Clamp(timeout / Length, 0.0f, 1.0f) : 1;
    fadeState = FadeState::Full;
    if (FadeIn > 0) {
        if (timeout < FadeIn) {
            fadeInNormalized = timeout / FadeIn;
            fadeState = FadeState::FadeIn;
        } else {
            fadeInNormalized = 1;
        }
    }
    if (FadeOut > 0) {
        if (timeout > Length - FadeOut) {
            fadeOutNormalized = (timeout - (Length - FadeOut)) / FadeOut;
            fadeState = FadeState::FadeOut;
        } else {
            fadeOutNormalized = 0;
        }
    }
    // An effect that stops here still gets the OnUpdate below, with its clock past Length.
    // FireKick relies on that last update to take its kick off the camera.
    if (timeout > Length) {
        if (Loop)
            Play();
        else
            Stop();
    }
    OnUpdate();
}

// ------------------------------------------------------------------ kinds

void SprintShake::OnUpdate() {
    if (!camera) return;
    Vec3 offset = SmoothRandom::GetVector3(Speed) * Faded(Size);
    // Takes off the offset of the previous update while adding the new one, so the shake does not
    // build up and turns made by others in between are kept.
    AddToAngles(camera->Owner(), m_offset, offset);
    m_offset = offset;
}

void Fall::Init() {
    CameraEffect::Init();
    m_spring.Setup(Mass, Distance, Strength, Damping);
}

void Fall::OnPlay() {
    // Force is applied over the first ForceFrames updates, counted down in OnUpdate. The spring is
    // set up anew so that a replay does not inherit the motion of the last one.
    m_frames = ForceFrames;
    m_spring.Setup(Mass, Distance, Strength, Damping);
}

void Fall::OnUpdate() {
    if (!camera) return;
    if (m_frames > 0) {
        m_spring.AddForce(Force);
        --m_frames;
    }
    m_spring.Calculate(engine::Time::DeltaTime());
    float scale = fadeState == FadeState::FadeIn    ? LerpS3(0, m_spring.distance, 1 - fadeInNormalized)
                  : fadeState == FadeState::FadeOut ? LerpS2(m_spring.distance, 0, fadeOutNormalized)
                                                    : 1.0f;
    // A harder landing allows a deeper drop: an ImpactVelocity of 5 allows 1, and 10 or more
    // allows 2. Only the downward side is capped, so a negative spring distance lifts the camera.
    float distanceMax = 2 * engine::Clamp(ImpactVelocity / 10, 0.0f, 1.0f);
    float drop = std::min(m_spring.distance, distanceMax);
    engine::SceneObject& cam = camera->Owner();
    cam.SetPosition(cam.Position() - engine::Axis::Up * drop * scale);
}

void FireKick::OnPlay() {
    // The kick still applied stays in m_kick: the first update of the new kick takes it off the camera.
    KickTime = engine::Clamp(KickTime, 0.0f, Length);
}

void FireKick::OnUpdate() {
    if (!camera) return;
    // The last update runs past the length: the ease back is held at its end, so no kick is left behind.
    const float back = Length > KickTime ? engine::Clamp((timeout - KickTime) / (Length - KickTime), 0.0f, 1.0f) : 1;
    // Eases up to KickAngle during KickTime, then back to 0 by the end of Length. With Length 0.5
    // and KickTime 0.1, a timeout of 0.3 is halfway back.
    float a =
        timeout < KickTime ? LerpS2(0, KickAngle, KickTime > 0 ? timeout / KickTime : 1) : LerpS(KickAngle, 0, back);
    engine::SceneObject& cam = camera->Owner();
    Vec3 e = engine::EulerAngles(cam.Rotation());
    // Applies only the change since the last update: with 2 degrees applied and 3 due, x goes down
    // by 1.
    e.x = e.x + m_kick - a;
    cam.SetRotation(engine::Euler(e));
    m_kick = a;
}

void Stomp::OnUpdate() {
    if (!camera) return;
    m_spring.Calculate(engine::Time::DeltaTime());
    engine::SceneObject& cam = camera->Owner();
    cam.SetPosition(cam.Position() + engine::Axis::Up * Faded(m_spring.distance));
}

void ExplosionCFX::OnPlay() {
    m_spring.Setup(Mass, Distance, Strength, Damping);
    m_spring.AddForce(4);
    m_offset = Vec3{0};
}

void ExplosionCFX::OnUpdate() {
    if (!camera) return;
    engine::SceneObject& cam = camera->Owner();
    m_spring.Calculate(engine::Time::DeltaTime());
    // The push follows the line from the explosion to the camera: away from it while the spring
    // distance is positive, towards it when negative.
    Vec3 away = engine::Normalized(cam.Position() - position);
    cam.SetPosition(cam.Position() + away * Faded(m_spring.distance));
    Vec3 offset = SmoothRandom::GetVector3(Speed) * Faded(Size);
    AddToAngles(cam, m_offset, offset);
    m_offset = offset;
}

void Yes::OnPlay() {
    // Remembers where the camera stood at the start, which OnUpdate then holds it to.
    if (camera) m_position = camera->Owner().Position();
}

// Swings one angle as a sine of the effect's clock while the camera is held in place. During the
// fade-out the hold loosens: at fadeOutNormalized 0.25 the camera is put a quarter of the way from
// the held place to its current position.
void Yes::OnUpdate() {
    if (!camera) return;
    engine::SceneObject& cam = camera->Owner();
    float swing = Faded(Angle) * std::sin(timeout * Speed);
    Vec3 e = engine::EulerAngles(cam.Rotation());
    e[AxisIndex()] += swing;
    cam.SetRotation(engine::Euler(e));
    Vec3 held =
        fadeState == FadeState::FadeOut ? engine::Lerp(m_position, cam.Position(), fadeOutNormalized) : m_position;
    cam.SetPosition(held);
}

// ------------------------------------------------------------------ manager

EffectManager* EffectManager::Instance() { return Registered(); }
void EffectManager::OnCreate() { Registered() = this; }
void EffectManager::OnDestroy() {
    // A manager that has since been replaced must not clear the slot of the new one.
    if (Registered() == this) Registered() = nullptr;
}

CameraEffect* EffectManager::Create(Type type) {
    switch (type) {
        case Type::Explosion:
            return &Create<ExplosionCFX>();
        case Type::Stomp:
            return &Create<Stomp>();
        case Type::Earthquake:
            return &Create<Earthquake>();
        case Type::Yes:
            return &Create<Yes>();
        case Type::No:
            return &Create<No>();
        case Type::FireKick:
            return &Create<FireKick>();
        case Type::SprintShake:
            return &Create<SprintShake>();
    }
    // Reached for a type without a case above, so callers have to check for null.
    return nullptr;
}

// Adds without looking for duplicates; an effect registered twice would be stepped twice a frame.
void EffectManager::Register(CameraEffect& effect) { effects.emplace_back(effect); }

void EffectManager::Delete(CameraEffect& effect) {
    // Takes the effect off the list, which ends its stepping; the component itself is not
    // destroyed here.
    std::erase_if(effects, [&](const auto& r) { return r.TryGet() == &effect; });
}

void EffectManager::StopAll() {
    for (auto& r : effects)
        if (CameraEffect* e = r.TryGet()) e->Stop();
}

void EffectManager::PostUpdate() {
    // Walks a copy, because an effect's update may register or delete effects and change the list
    // during the loop. One registered in this pass is first stepped in the next.
    auto snapshot = effects;
    for (auto& r : snapshot)
        if (CameraEffect* e = r.TryGet(); e && e->Playing()) e->PostUpdate();
}

}  // namespace Game::Character::CameraEffects
