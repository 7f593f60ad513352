#pragma once
// The abstract input records: one per InputType, filled once a frame by the active preset and read by the player's
// physics step and the camera modes.
#include <array>
#include <memory>
#include <variant>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "game/input/input_filter.h"
#include "game/input/input_types.h"

namespace Game::Character::Input {

/// One abstract input: a bool for buttons, a 2D vector for Move and Rotate.
class Input {
public:
    using Value = std::variant<std::monostate, bool, engine::Vec2, engine::Vec3>;
    bool Valid = false;
    InputType Type = InputType::Pan;
    Value value;
    bool Enabled = true;
};

class GameInput;
/// The preset kind under a second name, since InputManager has a field called InputPreset.
using InputPresetKind = InputPreset;

class InputManager : public engine::Component {
public:
    static constexpr float DoubleClickTimeout = 0.25f;  ///< seconds

    bool FilterInput = true;
    InputPresetKind InputPreset = InputPresetKind::ThirdPerson;
    bool MobileInput = false;
    bool IsValid = false;

    /// The registered instance; made on a new "CameraInput" under the camera root when there is none.
    static InputManager& Instance();
    static InputManager* TryInstance();

    Input& GetInput(InputType type) { return inputs[static_cast<size_t>(type)]; }
    /// The record's value as T while it is valid this frame, else the default.
    template <class T>
    T GetInput(InputType type, T fallback) const {
        const Input& in = inputs[static_cast<size_t>(type)];
        if (!in.Valid) return fallback;
        if (const T* v = std::get_if<T>(&in.value)) return *v;
        return fallback;
    }
    void SetInputPreset(InputPresetKind preset);
    /// One zero sample into the preset's move filter.
    void SetHorizontalInput();
    void EnableInputGroup(InputGroup group, bool enabled);
    void ResetInputArray();
    std::array<Input, kInputCount>& GetInputArray() { return inputs; }
    GameInput* GetInputPresetCurrent() const { return currInput; }
    /// Called once a frame by the camera manager, before the camera mode's frame update.
    void GameUpdate();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::array<Input, kInputCount> inputs{};
    std::vector<GameInput*> GameInputs;
    GameInput* currInput = nullptr;
};

/// A way of turning controls into the records; the game uses ThirdPersonInput.
class GameInput : public engine::Component {
public:
    virtual InputPresetKind PresetType() const = 0;
    virtual void UpdateInput(std::array<Input, kInputCount>& inputs) = 0;
    virtual void UpdateInputMove() { padFilter.AddSample(engine::Vec2{0}); }
    bool ResetInputArray = true;
    /// The ground point under a screen point, seen from the main camera; false when the ray meets nothing.
    static bool FindWaypointPosition(const engine::Vec2& screenPoint, engine::Vec3& point);

protected:
    static void SetInput(std::array<Input, kInputCount>& inputs, InputType type, Input::Value value);
    InputFilter mouseFilter{10, 0.5f};
    InputFilter padFilter{10, 0.6f};
    float doubleClickTimeout = 0;
};

class ThirdPersonInput : public GameInput {
public:
    static constexpr const char* ResetName = "Reset";
    static constexpr const char* HorizontalRName = "Horizontal_R";
    static constexpr const char* VerticalRName = "Vertical_R";
    static constexpr const char* MouseXName = "Mouse X";
    static constexpr const char* MouseYName = "Mouse Y";
    static constexpr const char* HorizontalName = "Horizontal";
    static constexpr const char* VerticalName = "Vertical";
    static constexpr const char* AimName = "Aim";
    static constexpr const char* FireName = "Fire";
    static constexpr const char* CrouchName = "Crouch";
    static constexpr const char* WalkName = "Walk";
    static constexpr const char* JumpName = "Jump";
    static constexpr const char* SprintName = "Sprint";
    static constexpr const char* JabName = "Jab";
    static constexpr const char* CrossName = "Cross";
    static constexpr const char* ShootRopeName = "ShootRope";
    static constexpr const char* FlyName = "Fly";
    static constexpr const char* ActionName = "Action";

    InputPresetKind PresetType() const override { return InputPresetKind::ThirdPerson; }
    void UpdateInput(std::array<Input, kInputCount>& inputs) override;
    /// The look controls' axes, or the desktop pointer's while it is captured and they are still; every camera that
    /// the player turns reads this.
    static engine::Vec2 LookAxes();
};

}  // namespace Game::Character::Input
