#pragma once
// Moves or turns an object over a given time in physics steps (vault turns, pulls over a wall's edge).
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Game {

class Tweener : public engine::Component {
public:
    using OnFinish = std::function<void()>;

    struct Tween {
        engine::Ref<engine::SceneObject> Transform;
        float Time = 0;
        float Timeout = 0;
        OnFinish callback;
        virtual ~Tween() = default;
        virtual void Update(float step) = 0;
    };
    struct TweenPos : Tween {
        engine::Vec3 TargetPos{0}, StartPos{0};
        void Update(float step) override;
    };
    struct TweenRot : Tween {
        engine::Quat TargetRot{1, 0, 0, 0}, StartRot{1, 0, 0, 0};
        void Update(float step) override;
    };

    /// The one tweener, made on first use.
    static Tweener& Instance();
    void MoveTo(engine::SceneObject& transform, const engine::Vec3& targetPosition, float time, OnFinish onFinish = {});
    void RotateTo(engine::SceneObject& transform, const engine::Quat& targetRotation, float time,
                  OnFinish onFinish = {});

protected:
    void OnCreate() override { s_instance = this; }
    void PhysicsStep() override;

private:
    static engine::Ref<Tweener> s_instance;
    std::vector<std::unique_ptr<Tween>> tweens;
    std::vector<const Tween*> finishedTweens;  ///< of this step, removed from the running list at its end
};

}  // namespace Game
