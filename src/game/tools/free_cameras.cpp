/*
 * Flies or orbits tool cameras by mouse and keyboard, and adds helpers that cycle objects, show a
 * frame rate and reload the scene. Each camera updates its own ToolMouse first in its step,
 * because the buttons, drag and wheel it reads afterwards come from there. FreeCam and FreeCamera
 * move from where they stand, while SuperCamera and CameraHolder rebuild their position from a
 * centre, two angles and a distance. Movement runs on unscaled time, so it goes on while game time
 * is paused.
 */
#include "game/tools/free_cameras.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/input_module.h"
#include "engine/input/virtual_input.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"

namespace Game {
namespace {
using engine::Vec2;
using engine::Vec3;
using engine::input::Keyboard;
namespace Key = engine::Key;

constexpr int64_t kLeftButton = -1, kRightButton = -2;
// The window system's codes for the page keys, which the engine's key table leaves out.
constexpr engine::KeyCode kPageUp = 0x4000004B, kPageDown = 0x4000004E;

// A second key of 0 means there is none and is not queried.
bool Held(engine::KeyCode a, engine::KeyCode b = 0) { return Keyboard::GetKey(a) || (b && Keyboard::GetKey(b)); }
bool Shift() { return Held(Key::LeftShift, Key::RightShift); }
// Gives 1, -1 or 0; opposite keys held together cancel out, even when they come from different
// pairs.
float Axis(engine::KeyCode plus, engine::KeyCode minus, engine::KeyCode plus2 = 0, engine::KeyCode minus2 = 0) {
    return (Held(plus, plus2) ? 1.0f : 0.0f) - (Held(minus, minus2) ? 1.0f : 0.0f);
}

/// Yaw about the world's up, then pitch: the tools' cameras never roll.
engine::Quat Look(const Vec2& angles) { return engine::Euler(angles.x, angles.y, 0); }

}  // namespace

void ToolMouse::Update(float doubleClickWindow) {
    auto* input = engine::input::InputModule::Current();
    if (!input) return;
    const engine::FrameInput& frame = input->Frame();
    // Cleared on each update, so a double click is seen for one step only, while left and right
    // keep their state until another event changes them.
    doubleClick = false;
    for (const engine::PointerEvent& e : frame.pointers) {
        const bool down = e.phase == engine::PointerPhase::Down;
        if (e.phase == engine::PointerPhase::Move) continue;
        if (e.id == kLeftButton) {
            left = down;
            if (down) {
                const double now = engine::Time::RealTime();
                // The gap is measured from the previous press: with a window of 0.3 s, presses at
                // 5.0 and 5.2 make a double click.
                doubleClick = now - lastClick <= doubleClickWindow;
                lastClick = now;
            }
        }
        if (e.id == kRightButton) right = down;
    }
    // A captured pointer reports its motion directly; otherwise the drag is the change in
    // position, so it must be worked out before the old position is overwritten.
    delta = input->PointerCaptured() ? frame.mouseDelta : frame.mousePosition - position;
    position = frame.mousePosition;
    wheel = frame.wheel;
}

void FreeCam::FrameStep() {
    m_mouse.Update();
    engine::SceneObject& o = Owner();
    // Already multiplied by the frame time, so this is the distance to cover in this step.
    const float speed = (Shift() ? fastMovementSpeed : movementSpeed) * engine::Time::UnscaledDeltaTime();
    const Vec3 move = o.Right() * Axis(Key::D, Key::A, Key::Right, Key::Left) +
                      o.Forward() * Axis(Key::W, Key::S, Key::Up, Key::Down) +
                      Vec3{0, 1, 0} * (Axis(Key::E, Key::Q) + Axis(Key::R, Key::F, kPageUp, kPageDown));
    o.SetPosition(o.Position() + move * speed);
    if (m_mouse.right) {
        Vec3 angles = o.EulerAngles();
        angles.y += m_mouse.delta.x * freeLookSensitivity * 0.1f;
        angles.x -= m_mouse.delta.y * freeLookSensitivity * 0.1f;
        o.SetRotation(engine::Euler(std::clamp(angles.x, -89.0f, 89.0f), angles.y, 0));
    }
    // The wheel value is an amount for this frame, so it is not scaled by time.
    if (m_mouse.wheel != 0)
        o.SetPosition(o.Position() + o.Forward() * m_mouse.wheel * (Shift() ? fastZoomSensitivity : zoomSensitivity));
}

void FreeCamera::Capture(bool on) {
    captured = on;
    if (auto* platform = engine::Platform::TryCurrent()) platform->SetPointerCaptured(on);
}

void FreeCamera::OnDisable() {
    // Gives the pointer back when the camera is switched off in mid-capture; otherwise it would
    // stay captured with no step left to release it.
    if (captured) Capture(false);
}

void FreeCamera::FrameStep() {
    m_mouse.Update();
    if (enableInputCapture && !captured && (m_mouse.left || m_mouse.right)) {
        Capture(true);
        // The angles are read again at each capture, so the view continues from the object's
        // present rotation instead of jumping to that of the last capture.
        const Vec3 e = Owner().EulerAngles();
        m_angles = {e.x, e.y};
    }
    // In hold mode the capture lasts only while the right button is down; otherwise Escape ends
    // it.
    if (captured && (Keyboard::GetKeyDown(Key::Escape) || (holdRightMouseCapture && !m_mouse.right))) Capture(false);
    if (!captured) return;
    engine::SceneObject& o = Owner();
    m_angles.y += m_mouse.delta.x * lookSpeed * 0.1f;
    // Stopping short of 90 degrees keeps the view from tipping over at the vertical.
    m_angles.x = std::clamp(m_angles.x + m_mouse.delta.y * lookSpeed * 0.1f, -89.0f, 89.0f);
    o.SetRotation(Look(m_angles));
    const float speed =
        (Keyboard::GetKey(Key::LeftShift) ? sprintSpeed : moveSpeed) * engine::Time::UnscaledDeltaTime();
    const float h = engine::input::VirtualInput::GetAxis("Horizontal");
    const float v = engine::input::VirtualInput::GetAxis("Vertical");
    o.SetPosition(o.Position() + (o.Right() * h + o.Forward() * v + Vec3{0, 1, 0} * Axis(Key::E, Key::Q)) * speed);
}

void SuperCamera::OnStart() {
    if (pivot) m_centre = pivot->Position();
    const Vec3 e = Owner().EulerAngles();
    m_angles = {e.x, e.y};
    // The first distance comes from where the camera was placed in the scene, forced into the
    // allowed range, so a camera outside that range moves at once.
    m_distance = std::clamp(glm::distance(Owner().Position(), m_centre), minDistance, maxDistance);
    m_startCentre = m_centre;
    m_startDistance = m_distance;
    Place();
}

void SuperCamera::Place() {
    const engine::Quat look = Look(m_angles);
    Owner().SetRotation(look);
    // Steps back from the centre along the view direction: with both angles zero, a centre at the
    // origin and a distance of 10, the camera stands at (0, 0, -10).
    Owner().SetPosition(m_centre - look * Vec3{0, 0, 1} * m_distance);
}

void SuperCamera::FrameStep() {
    m_mouse.Update(delayDoubleClic);
    const float dt = engine::Time::UnscaledDeltaTime();
    // Reset restores the centre and the distance but keeps the angles, and it wins over a double
    // click in the same step.
    if (Keyboard::GetKeyDown(resetShortcut)) {
        m_centre = m_startCentre;
        m_distance = m_startDistance;
    } else if (m_mouse.doubleClick && pivot) {
        m_centre = pivot->Position();
    }
    if (m_mouse.left) {
        m_angles.y += m_mouse.delta.x * rotationSensitivity * dt;
        m_angles.x = std::clamp(m_angles.x - m_mouse.delta.y * rotationSensitivity * dt, -89.0f, 89.0f);
    }
    // Panning shifts the centre and not the camera, because Place derives the position from the
    // centre and would undo a direct move.
    if (m_mouse.right)
        m_centre -= (Owner().Right() * m_mouse.delta.x + Owner().Up() * m_mouse.delta.y) * panSensitivity * dt * 0.1f;
    m_distance = std::clamp(m_distance - m_mouse.wheel * zoomSensitivity * 0.1f, minDistance, maxDistance);
    Place();
}

// Runs in the late step so that it follows the position Holder reached in this frame's ordinary
// steps.
void CameraHolder::LateFrameStep() {
    m_mouse.Update();
    if (!Holder) return;
    constexpr float kDragScale = 0.02f;  ///< a pixel of drag as a fraction of full speed
    const float dt = engine::Time::UnscaledDeltaTime();
    if (m_mouse.left) {
        x += m_mouse.delta.x * xRotate * kDragScale * dt;
        y = std::clamp(y - m_mouse.delta.y * yRotate * kDragScale * dt, yMinLimit, yMaxLimit);
    }
    // The camera comes no closer than 0.5 to Holder; there is no upper limit.
    currDistance = std::max(0.5f, currDistance - m_mouse.wheel * zoomStep);
    const engine::Quat look = engine::Euler(y, x, 0);
    Owner().SetRotation(look);
    Owner().SetPosition(Holder->Position() - look * Vec3{0, 0, 1} * currDistance);
}

void CameraSwitch::NextCamera() {
    if (objects.empty()) return;
    // Wraps round after the last: with three objects, index 2 is followed by 0. An empty slot
    // still takes its turn, with nothing active and the text left as it was.
    current = (current + 1) % int(objects.size());
    for (int i = 0; i < int(objects.size()); ++i)
        if (objects[size_t(i)]) objects[size_t(i)]->SetActive(i == current);
    if (text && objects[size_t(current)]) text->SetText(objects[size_t(current)]->Name());
}

void UIButton_ShowNext::Show(int index) {
    const int n = int(objects.size());
    if (n == 0) return;
    // The second modulo brings negative indices into range: with three objects, -1 becomes 2 and 7
    // becomes 1.
    current = ((index % n) + n) % n;
    for (int i = 0; i < n; ++i)
        if (objects[size_t(i)]) objects[size_t(i)]->SetActive(i == current);
}

void FPSCounter::FrameStep() {
    const double now = engine::Time::RealTime();
    // Zero marks the first step, which sets the end of the first period.
    if (m_nextPeriod == 0) m_nextPeriod = now + fpsMeasurePeriod;
    ++m_frames;
    if (now < m_nextPeriod) return;
    // Divides by the nominal period: 30 frames in 0.5 s show as 60.
    currentFps = int(std::lround(m_frames / fpsMeasurePeriod));
    m_frames = 0;
    // Adding to the old deadline rather than to now keeps late frames from shifting the schedule.
    m_nextPeriod += fpsMeasurePeriod;
    if (text) text->SetText(fmt::format("{} FPS", currentFps));
}

void LevelReset::Click() {
    engine::Engine& e = engine::Engine::Current();
    // Loads the active scene again under its own name, so the button works in whichever scene
    // holds it.
    e.LoadSceneAsync(e.ActiveScene().Name());
}

}  // namespace Game
