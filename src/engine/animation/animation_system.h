#pragma once
// The engine service that steps animators and legacy clip players at their stages of the frame.
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/object.h"

namespace engine {

class Animator;
class LegacyAnimation;

class AnimationSystem : public Module {
public:
    /// The running engine's system, added on first use.
    static AnimationSystem& Get();

    void Add(Animator& a);
    void Remove(Animator& a);
    void Add(LegacyAnimation& a);
    void Remove(LegacyAnimation& a);

    void OnStage(Stage stage) override;

private:
    // In enable order, so stepping does not depend on addresses.
    std::vector<Ref<Animator>> m_animators;
    std::vector<Ref<LegacyAnimation>> m_legacy;
};

}  // namespace engine
