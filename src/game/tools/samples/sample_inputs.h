#pragma once
// The input presets the camera framework's demos offer besides the game's own: each fills the abstract records
// from the keyboard and mouse directly, the way its camera mode expects.
//   RTS:    W A S D pan, Q E turn, wheel or Z X zoom, a click sets the waypoint.
//   RPG:    W A S D move, Q E turn, wheel or Z X zoom, a click sets the waypoint.
//   Orbit:  W A S D (or the captured mouse) orbit, wheel or Z X zoom, arrows pan, R resets.
//   FPS:    W A S D move, the captured mouse or Q E and R F look, Space jump, shift sprint, C crouch,
//           the left button fires and the right one aims.
//   Custom: whatever another component hands it for the frame.
#include <array>
#include <utility>
#include <vector>

#include "engine/platform/input_events.h"
#include "game/input/input_manager.h"

namespace Game::Character::Input {

/// What the samples share: keys as axes, the wheel's zoom and the clicked waypoint.
class SampleInput : public GameInput {
public:
    float ZoomKeyRate = 1;  ///< zoom units a frame while Z or X is held

protected:
    static engine::Vec2 Keys(engine::KeyCode negX, engine::KeyCode posX, engine::KeyCode negY, engine::KeyCode posY);
    /// The wheel plus the zoom keys: positive zooms out.
    float ZoomValue() const;
    /// Sets WaypointPos when the left button went down over the ground this frame.
    static void ClickedWaypoint(std::array<Input, kInputCount>& inputs);
    /// The captured mouse's look axes, or zero.
    static engine::Vec2 MouseLook();
    /// Whether a mouse button (its pointer id) is down, from its presses and releases.
    bool ButtonHeld(int64_t id);

private:
    bool m_held[2] = {false, false};  ///< left, right
};

class RTSInput : public SampleInput {
public:
    InputPresetKind PresetType() const override { return InputPresetKind::RTS; }
    void UpdateInput(std::array<Input, kInputCount>& inputs) override;
};

class RPGInput : public SampleInput {
public:
    InputPresetKind PresetType() const override { return InputPresetKind::RPG; }
    void UpdateInput(std::array<Input, kInputCount>& inputs) override;
};

class OrbitInput : public SampleInput {
public:
    InputPresetKind PresetType() const override { return InputPresetKind::Orbit; }
    void UpdateInput(std::array<Input, kInputCount>& inputs) override;
};

class FPSInput : public SampleInput {
public:
    InputPresetKind PresetType() const override { return InputPresetKind::FPS; }
    void UpdateInput(std::array<Input, kInputCount>& inputs) override;
};

/// Fed from outside: values handed in are stored into the records at the next frame update, then dropped.
class CustomInput : public SampleInput {
public:
    InputPresetKind PresetType() const override { return InputPresetKind::Custom; }
    void UpdateInput(std::array<Input, kInputCount>& inputs) override;
    void OnCustomInput(InputType type, Input::Value value) { pending.emplace_back(type, std::move(value)); }

private:
    std::vector<std::pair<InputType, Input::Value>> pending;
};

}  // namespace Game::Character::Input
