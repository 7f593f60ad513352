#pragma once
// The kinds of cutscene step: a colour fade of the cutscene panel, a fixed camera, the hero walking to a point
// on his own, a teleport and a resurrection.
#include <memory>

#include "engine/math/math.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/input/input_filter.h"
#include "game/missions/arena/rule_interpreters.h"
#include "game/missions/cutscene/cutscene_manager.h"

namespace engine {
class NavAgent;
class SceneObject;
}  // namespace engine
namespace Game::Character::Modes {
class CameraMode;
}

namespace Game::GlobalComponent {

class AnimatePanel : public Cutscene {
public:
    engine::Vec4 StartColor{0, 0, 0, 0};
    engine::Vec4 EndColor{0, 0, 0, 1};
    float TimeOut = 1;  ///< s
    float Speed = 1;

    void StartScene() override;
    void EndScene(bool isCheck) override;

protected:
    void FrameStep() override;

private:
    engine::Vec4 CurrentColor{0};
    float timer = 0;
    engine::Ref<engine::ui::Image> img;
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

class CutscenePlayerMoveToPoint : public Cutscene {
public:
    static constexpr float CheckPeriod = 0.25f;  ///< s

    float MoveSpeed = 1;
    engine::Ref<engine::SceneObject> EndPosition;
    float DistanceToPoint = 0.5f;  ///< m

    void StartScene() override;
    void EndScene(bool isCheck) override;

protected:
    void FrameStep() override;

private:
    engine::Routine Walk();
    engine::Ref<Player> player;
    engine::Ref<engine::NavAgent> agent;  ///< set once the walk has the player's agent
    Character::Input::InputFilter velocityFilter{10, 1};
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
