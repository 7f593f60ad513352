#pragma once
// Short timed disturbances on top of the camera's pose: a sprint shake, a landing dip, a recoil kick, and the
// scripted shakes (explosion, stomp, earthquake, nod, head shake).
#include <typeinfo>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Game::Character::CameraEffects {

enum class Type : int32_t { Explosion = 0, Stomp = 1, Earthquake = 2, Yes = 3, No = 4, FireKick = 5, SprintShake = 6 };

class CameraEffect : public engine::Component {
public:
    enum class FadeState { FadeIn = 0, Full = 1, FadeOut = 2 };

    bool Loop = false;
    float Length = 1;      ///< seconds
    float FadeIn = 0.5f;   ///< seconds
    float FadeOut = 0.5f;  ///< seconds

    bool Playing() const { return m_playing; }
    virtual void Init();
    void Play();
    void Stop();
    void Delete();
    void PostUpdate();
    bool Initialised() const { return camera != nullptr; }

protected:
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}
    void OnStart() override;
    /// The fade-in, full or fade-out share of `amount`.
    float Faded(float amount) const;

    float timeout = 0;
    float timeoutNormalized = 0;
    float fadeInNormalized = 0;
    float fadeOutNormalized = 0;
    FadeState fadeState = FadeState::Full;
    engine::Camera* camera = nullptr;

private:
    bool m_playing = false;
};

/// A damped spring along one axis.
struct Spring {
    float mass = 1, distance = 0, springConstant = 1, damping = 0, acceleration = 0, velocity = 0, springForce = 0;
    void Setup(float m, float d, float constant, float damp);
    void AddForce(float f) { velocity += f; }
    void Calculate(float dt);
};

/// Smooth noise vectors from a shared fractal noise, seeded by the game's random seed.
class SmoothRandom {
public:
    static engine::Vec3 GetVector3(float speed);
};

class SprintShake : public CameraEffect {
public:
    float Size = 1;  ///< degrees
    float Speed = 10;

protected:
    void OnPlay() override { m_offset = engine::Vec3{0}; }
    void OnUpdate() override;

private:
    engine::Vec3 m_offset{0};
};

class Earthquake : public SprintShake {};

class Fall : public CameraEffect {
public:
    float Mass = 1;
    float Distance = 0;
    float Strength = 120;
    float Damping = 14;
    float Force = 2;
    int ForceFrames = 2;
    float ImpactVelocity = 0;  ///< m/s of the landing

    void Init() override;

protected:
    void OnPlay() override;
    void OnUpdate() override;

private:
    Spring m_spring;
    int m_frames = 0;
};

class FireKick : public CameraEffect {
public:
    float KickTime = 0.05f;  ///< seconds up
    float KickAngle = 1;     ///< degrees

    FireKick() { Length = 0.3f; }

protected:
    void OnPlay() override;
    void OnUpdate() override;

private:
    float m_kick = 0;
};

class Stomp : public CameraEffect {
public:
    float Mass = 1, Distance = 0, Strength = 200, Damping = 8;

protected:
    void OnPlay() override { m_spring.Setup(Mass, Distance, Strength, Damping), m_spring.AddForce(3); }
    void OnUpdate() override;

private:
    Spring m_spring;
};

class ExplosionCFX : public CameraEffect {
public:
    float Mass = 1, Distance = 0, Strength = 150, Damping = 6;
    engine::Vec3 position{0};
    float Size = 1, Speed = 10;

protected:
    void OnPlay() override;
    void OnUpdate() override;

private:
    Spring m_spring;
    engine::Vec3 m_offset{0};
};

/// A nod (pitch) or a head shake (yaw) about the pose the camera had when it started.
class Yes : public CameraEffect {
public:
    float Angle = 1;  ///< degrees
    float Speed = 10;

protected:
    void OnPlay() override;
    void OnUpdate() override;
    virtual int AxisIndex() const { return 0; }

private:
    engine::Vec3 m_position{0};
};

class No : public Yes {
protected:
    int AxisIndex() const override { return 1; }
};

class EffectManager : public engine::Component {
public:
    static EffectManager* Instance();
    CameraEffect* Create(Type type);
    template <class T>
    T& Create() {
        for (T* found : Owner().GetAll<T>())
            if (typeid(*found) == typeid(T)) {  // a subclass is another kind of effect
                if (!found->Initialised()) Register(*found), found->Init();
                return *found;
            }
        T& made = Owner().Add<T>();
        Register(made);
        made.Init();
        return made;
    }
    void Register(CameraEffect& effect);
    void Delete(CameraEffect& effect);
    void StopAll();
    void PostUpdate();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<CameraEffect>> effects;
};

}  // namespace Game::Character::CameraEffects
