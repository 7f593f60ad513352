/*
 * Translates keyboard and mouse state into the abstract input records that the camera modes read.
 * Each preset's UpdateInput fills its own selection of records from the shared helpers, passing
 * some axes through a smoothing filter first. Mouse buttons arrive as press and release events, so
 * their held state is remembered between calls, whereas keys are polled.
 */
#include "game/tools/samples/sample_inputs.h"

#include "engine/input/input_module.h"
#include "engine/input/virtual_input.h"
#include "engine/render/debug_gui.h"

namespace Game::Character::Input {

namespace {
using engine::Vec2;
using engine::input::Keyboard;
namespace Key = engine::Key;

constexpr int64_t kLeftButton = -1;  ///< the mouse's pointer id
constexpr int64_t kRightButton = -2;

float Held(engine::KeyCode key) { return Keyboard::GetKey(key) ? 1.0f : 0.0f; }
}  // namespace

// Must be called every frame for each button in use, since an event not seen in its frame is lost.
// Without events the remembered state stands; a press and release within one frame end as not
// held, because the last event decides.
bool SampleInput::ButtonHeld(int64_t id) {
    bool& state = m_held[id == kLeftButton ? 0 : 1];
    auto* input = engine::input::InputModule::Current();
    // Without an input module the button counts as released, so it cannot stay stuck down.
    if (!input) return state = false;
    for (const engine::PointerEvent& e : input->Frame().pointers)
        if (e.id == id) state = e.phase != engine::PointerPhase::Up;
    return state;
}

Vec2 SampleInput::Keys(engine::KeyCode negX, engine::KeyCode posX, engine::KeyCode negY, engine::KeyCode posY) {
    // Opposite keys cancel out: A and D together give 0. Two axes at once give (1, 1), which is
    // not normalized.
    return {Held(posX) - Held(negX), Held(posY) - Held(negY)};
}

// The wheel is negated so that a positive step shortens the distance; a wheel step of 1 with X
// held at rate 1 gives 0.
float SampleInput::ZoomValue() const { return -Keyboard::Wheel() + (Held(Key::X) - Held(Key::Z)) * ZoomKeyRate; }

void SampleInput::ClickedWaypoint(std::array<Input, kInputCount>& inputs) {
    auto* input = engine::input::InputModule::Current();
    if (!input) return;
    for (const engine::PointerEvent& e : input->Frame().pointers) {
        // Presses meant for the debug GUI must not send the target walking.
        if (e.phase != engine::PointerPhase::Down || e.id != kLeftButton || engine::DebugGui::WantsPointer()) continue;
        engine::Vec3 point;
        // The record is left as it was when the click finds no ground position.
        if (FindWaypointPosition(e.position, point)) SetInput(inputs, InputType::WaypointPos, point);
    }
}

Vec2 SampleInput::MouseLook() {
    auto* input = engine::input::InputModule::Current();
    // A free cursor moves in order to click, so it must not turn the view.
    if (!input || !input->PointerCaptured()) return Vec2{0};
    return {engine::input::VirtualInput::GetAxis("Mouse X"), engine::input::VirtualInput::GetAxis("Mouse Y")};
}

void RTSInput::UpdateInput(std::array<Input, kInputCount>& inputs) {
    SetInput(inputs, InputType::Pan, Keys(Key::A, Key::D, Key::S, Key::W));
    SetInput(inputs, InputType::Rotate, Vec2{Held(Key::E) - Held(Key::Q), 0});
    SetInput(inputs, InputType::Zoom, Vec2{ZoomValue(), 0});
    ClickedWaypoint(inputs);
}

void RPGInput::UpdateInput(std::array<Input, kInputCount>& inputs) {
    // Movement is smoothed by the filter, while turning below goes in raw.
    padFilter.AddSample(Keys(Key::A, Key::D, Key::S, Key::W));
    SetInput(inputs, InputType::Move, padFilter.GetValue());
    SetInput(inputs, InputType::Rotate, Vec2{Held(Key::E) - Held(Key::Q), 0} + MouseLook());
    SetInput(inputs, InputType::Zoom, Vec2{ZoomValue(), 0});
    ClickedWaypoint(inputs);
}

void OrbitInput::UpdateInput(std::array<Input, kInputCount>& inputs) {
    // Keys and mouse are summed before filtering, so both are smoothed alike; W gives a positive
    // y, which the orbit mode turns into a lower pitch.
    mouseFilter.AddSample(Keys(Key::A, Key::D, Key::S, Key::W) + MouseLook());
    SetInput(inputs, InputType::Rotate, mouseFilter.GetValue());
    SetInput(inputs, InputType::Pan, Keys(Key::Left, Key::Right, Key::Down, Key::Up));
    SetInput(inputs, InputType::Zoom, Vec2{ZoomValue(), 0});
    // True for as long as R is down, so the view returns to its start in each of those frames.
    SetInput(inputs, InputType::Reset, Keyboard::GetKey(Key::R));
}

void FPSInput::UpdateInput(std::array<Input, kInputCount>& inputs) {
    padFilter.AddSample(Keys(Key::A, Key::D, Key::S, Key::W));
    SetInput(inputs, InputType::Move, padFilter.GetValue());
    // R gives a positive y and F a negative one; the first-person mode subtracts y from its pitch,
    // so R looks up.
    SetInput(inputs, InputType::Rotate, Keys(Key::Q, Key::E, Key::F, Key::R) + MouseLook());
    SetInput(inputs, InputType::Jump, Keyboard::GetKey(Key::Space));
    SetInput(inputs, InputType::Sprint, Keyboard::GetKey(Key::LeftShift));
    SetInput(inputs, InputType::Crouch, Keyboard::GetKey(Key::C));
    SetInput(inputs, InputType::Fire, ButtonHeld(kLeftButton));
    SetInput(inputs, InputType::Aim, ButtonHeld(kRightButton));
}

void CustomInput::UpdateInput(std::array<Input, kInputCount>& inputs) {
    // Stored in the order of arrival, so of two values for one type the later is set last. The
    // values are moved out, and the list must be cleared before the next frame.
    for (auto& [type, value] : pending) SetInput(inputs, type, std::move(value));
    pending.clear();
}

}  // namespace Game::Character::Input
