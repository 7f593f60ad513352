/*
 * Steps the registered animators and legacy players. Animators in physics mode advance at
 * PhysicsAnimate by the fixed delta, the other modes at Animate, followed by the legacy players.
 * Removal empties an entry, and StepAll erases the empty ones after its pass, so a step may add or
 * remove players.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/legacy_animation.h"
#include "engine/core/time.h"
#include "engine/scene/ref_list.h"

namespace engine {

AnimationSystem& AnimationSystem::Get() {
    Engine& e = Engine::Current();
    if (auto* s = e.GetModule<AnimationSystem>()) return *s;
    return e.AddModule<AnimationSystem>();
}

namespace {
template <class T, class F>
void StepAll(std::vector<Ref<T>>& list, F&& step) {
    // Indexing with a fresh size check survives an Add that reallocates the list during a step.
    for (size_t i = 0; i < list.size(); ++i) {
        T* item = list[i].TryGet();
        if (!item) continue;
        try {
            // A throwing player is reported and the rest still step.
            step(*item);
        } catch (const std::exception& ex) {
            Engine::Current().ReportException(item, ex.what());
        }
    }
    // Erasing inside the loop would shift entries and skip one.
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}
}  // namespace

void AnimationSystem::Add(Animator& a) { AddOnce(m_animators, a); }
void AnimationSystem::Remove(Animator& a) { EmptyEntryOf(m_animators, a); }
void AnimationSystem::Add(LegacyAnimation& a) { AddOnce(m_legacy, a); }
void AnimationSystem::Remove(LegacyAnimation& a) { EmptyEntryOf(m_legacy, a); }

void AnimationSystem::OnStage(Stage stage) {
    if (stage == Stage::PhysicsAnimate) {
        StepAll(m_animators, [](Animator& a) {
            if (a.UpdateMode == AnimatorUpdateMode::AnimatePhysics) a.Step(Time::FixedDeltaTime());
        });
    } else if (stage == Stage::Animate) {
        StepAll(m_animators, [](Animator& a) {
            if (a.UpdateMode == AnimatorUpdateMode::Normal)
                a.Step(Time::DeltaTime());
            else if (a.UpdateMode == AnimatorUpdateMode::UnscaledTime)
                a.Step(Time::UnscaledDeltaTime());
        });
        StepAll(m_legacy, [](LegacyAnimation& a) { a.Step(Time::DeltaTime()); });
    }
}

}  // namespace engine
