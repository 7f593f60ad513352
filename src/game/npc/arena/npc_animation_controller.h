#pragma once
// Writes an arena NPC's animator parameters: the forward amount, smoothed over a short blend, and a random
// cycle offset so that a crowd does not step in time.
#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Brekko::AI {

class NPCAnimationController : public engine::Component {
public:
    /// A value that moves to each new target along a curve over a fixed time.
    struct SmoothValue {
        float ThresholdTime = 0.2f;  ///< s
        engine::Curve ModifyCurve = engine::Curve::Linear(0, 0, 1, 1);
        float m_Value = 0;
        float m_oldValue = 0;
        float m_TargetValue = 0;
        double m_changeTime = 0;
        double m_getterTime = -1;

        void Set(float value);
        float Get();
    };

    static constexpr const char* OnAttackParameter = "OnAttack";
    static constexpr const char* OnDeadParameter = "OnDead";
    static constexpr const char* ForwardParameter = "Forward";
    static constexpr const char* RunParameter = "Run";
    static constexpr const char* OffsetParameter = "Offset";

    engine::Ref<engine::Animator> m_animator;
    float m_MaxCicleOffset = 1;
    SmoothValue ForwardSetting;
    bool m_isRun = false;

    void SetForward(float value) { ForwardSetting.Set(value); }
    float Forward() const;
    bool IsRun() const;
    void SetIsRun(bool run);
    void Dead();
    engine::Vec3 RootPosition() const;
    engine::Quat RootRotation() const;

protected:
    void OnCreate() override;
    void FrameStep() override;
};

}  // namespace Brekko::AI
