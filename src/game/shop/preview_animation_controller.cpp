/*
 * Sets the pose parameter of the animator on the same object and remembers the last value to skip
 * repeats.
 */
#include "game/shop/preview_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace Game {

void PrevewAnimationController::OnCreate() {
    animator = Owner().Get<engine::Animator>();
    animationStateHash = engine::Animator::StringToHash(AnimationTypeParameter);
    // Starting from the animator's own value keeps the first comparison in SetPreviewAnimation
    // right.
    if (auto* a = animator.TryGet()) currenAnimType = static_cast<PreviewAnimType>(a->GetInteger(animationStateHash));
}

void PrevewAnimationController::SetPreviewAnimation(PreviewAnimType type) {
    auto* a = animator.TryGet();
    if (!a || type == currenAnimType) return;
    a->SetInteger(animationStateHash, static_cast<int>(type));
    currenAnimType = type;
}

}  // namespace Game
