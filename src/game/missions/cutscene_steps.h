#pragma once
// The steps a cutscene frame is made of.
#include <memory>

#include "engine/math/math.h"
#include "engine/scene/routine.h"
#include "game/input/input_filter.h"
#include "game/missions/cutscene_manager.h"

namespace engine {
class NavAgent;
}

namespace Game::GlobalComponent {

/// Colours the cutscene panel's image from one colour toward another, ever faster, for `TimeOut` seconds.
class AnimatePanel : public Cutscene {
public:
    engine::Vec4 StartColor{0, 0, 0, 0};
    engine::Vec4 EndColor{0, 0, 0, 1};
    float TimeOut = 1;  ///< s
    float Speed = 1;
    engine::Vec4 CurrentColor{0};

    void StartScene() override;
    void EndScene(bool isCheck) override;

protected:
    void FrameStep() override;

private:
    float timer = 0;
    engine::Ref<engine::ui::Image> img;
};

/// The hero walks on his own to a point, the way the navigation mesh leads.
class CutscenePlayerMoveToPoint : public Cutscene {
public:
    static constexpr float LookPeriod = 0.25f;  ///< s between looks at the walk's progress
    float MoveSpeed = 1;
    engine::Ref<engine::SceneObject> EndPosition;
    float DistanceToPoint = 0.5f;  ///< m at which the walk has arrived

    void StartScene() override;
    void EndScene(bool isCheck) override;

protected:
    void FrameStep() override;

private:
    engine::Routine Walk();
    engine::Vec3 SteeringPoint() const;

    engine::Ref<Game::Player> player;
    engine::Ref<engine::NavAgent> agent;
    std::unique_ptr<Character::Input::InputFilter> velocityFilter;
    engine::RoutineHandle m_walk;
};

}  // namespace Game::GlobalComponent
