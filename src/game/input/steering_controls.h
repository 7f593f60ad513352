#pragma once
// Vehicle controls and small button helpers: the steering wheel, left/right steering buttons, pedals, a button that
// pushes a shared axis, and buttons that click or raise events on named virtual buttons.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/virtual_input.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace Game::UI {

class Wheel : public engine::Component,
              public engine::ui::IPointerDownHandler,
              public engine::ui::IPointerUpHandler,
              public engine::ui::IDragHandler {
public:
    engine::Ref<engine::ui::RectTransform> WheelImage;
    float MaxMinRotationAngle = 540;  ///< degrees either way
    float WheelMoveSmoothness = 1;    ///< return speed, per second
    std::string horizontalAxisName = "Horizontal";
    int MovementRange = 100;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    float Angle() const { return _currWheelAngle; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void PhysicsStep() override;

private:
    void WriteAxis();
    std::unique_ptr<engine::input::VirtualAxis> m_axis;
    engine::Vec2 m_startPosition{0};
    engine::Vec2 _tempWheelPos{0};
    float _wheelRadius = 1;
    bool _isSteering = false;
    bool m_firstDrag = true;
    float _currWheelAngle = 0, _angleOld = 0, _angleNew = 0;
};

/// Two buttons that steer left and right, eased.
class JoystickReplacement : public engine::Component {
public:
    engine::Ref<engine::ui::Button> LeftButton;
    engine::Ref<engine::ui::Button> RightButton;
    std::string horizontalAxisName = "Horizontal";
    float smoothing = 5;  ///< per second
    float targetValue = 0;

    void SetTarget(float value) { targetValue = value; }
    float Value() const { return m_axis ? m_axis->Value() : 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FrameStep() override;

private:
    std::unique_ptr<engine::input::VirtualAxis> m_axis;
    bool m_listening = false;
};

/// Pedals and levers: UI events set the axis.
class ControlButtonManager : public engine::Component {
public:
    std::string AxisName = "Vertical";
    void SetAxis(float value);
    /// A lever's button pressed: the axis takes its value.
    void Press(float value);
    /// A lever's button let go: the axis goes back to the last one still held, else to rest. Rolling from one
    /// button onto the other, the second is pressed before the first is let go.
    void Release(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<engine::input::VirtualAxis> m_axis;
    std::vector<float> m_held;  ///< values of the buttons held, the last pressed last
};

/// Each press pushes a shared axis one small step toward its value.
class AxisTouchButton : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler {
public:
    std::string axisName = "Horizontal";
    float axisValue = 1;
    float responseSpeed = 3;
    float returnToCentreSpeed = 3;
    engine::Ref<AxisTouchButton> pairedWith;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindPair();
    engine::input::VirtualAxis* Axis();
    std::unique_ptr<engine::input::VirtualAxis> m_owned;
};

/// Clicks its UI button when the named virtual button goes down.
class InputButton : public engine::Component {
public:
    std::string InputButtonName;

protected:
    void FrameStep() override;

private:
    engine::ui::Button* button = nullptr;
};

class ButtonOnDown : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    engine::ui::UiEvent<> OnDownEvents;
    void OnPointerDown(engine::ui::PointerEventData&) override { OnDownEvents.Invoke(); }
};

class ButtonOnUp : public engine::Component, public engine::ui::IPointerUpHandler {
public:
    engine::ui::UiEvent<> OnUpEvents;
    void OnPointerUp(engine::ui::PointerEventData&) override { OnUpEvents.Invoke(); }
};

}  // namespace Game::UI
