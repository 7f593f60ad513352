#pragma once
// The on-screen sticks and pads. Each turns the UI's pointer events on its own rectangle into named virtual axes,
// registered while it is enabled, so only the open control set feeds the registry.
#include <memory>
#include <string>

#include "engine/input/virtual_input.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"
#include "engine/ui/rect_transform.h"

namespace Game::UI {

enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };
enum class ControlStyle { Absolute = 0, Relative = 1, Swipe = 2, Look = 3 };

/// The two axes of a stick or pad, made on enable and dropped on disable.
class AxisPair {
public:
    void Register(AxisOption use, const std::string& horizontal, const std::string& vertical);
    void Write(const engine::Vec2& value);
    void Remove();

private:
    std::unique_ptr<engine::input::VirtualAxis> m_h, m_v;
};

/// The move stick.
class Joystick : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IPointerUpHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IEndDragHandler {
public:
    int MovementRange = 100;  ///< canvas units
    engine::Ref<engine::ui::RectTransform> Thumb;
    engine::Ref<engine::ui::RectTransform> Base;
    bool StaticPosition = true;
    engine::Curve InputModefaer = engine::Curve::Linear(0, 0, 1, 1);  ///< deflection 0..1 to output 0..1
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    bool DebugLog = false;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    /// The values last written.
    const engine::Vec2& Output() const { return m_output; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Compute(const engine::Vec2& screenPoint);
    void Write(const engine::Vec2& clampedOffset);
    void ReturnToStart();

    AxisPair m_axes;
    engine::Vec2 m_thumbStart{0}, m_baseStart{0};
    engine::Vec2 m_output{0};
};

/// The aim pad: a floating stick that also acts as a swipe pad.
class JoyPad : public engine::Component, public engine::ui::IPointerDownHandler, public engine::ui::IPointerUpHandler {
public:
    int MovementRange = 100;  ///< canvas units
    engine::Ref<engine::ui::RectTransform> Thumb;
    engine::Ref<engine::ui::RectTransform> Base;
    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;
    bool UsePad = true;
    float JoySensitivity = 1;
    float JoySensitivityLimit = 0;  ///< dead zone, a fraction of the range
    float Multipler = 1;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void ResetJoyPad();
    void ResetJoypadPosition();
    /// The start step, also run by the look-controls switcher.
    void StartStep();
    static float ClampTwoSided(float value, float range, float deadZone);
    bool Dragging() const { return dragging; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { StartStep(); }
    void OnDisable() override;
    void FrameStep() override;

private:
    engine::Vec2 PadDelta(const engine::Vec2& input);
    AxisPair m_axes;
    std::shared_ptr<engine::ui::PointerEventData> m_event;
    bool dragging = false;
    int64_t id = -1;
    engine::Vec2 onDownPosition{0}, previousTouchPos{0};
    float maxScreenSide = 1;
    engine::Vec2 m_thumbStart{0}, m_baseStart{0};
};

/// The look pad: the finger's movement in the last frame, as a fraction of the longer screen side.
class TouchPad : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IPointerUpHandler {
public:
    AxisOption AxesToUse = AxisOption::Both;
    float Sensitivity = 1;
    ControlStyle ControlType = ControlStyle::Look;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    const engine::Vec2& PointerDelta() const { return pointerDelta; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FrameStep() override;

private:
    AxisPair m_axes;
    std::shared_ptr<engine::ui::PointerEventData> m_event;
    bool dragging = false;
    engine::Vec2 onDownPosition{0}, previousTouchPos{0}, pointerDelta{0}, lastInput{0};
    float maxScreenSide = 1;
};

/// The style-dependent delta of a pad: Look is the raw movement over the screen side, the others a unit direction.
engine::Vec2 PadStyleDelta(ControlStyle style, const engine::Vec2& input, engine::Vec2& onDownPosition,
                           const engine::Vec2& previousTouchPos, float maxScreenSide);

}  // namespace Game::UI
