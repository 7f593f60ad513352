/*
 * Turns touches on vehicle controls into values of named virtual axes. The wheel, the steering
 * buttons and the pedals each create their axis when enabled and drop it when disabled, so a
 * closed set leaves the name free for the next. Axis touch buttons instead share one axis by name.
 * Pointer events set the angle, target or value, and the wheel's return and the buttons' easing
 * then run in the step methods.
 */
#include "game/input/steering_controls.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Game::UI {

using engine::Vec2;
using engine::Vec3;
using engine::ui::PointerEventData;

// ------------------------------------------------------------------ wheel

void Wheel::OnEnable() {
    m_axis = std::make_unique<engine::input::VirtualAxis>(horizontalAxisName);
    // The angle survives a disable. With the steering flag cleared, PhysicsStep brings a wheel
    // left turned back to centre.
    _isSteering = false;
}

void Wheel::OnDisable() { m_axis.reset(); }

void Wheel::OnStart() {
    if (!WheelImage) return;
    // The rest position is taken once; each press measures from it and each release returns the
    // image to it.
    m_startPosition = Vec2(WheelImage->Position());
    _tempWheelPos = m_startPosition;
    // Half the image's height, in screen pixels.
    _wheelRadius = std::max(1.0f, WheelImage->ScreenRect().size.y * 0.5f);
}

// The result stays within -1 to 1 because the angle is clamped to the same limit. With a limit of
// 540, an angle of 270 writes -0.5.
void Wheel::WriteAxis() {
    // The angle rises counter-clockwise, as drawn; steering reads a left turn as negative.
    if (m_axis) m_axis->Update(-_currWheelAngle / MaxMinRotationAngle);
}

// Shifts the wheel so that the finger lands on its rim. With the rest position at (100, 100),
// radius 50 and a touch at (200, 100), the centre moves to (150, 100). The closing OnDrag call
// only records the starting angle, so a press alone does not steer.
void Wheel::OnPointerDown(PointerEventData& e) {
    if (!WheelImage) return;
    _isSteering = true;
    m_firstDrag = true;
    Vec2 d = e.position - m_startPosition;
    Vec2 dir = glm::length(d) > 1e-5f ? glm::normalize(d) : Vec2{0};
    _tempWheelPos = e.position - dir * _wheelRadius;
    WheelImage->SetPosition(Vec3(_tempWheelPos, 0));
    OnDrag(e);
}

void Wheel::OnDrag(PointerEventData& e) {
    Vec2 d = e.position - _tempWheelPos;
    // A touch on the centre has no direction: no step, and the previous angle stays.
    if (glm::length(d) <= 1e-5f) return;
    Vec2 dir = glm::normalize(d);
    // Straight above or below the centre the quotient would divide by zero, so the sample is
    // skipped and the next one is compared with the last stored angle.
    if (dir.x == 0) return;
    float angle = std::atan(dir.y / dir.x) * (180.0f / 3.1415927f);
    // On the first drag old and new angle are equal, which makes the step 0 wherever the rim was
    // grabbed.
    _angleOld = m_firstDrag ? angle : _angleNew;
    m_firstDrag = false;
    _angleNew = angle;
    float step = angle - _angleOld;
    // Going from 85 to 95 degrees, the arctangent reads 85 and then -85, a step of -170. That step
    // is dropped, and the next one counts from -85.
    if (std::fabs(step) > 90.0f) step = 0;  // the arctangent jumps across the vertical
    _currWheelAngle = engine::Clamp(_currWheelAngle + step, -MaxMinRotationAngle, MaxMinRotationAngle);
    WriteAxis();
}

// The angle is kept here; clearing the flag lets PhysicsStep unwind it gradually.
void Wheel::OnPointerUp(PointerEventData&) {
    _isSteering = false;
    if (WheelImage) WheelImage->SetPosition(Vec3(m_startPosition, 0));
}

void Wheel::PhysicsStep() {
    if (!_isSteering && _currWheelAngle != 0) {
        // Removes a share of the remaining angle, so the return slows near the centre: at speed 1
        // and a 0.02 s step, 540 becomes 529.2. The clamp to 1 keeps a long step from
        // overshooting.
        _currWheelAngle -= _currWheelAngle * engine::Clamp(engine::Time::DeltaTime() * WheelMoveSmoothness, 0.0f, 1.0f);
        WriteAxis();
    }
    if (WheelImage) WheelImage->Owner().SetLocalRotation(engine::Euler(0, 0, _currWheelAngle));
}

// ------------------------------------------------------------------ steering buttons

void JoystickReplacement::OnEnable() {
    // The listeners are added once and outlive a disable; adding them on each enable would stack
    // duplicates.
    if (!m_listening) {
        m_listening = true;
        auto wire = [this](engine::ui::Button* button, float down) {
            if (!button) return;
            engine::SceneObject& o = button->Owner();
            auto* onDown = o.Get<ButtonOnDown>();
            if (!onDown) onDown = &o.Add<ButtonOnDown>();
            auto* onUp = o.Get<ButtonOnUp>();
            if (!onUp) onUp = &o.Add<ButtonOnUp>();
            onDown->OnDownEvents.AddListener(*this, [this, down] { targetValue = down; });
            onUp->OnUpEvents.AddListener(*this, [this] { targetValue = 0; });
        };
        wire(LeftButton.TryGet(), -1);
        wire(RightButton.TryGet(), 1);
    }
    // Takes the name over from whoever holds it.
    engine::input::VirtualInput::UnregisterAxis(horizontalAxisName);
    m_axis = std::make_unique<engine::input::VirtualAxis>(horizontalAxisName);
}

void JoystickReplacement::OnDisable() {
    // A button held while the set closes must not steer the next ride.
    targetValue = 0;
    m_axis.reset();
}

void JoystickReplacement::FrameStep() {
    if (!m_axis) return;
    float v = m_axis->Value();
    // Covers a fraction of the remaining distance each frame. With smoothing 5 and 0.02 s frames,
    // a left press moves the axis from 0 to -0.1, then to -0.19.
    m_axis->Update(v + (targetValue - v) * engine::Clamp(engine::Time::DeltaTime() * smoothing, 0.0f, 1.0f));
}

// ------------------------------------------------------------------ pedals

void ControlButtonManager::OnEnable() { m_axis = std::make_unique<engine::input::VirtualAxis>(AxisName); }
void ControlButtonManager::OnDisable() {
    m_axis.reset();
    // A button let go while the set was closed sends no release.
    m_held.clear();
}
void ControlButtonManager::SetAxis(float value) {
    if (m_axis) m_axis->Update(value);
}
// Erasing first keeps a repeated press from being stored twice and makes it the newest. After
// Press(1), Press(-1) and Release(1) the axis stays at -1; Release(-1) then gives 0. Values are
// matched exactly, so a button must release with the number it pressed.
void ControlButtonManager::Press(float value) {
    std::erase(m_held, value);
    m_held.push_back(value);
    SetAxis(value);
}
void ControlButtonManager::Release(float value) {
    std::erase(m_held, value);
    SetAxis(m_held.empty() ? 0.0f : m_held.back());
}

// ------------------------------------------------------------------ axis buttons

engine::input::VirtualAxis* AxisTouchButton::Axis() {
    // A button that did not create the axis looks it up by name on each use and so holds no
    // pointer that could go stale.
    if (m_owned) return m_owned.get();
    return engine::input::VirtualInput::FindAxis(axisName);
}

void AxisTouchButton::OnEnable() {
    // The first button enabled creates the axis, and later ones with the same name find it and own
    // nothing.
    if (!engine::input::VirtualInput::AxisExists(axisName))
        m_owned = std::make_unique<engine::input::VirtualAxis>(axisName);
    FindPair();
}

void AxisTouchButton::OnDisable() {
    if (m_owned)
        m_owned.reset();
    else
        engine::input::VirtualInput::UnregisterAxis(axisName);
}

void AxisTouchButton::FindPair() {
    // With several buttons on the same axis, the last match in the search becomes the pair.
    for (AxisTouchButton* other : engine::Engine::Current().FindObjectsOfType<AxisTouchButton>())
        if (other != this && other->axisName == axisName) pairedWith = other;
}

// The step is taken once per press event, not per frame held: at speed 3 and a 0.02 s frame the
// axis moves by 0.06 at most. MoveTowards stops at axisValue.
void AxisTouchButton::OnPointerDown(PointerEventData&) {
    if (!pairedWith) FindPair();
    if (auto* a = Axis())
        a->Update(engine::MoveTowards(a->Value(), axisValue, responseSpeed * engine::Time::DeltaTime()));
}

void AxisTouchButton::OnPointerUp(PointerEventData&) {
    if (auto* a = Axis()) a->Update(engine::MoveTowards(a->Value(), 0.0f, responseSpeed * engine::Time::DeltaTime()));
}

// ------------------------------------------------------------------ named-button clicker

void InputButton::FrameStep() {
    // The lookup repeats each frame until a Button is found on the same object, so one added later
    // still works.
    if (!button) button = Owner().Get<engine::ui::Button>();
    if (button && engine::input::VirtualInput::GetButtonDown(InputButtonName)) button->OnClick.Invoke();
}

}  // namespace Game::UI
