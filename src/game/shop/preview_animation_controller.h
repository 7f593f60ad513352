#pragma once
// The shop dummy's pose switcher: one integer animator parameter picks the pose that shows off the chosen item.
#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Game {

class PrevewAnimationController : public engine::Component {
public:
    static constexpr const char* AnimationTypeParameter = "AnimationType";

    enum class PreviewAnimType : int32_t {
        None = -1,
        Idle = 0,
        Rifle = 1,
        Pistol = 2,
        Melee = 3,
        Shotgun = 4,
        Minigun = 5,
        RPG = 6,
        Braslet = 7,
        Body = 8,
        Hands = 9,
        Legs = 10,
        Knife = 11,
        BaseBoll = 12,
        ShowOff = 13,
        AXE = 14,
        IronFly = 15,
        ShootRope = 16,
        SuperLanding = 17,
        ClimbWalls = 18,
        SuperKick = 19,
    };
    static constexpr int PreviewAnimCount = 20;  ///< Idle to SuperKick

    std::string AnimationStateName;  ///< authored, not read
    engine::Ref<engine::Animator> animator;
    PreviewAnimType currenAnimType = PreviewAnimType::Idle;
    int animationStateHash = 0;
    PreviewAnimType animationToPlay = PreviewAnimType::Rifle;  ///< authored, not read

    /// Only a change reaches the animator, so a repeated pose does not restart.
    void SetPreviewAnimation(PreviewAnimType type);

protected:
    void OnCreate() override;
};

}  // namespace Game
