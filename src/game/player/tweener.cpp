/*
 * Runs timed moves and turns of scene objects, all advanced by one shared component in the physics
 * step. MoveTo and RotateTo add a tween to the list; PhysicsStep updates it until its time is up,
 * then calls its callback and drops it.
 */
#include "game/player/tweener.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Game {

engine::Ref<Tweener> Tweener::s_instance;

Tweener& Tweener::Instance() {
    if (!s_instance) engine::Engine::Current().CreateObject("Tweener").Add<Tweener>();
    // Relies on OnCreate having set s_instance by the time Add returns.
    return *s_instance;
}

// Works from the stored start, not the current position, so other movement is overwritten. Going
// from x 2 to 6 in 0.5 s, 0.125 s gives 2 + 4 * 0.25 = 3.
void Tweener::TweenPos::Update(float step) {
    Timeout += step;
    if (auto* t = Transform.TryGet())
        t->SetPosition(StartPos + (TargetPos - StartPos) * engine::Clamp01(Timeout / Time));
}

void Tweener::TweenRot::Update(float step) {
    Timeout += step;
    if (auto* t = Transform.TryGet()) t->SetRotation(engine::Slerp(StartRot, TargetRot, Time > 0 ? Timeout / Time : 1));
}

void Tweener::MoveTo(engine::SceneObject& transform, const engine::Vec3& targetPosition, float time,
                     OnFinish onFinish) {
    auto t = std::make_unique<TweenPos>();
    t->Transform = transform;
    t->Time = time;
    t->callback = std::move(onFinish);
    // The start is taken at the call, not at the first step. An earlier move of the same object is
    // not replaced; both run, and the later one writes last.
    t->StartPos = transform.Position();
    t->TargetPos = targetPosition;
    tweens.push_back(std::move(t));
}

void Tweener::RotateTo(engine::SceneObject& transform, const engine::Quat& targetRotation, float time,
                       OnFinish onFinish) {
    auto t = std::make_unique<TweenRot>();
    t->Transform = transform;
    t->Time = time;
    t->callback = std::move(onFinish);
    t->StartRot = transform.Rotation();
    t->TargetRot = targetRotation;
    tweens.push_back(std::move(t));
}

void Tweener::PhysicsStep() {
    const float step = engine::Time::FixedDeltaTime();
    // By index and count: a callback may add a tween, which first runs in the next step.
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference survives a callback that grows the list, because the tweens themselves are
        // on the heap and only their pointers move.
        Tween& t = *tweens[i];
        t.Update(step);
        // With steps of 0.02 s, a 0.05 s tween ends in the third step, at 0.06. The callback runs
        // even if the object is gone by then.
        if (t.Timeout < t.Time) continue;
        if (t.callback) t.callback();
        finishedTweens.push_back(&t);
    }
    // Removal waits until the loop is over so that the indices stay valid.
    std::erase_if(tweens, [&](const std::unique_ptr<Tween>& t) {
        return std::find(finishedTweens.begin(), finishedTweens.end(), t.get()) != finishedTweens.end();
    });
    finishedTweens.clear();
}

}  // namespace Game
