/*
 * Converts finger positions into axis values and moves the thumb and base graphics to match. The
 * move stick does its work inside the pointer events, while the aim and look pads store the event
 * on a press and read its position again in FrameStep until release. Registration has to come
 * before a write, because an AxisPair without axes drops the value. Both pads share PadStyleDelta,
 * which relies on its caller to keep the previous touch point from frame to frame.
 */
#include "game/input/touch_controls.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/screen.h"

namespace Game::UI {

using engine::Vec2;
using engine::ui::PointerEventData;
using engine::ui::RectTransform;

namespace {
// Shorter movements count as no movement, which also keeps UnitOrZero from dividing by zero.
constexpr float kTinyDirection = 1e-5f;

/// A screen point in the frame the rectangle's local position is given in.
Vec2 ToParentSpace(const RectTransform& rect, const Vec2& screenPoint) {
    // A rectangle without a parent rectangle takes the screen point unchanged.
    RectTransform* parent = rect.ParentRect();
    return parent ? parent->ScreenToLocal(screenPoint) : screenPoint;
}

Vec2 UnitOrZero(const Vec2& v) {
    float len = glm::length(v);
    return len > kTinyDirection ? v / len : Vec2{0};
}

// At least 1, so it can be divided by. The pads read it on enable, so a new screen size takes
// effect at the next enable.
float LongerScreenSide() {
    Vec2 s = engine::ui::Screen::Size();
    return std::max({s.x, s.y, 1.0f});
}
}  // namespace

// ------------------------------------------------------------------ axes

void AxisPair::Register(AxisOption use, const std::string& horizontal, const std::string& vertical) {
    // An axis that the option leaves out stays null after Remove, and Write then skips it.
    if (use != AxisOption::OnlyVertical) m_h = std::make_unique<engine::input::VirtualAxis>(horizontal);
    if (use != AxisOption::OnlyHorizontal) m_v = std::make_unique<engine::input::VirtualAxis>(vertical);
}

void AxisPair::Write(const Vec2& value) {
    if (m_h) m_h->Update(value.x);
    if (m_v) m_v->Update(value.y);
}

void AxisPair::Remove() {
    m_h.reset();
    m_v.reset();
}

Vec2 PadStyleDelta(ControlStyle style, const Vec2& input, Vec2& onDownPosition, const Vec2& previousTouchPos,
                   float maxScreenSide) {
    switch (style) {
        case ControlStyle::Look:
            onDownPosition = previousTouchPos;
            return (input - onDownPosition) / maxScreenSide;
        case ControlStyle::Swipe:
            onDownPosition = previousTouchPos;
            return UnitOrZero(input - onDownPosition);
        default:
            return UnitOrZero(input - onDownPosition);
    }
}

// ------------------------------------------------------------------ move stick

void Joystick::OnCreate() {
    if (Thumb) m_thumbStart = Thumb->AnchoredPosition();
    if (Base) m_baseStart = Base->AnchoredPosition();
}

void Joystick::OnEnable() {
    // Axes are made first, so the zero that ReturnToStart writes reaches them.
    m_axes.Register(axesToUse, horizontalAxisName, verticalAxisName);
    ReturnToStart();
}

void Joystick::OnDisable() {
    // The zero has to go out while the axes still exist; after Remove it would be dropped.
    ReturnToStart();
    m_axes.Remove();
}

void Joystick::ReturnToStart() {
    if (Thumb) Thumb->SetAnchoredPosition(m_thumbStart);
    if (Base) Base->SetAnchoredPosition(m_baseStart);
    Write(Vec2{0});
}

void Joystick::OnPointerDown(PointerEventData& e) {
    if (StaticPosition) {
        Compute(e.position);
        return;
    }
    // A floating stick moves both parts under the finger and writes no axis value; output starts
    // with the first drag.
    if (!Thumb || !Base) return;
    Vec2 p = ToParentSpace(*Base, e.position);
    Base->SetLocalPosition(p);
    Thumb->SetLocalPosition(ToParentSpace(*Thumb, e.position));
}

void Joystick::OnDrag(PointerEventData& e) { Compute(e.position); }
void Joystick::OnPointerUp(PointerEventData&) { ReturnToStart(); }
void Joystick::OnEndDrag(PointerEventData&) { ReturnToStart(); }

// The thumb is drawn inside a circle, but the output is clamped per axis, so it fills a square.
// With range 100 and offset (80, 80), the length is about 113: the thumb is drawn near (71, 71)
// while the axes are given 80 of 100 each. Thumb and base are subtracted directly, so their
// parents must share one frame.
void Joystick::Compute(const Vec2& screenPoint) {
    if (!Thumb || !Base) return;
    Vec2 base = Base->LocalPosition();
    Vec2 thumb = ToParentSpace(*Thumb, screenPoint);
    // Copying the base's coordinate makes the offset on the unused axis zero.
    if (axesToUse == AxisOption::OnlyHorizontal) thumb.y = base.y;
    if (axesToUse == AxisOption::OnlyVertical) thumb.x = base.x;
    Vec2 offset = thumb - base;
    float range = static_cast<float>(MovementRange);
    Vec2 clamped{engine::Clamp(offset.x, -range, range), engine::Clamp(offset.y, -range, range)};
    float len = glm::length(offset);
    Thumb->SetLocalPosition(base + (len > range ? offset / len * range : offset));
    Write(clamped);
}

void Joystick::Write(const Vec2& clampedOffset) {
    // The floor of 1 prevents a division by zero when MovementRange is 0.
    float range = std::max(1.0f, static_cast<float>(MovementRange));
    Vec2 v = clampedOffset / range;
    // The curve is given the magnitude and the sign is put back afterwards, so one 0..1 curve
    // serves both directions. An offset of -50 at range 100 is looked up as 0.5 and, with the
    // default curve, comes out as -0.5.
    m_output = {engine::Sign(v.x) * InputModefaer.Evaluate(std::fabs(v.x)),
                engine::Sign(v.y) * InputModefaer.Evaluate(std::fabs(v.y))};
    m_axes.Write(m_output);
    if (DebugLog) engine::Log::Debug("{:.3f} {:.3f} -> {:.3f} {:.3f}", v.x, v.y, m_output.x, m_output.y);
}

// ------------------------------------------------------------------ aim pad

void JoyPad::OnCreate() {
    if (Thumb) m_thumbStart = Thumb->AnchoredPosition();
    if (Base) m_baseStart = Base->AnchoredPosition();
}

void JoyPad::OnEnable() {
    m_axes.Register(AxesToUse, HorizontalAxisName, VerticalAxisName);
    maxScreenSide = LongerScreenSide();
}

void JoyPad::StartStep() {
    // Zero stands for "not set yet", so a repeated call leaves a nonzero origin alone.
    if (onDownPosition == Vec2{0} && Thumb) {
        onDownPosition = Vec2(Thumb->Position());
        previousTouchPos = onDownPosition;
    }
}

void JoyPad::OnDisable() {
    ResetJoyPad();
    m_axes.Remove();
}

void JoyPad::ResetJoypadPosition() {
    if (Thumb) Thumb->SetAnchoredPosition(m_thumbStart);
    if (Base) Base->SetAnchoredPosition(m_baseStart);
}

void JoyPad::ResetJoyPad() {
    m_event.reset();
    ResetJoypadPosition();
    dragging = false;
    id = -1;
    m_axes.Write(Vec2{0});
}

void JoyPad::OnPointerDown(PointerEventData& e) {
    // The event is kept alive by sharing it, since FrameStep polls its position instead of
    // handling drag events.
    m_event = e.shared_from_this();
    if (Thumb) Thumb->SetLocalPosition(ToParentSpace(*Thumb, e.position));
    if (Base) Base->SetLocalPosition(ToParentSpace(*Base, e.position));
    dragging = true;
    id = e.pointerId;
    // Absolute keeps its earlier origin, so its direction is not measured from where this press
    // landed.
    if (PadControlStyle != ControlStyle::Absolute) {
        onDownPosition = e.position;
        previousTouchPos = e.position;
    }
}

void JoyPad::OnPointerUp(PointerEventData&) { ResetJoyPad(); }

// Removes the dead zone and stretches the rest back to full scale, so output rises from 0 at its
// edge. With range 100 and dead zone 0.2, a value of 60 gives (60 - 20) / 0.8 / 100 = 0.5, 100
// gives 1, and 10 gives 0.
float JoyPad::ClampTwoSided(float value, float range, float deadZone) {
    // A dead zone of 1 would divide by zero below.
    if (deadZone >= 1 || deadZone < 0 || range < 1) return 0;
    float magnitude = engine::Clamp(std::fabs(value) - deadZone * range, 0.0f, (1 - deadZone) * range);
    return engine::Sign(value) * magnitude / (1 - deadZone) / range;
}

void JoyPad::FrameStep() {
    if (!dragging || (!UseJoy && !UsePad) || !Thumb || !Base) return;
    // Once the event is no longer pressed, the origin stands in for the finger.
    Vec2 input = m_event && m_event->pressed ? m_event->position : onDownPosition;
    Vec2 base = Base->LocalPosition();
    Vec2 thumb = ToParentSpace(*Thumb, input);
    if (AxesToUse == AxisOption::OnlyHorizontal) thumb.y = base.y;
    if (AxesToUse == AxisOption::OnlyVertical) thumb.x = base.x;
    Thumb->SetLocalPosition(thumb);
    float range = static_cast<float>(MovementRange);
    Vec2 offset = thumb - base;
    // The base trails the thumb: at range 100 and distance 150 it moves 50 towards it, leaving
    // exactly one range between them.
    if (glm::length(offset) > range) base = thumb - engine::Normalized(offset) * range;
    // The base keeps one range clear of every screen edge. The screen's corners are taken into the base's own
    // frame: clamped into the pad's small rectangle instead, the base sat fixed near its middle, so a press off the
    // middle read as a deflection and turned the view while the finger held still.
    const Vec2 screenLow = ToParentSpace(*Base, Vec2{0});
    const Vec2 screenHigh = ToParentSpace(*Base, engine::ui::Screen::Size());
    base.x = engine::Clamp(base.x, screenLow.x + range, screenHigh.x - range);
    base.y = engine::Clamp(base.y, screenLow.y + range, screenHigh.y - range);
    Base->SetLocalPosition(base);
    // Measured again because the trailing and the screen clamp may both have moved the base.
    offset = thumb - base;

    Vec2 value{0};
    if (UsePad) value = PadDelta(input);
    // With both modes on, the pad's movement wins, and the stick's deflection takes over in frames
    // where the finger rests. That is what keeps a turn going while a finger is held away from the
    // base.
    if (!UsePad || (UseJoy && value == Vec2{0}))
        value = Vec2{ClampTwoSided(offset.x, range, JoySensitivityLimit),
                     ClampTwoSided(offset.y, range, JoySensitivityLimit)} *
                JoySensitivity;
    m_axes.Write(value * Multipler);
}

Vec2 JoyPad::PadDelta(const Vec2& input) {
    Vec2 delta = PadStyleDelta(PadControlStyle, input, onDownPosition, previousTouchPos, maxScreenSide);
    // Stored after the delta is taken; storing it earlier would make Look and Swipe read zero.
    previousTouchPos = input;
    return delta;
}

// ------------------------------------------------------------------ look pad

void TouchPad::OnEnable() {
    m_axes.Register(AxesToUse, HorizontalAxisName, VerticalAxisName);
    maxScreenSide = LongerScreenSide();
}

void TouchPad::OnDisable() {
    m_axes.Remove();
    dragging = false;
    m_event.reset();
}

void TouchPad::OnPointerDown(PointerEventData& e) {
    dragging = true;
    m_event = e.shared_from_this();
    lastInput = e.position;
    if (ControlType != ControlStyle::Absolute) {
        onDownPosition = e.position;
        previousTouchPos = e.position;
    }
}

void TouchPad::OnPointerUp(PointerEventData&) {
    dragging = false;
    m_event.reset();
    // FrameStep returns early once dragging is false, so the last delta has to be cleared here and
    // on the axes.
    pointerDelta = Vec2{0};
    m_axes.Write(Vec2{0});
}

void TouchPad::FrameStep() {
    if (!dragging) return;
    // When the event is no longer pressed, the last known point stays in use, and Look and Swipe
    // then settle at zero.
    if (m_event && m_event->pressed) lastInput = m_event->position;
    pointerDelta = PadStyleDelta(ControlType, lastInput, onDownPosition, previousTouchPos, maxScreenSide);
    previousTouchPos = lastInput;
    m_axes.Write(pointerDelta * Sensitivity);
}

}  // namespace Game::UI
