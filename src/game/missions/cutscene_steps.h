#pragma once
// The steps a cutscene frame is made of.
#include <memory>

#include "engine/math/math.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/input/input_filter.h"
#include "game/missions/arena/rule_interpreters.h"
#include "game/missions/cutscene_manager.h"

namespace engine {
class NavAgent;
class SceneObject;
}  // namespace engine
namespace Game::Character::Modes {
class CameraMode;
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

/// A camera mode made from a template, aimed at the player from a fixed place.
class CustscenCameraControl : public Cutscene {
public:
    engine::Template CameraMode;
    engine::Ref<engine::SceneObject> CameraPosition;

    void StartScene() override;
    void EndScene(bool isCheck) override;

protected:
    void LateFrameStep() override;

private:
    void HoldCamera() const;
    engine::Ref<engine::SceneObject> Target;
    engine::Ref<Character::Modes::CameraMode> cameraMode;
    bool isChangeMode = false;
};

class CutscenePlayerTeleport : public Cutscene {
public:
    static constexpr float Settle = 0.25f;  ///< s after the move before the step ends

    Brekko::SpatialPoint teleportPosition;
    float DelayedLaunch = 0;  ///< s

    void StartScene() override;

private:
    engine::Routine Teleport();
};

/// Author it as its frame's last step: it ends at once.
class CutsceneResurrection : public Cutscene {
public:
    void StartScene() override;
};

}  // namespace Game::GlobalComponent
